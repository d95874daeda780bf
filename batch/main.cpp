// lorvane-batch [--csv FILE] [SCRIPT]: plays a run from a script (standard
// input when no file is given) and prints what the windows would show; with
// --grade FOLDER, grades a class's saved files instead.
#include <iostream>
#include <span>

#include "command_line.h"

int main(int argc, char** argv) {
  return lorvane::batch::RunCommandLine(std::span<const char* const>(argv, argc), std::cin,
                                        std::cout, std::cerr);
}
