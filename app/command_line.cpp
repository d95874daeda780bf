/*
 * Turns the argument list into either a Start, with the file and language to open, or an End, with
 * an exit status once something has been printed. ReadCommandLine declares the options, parses,
 * and passes a well-formed result to WrongUse, whose text, if there is one, goes to stderr with
 * status 2. Help and version go to stdout and end with status 0. No application object is created
 * on the way, so the caller can run this before making its own.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#include "version.h"

namespace lorvane::app {

namespace {

constexpr int kWrongCommandLine = 2;

// What is wrong with a command line the parser read, or nothing. --help and
// --version stand alone, as the runner has them: anything beside them is a
// mistake the user should hear of.
QString WrongUse(const QCommandLineParser& parser, const QStringList& arguments,
                 const QCommandLineOption& help, const QCommandLineOption& version,
                 const QCommandLineOption& language) {
  for (const QCommandLineOption* alone : {&help, &version}) {
    // The count includes the program's own name: "lorvane --help" has size 2 and passes, "lorvane
    // --help x" has size 3 and is refused.
    if (parser.isSet(*alone) && arguments.size() != 2) {
      // Both options list their long name last, so a misused -h is reported as --help.
      return QStringLiteral("--%1 takes nothing else.").arg(alone->names().last());
    }
  }
  // value() gives just the last of several values, so a repeat has to be caught by counting them.
  if (parser.values(language).size() > 1) return QStringLiteral("--language is given twice.");
  if (parser.isSet(language) && !LanguageNamed(parser.value(language).toStdString())) {
    return QStringLiteral("Unknown language '%1': it or en.").arg(parser.value(language));
  }
  if (parser.positionalArguments().size() > 1)
    return QStringLiteral("Only one file can be opened.");
  return {};
}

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
  // parse() leaves errors to be read from errorText(), where process() would report them and exit
  // by itself.
  const bool parsed = parser.parse(arguments);
  const QString error =
      parsed ? WrongUse(parser, arguments, help, version, language) : parser.errorText();
  if (!error.isEmpty()) {
    std::fprintf(stderr, "lorvane: %s See lorvane --help.\n", qPrintable(error));
    return End{kWrongCommandLine};
  }
  // WrongUse has already refused unknown names, so nullopt here means that the option was absent.
  const std::optional<Language> chosen =
      parser.isSet(language) ? LanguageNamed(parser.value(language).toStdString()) : std::nullopt;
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
