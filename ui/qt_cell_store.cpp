/*
 * Serves the engine's reads and writes of named cells straight from Qt controls. Each operation
 * resolves window and name through Control, which throws when nothing matches; the item index
 * operations then go through AsChoiceBox, which throws for other controls. No value is cached, so
 * a read sees what the user typed last.
 */
#include "qt_cell_store.h"

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace lorvane::ui {

namespace {

QComboBox& AsChoiceBox(QWidget& control, Window window, std::string_view name) {
  auto* box = qobject_cast<QComboBox*>(&control);
  if (box == nullptr) {
    throw std::out_of_range("control '" + std::string(name) + "' of window " +
                            std::string(WindowName(window)) + " is no choice box");
  }
  return *box;
}

}  // namespace

QtCellStore::QtCellStore(const ControlMap& main_window, const ControlMap& scenario_window)
    : main_window_(main_window), scenario_window_(scenario_window) {}

QWidget& QtCellStore::Control(Window window, std::string_view name) const {
  // Any window other than MenuGEN is looked up in the scenario window's map.
  const ControlMap& controls = window == Window::MenuGEN ? main_window_ : scenario_window_;
  const auto found = controls.find(name);
  if (found == controls.end()) {
    throw std::out_of_range("window " + std::string(WindowName(window)) +
                            " has no control named '" + std::string(name) + "'");
  }
  return *found->second;
}

std::string QtCellStore::GetText(Window window, std::string_view name) const {
  return ControlText(Control(window, name)).toStdString();
}

void QtCellStore::SetText(Window window, std::string_view name, const std::string& text) {
  QWidget& control = Control(window, name);
  const QString value = QString::fromStdString(text);
  // setEditText acts on an editable box only; on another the call changes nothing.
  if (auto* box = qobject_cast<QComboBox*>(&control)) {
    box->setEditText(value);
  } else {
    SetControlText(control, value);
  }
}

int QtCellStore::GetItemIndex(Window window, std::string_view name) const {
  return AsChoiceBox(Control(window, name), window, name).currentIndex();
}

void QtCellStore::SetItemIndex(Window window, std::string_view name, int index) {
  QComboBox& box = AsChoiceBox(Control(window, name), window, name);
  // With item 2 selected and "7" typed over it, setCurrentIndex(2) changes nothing, so the text is
  // set again below; -1 deselects and skips that step.
  box.setCurrentIndex(index);
  // Selecting the item already selected leaves a typed text in place; the
  // selection must show the item's own text.
  if (index >= 0 && index < box.count()) box.setEditText(box.itemText(index));
}

void QtCellStore::SetEnabled(Window window, std::string_view name, bool enabled) {
  Control(window, name).setEnabled(enabled);
}

bool QtCellStore::GetVisible(Window window, std::string_view name) const {
  // isVisible would be false for every control of a closed window; isHidden tells only whether the
  // control itself was hidden.
  return !Control(window, name).isHidden();
}

void QtCellStore::SetVisible(Window window, std::string_view name, bool visible) {
  Control(window, name).setVisible(visible);
}

}  // namespace lorvane::ui
