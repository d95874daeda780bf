/*
 * Stores a student's two texts in the user's settings and reads them back, opening the settings
 * anew at each call. Both directions must use the same organisation, application and keys, or a
 * kept student is not found.
 */
#include "student_settings.h"

#include <QSettings>
#include <QString>

namespace lorvane::ui {

namespace {

const QString kName = QStringLiteral("studente/nome");
const QString kGroup = QStringLiteral("studente/classe");

}  // namespace

Student KeptStudent() {
  const QSettings settings(QStringLiteral("Lorvane"), QStringLiteral("Lorvane"));
  // A key never written reads as an empty text.
  return {settings.value(kName).toString().toStdString(),
          settings.value(kGroup).toString().toStdString()};
}

void KeepStudent(const Student& student) {
  QSettings settings(QStringLiteral("Lorvane"), QStringLiteral("Lorvane"));
  settings.setValue(kName, QString::fromStdString(student.name));
  settings.setValue(kGroup, QString::fromStdString(student.group));
}

}  // namespace lorvane::ui
