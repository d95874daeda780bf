// The program's start-up as the user sees it, shared by the program and by
// anything that measures it.
#ifndef LORVANE_UI_PROGRAM_LAUNCH_H_
#define LORVANE_UI_PROGRAM_LAUNCH_H_

#include <QString>
#include <memory>
#include <optional>

#include "program_windows.h"

namespace lorvane::ui {

// The faces and the icon set up, the two windows created, the generator
// seeded, the main window shown: its first activation, once the event loop
// runs, opens the scenario window. With a Lorvane file, the file is opened as
// the program starts (see OpenLorvaneFileAtStartup). Needs the QApplication.
std::unique_ptr<ProgramWindows> LaunchProgram(const std::optional<QString>& file = std::nullopt);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_LAUNCH_H_
