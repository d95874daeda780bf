// The program's command line: lorvane [--language it|en] [FILE], or
// lorvane --help | --version.
#ifndef LORVANE_APP_COMMAND_LINE_H_
#define LORVANE_APP_COMMAND_LINE_H_

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "language.h"

namespace lorvane::app {

// What the command line asks for: to start, with a Lorvane file to open or
// none, in the language it names or none; or to end at once with an exit status, having printed
// help, the version, or what is wrong (status 2).
struct Start {
  std::optional<QString> file;
  std::optional<Language> language;
};
struct End {
  int status;
};

std::variant<Start, End> ReadCommandLine(const QStringList& arguments);

}  // namespace lorvane::app

#endif  // LORVANE_APP_COMMAND_LINE_H_
