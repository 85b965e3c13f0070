#pragma once
// Makes the pages known to the hosts by class name; called once at start,
// before the main window exists.
void RegistraPagine();
