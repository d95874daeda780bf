// Test helper for the user's settings: Qt's test place instead of the user's
// own, empty when a test begins and cleared again when it ends.
#ifndef LORVANE_TESTS_UI_FRESH_SETTINGS_H_
#define LORVANE_TESTS_UI_FRESH_SETTINGS_H_

#include <QSettings>
#include <QStandardPaths>

namespace lorvane::ui {

class FreshSettings {
 public:
  FreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    Clear();
  }
  ~FreshSettings() { Clear(); }
  FreshSettings(const FreshSettings&) = delete;
  FreshSettings& operator=(const FreshSettings&) = delete;

 private:
  static void Clear() { QSettings(QStringLiteral("Lorvane"), QStringLiteral("Lorvane")).clear(); }
};

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_FRESH_SETTINGS_H_
