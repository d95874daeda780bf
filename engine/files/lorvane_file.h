// Lorvane files (".lorvane"): runner scripts that keep a scenario or a whole
// run, comment lines first saying what they hold. A scenario holds only the
// scenario window's 41 texts, set exactly as they stand, and its choice of
// demand type; a run holds the run's recording: every action since the start
// with the seed and the clock readings that make it play again the same.
#ifndef LORVANE_ENGINE_LORVANE_FILE_H_
#define LORVANE_ENGINE_LORVANE_FILE_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cell_store.h"
#include "chain_cells.h"
#include "script.h"
#include "student.h"

namespace lorvane {

enum class FileKind { kScenario, kRun };

// The lines of the scenario window's cells: the demand type's item, then
// every text; then, for a scenario handed to a whole class, the demand of
// every shop on every day, one line a day.
std::vector<std::string> ScenarioLines(
    const CellStore& cells, std::span<const std::array<int32_t, kShopCount>> demand = {});

// Why `lines` cannot be a file: a text in them holds a line break or ends
// with a carriage return, which no line can hold; or the file would be
// larger than a file the program opens.
enum class FileTextProblem { kLineBreak, kTooLarge };

// The text of a file holding `lines`, after comments naming the program, the
// kind, `saved_at` (the moment of saving, as the user reads it, if any) and,
// when known, the student (line breaks in a name become spaces); or why there can
// be no such file, so that nothing is saved that could not be opened again.
std::variant<std::string, FileTextProblem> LorvaneFileText(FileKind kind,
                                                           std::span<const std::string> lines,
                                                           std::string_view saved_at,
                                                           const Student& student = {});

// The student a file's comment lines name, before its first command; empty
// where they name none. What a file claims: a run is judged by what it plays
// to, never by its comments.
Student StudentNamedIn(std::string_view file_text);

// A file is a scenario when all it does is type into the scenario window,
// pick its demand type or give the demand of the days to come (a scenario for
// a whole class); anything else makes it a run.
FileKind KindOf(std::span<const ScriptCommand> commands);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_LORVANE_FILE_H_
