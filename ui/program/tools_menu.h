// The menu "Strumenti" of the main window: where the features added around
// the simulation live, so that the window itself keeps every control where it
// is. The window's tool button opens it, and so does a right click on the
// window's background; each entry's shortcut works whenever the window is
// active, also while an edit has the keyboard.
#ifndef LORVANE_UI_TOOLS_MENU_H_
#define LORVANE_UI_TOOLS_MENU_H_

#include <QMenu>
#include <QObject>
#include <functional>
#include <string_view>

class QToolButton;

namespace lorvane::ui {

class ToolsMenu : public QObject {
  Q_OBJECT

 public:
  // An empty menu on `window`, opened by `button`. Both must outlive it.
  ToolsMenu(QWidget& window, QToolButton& button);

  // Adds an entry at the end: its text (Italian, UTF-8, shown
  // translated), its shortcut as portable
  // text ("Ctrl+Shift+S"), and what it does, run as a user action of the
  // window: a failure shows the error box.
  QAction& Add(std::string_view text, std::string_view shortcut, std::function<void()> handler);

  // Adds a menu of its own at the end, under `text` (as for Add), which the menu
  // owns.
  QMenu& AddSubmenu(std::string_view text);

  QMenu& menu() { return menu_; }

 protected:
  // An edit would take some shortcuts for itself (Ctrl+E moves to the end of
  // its line); the menu's own go to the menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsEntryShortcut(const QKeyEvent& key) const;

  QWidget& window_;
  QMenu menu_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_TOOLS_MENU_H_
