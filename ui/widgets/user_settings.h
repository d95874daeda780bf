// What the program keeps of the user between sessions, in the user's
// settings (Qt's settings, in the desktop's usual place): who plays, so that
// every file and report of the runs played here names them; the folder the
// file dialogs last chose; the Lorvane files opened or saved last; the
// language of the windows; the teacher's scale of marks. With none kept, the
// program works the same.
#ifndef LORVANE_UI_USER_SETTINGS_H_
#define LORVANE_UI_USER_SETTINGS_H_

#include <QString>
#include <QStringList>

#include "language.h"
#include "student.h"

namespace lorvane::ui {

Student KeptStudent();
void KeepStudent(const Student& student);

// The language chosen for the windows; Italian when none is kept, whatever
// the desktop's language.
Language KeptLanguage();
void KeepLanguage(Language language);

// The folder of the file last chosen in a file dialog; the home folder when
// none is kept or it is no folder any more.
QString KeptFolder();
void KeepFolder(const QString& folder);

// How many recent files are kept.
inline constexpr qsizetype kRecentFileCount = 5;

// The Lorvane files last opened or saved, as absolute paths, newest first.
QStringList RecentFiles();
// `path` becomes the newest; the oldest beyond kRecentFileCount are dropped.
void KeepRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);

// The teacher's scale of marks as its text ("0=10,0.6=4", see
// ParseMarkScale); empty when none is kept, and none is kept for empty.
QString KeptMarkScale();
void KeepMarkScale(const QString& scale);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_USER_SETTINGS_H_
