// The main of the GoogleTest programs among the window tests: the widgets
// need a QApplication before the first test runs.
#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  lorvane::ui::SetUpApplicationFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
