// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>

#include "fonts.h"
#include "program_icon.h"
#include "program_windows.h"
#include "qt_host.h"
#include "random.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  lorvane::ui::SetUpApplicationFonts();
  QApplication::setWindowIcon(lorvane::ui::ProgramIcon());
  lorvane::SeedFromClock(lorvane::ui::ReadSteadyClock());

  lorvane::ui::ProgramWindows windows;
  windows.Show();
  return application.exec();
}
