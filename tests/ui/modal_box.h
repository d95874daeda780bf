// Test helpers for modal windows: acting on the next one that opens from
// inside its own modal loop, and reading what a message box showed.
#ifndef LORVANE_TESTS_UI_MODAL_BOX_H_
#define LORVANE_TESTS_UI_MODAL_BOX_H_

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace lorvane::ui {

// Calls `act` from inside the modal loop of the next modal window that opens
// (a message box, the scenario window), once it has become the active window.
inline void OnNextModal(const std::function<void(QWidget&)>& act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || QApplication::activeWindow() != modal) return;
    poll->stop();
    poll->deleteLater();
    act(*modal);
  });
  poll->start(5);
}

// What a message box showed.
struct Box {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Runs `trigger` and returns the message box it brought up, dismissed; an
// empty Box when the modal window that came was no message box.
inline Box TriggerForBox(const std::function<void()>& trigger) {
  Box seen;
  OnNextModal([&seen](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      seen = {box->windowTitle(), box->text(), box->icon(),
              static_cast<int>(box->standardButtons())};
    }
    modal.close();
  });
  trigger();
  return seen;
}

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_MODAL_BOX_H_
