// Finding one of a window's controls by its name, as the windows' code and
// the tests do.
#ifndef LORVANE_UI_NAMED_CONTROL_H_
#define LORVANE_UI_NAMED_CONTROL_H_

#include <stdexcept>
#include <string>
#include <string_view>

#include "control_factory.h"

namespace lorvane::ui {

// The control called `name`, of type T. Raises std::out_of_range when the
// window has no such control, or when it is of another type: the windows'
// code and their tables must agree.
template <typename T>
T& NamedControl(const ControlMap& controls, std::string_view name) {
  const auto found = controls.find(name);
  T* control = found == controls.end() ? nullptr : qobject_cast<T*>(found->second);
  if (control == nullptr) {
    throw std::out_of_range("the window has no control '" + std::string(name) +
                            "' of the expected kind");
  }
  return *control;
}

}  // namespace lorvane::ui

#endif  // LORVANE_UI_NAMED_CONTROL_H_
