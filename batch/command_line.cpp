#include "command_line.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "script_runner.h"

namespace lorvane::batch {

namespace {

// Opening a directory succeeds on some systems and reading it then gives
// nothing, which would pass for an empty script.
bool CanRead(const char* path, std::ifstream& file) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file.open(path, std::ios::binary);
  return file.is_open();
}

}  // namespace

int RunCommandLine(std::span<const char* const> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  if (args.size() > 2) {
    err << "usage: lorvane-batch [SCRIPT]\n";
    return kMalformedScript;
  }
  if (args.size() < 2) return RunScript(in, out, err);
  std::ifstream script;
  if (!CanRead(args[1], script)) {
    err << "lorvane-batch: cannot read " << args[1] << "\n";
    return kMalformedScript;
  }
  return RunScript(script, out, err);
}

}  // namespace lorvane::batch
