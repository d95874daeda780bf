// Files the user chooses: where to save, in a save dialog that offers a name
// carrying the run's day, or what to open; and writing a file whole or not at
// all. A file that cannot be written gets an error box naming it, and
// nothing half-written is left behind.
#ifndef LORVANE_UI_EXPORT_FILE_H_
#define LORVANE_UI_EXPORT_FILE_H_

#include <QString>
#include <functional>
#include <span>
#include <string_view>

#include "history.h"
#include "student.h"

class QIODevice;
class QWidget;

namespace lorvane::ui {

// "lorvane-giorno-D.SUFFIX", D being the last day of `days` (0 for none);
// with the student's name when known: "lorvane-rossi-maria-giorno-D.SUFFIX"
// (lower case, letters and digits only, the rest as single hyphens).
QString ExportFileName(std::span<const DayRecord> days, const QString& suffix,
                       const Student& student = {});

// A choice offered with a save: a check box under the file's name, named
// `name` for the tests and for screen readers, unticked at first; `chosen`
// says whether it was ticked when the file was chosen.
struct SaveOption {
  QString name;
  QString text;
  bool chosen = false;
};

// Asks where to save, in the program's own save dialog (the same on every
// desktop) titled `title`, offering `file_name` in the folder of the last
// file chosen, in this session or an earlier one, and `option` when given.
// `filter` names the kind of file ("File CSV (*.csv)"). Returns the chosen
// path, or an empty text when the user cancels.
QString ChooseExportPath(QWidget* parent, const QString& title, const QString& file_name,
                         const QString& filter, SaveOption* option = nullptr);

// Asks which file to open, in the program's own open dialog titled `title`,
// in the folder of the last file chosen. Returns the chosen path, or an empty
// text when the user cancels.
QString ChooseOpenPath(QWidget* parent, const QString& title, const QString& filter);

// Asks for a folder, in the program's own dialog titled `title`, starting in
// the folder last chosen. Returns the chosen folder, or an empty text when
// the user cancels.
QString ChooseFolder(QWidget* parent, const QString& title);

// Writes the file at `path` with what `write` makes, which returns false when
// it could not make everything: the file then keeps what it held before. Every
// save of the program comes here: the bytes are made in memory, then written
// whole or not at all, every write checked. A failure shows the error box over
// `parent`, naming the path, and leaves the old file as it was. Returns
// whether the file was written.
bool WriteExportFile(QWidget* parent, const QString& path,
                     const std::function<bool(QIODevice&)>& write);
// The same, for a file that is `bytes`.
bool WriteExportFile(QWidget* parent, const QString& path, std::string_view bytes);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_EXPORT_FILE_H_
