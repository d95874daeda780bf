#include "command_line.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "atomic_file.h"
#include "batch_host.h"
#include "history_csv.h"
#include "script.h"
#include "script_runner.h"

namespace lorvane::batch {

namespace {

constexpr const char* kUsage = "usage: lorvane-batch [--csv FILE] [SCRIPT]";

// What the command line asks for.
struct Request {
  std::optional<std::string> csv;     // where to write the history
  std::optional<std::string> script;  // else standard input
};

// The request, or nothing after writing to `err` what is wrong.
std::optional<Request> ParseArguments(std::span<const char* const> args, std::ostream& err) {
  Request request;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (arg == "--csv" && i + 1 < args.size() && !request.csv) {
      request.csv = args[++i];
    } else if (!arg.starts_with("-") && !request.script) {
      request.script = arg;
    } else {
      err << kUsage << "\n";
      return std::nullopt;
    }
  }
  return request;
}

// Opens the script; or returns what keeps it from being read. Opening a
// directory succeeds on some systems and reading it then gives nothing, which
// would pass for an empty script.
std::string OpenScript(const std::string& path, std::ifstream& file) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "cannot read " + path;
  file.open(path, std::ios::binary);
  if (!file.is_open()) return "cannot read " + path;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kLargestScriptBytes) return path + " is larger than 1 MiB";
  return {};
}

}  // namespace

int RunCommandLine(std::span<const char* const> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const std::optional<Request> request = ParseArguments(args, err);
  if (!request) return kMalformedScript;
  std::ifstream script;
  if (request->script) {
    const std::string failure = OpenScript(*request->script, script);
    if (!failure.empty()) {
      err << "lorvane-batch: " << failure << "\n";
      return kMalformedScript;
    }
  }
  BatchHost host(out);
  ScriptRunner runner(out, host);
  const int status = RunScript(runner, request->script ? script : in, err);
  if (status != 0 || !request->csv) return status;
  const std::string failure = WriteWholeFile(*request->csv, HistoryCsv(host.History().Days()));
  if (failure.empty()) return 0;
  err << "lorvane-batch: cannot write " << *request->csv << ": " << failure << "\n";
  return kMalformedScript;
}

}  // namespace lorvane::batch
