// Test helper: what a file the windows saved holds.
#ifndef LORVANE_TESTS_UI_FILE_CONTENTS_H_
#define LORVANE_TESTS_UI_FILE_CONTENTS_H_

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <string>

namespace lorvane::ui {

// The bytes of the file at `path`; fails the test when it cannot be read.
inline std::string FileContents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_FILE_CONTENTS_H_
