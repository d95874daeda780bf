// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>

#include "fonts.h"
#include "program_icon.h"
#include "program_windows.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  lorvane::ui::SetUpApplicationFonts();
  QApplication::setWindowIcon(lorvane::ui::ProgramIcon());

  lorvane::ui::ProgramWindows windows;
  lorvane::StartProgram(windows.host());
  windows.Show();
  return application.exec();
}
