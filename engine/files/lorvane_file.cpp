#include "lorvane_file.h"

#include <algorithm>

#include "messages.h"
#include "version.h"

namespace lorvane {

namespace {

bool FitsOnALine(std::string_view line) {
  return line.find('\n') == std::string_view::npos && !line.ends_with('\r');
}

std::string_view WhatItHolds(FileKind kind) {
  return kind == FileKind::kScenario ? kScenarioFileComment : kRunFileComment;
}

}  // namespace

std::vector<std::string> ScenarioLines(const CellStore& cells,
                                       std::span<const std::array<int32_t, kShopCount>> demand) {
  std::vector<std::string> lines;
  for (Cell cell : CellsOf(Window::Dati)) {
    if (cell.is_choice_box() && cells.GetItemIndex(cell) >= 0) {
      lines.push_back(SelectLine(cell, cells.GetItemIndex(cell)));
    }
  }
  for (Cell cell : CellsOf(Window::Dati)) lines.push_back(SetLine(cell, cells.GetText(cell)));
  for (const auto& day : demand) lines.push_back(DemandLine(day));
  return lines;
}

std::variant<std::string, FileTextProblem> LorvaneFileText(FileKind kind,
                                                           std::span<const std::string> lines,
                                                           std::string_view saved_at) {
  if (!std::ranges::all_of(lines, FitsOnALine)) return FileTextProblem::kLineBreak;
  std::string text(kFileProgramComment);
  text.append(kVersion).append("\n");
  text.append(WhatItHolds(kind)).append("\n");
  text.append(kSavedAtComment).append(saved_at).append("\n");
  for (const std::string& line : lines) {
    text.append(line).append("\n");
    if (text.size() > kLargestScriptBytes) return FileTextProblem::kTooLarge;
  }
  return text;
}

FileKind KindOf(std::span<const ScriptCommand> commands) {
  const bool scenario = std::ranges::all_of(commands, [](const ScriptCommand& command) {
    return command.verb == ScriptVerb::kDemand ||
           ((command.verb == ScriptVerb::kSet || command.verb == ScriptVerb::kSelect) &&
            command.cell.window() == Window::Dati);
  });
  return scenario ? FileKind::kScenario : FileKind::kRun;
}

}  // namespace lorvane
