/*
 * Walks the click and key tables for one window and sends each matching button's input through
 * RunAction to the run. Clicks arrive by signal, typed characters by an event filter that the
 * button owns. Both keep references to the table row and the run, so these must outlive the
 * buttons.
 */
#include "action_wiring.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "action_dispatch.h"
#include "actions.h"
#include "named_control.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

// Hands each character typed on a button to its key action, then lets the
// button handle the key as usual.
class KeyForwarder : public QObject {
 public:
  KeyForwarder(QWidget& window, const KeyAction& action, Simulation& run, QObject* button)
      : QObject(button), window_(window), action_(action), run_(run) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<const QKeyEvent*>(event)->text();
      // Shift or an arrow key carries no text and runs no action; of a longer text only the first
      // UTF-16 unit is passed on.
      if (!text.isEmpty()) {
        const char16_t key = text.front().unicode();
        RunAction(&window_, [this, key] { run_.Type(action_.control, key); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  const KeyAction& action_;
  Simulation& run_;
};

}  // namespace

void WireActions(QWidget& window, const ControlMap& controls, Window which, Simulation& run) {
  for (const ClickAction& action : ClickActions()) {
    if (action.window != which) continue;
    auto& button = NamedControl<QPushButton>(controls, action.control);
    // Capturing the reference `action` binds the table row itself, so the handler stays valid
    // after the loop moves on.
    QObject::connect(&button, &QPushButton::clicked, &window, [&window, &action, &run] {
      RunAction(&window, [&action, &run] { run.Click(action.control); });
    });
  }
  for (const KeyAction& action : KeyActions()) {
    if (action.window != which) continue;
    auto& button = NamedControl<QPushButton>(controls, action.control);
    button.installEventFilter(new KeyForwarder(window, action, run, &button));
  }
}

}  // namespace lorvane::ui
