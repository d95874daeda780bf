// Lorvane files in the windows: opening a scenario or a run, saving the
// scenario or the run so far. Whatever goes wrong is told in an error box, in
// Italian, naming the file (and the line), and changes nothing.
#ifndef LORVANE_UI_LORVANE_FILES_H_
#define LORVANE_UI_LORVANE_FILES_H_

#include <QString>
#include <optional>
#include <vector>

#include "program_windows.h"
#include "script.h"

class QWidget;

namespace lorvane::ui {

// The commands of the file at `path`, checked whole, the file becoming the
// newest of the recent files; nothing, after an error box over `parent`, when
// it cannot be read, is larger than 64 MiB, is no text or holds a line that
// is no command.
std::optional<std::vector<ScriptCommand>> ReadLorvaneFile(QWidget* parent, const QString& path);

// Opens the file at `path` in the windows: a scenario is typed into the
// scenario window, which opens for a new run, ready to be confirmed; a run is
// played from the start-up state to where it was saved, out of sight and
// stoppable (see run_file_player.h), and the windows take it over.
void OpenLorvaneFile(ProgramWindows& windows, const QString& path);

// Prepares the windows, before they are first shown, for the file the
// program was started with: a scenario shows in the start-up scenario
// window, a run is played once the main window is first activated.
void OpenLorvaneFileAtStartup(ProgramWindows& windows, const QString& path);

// Saves the scenario window's texts, or the run so far, at `path`, written
// whole or not at all, the file becoming the newest of the recent files.
// Returns whether it was saved.
bool SaveScenarioFile(ProgramWindows& windows, const QString& path);
bool SaveRunFile(ProgramWindows& windows, const QString& path);
// Saves the scenario as SaveScenarioFile does, with the demand of every day
// of its horizon drawn once, as its demand type draws it, so that every run
// started from the file meets the same demand. A scenario whose demand cannot
// be drawn so gets an error box saying why, and nothing is saved.
bool SaveClassScenarioFile(ProgramWindows& windows, const QString& path);
// Saves `lines`, a run other than the windows' own (the best plan), at `path`.
bool SaveRunLines(ProgramWindows& windows, const QString& path,
                  const std::vector<std::string>& lines);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_LORVANE_FILES_H_
