// Test helper for the languages of the windows: every caption that both
// windows show (static labels, named captions, buttons), beside the text of
// its layout row, and the texts of the menu "Strumenti".
#ifndef LORVANE_TESTS_UI_SHOWN_CAPTIONS_H_
#define LORVANE_TESTS_UI_SHOWN_CAPTIONS_H_

#include <QLabel>
#include <QMenu>
#include <span>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "control_factory.h"
#include "main_window_layout.h"
#include "program_windows.h"
#include "scenario_window_layout.h"

namespace lorvane::ui {

struct ShownCaption {
  std::string row;    // the layout row's caption, as written (Italian)
  std::string shown;  // the control's text; "<missing>" when no control shows one
};

namespace shown_captions_internal {

inline bool ShowsCaption(const layout::ControlRow& row) {
  using layout::ControlKind;
  const bool captioned = row.kind == ControlKind::Label || row.kind == ControlKind::Button ||
                         row.kind == ControlKind::ToolButton;
  return captioned && !row.caption.empty();
}

inline void AddCaptions(QWidget& window, Window cells, std::span<const layout::ControlRow> rows,
                        const ControlMap& controls, std::vector<ShownCaption>& shown) {
  const auto labels = window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  for (const layout::ControlRow& row : rows) {
    if (!ShowsCaption(row) || (!row.name.empty() && FindCell(cells, row.name))) continue;
    std::string text = "<missing>";
    if (!row.name.empty()) {
      const auto control = controls.find(row.name);
      if (control != controls.end()) text = ControlText(*control->second).toStdString();
    } else {
      for (const QLabel* label : labels) {
        if (label->objectName().isEmpty() && label->pos() == QPoint(row.left, row.top)) {
          text = label->text().toStdString();
        }
      }
    }
    shown.push_back({std::string(row.caption), text});
  }
}

}  // namespace shown_captions_internal

// Every caption of both windows, main window first, in the order of their
// rows. A label that shows a cell's figure has no caption of its own.
inline std::vector<ShownCaption> ShownCaptions(ProgramWindows& windows) {
  std::vector<ShownCaption> shown;
  shown_captions_internal::AddCaptions(windows.main_window(), Window::MenuGEN,
                                       layout::MainWindowControls(),
                                       windows.main_window().Controls(), shown);
  shown_captions_internal::AddCaptions(windows.scenario_window(), Window::Dati,
                                       layout::ScenarioWindowControls(),
                                       windows.scenario_window().Controls(), shown);
  return shown;
}

// The texts of the entries of the menu "Strumenti", in order.
inline std::vector<std::string> MenuTexts(ProgramWindows& windows) {
  std::vector<std::string> texts;
  for (const QAction* action : windows.tools().menu().menu().actions()) {
    texts.push_back(action->text().toStdString());
  }
  return texts;
}

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_SHOWN_CAPTIONS_H_
