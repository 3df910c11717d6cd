#include "gui/CorvaneApp.h"

// The one application object of the window program.
CCorvaneApp theApp;

int main(int argc, char** argv) { return theApp.Run(argc, argv); }
