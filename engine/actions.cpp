/*
 * Routes a click or a key press on a named control to the operation that carries it out. Two
 * constant tables pair controls with operations. The Find functions return null for an unknown
 * name, while the Perform functions throw before any cell is touched.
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

// The lambda drops the host, which SuggestOrders does not take, to fit the shared signature.
constexpr ClickAction kClickActions[] = {
    {Window::Dati, "conferma", ConfirmScenario},
    {Window::MenuGEN, "calcolo", StepDay},
    {Window::MenuGEN, "Nuova", StartNewRun},
    {Window::MenuGEN, "VediDati", ViewScenario},
    {Window::MenuGEN, "suggerimento", [](CellStore& cells, Host&) { SuggestOrders(cells); }},
    {Window::MenuGEN, "Automatico", PlayAutomaticRun},
};

constexpr KeyAction kKeyActions[] = {
    {Window::MenuGEN, "calcolo", TypeOnNextDay},
    {Window::Dati, "conferma",
     [](CellStore& cells, Host&, char16_t key) { TypeOnConfirm(cells, key); }},
};

// Matches the control name alone, case included, and ignores the window: "nuova" does not find
// "Nuova". The first match wins, so a name must stay unique within its table.
template <typename Action>
const Action* FindAction(std::span<const Action> actions, std::string_view control) {
  const auto found = std::ranges::find(actions, control, &Action::control);
  return found == actions.end() ? nullptr : &*found;
}

// Turns a failed lookup into std::out_of_range, so the callers can use the row unchecked.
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

void PerformClick(CellStore& cells, Host& host, std::string_view control) {
  FoundAction(FindClickAction(control), control).operation(cells, host);
}

void PerformKey(CellStore& cells, Host& host, std::string_view control, char16_t key) {
  FoundAction(FindKeyAction(control), control).operation(cells, host, key);
}

}  // namespace lorvane
