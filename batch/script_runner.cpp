#include "script_runner.h"

#include <charconv>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "actions.h"
#include "error.h"
#include "history_json.h"
#include "json.h"
#include "random.h"
#include "startup.h"
#include "state_dump.h"
#include "utf8.h"

namespace lorvane::batch {

namespace {

Window ParseWindow(std::string_view word) {
  if (word == "MenuGEN") return Window::MenuGEN;
  if (word == "Dati") return Window::Dati;
  throw MalformedLine("unknown window: " + Shown(word));
}

uint32_t ParseUnsigned32(std::string_view word) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw MalformedLine("not a number from 0 to 4294967295: " + Shown(word));
  }
  return value;
}

// One character of the basic multilingual plane: one UTF-16 code unit.
char16_t ParseKey(std::string_view text) {
  const std::optional<char32_t> code = SingleCharacter(text);
  if (!code || *code > 0xFFFF) {
    throw MalformedLine("not one character of the basic multilingual plane: " + Shown(text));
  }
  return static_cast<char16_t>(*code);
}

}  // namespace

// No window to wait for: the runner starts as the program does, up to the
// scenario window, which the script confirms or not.
ScriptRunner::ScriptRunner(std::ostream& out, BatchHost& host) : out_(out), host_(host) {
  StartProgram(host_);
  FirstActivation(host_);
}

void ScriptRunner::RunLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!IsValidUtf8(line)) throw MalformedLine("not valid UTF-8");
  if (line.empty() || line.front() == '#') return;
  ScriptWords words(line);
  const std::string_view command = words.Next("command");
  static const std::map<std::string, void (ScriptRunner::*)(ScriptWords&), std::less<>> kCommands =
      {{"set", &ScriptRunner::Set},     {"select", &ScriptRunner::Select},
       {"click", &ScriptRunner::Click}, {"key", &ScriptRunner::Key},
       {"seed", &ScriptRunner::Seed},   {"clock", &ScriptRunner::Clock},
       {"dump", &ScriptRunner::Dump},   {"history", &ScriptRunner::History}};
  const auto it = kCommands.find(command);
  if (it == kCommands.end()) throw MalformedLine("unknown command: " + Shown(command));
  (this->*(it->second))(words);
}

void ScriptRunner::Set(ScriptWords& words) {
  const Window window = ParseWindow(words.Next("window"));
  const std::string_view name = words.Next("cell");
  const std::optional<Cell> cell = FindCell(window, name);
  if (!cell) throw MalformedLine("unknown cell: " + Shown(name));
  cells_.SetText(*cell, words.Rest());
}

void ScriptRunner::Select(ScriptWords& words) {
  const Window window = ParseWindow(words.Next("window"));
  const std::string_view name = words.Next("choice box");
  const std::optional<Cell> box = FindCell(window, name);
  if (!box || !box->is_choice_box()) throw MalformedLine("unknown choice box: " + Shown(name));
  const uint32_t index = ParseUnsigned32(words.Next("item index"));
  words.ExpectEnd();
  if (index >= box->items().size()) {
    throw MalformedLine(std::string(name) + " has no item " + std::to_string(index));
  }
  cells_.SetItemIndex(*box, static_cast<int>(index));
}

void ScriptRunner::Click(ScriptWords& words) {
  const std::string_view control = words.Next("control");
  words.ExpectEnd();
  if (FindClickAction(control) == nullptr) {
    throw MalformedLine("unknown control: " + Shown(control));
  }
  RunReportingErrors([&] { PerformClick(cells_, host_, control); });
}

void ScriptRunner::Key(ScriptWords& words) {
  const std::string_view control = words.Next("control");
  if (FindKeyAction(control) == nullptr) {
    throw MalformedLine("no key handler on control: " + Shown(control));
  }
  const char16_t key = ParseKey(words.Next("character"));
  words.ExpectEnd();
  RunReportingErrors([&] { PerformKey(cells_, host_, control, key); });
}

void ScriptRunner::RunReportingErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    out_ << "{\"box\":\"error\",\"text\":" << JsonString(ErrorBoxText(error.message())) << "}\n";
  }
}

void ScriptRunner::Seed(ScriptWords& words) {
  const uint32_t seed = ParseUnsigned32(words.Next("seed"));
  words.ExpectEnd();
  SetRandomSeed(seed);
}

void ScriptRunner::Clock(ScriptWords& words) {
  const uint32_t reading = ParseUnsigned32(words.Next("clock reading"));
  words.ExpectEnd();
  host_.FixClock(reading);
}

void ScriptRunner::Dump(ScriptWords& words) {
  words.ExpectEnd();
  out_ << DumpState(cells_, host_) << "\n";
}

void ScriptRunner::History(ScriptWords& words) {
  words.ExpectEnd();
  out_ << HistoryJson(host_.History().Days()) << "\n";
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  BatchHost host(out);
  ScriptRunner runner(out, host);
  return RunScript(runner, in, out, err);
}

int RunScript(ScriptRunner& runner, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      runner.RunLine(line);
    } catch (const MalformedLine& malformed) {
      out.flush();
      err << "line " << number << ": " << malformed.what() << "\n";
      return kMalformedScript;
    } catch (const std::exception& fault) {
      out.flush();
      err << "line " << number << ": internal fault: " << Shown(fault.what()) << "\n";
      return kInternalFault;
    }
  }
  return 0;
}

}  // namespace lorvane::batch
