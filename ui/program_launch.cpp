/*
 * Sets up fonts and icon before creating any window, then starts the engine on the host before
 * showing the main window.
 */
#include "program_launch.h"

#include <QApplication>

#include "fonts.h"
#include "program_icon.h"
#include "startup.h"

namespace lorvane::ui {

std::unique_ptr<ProgramWindows> LaunchProgram() {
  SetUpApplicationFonts();
  QApplication::setWindowIcon(ProgramIcon());
  auto windows = std::make_unique<ProgramWindows>();
  StartProgram(windows->host());
  windows->Show();
  return windows;
}

}  // namespace lorvane::ui
