// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>
#include <QStringList>
#include <variant>

#include "command_line.h"
#include "program_launch.h"

int main(int argc, char* argv[]) {
  // Read before any window system is reached, so that --help and --version
  // answer in a terminal without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const auto request = lorvane::app::ReadCommandLine(arguments);
  if (const auto* end = std::get_if<lorvane::app::End>(&request)) return end->status;

  QApplication application(argc, argv);
  const auto windows = lorvane::ui::LaunchProgram(std::get<lorvane::app::Start>(request).file);
  return application.exec();
}
