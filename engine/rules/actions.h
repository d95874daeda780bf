// The user's actions that run a rule, one table for every host: a click on a
// button and a character typed on a button, found by the name of the
// control. The windows connect their controls by walking it, and the
// runner's click and key commands look an action up in it.
#ifndef LORVANE_ENGINE_ACTIONS_H_
#define LORVANE_ENGINE_ACTIONS_H_

#include <span>
#include <string_view>

#include "cell_catalog.h"
#include "run_context.h"

namespace lorvane {

struct ClickAction {
  Window window;
  std::string_view control;
  void (*operation)(RunContext& run);
};

struct KeyAction {
  Window window;
  std::string_view control;
  void (*operation)(RunContext& run, char16_t key);
  // Whether the button answers `key` at all: every other key does nothing.
  bool (*answers)(char16_t key);
};

// Every button's click: conferma on the scenario window; calcolo, Nuova,
// VediDati and the hidden suggerimento and Automatico on the main window.
std::span<const ClickAction> ClickActions();

// The buttons that answer a typed character: calcolo and conferma.
std::span<const KeyAction> KeyActions();

// The action of the control called `control`; null when it has none.
const ClickAction* FindClickAction(std::string_view control);
const KeyAction* FindKeyAction(std::string_view control);

// The same, raising std::out_of_range when the control has none.
const ClickAction& ClickActionOn(std::string_view control);
const KeyAction& KeyActionOn(std::string_view control);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ACTIONS_H_
