// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>

#include "program_launch.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto windows = lorvane::ui::LaunchProgram();
  return application.exec();
}
