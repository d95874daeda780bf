// Test helpers for modal windows and menus: acting on the next one that opens
// from inside its own loop, and reading what a message box showed.
#ifndef LORVANE_TESTS_UI_MODAL_BOX_H_
#define LORVANE_TESTS_UI_MODAL_BOX_H_

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace lorvane::ui {

// Calls `act` with the first window that `find` returns, polling from the
// event loop that is running, a modal one included.
inline void OnNextWindow(const std::function<QWidget*()>& find,
                         const std::function<void(QWidget&)>& act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, find, act] {
    QWidget* window = find();
    if (window == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
  });
  poll->start(5);
}

// Calls `act` from inside the modal loop of the next modal window that opens
// (a message box, the scenario window), once it has become the active window.
inline void OnNextModal(const std::function<void(QWidget&)>& act) {
  OnNextWindow(
      [] {
        QWidget* modal = QApplication::activeModalWidget();
        return QApplication::activeWindow() == modal ? modal : nullptr;
      },
      act);
}

// Calls `act` once a popup (a menu) is open, from inside its loop.
inline void OnNextPopup(const std::function<void(QWidget&)>& act) {
  OnNextWindow([] { return QApplication::activePopupWidget(); }, act);
}

// What a message box showed.
struct Box {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Reads the next modal window that opens into `seen` when it is a message
// box (an empty Box when it is not), and dismisses it.
inline void OnNextBox(Box& seen) {
  OnNextModal([&seen](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      seen = {box->windowTitle(), box->text(), box->icon(),
              static_cast<int>(box->standardButtons())};
    }
    modal.close();
  });
}

// Runs `trigger` and returns the message box it brought up, dismissed; an
// empty Box when the modal window that came was no message box.
inline Box TriggerForBox(const std::function<void()>& trigger) {
  Box seen;
  OnNextBox(seen);
  trigger();
  return seen;
}

// Once the next modal window opens, a file dialog, types `path` as the
// file's name there and accepts it; reads the message box that follows into
// `box`, when given. `offered` receives the file name the dialog offered,
// `title`, when given, its title. A modal window that is no file dialog is
// closed, `offered` then naming it.
inline void OnNextFileDialog(const QString& path, QString& offered, Box* box = nullptr,
                             QString* title = nullptr) {
  OnNextModal([&offered, path, box, title](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr) {
      offered = QStringLiteral("(no file dialog but «%1»)").arg(modal.windowTitle());
      modal.close();
      return;
    }
    if (title != nullptr) *title = dialog->windowTitle();
    offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    if (box != nullptr) OnNextBox(*box);
    static_cast<QDialog*>(dialog)->accept();
  });
}

// Runs `trigger`, which opens a file dialog, and types `path` as the file's
// name there; reads the message box that follows into `box`, when given.
// Returns the file name the dialog offered; `title`, when given, receives the
// dialog's title.
inline QString ChooseFile(const QString& path, const std::function<void()>& trigger,
                          Box* box = nullptr, QString* title = nullptr) {
  QString offered;
  OnNextFileDialog(path, offered, box, title);
  trigger();
  return offered;
}

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_MODAL_BOX_H_
