// What the settings keep of the files: the folder the file dialogs last
// chose, and the Lorvane files opened or saved last, in the menu "File
// recenti" of the menu "Strumenti".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "started_program.h"
#include "user_settings.h"

namespace lorvane::ui {
namespace {

class RecentFilesTest : public StartedProgram {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }

  void SaveRunAs(const QString& name) {
    ChooseFile(Path(name), [this] { windows_.tools().SaveRun(); });
    ActivateMainWindow();
  }

  QMenu& RecentMenu() {
    for (QAction* action : windows_.tools().menu().menu().actions()) {
      if (action->menu() != nullptr && action->text() == "File recenti") return *action->menu();
    }
    ADD_FAILURE() << "no menu File recenti";
    return windows_.tools().menu().menu();
  }

  // The entries of "File recenti" as it opens; `choose`, when given, then
  // picks the entry of that index.
  QStringList RecentEntries(int choose = -1) {
    QMenu& menu = RecentMenu();
    menu.popup(QPoint());
    EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }, kWaitMs));
    QStringList entries;
    for (const QAction* action : menu.actions()) {
      entries << (action->isEnabled() ? "" : "(disabled) ") + action->text();
    }
    QAction* chosen = choose >= 0 ? menu.actions().value(choose) : nullptr;
    menu.close();
    if (chosen != nullptr) chosen->trigger();
    return entries;
  }

  QTemporaryDir folder_;
};

TEST_F(RecentFilesTest, TheFileDialogsOpenInTheFolderTheSettingsKeep) {
  EXPECT_EQ(KeptFolder(), QDir::homePath()) << "none kept";
  ChooseFile(Path("storia.csv"), [this] { windows_.tools().ExportCsv(); });
  EXPECT_EQ(KeptFolder(), folder_.path());

  QString opened_in;
  OnNextModal([&opened_in](QWidget& modal) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    opened_in = dialog.directory().absolutePath();
    dialog.reject();
  });
  windows_.tools().OpenFile();
  EXPECT_EQ(opened_in, folder_.path());

  KeepFolder(Path("sparita"));
  EXPECT_EQ(KeptFolder(), QDir::homePath()) << "a folder no longer there";
}

TEST_F(RecentFilesTest, TheFiveFilesOpenedOrSavedLastAreOfferedNewestFirst) {
  EXPECT_EQ(RecentEntries(), QStringList{"(disabled) Nessun file"});
  for (const char* name : {"1.lorvane", "2.lorvane", "3.lorvane", "4.lorvane", "5.lorvane"}) {
    SaveRunAs(name);
  }
  ChooseFile(Path("2.lorvane"), [this] { windows_.tools().OpenFile(); });
  ActivateMainWindow();
  SaveRunAs("6.lorvane");
  QStringList expected;
  for (const char* name : {"6.lorvane", "2.lorvane", "5.lorvane", "4.lorvane", "3.lorvane"}) {
    expected << QDir::toNativeSeparators(Path(name));
  }
  EXPECT_EQ(RecentFiles(), expected);
  EXPECT_EQ(RecentEntries(), expected);
}

TEST_F(RecentFilesTest, ARecentFileOpensAsApriOpensIt) {
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  SaveRunAs("partita.lorvane");
  for (int day = 0; day < 2; ++day) ClickMain("calcolo");
  ASSERT_EQ(Text("giorno"), "5");

  RecentEntries(0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Text("giorno") == "3"; }, kWaitMs));
}

TEST_F(RecentFilesTest, AMissingRecentFileIsDroppedWithABoxNamingIt) {
  SaveRunAs("tenuta.lorvane");
  SaveRunAs("cancellata.lorvane");
  ASSERT_TRUE(QFile::remove(Path("cancellata.lorvane")));
  ClickMain("calcolo");

  Box box;
  OnNextBox(box);
  RecentEntries(0);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(Path("cancellata.lorvane"))))
      << box.text.toStdString();
  EXPECT_EQ(RecentFiles(), QStringList{Path("tenuta.lorvane")});
  EXPECT_EQ(Text("giorno"), "1") << "nothing opened";
}

// A recent file that became a pipe is still there: it stays in the list and
// gets the box of a file that cannot be opened, and opening it never waits.
TEST_F(RecentFilesTest, ARecentFileThatIsNoLongerRegularGetsABoxAndStays) {
  SaveRunAs("tubo.lorvane");
  ASSERT_TRUE(QFile::remove(Path("tubo.lorvane")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("tubo.lorvane")).constData(), 0600), 0);
  ClickMain("calcolo");

  Box box;
  OnNextBox(box);
  RecentEntries(0);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.contains(QStringLiteral("non è un file regolare")))
      << box.text.toStdString();
  EXPECT_EQ(RecentFiles(), QStringList{Path("tubo.lorvane")});
  EXPECT_EQ(Text("giorno"), "1") << "nothing opened";
}

}  // namespace
}  // namespace lorvane::ui
