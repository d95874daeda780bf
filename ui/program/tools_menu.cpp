/*
 * Puts one menu behind both a tool button and the window's context menu, and keeps its shortcuts
 * working while a line edit has the keyboard. Entries added with a handler are also actions of the
 * window, and the handler runs through RunAction. The event filter looks the typed key up in the
 * menu as it stands, so entries added later count too.
 */
#include "tools_menu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "action_dispatch.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

ToolsMenu::ToolsMenu(QWidget& window, QToolButton& button)
    : QObject(&window), window_(window), menu_(Tr("Strumenti"), &window) {
  button.setMenu(&menu_);
  window.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&window, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_.popup(window_.mapToGlobal(at)); });
  // Only line edits that exist by now get the filter, so the window's controls must be made first.
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) edit->installEventFilter(this);
}

QAction& ToolsMenu::Add(std::string_view text, std::string_view shortcut,
                        std::function<void()> handler) {
  QAction* action = menu_.addAction(Tr(text));
  action->setShortcut(QKeySequence(ToQString(shortcut), QKeySequence::PortableText));
  action->setShortcutContext(Qt::WindowShortcut);
  // The window's own actions: their shortcuts work while the menu is closed.
  window_.addAction(action);
  connect(action, &QAction::triggered, this,
          [this, handler = std::move(handler)] { RunAction(&window_, handler); });
  return *action;
}

QMenu& ToolsMenu::AddSubmenu(std::string_view text) { return *menu_.addMenu(Tr(text)); }

// Only an exact match counts: a typed Ctrl+Shift+S does not match an entry whose shortcut is
// Ctrl+S.
bool ToolsMenu::IsEntryShortcut(const QKeyEvent& key) const {
  const QKeySequence typed(key.keyCombination());
  const QList<QAction*> actions = menu_.actions();
  return std::ranges::any_of(actions, [&typed](const QAction* action) {
    return action->shortcut().matches(typed) == QKeySequence::ExactMatch;
  });
}

bool ToolsMenu::eventFilter(QObject* watched, QEvent* event) {
  // Handled here, unaccepted: the edit does not claim the key, so the
  // shortcut goes to its action.
  if (event->type() == QEvent::ShortcutOverride &&
      IsEntryShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lorvane::ui
