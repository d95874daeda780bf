/*
 * Connects the cells to the controls of two windows. Each cell index leads to its control and to a
 * UTF-8 copy of its text, so reads come from the copy without asking the widget. Writes go to
 * both, and signals from edits and choice boxes bring the copy up to date when the user types. The
 * visibility flags are kept apart and read straight from their controls.
 */
#include "qt_cell_store.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <stdexcept>

#include "named_control.h"
#include "utf8_text.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

// Turns a cell that is not a choice box into an exception naming the cell and its window.
QComboBox& AsChoiceBox(QWidget& control, Cell cell) {
  auto* box = qobject_cast<QComboBox*>(&control);
  if (box == nullptr) {
    throw std::out_of_range("control '" + std::string(cell.name()) + "' of window " +
                            std::string(WindowName(cell.window())) + " is no choice box");
  }
  return *box;
}

}  // namespace

QtCellStore::QtCellStore(const ControlMap& main_window, const ControlMap& scenario_window)
    : controls_(kCellCount), texts_(kCellCount) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    const ControlMap& controls = cell.window() == Window::MenuGEN ? main_window : scenario_window;
    // Throws when the window lacks the control, so a finished store has a control for every cell.
    controls_[i] = &NamedControl<QWidget>(controls, cell.name());
    texts_[i] = ControlText(*controls_[i]).toStdString();
    FollowUserEdits(i);
  }
  for (VisibleFlag flag : kVisibleFlags) {
    flags_[static_cast<std::size_t>(flag)] =
        &NamedControl<QWidget>(scenario_window, FlagName(flag));
  }
}

// Labels and other controls get no connection: after construction their copy changes only through
// WriteText. The connection ends with the control, not with the store, so the store must stay at
// its address and outlive any text change.
void QtCellStore::FollowUserEdits(std::size_t index) {
  const auto keep = [this, index](const QString& text) { texts_[index] = text.toStdString(); };
  if (auto* edit = qobject_cast<QLineEdit*>(controls_[index])) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, keep);
  } else if (auto* box = qobject_cast<QComboBox*>(controls_[index])) {
    QObject::connect(box, &QComboBox::editTextChanged, box, keep);
  }
}

// The view points into the stored copy, so the next change of this cell's text can invalidate it.
std::string_view QtCellStore::Text(Cell cell) const { return texts_[cell.index()]; }

void QtCellStore::WriteText(Cell cell, std::string_view text) {
  QWidget& control = *controls_[cell.index()];
  // Stored directly because a label sends no signal here, nor does an edit whose text stays the
  // same.
  texts_[cell.index()].assign(text);
  if (auto* box = qobject_cast<QComboBox*>(&control)) {
    box->setEditText(ToQString(text));
  } else {
    SetControlText(control, ToQString(text));
  }
}

// Gives -1 when no item is selected.
int QtCellStore::ItemIndex(Cell choice) const {
  return AsChoiceBox(*controls_[choice.index()], choice).currentIndex();
}

void QtCellStore::SelectItem(Cell choice, int index) {
  QComboBox& box = AsChoiceBox(*controls_[choice.index()], choice);
  box.setCurrentIndex(index);
  // Selecting the item already selected leaves a typed text in place; the
  // selection must show the item's own text.
  if (index >= 0 && index < box.count()) box.setEditText(box.itemText(index));
}

void QtCellStore::Enable(Cell cell, bool enabled) { controls_[cell.index()]->setEnabled(enabled); }

bool QtCellStore::Visible(VisibleFlag flag) const {
  // Asks for the control's own hidden state: isVisible() would also be false while the window
  // itself is not shown.
  return !flags_[static_cast<std::size_t>(flag)]->isHidden();
}

void QtCellStore::Show(VisibleFlag flag, bool visible) {
  flags_[static_cast<std::size_t>(flag)]->setVisible(visible);
}

}  // namespace lorvane::ui
