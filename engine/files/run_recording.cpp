/*
 * Builds the script in lines_ and finds the user's edits by comparing the cells with known_, the
 * state last taken as known. A new action writes the pending passes, then the edits, then its own
 * line, so that a replay meets them in the order they happened. Begin must come first, since no
 * edits are found while known_ is empty. Each BeginAction needs its EndAction, because open_ is a
 * stack, and each PassBegins its PassEnded.
 */
#include "run_recording.h"

#include <optional>

#include "script.h"

namespace lorvane {

void RunRecording::Begin(uint32_t seed) {
  lines_.clear();
  open_.clear();
  // Emptied before SeedSet, which would otherwise write the old run's passes ahead of the seed.
  passes_ = {};
  in_pass_ = false;
  known_.assign(kCellCount, {});
  marked_store_ = nullptr;
  known_stale_ = false;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    known_[i].text = cell.starting_text();
    known_[i].item = cell.is_choice_box() ? 0 : -1;
  }
  SeedSet(seed);
}

void RunRecording::BeginAction(const CellStore& cells, std::string line) {
  in_pass_ = false;
  ClosePasses();
  AppendEdits(cells, lines_);
  Know(cells);
  // Taken before the push, so the index is that of the action's own line, after any edits.
  open_.push_back({lines_.size()});
  lines_.push_back(std::move(line));
}

void RunRecording::EndAction(const CellStore& cells) {
  in_pass_ = false;
  if (!open_.empty()) {
    const OpenAction action = open_.back();
    open_.pop_back();
    if (action.played_passes) {
      // Its passes stand after it; playing its line again would play them twice.
      ClosePasses();
      // With "seed 7", "click X" and three passes, "seed 7" and "auto 3" remain. Actions still
      // open have smaller indexes, which the erase does not move.
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(action.line));
    }
  }
  Know(cells);
}

void RunRecording::HandOver(const CellStore& cells) { Know(cells); }

void RunRecording::PassBegins(const CellStore& cells) {
  if (known_.empty()) return;  // not begun
  std::vector<std::string> edits;
  AppendEdits(cells, edits);
  // Edits must stand between the passes they fell between, so the count so far is closed first.
  // Without edits, 2500 passes become two lines of 1000 and 500 still pending.
  if (!edits.empty() || passes_.count == kPassesPerLine) ClosePasses();
  for (std::string& edit : edits) lines_.push_back(std::move(edit));
  if (!open_.empty()) open_.back().played_passes = true;
  ++passes_.count;
  in_pass_ = true;
}

void RunRecording::PassEnded(const CellStore& cells) {
  in_pass_ = false;
  const CellWriteMarks marks = cells.WriteMarks();
  if (marks.by_cell.empty() || known_.empty()) {
    Know(cells);
    return;
  }
  // Notes only the greatest mark and copies no text; until the next Know, a cell with a higher
  // mark counts as edited.
  marked_store_ = &cells;
  known_mark_ = marks.last;
  known_stale_ = true;
}

// Empty marks make KnowCells look at every cell, as marks of the former store say nothing about
// this one.
void RunRecording::FollowCells(const CellStore& cells) { KnowCells(cells, {}); }

void RunRecording::ClockRead(uint64_t reading) {
  // Keeps the low 32 bits, all that a clock line can hold: 4294967301 becomes 5.
  const auto low = static_cast<uint32_t>(reading);
  if (in_pass_) {
    passes_.readings.push_back(low);
    return;
  }
  const std::string line = NumberLine(ScriptVerb::kClock, low);
  if (open_.empty()) {
    lines_.push_back(line);
    return;
  }
  // Before the line of the innermost action under way, which moves down by
  // one; the actions around it began earlier and keep their places.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(open_.back().line), line);
  // A second reading is therefore inserted after the first and still before the action.
  ++open_.back().line;
}

void RunRecording::SeedSet(uint32_t seed) {
  ClosePasses();
  const std::string line = NumberLine(ScriptVerb::kSeed, seed);
  // Of seeds set one after the other only the last counts.
  if (!lines_.empty() && lines_.back().starts_with("seed ")) {
    lines_.back() = line;
  } else {
    lines_.push_back(line);
  }
}

void RunRecording::Add(std::string line) {
  ClosePasses();
  lines_.push_back(std::move(line));
}

std::vector<std::string> RunRecording::Lines(const CellStore& cells) const {
  // Pending passes and edits go into a copy, so saving in the middle of a run leaves the recording
  // unchanged.
  std::vector<std::string> lines = lines_;
  AppendPasses(passes_, lines);
  AppendEdits(cells, lines);
  return lines;
}

void RunRecording::ClosePasses() {
  AppendPasses(passes_, lines_);
  passes_ = {};
}

void RunRecording::AppendPasses(const Passes& passes, std::vector<std::string>& lines) {
  if (passes.count == 0) return;
  if (!passes.readings.empty()) lines.push_back(ClocksLine(passes.readings));
  lines.push_back(NumberLine(ScriptVerb::kAuto, passes.count));
}

void RunRecording::AppendEdits(const CellStore& cells, std::vector<std::string>& lines) const {
  if (known_.empty()) return;  // not begun
  const CellWriteMarks marks = MarksSinceKnown(cells);
  if (!marks.by_cell.empty() && marks.last == known_mark_) return;  // nothing written
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (!MayDiffer(marks, i)) continue;
    const Cell cell = Cell::At(i);
    const std::string_view text = cells.GetText(cell);
    // Stale: what the cell held before the user wrote it is not known.
    std::optional<std::string_view> written;
    if (!known_stale_) written = known_[i].text;
    const int item = cell.is_choice_box() ? cells.GetItemIndex(cell) : -1;
    if (item >= 0 && (known_stale_ || item != known_[i].item)) {
      // The selection writes the item's text; a text typed after it is set.
      lines.push_back(SelectLine(cell, item));
      written = cell.items()[static_cast<std::size_t>(item)];
    }
    // An unset `written` differs from any text, so a stale cell without a selection gets its set
    // line even when its text is the same as before.
    if (text != written) lines.push_back(SetLine(cell, text));
  }
}

void RunRecording::Know(const CellStore& cells) {
  // When stale, known_ also lacks what was written up to known_mark_; the marks would miss those
  // cells, so all are copied.
  KnowCells(cells, known_stale_ ? CellWriteMarks() : MarksSinceKnown(cells));
}

void RunRecording::KnowCells(const CellStore& cells, const CellWriteMarks& marks) {
  if (known_.empty()) return;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (!MayDiffer(marks, i)) continue;
    const Cell cell = Cell::At(i);
    const std::string_view text = cells.GetText(cell);
    if (known_[i].text != text) known_[i].text = text;
    if (cell.is_choice_box()) known_[i].item = cells.GetItemIndex(cell);
  }
  const CellWriteMarks all_marks = cells.WriteMarks();
  marked_store_ = all_marks.by_cell.empty() ? nullptr : &cells;
  known_mark_ = all_marks.last;
  known_stale_ = false;
}

CellWriteMarks RunRecording::MarksSinceKnown(const CellStore& cells) const {
  return &cells == marked_store_ ? cells.WriteMarks() : CellWriteMarks();
}

bool RunRecording::MayDiffer(const CellWriteMarks& marks, std::size_t index) const {
  return marks.by_cell.empty() || marks.by_cell[index] > known_mark_;
}

}  // namespace lorvane
