/*
 * Writes scenario cells as script lines, puts comment lines before script lines to make a file's
 * text, and reads the student back from those comments. The lines use the language of ParseScript,
 * so LorvaneFileText refuses what that parser would split, shorten or find too large. KindOf works
 * on commands already parsed, not on what the comments claim.
 */
#include "lorvane_file.h"

#include <algorithm>

#include "messages.h"
#include "utf8.h"
#include "version.h"

namespace lorvane {

namespace {

bool FitsOnALine(std::string_view line) {
  // ParseScript ends a line at "\n" and drops one "\r" before it, so either would come back as a
  // different text; a "\r" further inside survives.
  return line.find('\n') == std::string_view::npos && !line.ends_with('\r');
}

std::string_view WhatItHolds(FileKind kind) {
  return kind == FileKind::kScenario ? kScenarioFileComment : kRunFileComment;
}

// A name on one line, without blanks around it.
std::string OnOneLine(std::string_view name) {
  std::string line(name);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  // " 3\nB " has become " 3 B " by now: first is 1, the last non-blank is 3, and "3 B" is
  // returned. A name of blanks alone gives an empty string, for which AppendComment writes
  // nothing.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

void AppendComment(std::string& text, std::string_view comment, std::string_view value) {
  if (!value.empty()) text.append(comment).append(value).append("\n");
}

}  // namespace

std::vector<std::string> ScenarioLines(const CellStore& cells,
                                       std::span<const std::array<int32_t, kShopCount>> demand) {
  std::vector<std::string> lines;
  // Selections come before texts because choosing an item writes its text; the set lines then
  // restore what each cell really holds.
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
                                                           std::string_view saved_at,
                                                           const Student& student) {
  if (!std::ranges::all_of(lines, FitsOnALine)) return FileTextProblem::kLineBreak;
  std::string text(kFileProgramComment);
  text.append(kVersion).append("\n");
  text.append(WhatItHolds(kind)).append("\n");
  AppendComment(text, kSavedAtComment, saved_at);
  AppendComment(text, kStudentComment, OnOneLine(student.name));
  AppendComment(text, kClassComment, OnOneLine(student.group));
  for (const std::string& line : lines) {
    text.append(line).append("\n");
    if (text.size() > kLargestScriptBytes) return FileTextProblem::kTooLarge;
  }
  return text;
}

Student StudentNamedIn(std::string_view file_text) {
  if (file_text.starts_with(kByteOrderMark)) file_text.remove_prefix(kByteOrderMark.size());
  Student student;
  while (file_text.starts_with('#')) {
    std::string_view line = file_text.substr(0, file_text.find('\n'));
    // The last line may have no "\n"; the min keeps the removed length within the text.
    file_text.remove_prefix(std::min(file_text.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(kStudentComment)) student.name = line.substr(kStudentComment.size());
    if (line.starts_with(kClassComment)) student.group = line.substr(kClassComment.size());
  }
  return student;
}

FileKind KindOf(std::span<const ScriptCommand> commands) {
  // An empty list of commands passes this test and counts as a scenario.
  const bool scenario = std::ranges::all_of(commands, [](const ScriptCommand& command) {
    return command.verb == ScriptVerb::kDemand ||
           ((command.verb == ScriptVerb::kSet || command.verb == ScriptVerb::kSelect) &&
            command.cell.window() == Window::Dati);
  });
  return scenario ? FileKind::kScenario : FileKind::kRun;
}

}  // namespace lorvane
