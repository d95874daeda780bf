#include "export_file.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

#include "action_dispatch.h"
#include "translated.h"
#include "user_settings.h"
#include "whole_file.h"

namespace lorvane::ui {

namespace {

// A name as a part of a file name: lower case, accents dropped, letters and
// digits only, anything else as one hyphen between words.
QString NamePart(const QString& name) {
  QString part;
  for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
    if (c.isLetterOrNumber() && c.unicode() < 128) {
      part += c.toLower();
    } else if (!c.isMark() && !part.isEmpty() && !part.endsWith(u'-')) {
      part += u'-';
    }
  }
  if (part.endsWith(u'-')) part.chop(1);
  return part;
}

void ShowWriteError(QWidget* parent, const QString& path, const QString& reason) {
  // Translated line by line: a text to translate holds no line break.
  ShowErrorBox(parent, QStringLiteral("%1\n%2\n\n%3\n(%4)")
                           .arg(Tr("Impossibile scrivere il file"), QDir::toNativeSeparators(path),
                                Tr("Controllare che la cartella esista, sia scrivibile e che il "
                                   "disco non sia pieno. Il file di prima, se c'era, è rimasto "
                                   "com'era."),
                                reason));
}

// The path chosen in the program's own file dialog, made ready by `prepare`,
// or an empty text when the user cancels; its folder (itself, for a folder
// chosen) is where the next dialog opens, also in later sessions.
QString ChosenPath(QWidget* parent, const QString& title, const QString& filter,
                   const std::function<void(QFileDialog&)>& prepare) {
  QFileDialog dialog(parent, title, KeptFolder(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  prepare(dialog);
  // Shown and activated before its loop starts, as the message boxes are.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  KeepFolder(dialog.fileMode() == QFileDialog::Directory ? path : QFileInfo(path).absolutePath());
  return path;
}

// The program's own dialog lays its controls out on a grid: the check box
// goes on a row of its own under them, `option` following it.
void AddCheckBox(QFileDialog& dialog, SaveOption& option) {
  auto* box = new QCheckBox(option.text, &dialog);
  box->setObjectName(option.name);
  QObject::connect(box, &QCheckBox::toggled, &dialog,
                   [&option](bool ticked) { option.chosen = ticked; });
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

QString ExportFileName(std::span<const DayRecord> days, const QString& suffix,
                       const Student& student) {
  const Quantity day = days.empty() ? 0 : days.back().day;
  const QString who = NamePart(QString::fromStdString(student.name));
  return QStringLiteral("lorvane-%1giorno-%2.%3")
      .arg(who.isEmpty() ? QString() : who + u'-')
      .arg(day)
      .arg(suffix);
}

QString ChooseExportPath(QWidget* parent, const QString& title, const QString& file_name,
                         const QString& filter, SaveOption* option) {
  if (option != nullptr) option->chosen = false;
  const QString path = ChosenPath(parent, title, filter, [&](QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(file_name).suffix());
    dialog.selectFile(file_name);
    if (option != nullptr) AddCheckBox(dialog, *option);
  });
  if (option != nullptr && path.isEmpty()) option->chosen = false;
  return path;
}

QString ChooseOpenPath(QWidget* parent, const QString& title, const QString& filter) {
  return ChosenPath(parent, title, filter, [](QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  });
}

QString ChooseFolder(QWidget* parent, const QString& title) {
  return ChosenPath(parent, title, QString(), [](QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  });
}

bool WriteExportFile(QWidget* parent, const QString& path,
                     const std::function<bool(QIODevice&)>& write) {
  // Made whole in memory first: a writer that stops half-way has written
  // nothing to the disk.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!write(buffer)) {
    ShowWriteError(parent, path, Tr("il contenuto non si è potuto preparare"));
    return false;
  }
  return WriteExportFile(parent, path, std::string_view(bytes.constData(), bytes.size()));
}

bool WriteExportFile(QWidget* parent, const QString& path, std::string_view bytes) {
  const std::string failure = WriteWholeFile(QFile::encodeName(path).toStdString(), bytes);
  if (failure.empty()) return true;
  ShowWriteError(parent, path, QString::fromLocal8Bit(failure.c_str()));
  return false;
}

}  // namespace lorvane::ui
