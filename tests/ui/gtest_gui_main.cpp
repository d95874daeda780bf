// The main of the GoogleTest programs among the window tests: the widgets
// need a QApplication before the first test runs. The user's settings are
// never touched: Qt's test place, and within it a folder of this program's
// own, so that test programs run side by side never read each other's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fonts.h"

int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QApplication application(argc, argv);
  lorvane::ui::SetUpApplicationFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
