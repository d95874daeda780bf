// A run file played into the windows. The file is played out of sight, by a
// run of its own on a thread of its own, so that the windows never freeze:
// after a moment a progress box shows how far it has got, and its button,
// Escape or its close box stop it. The windows then take over the run as
// the file, or as much of it as was played, left it, and say once what
// stopped it and the first error box its actions met.
#ifndef LORVANE_UI_RUN_FILE_PLAYER_H_
#define LORVANE_UI_RUN_FILE_PLAYER_H_

#include <QString>
#include <vector>

#include "program_windows.h"
#include "script.h"

namespace lorvane::ui {

// Plays `commands`, the run file at `path`, from the start-up state.
void PlayRunFile(ProgramWindows& windows, const std::vector<ScriptCommand>& commands,
                 const QString& path);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RUN_FILE_PLAYER_H_
