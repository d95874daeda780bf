#include "script_runner.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "error.h"
#include "json.h"
#include "numbers.h"
#include "operations.h"
#include "random.h"
#include "state_dump.h"

namespace lorvane::batch {

namespace {

using Operation = std::function<void(CellStore&, Host&)>;

const std::map<std::string, Operation, std::less<>>& ClickHandlers() {
  static const std::map<std::string, Operation, std::less<>> kHandlers = {
      {"conferma", confermaClick},
      {"calcolo", calcoloClick},
      {"Nuova", NuovaClick},
      {"VediDati", VediDatiClick},
      {"suggerimento", [](CellStore& cells, Host&) { suggerimentoClick(cells); }},
      {"Automatico", AutomaticoClick},
  };
  return kHandlers;
}

// The word before the next space; `rest` moves past that one space. Without
// a space the whole of `rest` is the word.
std::string_view NextWord(std::string_view& rest) {
  const size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

void ExpectEnd(std::string_view rest) {
  if (!rest.empty()) throw MalformedLine("unexpected text: " + std::string(rest));
}

Window ParseWindow(std::string_view word) {
  if (word == "MenuGEN") return Window::MenuGEN;
  if (word == "Dati") return Window::Dati;
  throw MalformedLine("unknown window: " + std::string(word));
}

uint32_t ParseUnsigned32(std::string_view word) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
    throw MalformedLine("not a number from 0 to 4294967295: " + std::string(word));
  }
  return value;
}

// One character in UTF-8 as one UTF-16 code unit.
char16_t ParseKey(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  char32_t code = 0;
  size_t length = 0;
  if (!text.empty() && byte(0) < 0x80) {
    code = byte(0), length = 1;
  } else if (!text.empty() && (byte(0) & 0xE0) == 0xC0 && continuation(1)) {
    code = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F), length = 2;
  } else if (!text.empty() && (byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    code = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F), length = 3;
  }
  if (length == 0 || length != text.size()) {
    throw MalformedLine("not one character of the basic multilingual plane: " + std::string(text));
  }
  return static_cast<char16_t>(code);
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), host_(out) {
  SetDecimalSeparator(',');
  SeedFromClock(host_.ReadClock());
}

void ScriptRunner::RunLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return;
  std::string_view rest = line;
  const std::string_view command = NextWord(rest);
  static const std::map<std::string, void (ScriptRunner::*)(std::string_view), std::less<>>
      kCommands = {{"set", &ScriptRunner::Set},     {"select", &ScriptRunner::Select},
                   {"click", &ScriptRunner::Click}, {"key", &ScriptRunner::Key},
                   {"seed", &ScriptRunner::Seed},   {"clock", &ScriptRunner::Clock},
                   {"dump", &ScriptRunner::Dump}};
  const auto it = kCommands.find(command);
  if (it == kCommands.end()) throw MalformedLine("unknown command: " + std::string(command));
  (this->*(it->second))(rest);
}

void ScriptRunner::Set(std::string_view rest) {
  const Window window = ParseWindow(NextWord(rest));
  const std::string_view name = NextWord(rest);
  if (!cells_.HasCell(window, name)) throw MalformedLine("unknown cell: " + std::string(name));
  cells_.SetText(window, name, std::string(rest));
}

void ScriptRunner::Select(std::string_view rest) {
  const Window window = ParseWindow(NextWord(rest));
  const std::string_view name = NextWord(rest);
  if (!cells_.IsChoiceBox(window, name)) {
    throw MalformedLine("unknown choice box: " + std::string(name));
  }
  const uint32_t index = ParseUnsigned32(NextWord(rest));
  ExpectEnd(rest);
  if (index >= cells_.Items(window, name).size()) {
    throw MalformedLine(std::string(name) + " has no item " + std::to_string(index));
  }
  cells_.SetItemIndex(window, name, static_cast<int>(index));
}

void ScriptRunner::Click(std::string_view rest) {
  const std::string_view control = NextWord(rest);
  ExpectEnd(rest);
  const auto it = ClickHandlers().find(control);
  if (it == ClickHandlers().end()) {
    throw MalformedLine("unknown control: " + std::string(control));
  }
  RunReportingErrors([&] { it->second(cells_, host_); });
}

void ScriptRunner::Key(std::string_view rest) {
  const std::string_view control = NextWord(rest);
  if (control != "calcolo" && control != "conferma") {
    throw MalformedLine("no key handler on control: " + std::string(control));
  }
  const char16_t key = ParseKey(rest);
  RunReportingErrors([&] {
    if (control == "calcolo") {
      calcoloKeyPress(cells_, host_, key);
    } else {
      confermaKeyPress(cells_, key);
    }
  });
}

void ScriptRunner::RunReportingErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    out_ << "{\"box\":\"error\",\"text\":" << JsonString(ErrorBoxText(error.what())) << "}\n";
  }
}

void ScriptRunner::Seed(std::string_view rest) { SetRandomSeed(ParseUnsigned32(rest)); }

void ScriptRunner::Clock(std::string_view rest) { host_.FixClock(ParseUnsigned32(rest)); }

void ScriptRunner::Dump(std::string_view rest) {
  ExpectEnd(rest);
  out_ << DumpState(cells_, host_) << "\n";
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  ScriptRunner runner(out);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      runner.RunLine(line);
    } catch (const MalformedLine& malformed) {
      out.flush();
      err << "line " << number << ": " << malformed.what() << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace lorvane::batch
