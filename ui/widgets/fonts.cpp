#include "fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include "application_title.h"

namespace lorvane::ui {

namespace {

constexpr const char* kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Liberation Serif has the metrics of Times New Roman.
constexpr const char* kTimesSubstitutes[] = {"Liberation Serif", "DejaVu Serif"};

bool HasFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

void RegisterTahoma() {
  if (HasFamily("Tahoma")) return;
  for (const char* path : kTahomaFiles) {
    if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

void SubstituteTimesNewRoman() {
  if (HasFamily("Times New Roman")) return;
  for (const char* family : kTimesSubstitutes) {
    if (HasFamily(family)) {
      QFont::insertSubstitution("Times New Roman", family);
      return;
    }
  }
}

}  // namespace

void SetUpApplicationFonts() {
  // Only the name: an explicit display name would be appended to every
  // window's caption by some platforms.
  QApplication::setApplicationName(kApplicationTitle);
  RegisterTahoma();
  SubstituteTimesNewRoman();
}

}  // namespace lorvane::ui
