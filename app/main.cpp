// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>
#include <QStringList>
#include <variant>

#include "command_line.h"
#include "program_launch.h"
#include "translated.h"
#include "user_settings.h"

int main(int argc, char* argv[]) {
  // Read before any window system is reached, so that --help and --version
  // answer in a terminal without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const auto request = lorvane::app::ReadCommandLine(arguments);
  if (const auto* end = std::get_if<lorvane::app::End>(&request)) return end->status;

  const auto& start = std::get<lorvane::app::Start>(request);
  QApplication application(argc, argv);
  // The command line's language wins over the one kept from the menu.
  lorvane::LanguageTexts texts(start.language.value_or(lorvane::ui::KeptLanguage()));
  lorvane::ui::SpeakInWindows(texts);
  const auto windows = lorvane::ui::LaunchProgram(start.file);
  return application.exec();
}
