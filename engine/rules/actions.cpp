#include "actions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "auto_run.h"
#include "day_step.h"
#include "reset.h"
#include "run_recording.h"
#include "scenario.h"
#include "script.h"
#include "suggestion.h"
#include "tutor_keys.h"
#include "view_scenario.h"

namespace lorvane {

namespace {

constexpr ClickAction kClickActions[] = {
    {Window::Dati, "conferma", ConfirmScenario},
    {Window::MenuGEN, kNextDayButton, StepDay},
    {Window::MenuGEN, "Nuova", StartNewRun},
    {Window::MenuGEN, "VediDati", ViewScenario},
    {Window::MenuGEN, kSuggestionButton, [](CellStore& cells, Host&) { SuggestOrders(cells); }},
    {Window::MenuGEN, "Automatico", PlayAutomaticRun},
};

constexpr KeyAction kKeyActions[] = {
    {Window::MenuGEN, kNextDayButton, TypeOnNextDay, IsSuggestionKey},
    {Window::Dati, "conferma",
     [](CellStore& cells, Host&, char16_t key) { TypeOnConfirm(cells, key); }, IsUnlockKey},
};

template <typename Action>
const Action* FindAction(std::span<const Action> actions, std::string_view control) {
  const auto found = std::ranges::find(actions, control, &Action::control);
  return found == actions.end() ? nullptr : &*found;
}

template <typename Action>
const Action& FoundAction(const Action* action, std::string_view control) {
  if (action == nullptr) {
    throw std::out_of_range("no action on control '" + std::string(control) + "'");
  }
  return *action;
}

// Records an action, when the run is recorded, for as long as it lives.
class RecordedAction {
 public:
  RecordedAction(const CellStore& cells, Host& host, std::optional<std::string> line)
      : cells_(cells), recording_(line ? host.Recording() : nullptr) {
    if (recording_ != nullptr) recording_->BeginAction(cells_, std::move(*line));
  }
  ~RecordedAction() {
    if (recording_ != nullptr) recording_->EndAction(cells_);
  }
  RecordedAction(const RecordedAction&) = delete;
  RecordedAction& operator=(const RecordedAction&) = delete;

 private:
  const CellStore& cells_;
  RunRecording* recording_;
};

}  // namespace

std::span<const ClickAction> ClickActions() { return kClickActions; }
std::span<const KeyAction> KeyActions() { return kKeyActions; }

const ClickAction* FindClickAction(std::string_view control) {
  return FindAction(ClickActions(), control);
}

const KeyAction* FindKeyAction(std::string_view control) {
  return FindAction(KeyActions(), control);
}

void PerformClick(CellStore& cells, Host& host, std::string_view control) {
  const ClickAction& action = FoundAction(FindClickAction(control), control);
  const RecordedAction recorded(cells, host, ClickLine(action.control));
  action.operation(cells, host);
}

void PerformKey(CellStore& cells, Host& host, std::string_view control, char16_t key) {
  const KeyAction& action = FoundAction(FindKeyAction(control), control);
  // A key that does nothing leaves nothing to play again.
  const RecordedAction recorded(
      cells, host,
      action.recorded(key) ? std::optional(KeyLine(action.control, key)) : std::nullopt);
  action.operation(cells, host, key);
}

}  // namespace lorvane
