/*
 * Starts the program: what the windows depend on is set up first, and the main window is shown
 * last.
 */
#include "program_launch.h"

#include <QApplication>

#include "fonts.h"
#include "lorvane_files.h"
#include "program_icon.h"

namespace lorvane::ui {

std::unique_ptr<ProgramWindows> LaunchProgram(const std::optional<QString>& file) {
  SetUpApplicationFonts();
  QApplication::setWindowIcon(ProgramIcon());
  auto windows = std::make_unique<ProgramWindows>();
  windows->run().Start();
  // Before Show, so the file is in place when the first activation comes.
  if (file) OpenLorvaneFileAtStartup(*windows, *file);
  windows->Show();
  return windows;
}

}  // namespace lorvane::ui
