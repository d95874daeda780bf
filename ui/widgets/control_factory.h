// Builds a window's controls from its table of rows, and reads and writes a
// control's text the way the cells see it.
#ifndef LORVANE_UI_CONTROL_FACTORY_H_
#define LORVANE_UI_CONTROL_FACTORY_H_

#include <QFont>
#include <QString>
#include <map>
#include <span>
#include <string>

#include "cell_store.h"
#include "control_row.h"

class QWidget;

namespace lorvane::ui {

// The named controls of a window, by object name.
using ControlMap = std::map<std::string, QWidget*, std::less<>>;

// Creates one control per row on `parent`: pictures and shapes at the bottom,
// labels above them (in row order, so a label listed after a picture lies on
// it), edits, lists, buttons and panels above everything; then chains the tab
// order by the rows' tab positions. Edits and lists take their starting text,
// items and selected item from the engine's cell catalogue of `window`, each
// named control its tip (tool tip, What's This and accessible description)
// and its accessible name from the layout's help.
// Returns the controls that have a name.
ControlMap CreateControls(QWidget& parent, Window window, std::span<const layout::ControlRow> rows);

// The font of a style: its face, pixel size, weight and slant.
QFont FontOf(const layout::Style& style);

// A control's text as a cell: an edit's text, a list's text, a label's
// caption.
QString ControlText(const QWidget& control);

// Sets a control's text. A label then sizes itself to the new text, keeping
// its left edge, or its right edge when it is right-aligned; nothing else
// moves. A label that shows a cell's figure takes it into its accessible
// name, so that a screen reader reads the figure with what it is.
void SetControlText(QWidget& control, const QString& text);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CONTROL_FACTORY_H_
