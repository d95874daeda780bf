// The program Lorvane: start-up only. Everything it shows and does lives in
// the windows' library and the engine.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include "fonts.h"
#include "program_windows.h"
#include "qt_host.h"
#include "random.h"

namespace {

constexpr char kIconResource[] = ":/pictures/icon.svg";

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  lorvane::ui::SetUpApplicationFonts();
  if (QFile::exists(kIconResource)) QApplication::setWindowIcon(QIcon(kIconResource));
  lorvane::SeedFromClock(lorvane::ui::ReadSteadyClock());

  lorvane::ui::ProgramWindows windows;
  windows.Show();
  return application.exec();
}
