// lorvane-batch [SCRIPT]: plays a run from a script (standard input when no
// file is given) and prints what the windows would show.
#include <fstream>
#include <iostream>

#include "script_runner.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: lorvane-batch [SCRIPT]\n";
    return 2;
  }
  if (argc == 1) return lorvane::batch::RunScript(std::cin, std::cout, std::cerr);
  std::ifstream script(argv[1]);
  if (!script) {
    std::cerr << "lorvane-batch: cannot read " << argv[1] << "\n";
    return 2;
  }
  return lorvane::batch::RunScript(script, std::cout, std::cerr);
}
