// The recording's compact automatic days: passes with no action of the user
// between them are kept as "auto N" lines of at most kPassesPerLine passes,
// their clock readings on a "clocks" line before them, so that a run of a
// million automatic days makes a file far below the largest one opened.
#include "run_recording.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "memory_cell_store.h"
#include "script.h"

namespace lorvane {
namespace {

// Passes played with nothing typed between them, each reading the clock
// when `reading` is set.
void Passes(RunRecording& recording, const CellStore& cells, int count, bool reading) {
  for (int pass = 0; pass < count; ++pass) {
    recording.PassBegins(cells);
    if (reading) recording.ClockRead(0xFFFF'FFFF'0000'0000ull + 4'000'000'000u + pass);
    recording.PassEnded(cells);
  }
}

std::size_t Bytes(const std::vector<std::string>& lines) {
  return std::accumulate(
      lines.begin(), lines.end(), std::size_t{0},
      [](std::size_t sum, const std::string& line) { return sum + line.size() + 1; });
}

TEST(RunRecordingTest, AMillionAutomaticDaysMakeAFileFarBelowTheLargest) {
  MemoryCellStore cells;
  for (bool reading : {false, true}) {
    SCOPED_TRACE(reading ? "random demand: a clock reading a day" : "no clock read");
    RunRecording recording;
    recording.Begin(1);
    Passes(recording, cells, 1'000'000, reading);
    const std::vector<std::string> lines = recording.Lines(cells);
    ASSERT_EQ(lines.size(), 1u + (reading ? 2000u : 1000u));
    EXPECT_EQ(lines[1 + (reading ? 1 : 0)], "auto 1000");
    if (reading) {
      EXPECT_TRUE(lines[1].starts_with("clocks 4000000000 4000000001 "));
    }
    EXPECT_LT(Bytes(lines), kLargestScriptBytes / 4) << Bytes(lines) << " bytes";
  }
}

TEST(RunRecordingTest, WhatTheUserDoesBetweenPassesSplitsThemAndTheRunsKeyIsNotKept) {
  MemoryCellStore cells;
  RunRecording recording;
  recording.Begin(1);
  recording.BeginAction(cells, KeyLine("calcolo", u'A'));
  Passes(recording, cells, 3, false);
  // Typed into an order cell during the message pump.
  cells.SetText(Window::MenuGEN, "ordine_N1", "9");
  Passes(recording, cells, 2, false);
  // A click on the next-day button during the pump.
  recording.BeginAction(cells, ClickLine("calcolo"));
  recording.EndAction(cells);
  Passes(recording, cells, 1, false);
  recording.EndAction(cells);
  const std::vector<std::string> expected = {"seed 1", "auto 3",        "set MenuGEN ordine_N1 9",
                                             "auto 2", "click calcolo", "auto 1"};
  EXPECT_EQ(recording.Lines(cells), expected);
}

// The recording looks only at the cells a memory store says were written
// since it last looked: every way of changing a cell must still be seen.
TEST(RunRecordingTest, EveryChangeOfAStoreThatMarksItsWritesIsSeen) {
  MemoryCellStore cells;
  RunRecording recording;
  recording.Begin(1);
  Passes(recording, cells, 1, false);
  cells.SetItemIndex(Window::MenuGEN, "mag_N2", 1);
  Passes(recording, cells, 1, false);
  MemoryCellStore other;
  other.SetText(Window::MenuGEN, "ordine_Ma", "40");
  recording.HandOver(cells);  // as a modal window does
  cells = other;              // its marks are lower than those already seen
  Passes(recording, cells, 1, false);
  cells.SetText(Window::MenuGEN, "ordine_N3", "7");
  const std::vector<std::string> expected = {"seed 1",
                                             "auto 1",
                                             "select MenuGEN mag_N2 1",
                                             "auto 1",
                                             "set MenuGEN ordine_Ma 40",
                                             "select MenuGEN mag_N2 0",
                                             "auto 1",
                                             "set MenuGEN ordine_N3 7"};
  EXPECT_EQ(recording.Lines(cells), expected);
}

}  // namespace
}  // namespace lorvane
