#pragma once
class QWidget;

// The points of the keyboard focus ring's orange in what `w` paints.
int PuntiDellAnello(QWidget* w);
