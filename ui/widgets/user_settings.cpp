/*
 * Reads and writes the user's preferences, each under its own key, through a QSettings object made
 * anew for each call. Nothing is cached here, so each read goes back to the settings. The readers
 * replace absent or unusable values with defaults, so callers need no check of their own. Changes
 * to the recent files read the cleaned list, alter it and write it back whole.
 */
#include "user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace lorvane::ui {

namespace {

// Changing a key's text orphans the values already kept under the old one.
const QString kName = QStringLiteral("studente/nome");
const QString kGroup = QStringLiteral("studente/classe");
const QString kFolder = QStringLiteral("file/cartella");
const QString kRecent = QStringLiteral("file/recenti");
const QString kLanguage = QStringLiteral("interfaccia/lingua");
const QString kMarkScale = QStringLiteral("classe/voti");

QSettings UserSettings() { return QSettings(QStringLiteral("Lorvane"), QStringLiteral("Lorvane")); }

// Replaces the whole list as given; the limit on its length is applied by the callers.
void KeepRecentFiles(const QStringList& paths) { UserSettings().setValue(kRecent, paths); }

}  // namespace

Student KeptStudent() {
  const QSettings settings = UserSettings();
  return {settings.value(kName).toString().toStdString(),
          settings.value(kGroup).toString().toStdString()};
}

void KeepStudent(const Student& student) {
  QSettings settings = UserSettings();
  settings.setValue(kName, QString::fromStdString(student.name));
  settings.setValue(kGroup, QString::fromStdString(student.group));
}

Language KeptLanguage() {
  const QString name = UserSettings().value(kLanguage).toString();
  // A name that LanguageNamed does not recognise falls back to Italian as well.
  return LanguageNamed(name.toStdString()).value_or(Language::Italian);
}

void KeepLanguage(Language language) {
  const std::string_view name = LanguageName(language);
  UserSettings().setValue(kLanguage,
                          QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QString KeptFolder() {
  const QString folder = UserSettings().value(kFolder).toString();
  // Checked at each read, since the folder may have been deleted or unmounted since it was kept.
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void KeepFolder(const QString& folder) { UserSettings().setValue(kFolder, folder); }

QStringList RecentFiles() {
  QStringList paths = UserSettings().value(kRecent).toStringList();
  // Empty entries and repeats go before the cut, so that they do not use up any of the five
  // places.
  paths.removeAll(QString());
  paths.removeDuplicates();
  return paths.mid(0, kRecentFileCount);
}

void KeepRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = RecentFiles();
  // Removing the path before putting it first moves a known file instead of repeating it: with a,
  // b, c, d, e kept, c gives c, a, b, d, e, while a new f gives f, a, b, c, d.
  paths.removeAll(absolute);
  paths.prepend(absolute);
  KeepRecentFiles(paths.mid(0, kRecentFileCount));
}

void ForgetRecentFile(const QString& path) {
  QStringList paths = RecentFiles();
  // The path is compared as it stands, not made absolute, so pass it as RecentFiles() returns it.
  paths.removeAll(path);
  KeepRecentFiles(paths);
}

QString KeptMarkScale() { return UserSettings().value(kMarkScale).toString(); }

void KeepMarkScale(const QString& scale) {
  QSettings settings = UserSettings();
  // An empty scale removes the key rather than storing an empty text; KeptMarkScale reads empty
  // either way.
  if (scale.isEmpty()) {
    settings.remove(kMarkScale);
  } else {
    settings.setValue(kMarkScale, scale);
  }
}

}  // namespace lorvane::ui
