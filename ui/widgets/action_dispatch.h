// The one place where a user's action (a click, a key) runs an engine
// operation, and where the operation's failure becomes the error box.
#ifndef LORVANE_UI_ACTION_DISPATCH_H_
#define LORVANE_UI_ACTION_DISPATCH_H_

#include <QString>
#include <functional>

class QWidget;

namespace lorvane::ui {

// Runs `operation` to completion. An Error it raises ends it there and is
// shown in the error box over `parent`; any other exception is shown the same
// way with a message saying it is an internal fault, so no failure ends the
// program. Returns when the box is dismissed.
void RunAction(QWidget* parent, const std::function<void()>& operation);

// The modal error box: `text` as given, the error icon, one OK button, the
// application's title.
void ShowErrorBox(QWidget* parent, const QString& text);

// The modal information box: `text`, no icon, one OK button, the
// application's title.
void ShowInformationBox(QWidget* parent, const QString& text);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_ACTION_DISPATCH_H_
