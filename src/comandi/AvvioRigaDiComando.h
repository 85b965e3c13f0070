#pragma once
// The program started from a command line (see RigaDiComando.h): it reads its
// arguments, asks for the access password when one is set, does the work and
// ends with its exit code. No window and no display are needed.
int EseguiRigaDiComando(int argc, char** argv);
