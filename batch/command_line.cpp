#include "command_line.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "batch_host.h"
#include "history_csv.h"
#include "script.h"
#include "script_runner.h"
#include "version.h"
#include "whole_file.h"

namespace lorvane::batch {

namespace {

constexpr std::string_view kHelp = R"(Usage: lorvane-batch [--csv FILE] [SCRIPT]
       lorvane-batch --help | --version
Plays a Lorvane run without windows, from SCRIPT (standard input when no file
is named), and prints what the windows would show, one JSON line each: a state
dump, the history, a box ({"box":"info",...} or {"box":"error",...}); first,
when a saved run names its student, {"student":{"name":...,"class":...}}.

Options:
  --csv FILE  once the script has run to its end, write the run's history to
              FILE as CSV, with the student the script names (a script
              itself never writes a file)
  --help      print this help and exit
  --version   print the version and exit

Script: one command a line, its words separated by one space, no blank at the
end of a line except inside set's TEXT; an empty line or one starting with #
does nothing. The whole script is checked before any of it is played.
  set WINDOW NAME TEXT      type TEXT into a cell (WINDOW: MenuGEN or Dati)
  select WINDOW NAME INDEX  pick item INDEX of a choice box (mag_N1 .. mag_N4,
                            TipoVendite)
  click CONTROL             click conferma, calcolo, Nuova, VediDati,
                            suggerimento or Automatico
  key CONTROL CHAR          type one character on calcolo or conferma
  seed N                    the demand generator's seed := N (0 to 4294967295)
  clock N                   every clock reading gives N from now on
  clocks N...               the next clock readings give these, in order
  auto N                    N days of the automatic run (a suggestion, then
                            the day step), as a saved run keeps them
  demand N N N N            one more day of given demand, shops 1 to 4 (as
                            a scenario for a whole class holds it); demand
                            alone: the demand is drawn again
  dump                      print the state
  history                   print the run's history, a record per day

Exit status:
  0  the script was played to its end, whatever boxes it showed
  1  a fault of the runner itself, naming the line
  2  a wrong command line; a script that cannot be read, is larger than 64 MiB
     (a file, standard input or anything else) or has a malformed line (then
     nothing of it is played); a CSV file that cannot be written

See lorvane-batch(1) for the whole language and examples.
)";

// What the command line asks for.
struct Request {
  bool help = false;
  bool version = false;
  std::optional<std::string> csv;     // where to write the history
  std::optional<std::string> script;  // else standard input
};

// The request, or what is wrong with the command line.
std::variant<Request, std::string> ParseArguments(std::span<const char* const> args) {
  Request request;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (arg == "--help") {
      request.help = true;
    } else if (arg == "--version") {
      request.version = true;
    } else if (arg == "--csv") {
      if (i + 1 == args.size()) return "--csv needs a FILE";
      if (request.csv) return "--csv is given twice";
      request.csv = args[++i];
    } else if (arg.starts_with("-")) {
      return "unknown option: " + arg;
    } else if (request.script) {
      return "only one SCRIPT can be played";
    } else {
      request.script = arg;
    }
  }
  // --help and --version stand alone: anything beside them is a mistake the
  // user should hear of.
  if ((request.help || request.version) && args.size() != 2) {
    return std::string(request.help ? "--help" : "--version") + " takes nothing else";
  }
  return request;
}

// The script to play, or what keeps it from being read.
struct ScriptBytes {
  std::string bytes;
  std::string failure;  // empty when read
};

// The script the request names, or standard input. No more than the largest
// script and one byte are read, whatever the source: a device that never
// ends is refused like a file too large.
ScriptBytes ReadScript(const Request& request, std::istream& in) {
  FileBytes read = request.script ? ReadWholeFile(*request.script, kLargestScriptBytes)
                                  : ReadWholeStream(in, kLargestScriptBytes);
  if (auto* bytes = std::get_if<std::string>(&read)) return {std::move(*bytes), {}};
  const std::string source = request.script ? *request.script : "standard input";
  return {{},
          std::get<ReadProblem>(read).kind == ReadProblem::Kind::kTooLarge
              ? source + " is larger than " + std::to_string(kLargestScriptMiB) + " MiB"
              : "cannot read " + source};
}

// Plays the script the request names, or `in`, and writes the CSV it asks for.
int Play(const Request& request, std::istream& in, std::ostream& out, std::ostream& err) {
  const ScriptBytes script = ReadScript(request, in);
  if (!script.failure.empty()) {
    err << "lorvane-batch: " << script.failure << "\n";
    return kMalformedScript;
  }
  BatchHost host(out);
  ScriptRunner runner(out, host);
  const int status = runner.Run(script.bytes, err);
  if (status != 0 || !request.csv) return status;
  const std::string failure =
      WriteWholeFile(*request.csv, HistoryCsv(runner.run().history().Days(), runner.student()));
  if (failure.empty()) return 0;
  err << "lorvane-batch: cannot write " << *request.csv << ": " << failure << "\n";
  return kMalformedScript;
}

}  // namespace

int RunCommandLine(std::span<const char* const> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const auto parsed = ParseArguments(args);
  if (const auto* wrong = std::get_if<std::string>(&parsed)) {
    err << "lorvane-batch: " << *wrong << " (see lorvane-batch --help)\n";
    return kMalformedScript;
  }
  const Request& request = std::get<Request>(parsed);
  if (request.help) {
    out << kHelp;
    return 0;
  }
  if (request.version) {
    out << "lorvane-batch " << kVersion << "\n";
    return 0;
  }
  return Play(request, in, out, err);
}

}  // namespace lorvane::batch
