/*
 * Translates between script text and ScriptCommand values in both directions. ParseScript cuts the
 * text into lines; ParseLine looks up the first word in kVerbs and hands the rest to that row's
 * parser, which fills in the fields its verb uses. A bad word raises MalformedLine, which
 * ParseScript turns into a ScriptProblem, so a faulty script yields no commands at all. ScriptLine
 * goes the other way with the same table, and the functions for single lines build a command just
 * to pass it there.
 */
#include "script.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "chain_cells.h"
#include "script_words.h"
#include "utf8.h"

namespace lorvane {

namespace {

Window ParseWindow(std::string_view word) {
  if (word == WindowName(Window::MenuGEN)) return Window::MenuGEN;
  if (word == WindowName(Window::Dati)) return Window::Dati;
  throw MalformedLine("unknown window: " + Shown(word));
}

uint32_t ParseUnsigned32(std::string_view word) {
  uint32_t value = 0;
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" reads
  // as 12 and is refused for the "x". A sign is refused as well, and 4294967296 fails as out of
  // range.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw MalformedLine("not a number from 0 to 4294967295: " + Shown(word));
  }
  return value;
}

// One character of the basic multilingual plane: one UTF-16 code unit.
char16_t ParseKey(std::string_view text) {
  const std::optional<char32_t> code = SingleCharacter(text);
  // A character above U+FFFF takes two UTF-16 units; the cast below would cut U+1F600 down to
  // 0xF600.
  if (!code || *code > 0xFFFF) {
    throw MalformedLine("not one character of the basic multilingual plane: " + Shown(text));
  }
  return static_cast<char16_t>(*code);
}

void ParseSet(ScriptWords& words, ScriptCommand& command) {
  const Window window = ParseWindow(words.Next("window"));
  const std::string_view name = words.Next("cell");
  const std::optional<Cell> cell = FindCell(window, name);
  if (!cell) throw MalformedLine("unknown cell: " + Shown(name));
  command.cell = *cell;
  // The text is what remains of the line, so no ExpectEnd follows.
  command.text = words.Rest();
}

void ParseSelect(ScriptWords& words, ScriptCommand& command) {
  const Window window = ParseWindow(words.Next("window"));
  const std::string_view name = words.Next("choice box");
  const std::optional<Cell> box = FindCell(window, name);
  if (!box || !box->is_choice_box()) throw MalformedLine("unknown choice box: " + Shown(name));
  const uint32_t index = ParseUnsigned32(words.Next("item index"));
  words.ExpectEnd();
  // Items count from 0: a box of three takes 0 to 2. Checking here lets later code index items()
  // with the value directly.
  if (index >= box->items().size()) {
    throw MalformedLine(std::string(name) + " has no item " + std::to_string(index));
  }
  command.cell = *box;
  command.index = static_cast<int>(index);
}

void ParseClick(ScriptWords& words, ScriptCommand& command) {
  const std::string_view control = words.Next("control");
  words.ExpectEnd();
  const ClickAction* action = FindClickAction(control);
  if (action == nullptr) throw MalformedLine("unknown control: " + Shown(control));
  // Keeps the name held by the action, not the word just read, so that the command does not depend
  // on the script's text staying in memory.
  command.control = action->control;
}

void ParseKeyCommand(ScriptWords& words, ScriptCommand& command) {
  const std::string_view control = words.Next("control");
  const KeyAction* action = FindKeyAction(control);
  if (action == nullptr) throw MalformedLine("no key handler on control: " + Shown(control));
  command.control = action->control;
  command.key = ParseKey(words.Next("character"));
  words.ExpectEnd();
}

void ParseNumber(ScriptWords& words, ScriptCommand& command, std::string_view what) {
  command.number = ParseUnsigned32(words.Next(what));
  words.ExpectEnd();
}

// A whole number of 32 bits, with a sign when negative.
int32_t ParseSigned32(std::string_view word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw MalformedLine("not a number from -2147483648 to 2147483647: " + Shown(word));
  }
  return value;
}

// A day, signed so that the run itself says why a negative one is refused;
// optional where `needed` is false.
void ParseDay(ScriptWords& words, ScriptCommand& command, bool needed) {
  // Without a day the field keeps its 0, so "benchmark" and "benchmark 0" give the same command,
  // and ScriptLine writes both as "benchmark 0".
  if (needed || !words.AtEnd()) command.day = ParseSigned32(words.Next("day"));
  words.ExpectEnd();
}

// Nothing, or the demand of each of the four shops.
void ParseDemand(ScriptWords& words, ScriptCommand& command) {
  // A bare "demand" is valid and leaves the list empty; DemandLine writes the same bare word for
  // an empty span.
  if (words.AtEnd()) return;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    command.demand.push_back(ParseSigned32(words.Next("demand")));
  }
  words.ExpectEnd();
}

void ParseReadings(ScriptWords& words, ScriptCommand& command) {
  // The body runs before the test, so a first reading is asked for even when no word follows the
  // verb.
  do {
    command.readings.push_back(ParseUnsigned32(words.Next("clock reading")));
  } while (!words.AtEnd());
}

struct Verb {
  std::string_view name;
  ScriptVerb verb;
  void (*parse)(ScriptWords& words, ScriptCommand& command);
};

// Searched by name in ParseLine and by verb in VerbName. Every ScriptVerb needs a row, because
// VerbName uses the row it finds without checking that there is one.
constexpr Verb kVerbs[] = {
    {"set", ScriptVerb::kSet, ParseSet},
    {"select", ScriptVerb::kSelect, ParseSelect},
    {"click", ScriptVerb::kClick, ParseClick},
    {"key", ScriptVerb::kKey, ParseKeyCommand},
    {"seed", ScriptVerb::kSeed,
     [](ScriptWords& w, ScriptCommand& c) { ParseNumber(w, c, "seed"); }},
    {"clock", ScriptVerb::kClock,
     [](ScriptWords& w, ScriptCommand& c) { ParseNumber(w, c, "clock reading"); }},
    {"clocks", ScriptVerb::kClocks, ParseReadings},
    {"auto", ScriptVerb::kAuto,
     [](ScriptWords& w, ScriptCommand& c) { ParseNumber(w, c, "number of days"); }},
    {"demand", ScriptVerb::kDemand, ParseDemand},
    {"dump", ScriptVerb::kDump, [](ScriptWords& w, ScriptCommand&) { w.ExpectEnd(); }},
    {"history", ScriptVerb::kHistory, [](ScriptWords& w, ScriptCommand&) { w.ExpectEnd(); }},
    {"benchmark", ScriptVerb::kBenchmark,
     [](ScriptWords& w, ScriptCommand& c) { ParseDay(w, c, false); }},
    {"rewind", ScriptVerb::kRewind, [](ScriptWords& w, ScriptCommand& c) { ParseDay(w, c, true); }},
};

// The command of one line, or nothing for a line that does nothing. Raises
// MalformedLine.
std::optional<ScriptCommand> ParseLine(std::string_view line) {
  // Stands before the comment test, so comment lines must be valid UTF-8 too. A "#" starts a
  // comment only as the very first character, not after a blank.
  if (!IsValidUtf8(line)) throw MalformedLine("not valid UTF-8");
  if (line.empty() || line.front() == '#') return std::nullopt;
  ScriptWords words(line);
  const std::string_view name = words.Next("command");
  const auto verb = std::ranges::find(kVerbs, name, &Verb::name);
  if (verb == std::end(kVerbs)) throw MalformedLine("unknown command: " + Shown(name));
  ScriptCommand command;
  // Set here because the row's parser fills in only the command's other fields.
  command.verb = verb->verb;
  verb->parse(words, command);
  return command;
}

std::string VerbName(ScriptVerb verb) {
  return std::string(std::ranges::find(kVerbs, verb, &Verb::verb)->name);
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptProblem> ParseScript(std::string_view script) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  // A byte-order mark is no command: editors write one, and so does our CSV.
  if (script.starts_with(kByteOrderMark)) script.remove_prefix(kByteOrderMark.size());
  while (!script.empty()) {
    const size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    // After a final "\n" nothing is left and the loop ends, so a closing line break adds no empty
    // line.
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      if (std::optional<ScriptCommand> command = ParseLine(line)) {
        command->line = number;
        commands.push_back(std::move(*command));
      }
    } catch (const MalformedLine& malformed) {
      // Checked again because MalformedLine does not say which test failed; bytes that are no text
      // are left out of the problem's line_text.
      const bool text = IsValidUtf8(line);
      return ScriptProblem{number, !text, malformed.what(), text ? std::string(line) : ""};
    }
  }
  return commands;
}

// Writes the words in the order the parsers read them, a space before each. The fields are taken
// as they stand: a line break inside a text is not noticed here but refused by LorvaneFileText.
std::string ScriptLine(const ScriptCommand& command) {
  std::string line = VerbName(command.verb);
  const auto append = [&line](std::string_view word) { line.append(" ").append(word); };
  switch (command.verb) {
    case ScriptVerb::kSet:
      append(WindowName(command.cell.window()));
      append(command.cell.name());
      append(command.text);
      break;
    case ScriptVerb::kSelect:
      append(WindowName(command.cell.window()));
      append(command.cell.name());
      append(std::to_string(command.index));
      break;
    case ScriptVerb::kClick:
      append(command.control);
      break;
    case ScriptVerb::kKey:
      append(command.control);
      append(Utf8(command.key));
      break;
    case ScriptVerb::kSeed:
    case ScriptVerb::kClock:
    case ScriptVerb::kAuto:
      append(std::to_string(command.number));
      break;
    case ScriptVerb::kClocks:
      // An empty list would give a bare "clocks", while ParseReadings asks for at least one
      // reading; AppendPasses therefore writes this line only when there are readings.
      for (uint32_t reading : command.readings) append(std::to_string(reading));
      break;
    case ScriptVerb::kDemand:
      for (int32_t shop : command.demand) append(std::to_string(shop));
      break;
    case ScriptVerb::kBenchmark:
    case ScriptVerb::kRewind:
      append(std::to_string(command.day));
      break;
    case ScriptVerb::kDump:
    case ScriptVerb::kHistory:
      break;
  }
  return line;
}

std::string SetLine(Cell cell, std::string_view text) {
  return ScriptLine({.verb = ScriptVerb::kSet, .cell = cell, .text = std::string(text)});
}

std::string SelectLine(Cell choice, int index) {
  return ScriptLine({.verb = ScriptVerb::kSelect, .cell = choice, .index = index});
}

std::string ClickLine(std::string_view control) {
  return ScriptLine({.verb = ScriptVerb::kClick, .control = control});
}

std::string KeyLine(std::string_view control, char16_t key) {
  return ScriptLine({.verb = ScriptVerb::kKey, .control = control, .key = key});
}

// The verb must be one whose `number` ScriptLine writes. With kRewind and 5 the result would be
// "rewind 0", since `day` keeps its default.
std::string NumberLine(ScriptVerb verb, uint32_t number) {
  return ScriptLine({.verb = verb, .number = number});
}

std::string DemandLine(std::span<const int32_t> shops) {
  return ScriptLine({.verb = ScriptVerb::kDemand, .demand = {shops.begin(), shops.end()}});
}

std::string ClocksLine(std::span<const uint32_t> readings) {
  return ScriptLine({.verb = ScriptVerb::kClocks, .readings = {readings.begin(), readings.end()}});
}

}  // namespace lorvane
