// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

// Hands the command line to runProgram, whose result becomes the exit status.
int main(int argc, char* argv[]) { return app::runProgram(argc, argv); }
