/*
 * Ties control names to the rules they run, through one constant table for clicks and one for
 * typed keys. Lookups go by name: the Find functions return null on a miss, and the On functions
 * pass that result to FoundAction, which throws instead.
 */
#include "actions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "auto_run.h"
#include "day_step.h"
#include "reset.h"
#include "scenario.h"
#include "suggestion.h"
#include "tutor_keys.h"
#include "view_scenario.h"

namespace lorvane {

namespace {

// A lambda adapts a rule whose signature differs from the table's pointer type: StepDay returns a
// bool, dropped here, and SuggestOrders takes only the cells.
constexpr ClickAction kClickActions[] = {
    {Window::Dati, "conferma", ConfirmScenario},
    {Window::MenuGEN, "calcolo", [](RunContext& run) { StepDay(run); }},
    {Window::MenuGEN, "Nuova", StartNewRun},
    {Window::MenuGEN, "VediDati", ViewScenario},
    {Window::MenuGEN, "suggerimento", [](RunContext& run) { SuggestOrders(run.cells); }},
    {Window::MenuGEN, "Automatico", PlayAutomaticRun},
};

constexpr KeyAction kKeyActions[] = {
    {Window::MenuGEN, "calcolo", TypeOnNextDay, IsNextDayKey},
    {Window::Dati, "conferma", [](RunContext& run, char16_t key) { TypeOnConfirm(run.cells, key); },
     IsUnlockKey},
};

// Matches the exact, case-sensitive name and ignores the window, so a name must stay unique within
// its table. The pointer outlives the span because it refers to the static table.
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

}  // namespace

std::span<const ClickAction> ClickActions() { return kClickActions; }
std::span<const KeyAction> KeyActions() { return kKeyActions; }

const ClickAction* FindClickAction(std::string_view control) {
  return FindAction(ClickActions(), control);
}

const KeyAction* FindKeyAction(std::string_view control) {
  return FindAction(KeyActions(), control);
}

const ClickAction& ClickActionOn(std::string_view control) {
  return FoundAction(FindClickAction(control), control);
}

const KeyAction& KeyActionOn(std::string_view control) {
  return FoundAction(FindKeyAction(control), control);
}

}  // namespace lorvane
