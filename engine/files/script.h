// The language of scripts: what the runner plays and what a Lorvane file
// holds. One command a line (see script_words.h for the words); an empty line
// or one whose first character is "#" does nothing. A script is checked whole
// before any of it is played.
#ifndef LORVANE_ENGINE_SCRIPT_H_
#define LORVANE_ENGINE_SCRIPT_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "actions.h"
#include "cell_catalog.h"

namespace lorvane {

// Scripts and Lorvane files larger than this are refused, no more of them read
// than this and one byte. A run keeps its automatic days compactly, but a day
// of random demand keeps its clock reading: a million such days take about
// 11 MB. Nothing a user does in a run comes near the limit.
inline constexpr std::uintmax_t kLargestScriptMiB = 64;
inline constexpr std::uintmax_t kLargestScriptBytes = kLargestScriptMiB * 1024 * 1024;

enum class ScriptVerb {
  kSet,
  kSelect,
  kClick,
  kKey,
  kSeed,
  kClock,
  kClocks,
  kAuto,
  kDemand,
  kDump,
  kHistory,
  kBenchmark,
  kRewind
};

// One command, its words checked and resolved.
struct ScriptCommand {
  ScriptVerb verb{};
  int line = 0;                      // 1-based
  Cell cell{};                       // set, select
  std::string text{};                // set
  int index = 0;                     // select
  std::string_view control{};        // click, key: a control of the table of actions
  char16_t key = 0;                  // key
  uint32_t number = 0;               // seed, clock; auto: the passes
  std::vector<uint32_t> readings{};  // clocks
  std::vector<int32_t> demand{};     // demand: the four shops' of one more day, or none
  int32_t day = 0;  // rewind: the day gone back to; benchmark: the day compared from
};

// Why a script cannot be played: the line, whether it is text at all, and
// what is wrong with it in the runner's words.
struct ScriptProblem {
  int line = 0;
  bool not_text = false;  // not valid UTF-8: the file is no text file
  std::string message;    // e.g. "unknown control: Calcolo"
  std::string line_text;  // the line as it stands, when it is text
};

// The commands of `script`, or the first problem. Lines end at "\n"; a
// carriage return before it is not part of the line.
std::variant<std::vector<ScriptCommand>, ScriptProblem> ParseScript(std::string_view script);

// The script line that plays `command` again.
std::string ScriptLine(const ScriptCommand& command);

// The lines of single commands, as the run's recording writes them.
std::string SetLine(Cell cell, std::string_view text);
std::string SelectLine(Cell choice, int index);
std::string ClickLine(std::string_view control);
std::string KeyLine(std::string_view control, char16_t key);
std::string NumberLine(ScriptVerb verb, uint32_t number);  // seed, clock or auto
std::string ClocksLine(std::span<const uint32_t> readings);
std::string DemandLine(std::span<const int32_t> shops);  // none: forget the given demand

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCRIPT_H_
