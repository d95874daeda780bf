/*
 * Serves the exports in three steps: a name to propose, a path chosen by the user, and the writing
 * itself. The save dialogs share the folder of the last accepted choice. Writing goes through a
 * QSaveFile, so a file already at the path is replaced only when the new contents are complete.
 */
#include "export_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "action_dispatch.h"

namespace lorvane::ui {

namespace {

// Where the next save dialog opens: the folder of the last export.
QString& ExportFolder() {
  // Set to the home folder on the first call, then kept until the program ends.
  static QString folder = QDir::homePath();
  return folder;
}

void ShowWriteError(QWidget* parent, const QString& path, const QString& reason) {
  ShowErrorBox(parent, QStringLiteral("Impossibile scrivere il file\n%1\n\nControllare che la "
                                      "cartella esista e sia scrivibile.\n(%2)")
                           .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

QString ExportFileName(std::span<const DayRecord> days, const QString& suffix) {
  // With no days recorded the name carries day 0, as in "lorvane-giorno-0.csv".
  const Quantity day = days.empty() ? 0 : days.back().day;
  return QStringLiteral("lorvane-giorno-%1.%2").arg(day).arg(suffix);
}

QString ChooseExportPath(QWidget* parent, const QString& title, const QString& file_name,
                         const QString& filter) {
  QFileDialog dialog(parent, title, ExportFolder(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Completes a name typed without a suffix: with "x.csv" proposed, "prova" becomes "prova.csv".
  dialog.setDefaultSuffix(QFileInfo(file_name).suffix());
  dialog.selectFile(file_name);
  // Shown and activated before its loop starts, as the message boxes are.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  // An empty path tells the caller that nothing was chosen; the remembered folder then stays as it
  // was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  ExportFolder() = QFileInfo(path).absolutePath();
  return path;
}

bool WriteExportFile(QWidget* parent, const QString& path,
                     const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ShowWriteError(parent, path, file.errorString());
    return false;
  }
  // After cancelWriting the commit below fails, so a writer that returns false ends in the same
  // error box as a full disk, and the old file stays.
  if (!write(file)) file.cancelWriting();
  if (!file.commit()) {
    ShowWriteError(parent, path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace lorvane::ui
