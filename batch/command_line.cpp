/*
 * Runs the headless program from its arguments and streams and returns the exit status.
 * ParseArguments turns the arguments into a Request or a message, settling conflicts between
 * options before anything is read or written. RunCommandLine then answers help or version, or
 * hands the request to Grade, which prints a line per file of a folder, or to Play, which runs a
 * script and afterwards writes the files asked for. Results go to the output stream and complaints
 * to the error stream, so the printed JSON lines can be piped on.
 */
#include "command_line.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "batch_host.h"
#include "class_grading.h"
#include "class_rounds.h"
#include "class_table_csv.h"
#include "graded_file_json.h"
#include "history_csv.h"
#include "language.h"
#include "lorvane_file.h"
#include "mark_scale.h"
#include "plan_file.h"
#include "plan_replay.h"
#include "script.h"
#include "script_runner.h"
#include "version.h"
#include "whole_file.h"

namespace lorvane::batch {

namespace {

// Printed as it stands by --help. Option names, limits and exit statuses are repeated here by
// hand, so a change to the parsing or to a limit below has to be made in this text too.
constexpr std::string_view kHelp =
    R"(Usage: lorvane-batch [--language it|en] [--csv FILE] [--best-plan FILE]
                     [--rule-plan FILE] [SCRIPT]
       lorvane-batch --grade FOLDER [--previous EARLIER] [--marks SCALE]
                     [--csv FILE]
       lorvane-batch --help | --version
Plays a Lorvane run without windows, from SCRIPT (standard input when no file
is named), and prints what the windows would show, one JSON line each: a state
dump, the history, a box ({"box":"info",...} or {"box":"error",...}); first,
when a saved run names its student, {"student":{"name":...,"class":...}}.

Options:
  --csv FILE  once the script has run to its end, write the run's history to
              FILE as CSV, with the student the script names (a script
              itself never writes a file)
  --best-plan FILE
              once the script has run to its end, write the best plan with
              hindsight for the run's days as a run file: the scenario, the
              demand the run met and the plan's orders day by day
  --rule-plan FILE
              once the script has run to its end, write the best rule
              without hindsight, played on the run's demand, as a run file
              the same way: it replays to the figures of "rule"
  --language it|en
              the language of the boxes' texts and of the CSV's headings:
              it (Italian, the default) or en (English); the JSON keys, the
              cell names and the files are the same in both
  --grade FOLDER
              grade every file of FOLDER and its sub-folders, in the order
              of their paths, one JSON line each (see Grading below); with
              --csv, write the class table to FILE as CSV; nothing is ever
              written beside the files
  --previous EARLIER
              with --grade: each student's run of the earlier round graded
              in EARLIER, as "previous"
  --marks SCALE
              with --grade: the marks on the scale GAP=MARK,GAP=MARK (as
              0=10,0.6=4: 10 at the best plan, 4 at a gap of 60 %), as
              "mark" of each ranked run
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
  rewind N                  go back to the end of day N, a day played before
                            the last, as the run stood then; the later days
                            meet the demand they met (given), the run left
                            behind is kept: a fair retry
  dump                      print the state
  history                   print the run's history, a record per day
  benchmark [N]             from the end of day N (0 when not given: whole
                            runs), print the run against the tutor's policy
                            and the best plan taking over from the run as it
                            stood then ("from_day":N first, every figure the
                            whole run's), and the best rule; that is, the
                            best plan with hindsight on the same demand, and
                            the best rule without hindsight:
                            {"benchmark":{"run":{...},"tutor":{...},
                            "best":{...,"bound":...,"gap":...,"proven":...},
                            "rule":{...,"parameters":{"shops":[{"reorder":
                            ...,"up_to":...,"from":"A"},...],"warehouses":
                            [{"reorder":...,"up_to":...},...]},"paths":...,
                            "value_of_knowing_the_future":...}}}
                            (the rule is tuned for the scenario on demand
                            paths of its own, never on the run's demand;
                            "value_of_knowing_the_future" is the best plan's
                            profit minus the rule's; the searches are limited
                            by their work, not by time: the same script
                            prints the same figures)

Grading: each line has the keys file (relative to FOLDER), student, class
(as the file's comments name them), kind (run or scenario), fingerprint,
days (played), horizon, replays, error (what is wrong, in Italian, or null),
tutor {"unlocked","suggested_days","automatic_days"}, profit (exact),
fill_rate (units sold / demand, all shops), stockout_days (days on which a
shop sold out), profit_reason, gap, gap_reason, behind_best (best - profit,
in euro), rule_gap, rule_gap_reason, rank and rank_reason (why a figure is
null); mark with --marks,
previous with --previous. A file is played to its end and judged by what it
plays to, never by what it claims; only regular .lorvane files of at most
1 MiB are read, and at most 200000 days of a file are played.
  fingerprint  FNV-1a 64-bit (16 hex digits) of the scenario lines the file
               ends with and, when the demand is shared (the file gives the
               demand of every day it played), of the demand it gives
  tutor        unlocked: the tutor flag is on at the end; suggested_days: the
               distinct days on which a suggestion was asked (a click on
               suggerimento, or S typed on calcolo with the flag on);
               automatic_days: the days played by auto N lines, a click on
               Automatico or A typed on calcolo; counted for the run the
               file ends with (Nuova starts them again)
  demand       runs are compared when they met the same demand, however
               they got it: fixed demand (the scenario decides it), demand
               lines handed out, or the same draws; a demand drawn for one
               run alone is "domanda diversa per ogni partita"
  gap          (best - profit) / best, best the profit of the best plan with
               hindsight over the same days of the same demand, worked out
               once per demand from the most profitable of its runs; null
               when the best plan earns 0 euro or less
  rule_gap     (rule - profit) / rule, rule the profit of the best rule without
               hindsight, tuned for the scenario and played on the same
               demand; null when the rule earns 0 euro or less or cannot be
               tuned
  rank         by profit among the complete runs of one demand, 1 the most,
               ties sharing a rank; a run stopped before the last day is
               flagged incompleta (giorno N di H), not ranked; null for a file
               that does not play, a run of a scenario that the folder does
               not hold (when it holds scenarios), and all files of one
               student (same name and class, whatever their blanks and
               capitals) but the last by path of those that play
  previous     {"file","profit","gap","rank"} of the student's run of the
               earlier round, or null; the students of the earlier round
               only get a line each, with file null

Exit status:
  0  the script was played to its end, whatever boxes it showed; the folder
     was graded, whatever its files hold
  1  a fault of the runner itself, naming the line
  2  a wrong command line; a folder to grade that is no folder; a script
     that cannot be read, is larger than 64 MiB (a file, standard input or
     anything else) or has a malformed line (then nothing of it is played); a
     CSV file that cannot be written; a best plan that cannot be computed or
     written; a rule that cannot be tuned or written

See lorvane-batch(1) for the whole language and examples.
)";

// What the command line asks for.
struct Request {
  // This and version are acted on by RunCommandLine before any other field; ParseArguments lets
  // neither through together with another argument.
  bool help = false;
  bool version = false;
  // An empty optional means that the option was not given, which is also how ParseArguments
  // recognises a repeated one. With --grade this file receives the class table instead.
  std::optional<std::string> csv;        // where to write the history
  std::optional<std::string> best_plan;  // where to write the best plan
  std::optional<std::string> rule_plan;  // where to write the rule's run
  std::optional<std::string> script;     // else standard input
  std::optional<std::string> grade;      // the folder to grade
  std::optional<std::string> previous;   // the folder of an earlier round
  std::optional<std::string> marks;      // the teacher's scale of marks
  Language language = Language::Italian;
  // Needed because language already holds Italian by default: without this flag, "--language it
  // --language en" could not be told from a single --language.
  bool language_given = false;
};

// Where the value of the option `arg`, which takes one, goes; none for an
// option that takes none.
std::optional<std::string>* ValueOf(Request& request, std::string_view arg) {
  // Returning the address of the field lets one branch of ParseArguments serve all six options,
  // with the same checks for a missing value and a repeat. An option added here also needs its
  // word in WhatItNeeds, unless "a FILE" fits.
  if (arg == "--csv") return &request.csv;
  if (arg == "--best-plan") return &request.best_plan;
  if (arg == "--rule-plan") return &request.rule_plan;
  if (arg == "--grade") return &request.grade;
  if (arg == "--previous") return &request.previous;
  if (arg == "--marks") return &request.marks;
  return nullptr;
}

// Completes the message for an option that ends the command line without its value, as in "--marks
// needs a SCALE".
std::string_view WhatItNeeds(std::string_view arg) {
  if (arg == "--grade" || arg == "--previous") return "a FOLDER";
  if (arg == "--marks") return "a SCALE";
  return "a FILE";
}

// The request, or what is wrong with the command line.
std::variant<Request, std::string> ParseArguments(std::span<const char* const> args) {
  Request request;
  // Starts at 1 because args[0] is the program's name. An option with a value moves i once more,
  // so that the value is not read again as an option or a script.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (arg == "--help") {
      request.help = true;
    } else if (arg == "--version") {
      request.version = true;
    } else if (std::optional<std::string>* value = ValueOf(request, arg)) {
      // Has to come before args[++i], which would otherwise read past the end. The next argument
      // is taken whatever it looks like: in "--csv --help", the file is named --help.
      if (i + 1 == args.size()) return arg + " needs " + std::string(WhatItNeeds(arg));
      if (*value) return arg + " is given twice";
      *value = args[++i];
    } else if (arg == "--language") {
      // Language is handled apart from ValueOf's options because its value is converted at once
      // and its field always holds a language.
      if (i + 1 == args.size()) return arg + " needs it or en";
      if (request.language_given) return arg + " is given twice";
      const std::optional<Language> language = LanguageNamed(args[++i]);
      // i has already moved on to the value, so args[i] is the unknown name and not the option.
      if (!language) return "unknown language: " + std::string(args[i]) + ", not it or en";
      request.language = *language;
      request.language_given = true;
    } else if (arg.starts_with("-")) {
      // Reached after all known options have been tried, so what still starts with a dash is a
      // mistake and is not taken for a script's name.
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
  // From here on the checks concern combinations. They wait until the loop is over so that the
  // order of the options does not matter: "run.txt --grade F" is refused just like "--grade F
  // run.txt".
  if (request.grade && request.script) return "--grade takes no SCRIPT";
  if (request.grade && request.best_plan) return "--grade takes no --best-plan";
  if (request.grade && request.rule_plan) return "--grade takes no --rule-plan";
  for (const auto& [option, value] :
       {std::pair{"--previous", request.previous}, std::pair{"--marks", request.marks}}) {
    if (value && !request.grade) return std::string(option) + " needs --grade";
  }
  // The scale is tried here and the result dropped, so that a malformed one is refused before a
  // folder is graded. Grade parses the same text again to use it.
  if (request.marks && !grading::ParseMarkScale(*request.marks)) {
    return "--marks is no scale GAP=MARK,GAP=MARK (as 0=10,0.6=4): " + *request.marks;
  }
  // One file cannot hold two: the second written would replace the first.
  const std::pair<const char*, const std::optional<std::string>*> files[] = {
      {"--csv", &request.csv},
      {"--best-plan", &request.best_plan},
      {"--rule-plan", &request.rule_plan}};
  // Compares each pair once: csv with best plan, csv with rule plan, best plan with rule plan.
  // Files not asked for are skipped, and names are compared through FileNamedBy instead of as
  // typed.
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      if (*files[i].second && *files[j].second &&
          FileNamedBy(**files[i].second) == FileNamedBy(**files[j].second)) {
        return std::string(files[i].first) + " and " + files[j].first + " name the same file";
      }
    }
  }
  return request;
}

// The script to play, or what keeps it from being read.
struct ScriptBytes {
  // Meaningful only when failure is empty; an empty script is not a failure, so test failure and
  // not bytes.
  std::string bytes;
  std::string failure;  // empty when read
};

// The script the request names, or standard input. No more than the largest
// script and one byte are read, whatever the source: a device that never
// ends is refused like a file too large.
ScriptBytes ReadScript(const Request& request, std::istream& in) {
  // Both sources give the same kind of result and share one limit, so what follows need not know
  // where the script came from.
  FileBytes read = request.script ? ReadWholeFile(*request.script, kLargestScriptBytes)
                                  : ReadWholeStream(in, kLargestScriptBytes);
  // The text can be as large as the limit allows, so it is moved out of the result and not copied.
  if (auto* bytes = std::get_if<std::string>(&read)) return {std::move(*bytes), {}};
  const std::string source = request.script ? *request.script : "standard input";
  // Only the size gets a message of its own; any other problem becomes "cannot read" with the name
  // of the source.
  return {{},
          std::get<ReadProblem>(read).kind == ReadProblem::Kind::kTooLarge
              ? source + " is larger than " + std::to_string(kLargestScriptMiB) + " MiB"
              : "cannot read " + source};
}

// Reports a failure itself, with the file's name, so a caller has only to turn false into an exit
// status.
bool Write(const std::string& file, std::string_view bytes, std::ostream& err) {
  const std::string failure = WriteWholeFile(file, bytes);
  if (failure.empty()) return true;
  err << "lorvane-batch: cannot write " << file << ": " << failure << "\n";
  return false;
}

// A plan of the comparison to write as a run file, or why there is none.
using PlanToWrite = std::variant<plan::Plan, std::string>;

// The best plan of a comparison from a later day follows the run's own
// orders up to that day.
PlanToWrite BestPlanOf(const plan::Comparison& comparison) {
  // When there is no plan, error explains a comparison that failed as a whole and reason a missing
  // best plan alone. The first takes precedence, as it does in the benchmark's JSON.
  if (comparison.best) return plan::WholeBestPlan(comparison);
  return comparison.error.empty() ? comparison.reason : comparison.error;
}

// A rule is a set of levels, not of orders, so the plan is taken from the days on which the rule
// was played.
PlanToWrite RulePlanOf(const plan::Comparison& comparison) {
  if (comparison.rule) return plan::PlanPlayed(comparison.rule->days);
  return comparison.error.empty() ? comparison.rule_reason : comparison.error;
}

// Writes the plan `plan_of` takes from the run's comparison, `what` naming it
// in what goes wrong. The file carries no moment of saving: the same script
// writes the same bytes.
bool WritePlan(ScriptRunner& runner, const std::string& file, std::string_view what,
               PlanToWrite (*plan_of)(const plan::Comparison&), std::ostream& err) {
  // Asks the runner for its comparison, so the script must have been run before. Both plans are
  // taken from a comparison in this way; plan_of alone decides which of them is written.
  const plan::Comparison& comparison = runner.Comparison();
  const PlanToWrite plan = plan_of(comparison);
  // Nothing has been opened yet, so a file already at that path stays untouched when there is no
  // plan.
  if (const auto* why = std::get_if<std::string>(&plan)) {
    err << "lorvane-batch: no " << what << ": " << *why << "\n";
    return false;
  }
  // The demand is the one the run itself met, for the best plan and the rule alike; that is what
  // makes the written file comparable with the run.
  const std::vector<std::string> lines = plan::PlanFileLines(
      runner.run().cells(), plan::DemandOf(comparison.run.days), std::get<plan::Plan>(plan));
  const auto text = LorvaneFileText(FileKind::kRun, lines, {});
  // LorvaneFileText gives either the text or a refusal, which is reported below as a file over the
  // size limit.
  if (const auto* bytes = std::get_if<std::string>(&text)) return Write(file, *bytes, err);
  err << "lorvane-batch: the " << what << " is larger than " << kLargestScriptMiB << " MiB\n";
  return false;
}

// Plays the script the request names, or `in`, and writes the CSV it asks for.
int Play(const Request& request, std::istream& in, std::ostream& out, std::ostream& err) {
  // The whole script is in memory before the host and the runner exist, so one that cannot be read
  // prints nothing on out.
  const ScriptBytes script = ReadScript(request, in);
  if (!script.failure.empty()) {
    err << "lorvane-batch: " << script.failure << "\n";
    // The same status serves for an unreadable script, a file that cannot be written and a wrong
    // command line: the cases which the help groups under status 2.
    return kMalformedScript;
  }
  const LanguageTexts texts(request.language);
  // The host keeps a reference to out, and the runner is given the same stream, so boxes and dumps
  // come out in the order in which the script causes them.
  BatchHost host(out, texts.AsTranslation());
  ScriptRunner runner(out, host);
  const int status = runner.Run(script.bytes, err);
  // A script that did not run to its end leaves no files behind: the CSV and both plans are
  // written below this point.
  if (status != 0) return status;
  // The files are written in a fixed order, CSV, best plan, rule, and the first failure ends the
  // sequence. If the best plan cannot be computed, the CSV is already on disk and stays there,
  // although the status reports a failure.
  if (request.csv &&
      !Write(*request.csv,
             HistoryCsv(runner.run().history(), runner.student(), texts.AsTranslation()), err)) {
    return kMalformedScript;
  }
  if (request.best_plan && !WritePlan(runner, *request.best_plan, "best plan", BestPlanOf, err))
    return kMalformedScript;
  if (request.rule_plan && !WritePlan(runner, *request.rule_plan, "rule", RulePlanOf, err))
    return kMalformedScript;
  return 0;
}

// Sets the runs of `grading`, the folder `now`, beside those of the folder
// `earlier`, graded here; or why not.
std::optional<grading::RoundsProblem> CompareWithEarlier(grading::ClassGrading& grading,
                                                         const std::string& now,
                                                         const std::string& earlier) {
  // Checked before the earlier folder is graded, since a round set beside itself would compare
  // nothing and cost a second grading.
  if (FileNamedBy(now) == FileNamedBy(earlier)) return grading::RoundsProblem::kSameFolder;
  return grading::CompareRounds(grading, grading::GradeFolder(earlier, {}));
}

// Grades the folder the request names, a JSON line per file, and writes the
// class table it asks for.
int Grade(const Request& request, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // The overload with an error code gives false instead of throwing, so a path that does not exist
  // and a plain file get the same message.
  if (!std::filesystem::is_directory(*request.grade, error)) {
    err << "lorvane-batch: " << *request.grade << " is no folder\n";
    return kMalformedScript;
  }
  // Checked before the first folder is graded, so a mistyped earlier folder stops the command
  // before any line is printed.
  if (request.previous && !std::filesystem::is_directory(*request.previous, error)) {
    err << "lorvane-batch: " << *request.previous << " is no folder\n";
    return kMalformedScript;
  }
  grading::ClassGrading grading = grading::GradeFolder(*request.grade, {});
  if (request.previous) {
    // A failed comparison is reported, but grading goes on: the lines of the present folder are
    // still printed, and the status does not change on this account.
    if (const auto problem = CompareWithEarlier(grading, *request.grade, *request.previous)) {
      err << "lorvane-batch: " << grading::RoundsProblemText(*problem) << "\n";
    }
  }
  // ParseArguments has already accepted this text, so scale is empty only when --marks was not
  // given.
  const std::optional<grading::MarkScale> scale =
      request.marks ? grading::ParseMarkScale(*request.marks) : std::nullopt;
  // Marks are stored in the graded files themselves, so this has to come before both the JSON
  // lines and the CSV, which read them from there.
  if (scale) grading::GiveMarks(grading.files, *scale);
  // Chosen from the options and not from each file, so all lines are written with the same two
  // settings; the columns of the CSV below follow the same pair.
  const GradedFileKeys keys{scale.has_value(), request.previous.has_value()};
  for (const grading::GradedFile& graded : grading.files)
    out << GradedFileJson(graded, keys) << "\n";
  const LanguageTexts texts(request.language);
  const grading::ClassTableColumns columns{scale.has_value(), request.previous.has_value()};
  // The table comes after the JSON lines, so when it cannot be written the grades have already
  // been printed in full and only the status and the message tell of the failure.
  if (request.csv &&
      !Write(*request.csv, grading::ClassTableCsv(grading.files, columns, texts.AsTranslation()),
             err)) {
    return kMalformedScript;
  }
  return 0;
}

}  // namespace

// Takes its streams as parameters and returns the status instead of exiting, so a caller can run
// it on streams of its own.
int RunCommandLine(std::span<const char* const> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  const auto parsed = ParseArguments(args);
  // A wrong command line leaves out empty: the message, with a pointer to --help, goes to err
  // alone.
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
  // The folder decides the mode. Grade takes no input stream, so standard input is read only when
  // a run is played and no script is named.
  return request.grade ? Grade(request, out, err) : Play(request, in, out, err);
}

}  // namespace lorvane::batch
