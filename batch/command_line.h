// The command line of lorvane-batch: which script to play, and the exit
// status the run ends with.
#ifndef LORVANE_BATCH_COMMAND_LINE_H_
#define LORVANE_BATCH_COMMAND_LINE_H_

#include <istream>
#include <ostream>
#include <span>

namespace lorvane::batch {

// lorvane-batch [--language it|en] [--csv FILE] [--best-plan FILE]
// [--rule-plan FILE] [SCRIPT]:
// plays SCRIPT, or `in` when no file is named, on `out`, with messages on
// `err`, the information boxes' texts in the language asked for (Italian by
// default); once the script has run to its end, --csv writes the run's
// history to FILE as CSV, its headings in that language, --best-plan the
// best plan with hindsight as a run file, and --rule-plan the best rule
// without hindsight's run on the same demand as a run file.
// lorvane-batch --grade FOLDER [--csv FILE]: grades the files of FOLDER, a
// JSON line each on `out`, and writes the class table to FILE. --help and
// --version print the usage or the version on `out` instead, with status 0.
// A wrong command line, a folder to grade that is no folder, a script that
// cannot be read (missing, a directory, unreadable), a CSV file that cannot
// be written, or a best plan or a rule that cannot be computed or written, gives exit
// status 2 and one line on `err`; otherwise the status of RunScript, or 0
// once a folder is graded.
int RunCommandLine(std::span<const char* const> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_COMMAND_LINE_H_
