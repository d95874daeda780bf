#include "command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#include "version.h"

namespace lorvane::app {

namespace {

constexpr int kWrongCommandLine = 2;

}  // namespace

std::variant<Start, End> ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Lorvane: a teaching simulator of a distribution chain (one factory, two "
                     "warehouses, four shops)."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays the version and exits."));
  parser.addOptions({help, version});
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A Lorvane file (.lorvane) to open: a scenario shows in the scenario "
                     "window, a run is played up to where it was saved."),
      QStringLiteral("[FILE]"));
  if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
    const QString error = parser.positionalArguments().size() > 1
                              ? QStringLiteral("Only one file can be opened.")
                              : parser.errorText();
    std::fprintf(stderr, "lorvane: %s See lorvane --help.\n", qPrintable(error));
    return End{kWrongCommandLine};
  }
  if (parser.isSet(help)) {
    // Read before the application exists, the parser does not know its name.
    std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                    QStringLiteral("lorvane"))),
               stdout);
    return End{0};
  }
  if (parser.isSet(version)) {
    std::printf("lorvane %.*s\n", static_cast<int>(kVersion.size()), kVersion.data());
    return End{0};
  }
  if (parser.positionalArguments().isEmpty()) return Start{};
  return Start{parser.positionalArguments().front()};
}

}  // namespace lorvane::app
