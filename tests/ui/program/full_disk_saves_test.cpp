// Every save of the windows on a disk that runs out of room: the error box
// names the file, and the file saved before is kept exactly as it was, with
// nothing else left beside it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <fstream>
#include <functional>

#include "charts_window.h"
#include "full_folder.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

using lorvane::testing::FullFolder;

// Runs `trigger`, which opens a save dialog, chooses the existing file
// `path`, agrees to replace it, and reads the message box that follows.
Box SaveOver(const QString& path, const std::function<void()>& trigger) {
  Box box;
  OnNextModal([&box, path](QWidget& modal) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    OnNextModal([&box](QWidget& question) {
      OnNextBox(box);
      auto& ask = dynamic_cast<QMessageBox&>(question);
      ask.button(QMessageBox::Yes)->click();
    });
    static_cast<QDialog&>(dialog).accept();
  });
  trigger();
  return box;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class FullDiskSavesTest : public StartedProgram {
 protected:
  FullDiskSavesTest() {
    for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  }

  ChartsWindow& Charts() {
    windows_.tools().ShowCharts();
    return *windows_.tools().charts_window();
  }
};

TEST_F(FullDiskSavesTest, EverySaveKeepsTheOldFileAndSaysWhichFileFailed) {
  const struct {
    const char* name;
    std::function<void()> save;
  } kSaves[] = {
      {"partita.lorvane", [this] { windows_.tools().SaveRun(); }},
      {"scenario.lorvane", [this] { windows_.tools().SaveScenario(); }},
      {"storia.csv", [this] { windows_.tools().ExportCsv(); }},
      {"grafici.png", [this] { Charts().ExportPng(); }},
      {"grafici.svg", [this] { Charts().ExportSvg(); }},
      {"rapporto.pdf", [this] { Charts().ExportPdf(); }},
  };
  for (FullFolder::Way way : {FullFolder::Way::kFullTmpfs, FullFolder::Way::kFileSizeLimit}) {
    for (const auto& save : kSaves) {
      SCOPED_TRACE(std::string(save.name) +
                   (way == FullFolder::Way::kFullTmpfs ? ", full tmpfs" : ", file size limit"));
      FullFolder folder(way);
      if (!folder.ready()) continue;  // no right to mount here: the other way still runs
      folder.Put(save.name, "saved before");
      const QStringList before = QDir(QString::fromStdString(folder.path())).entryList(QDir::Files);
      folder.Fill();
      const QString path = QString::fromStdString(folder.path() / save.name);
      const Box box = SaveOver(path, save.save);
      folder.Release();
      EXPECT_EQ(box.icon, QMessageBox::Critical);
      EXPECT_TRUE(box.text.startsWith("Impossibile scrivere il file\n" + path + "\n"))
          << box.text.toStdString();
      EXPECT_EQ(Contents(folder.path() / save.name), "saved before");
      const QStringList after = QDir(QString::fromStdString(folder.path())).entryList(QDir::Files);
      EXPECT_EQ(after.size(), before.size() + (way == FullFolder::Way::kFullTmpfs ? 1 : 0))
          << after.join(", ").toStdString() << ": only the filler is new";
      ActivateMainWindow();
    }
  }
}

}  // namespace
}  // namespace lorvane::ui
