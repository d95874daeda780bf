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
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("The language of the windows: it (Italian) or en (English). Without it, the "
                     "language chosen in the menu Strumenti, else Italian."),
      QStringLiteral("it|en"));
  parser.addOptions({help, version, language});
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A Lorvane file (.lorvane) to open: a scenario shows in the scenario "
                     "window, a run is played up to where it was saved."),
      QStringLiteral("[FILE]"));
  const bool parsed = parser.parse(arguments);
  const std::optional<Language> chosen = parsed && parser.isSet(language)
                                             ? LanguageNamed(parser.value(language).toStdString())
                                             : std::nullopt;
  const bool unknown_language = parsed && parser.isSet(language) && !chosen;
  if (!parsed || parser.positionalArguments().size() > 1 || unknown_language) {
    const QString error =
        !parsed ? parser.errorText()
        : unknown_language
            ? QStringLiteral("Unknown language '%1': it or en.").arg(parser.value(language))
            : QStringLiteral("Only one file can be opened.");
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
  if (parser.positionalArguments().isEmpty()) return Start{std::nullopt, chosen};
  return Start{parser.positionalArguments().front(), chosen};
}

}  // namespace lorvane::app
