#include "action_dispatch.h"

#include <QMessageBox>
#include <exception>

#include "application_title.h"
#include "error.h"
#include "translated.h"

namespace lorvane::ui {

namespace {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // Shown and activated before its loop starts, so that it has the keyboard
  // also where no window manager activates new windows.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.activateWindow();
  box.exec();
}

}  // namespace

void RunAction(QWidget* parent, const std::function<void()>& operation) {
  try {
    operation();
  } catch (const Error& error) {
    ShowErrorBox(parent, QString::fromStdString(ErrorBoxText(error.message())));
  } catch (const std::exception& fault) {
    ShowErrorBox(parent,
                 Tr("Errore interno del programma: %1").arg(QString::fromUtf8(fault.what())));
  }
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  ShowMessageBox(parent, QMessageBox::Critical, text);
}

void ShowInformationBox(QWidget* parent, const QString& text) {
  ShowMessageBox(parent, QMessageBox::NoIcon, text);
}

}  // namespace lorvane::ui
