// The menu "Strumenti" of the main window: how it is reached (its tool button,
// a right click on the background, the shortcuts) without disturbing any
// control, and the export of the run's history as CSV.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "history_csv.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

class ToolsMenuTest : public StartedProgram {
 protected:
  QToolButton& Button() { return Main<QToolButton>("Strumenti"); }

  // The texts and shortcuts of the menu that `open` brings up, which is then
  // closed; a disabled entry is marked so.
  std::vector<std::string> EntriesOfMenuOpenedBy(const std::function<void()>& open) {
    std::vector<std::string> entries;
    // Waits for the popup before `open` runs, since the menu may keep control until it is closed.
    // The entries are copied as text while it is up, and the wait below makes sure it is gone
    // before the next step.
    OnNextPopup([&entries](QWidget& popup) {
      for (const QAction* action : static_cast<QMenu&>(popup).actions()) {
        entries.push_back((QString(action->isEnabled() ? "" : "(disabled) ") + action->text() +
                           " " + action->shortcut().toString())
                              .toStdString());
      }
      popup.close();
    });
    open();
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    return entries;
  }

  const RunHistory& History() { return windows_.run().history(); }
};

// Each entry is the text, a blank and the shortcut, so one without a shortcut ends in a blank:
// "Lingua ". The order counts, as the lists are compared whole.
const std::vector<std::string> kEntries = {"Apri… Ctrl+O",
                                           "Salva scenario… Ctrl+S",
                                           "Salva partita… Ctrl+Shift+S",
                                           "Andamento… Ctrl+G",
                                           "Riprova dal giorno… Ctrl+R",
                                           "Esporta CSV… Ctrl+E",
                                           "Confronta partite… ",
                                           "Studente… ",
                                           "File recenti ",
                                           "Lingua ",
                                           "Guida… F1"};

TEST_F(ToolsMenuTest, TheButtonCoversNoControlAndTakesNoFocus) {
  const QRect button = Button().geometry();
  // Only direct children are looked at, because geometry() is relative to the parent: these share
  // the button's coordinates and can be compared with it as they are. Hidden controls are skipped.
  for (const QWidget* child :
       windows_.main_window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == &Button() || !child->isVisible()) continue;
    EXPECT_FALSE(child->geometry().intersects(button)) << child->objectName().toStdString();
  }
  EXPECT_EQ(Button().focusPolicy(), Qt::NoFocus);

  // Gives the focus to a known control before the menu is opened, so that the checks below can
  // tell whether the button took it or entered the tab order.
  Main("Pos_Mb").setFocus();
  EXPECT_EQ(EntriesOfMenuOpenedBy([this] { QTest::mouseClick(&Button(), Qt::LeftButton); }),
            kEntries);
  EXPECT_EQ(windows_.main_window().focusWidget(), &Main("Pos_Mb"));
  QTest::keyClick(&Main("Pos_Mb"), Qt::Key_Tab);
  EXPECT_EQ(windows_.main_window().focusWidget(), &Main("Pos_N1"))
      << "the tab order runs past the button";
}

// What a right click delivers to the control under the mouse: the toolkit
// hands it on to the window when the control has no menu of its own.
void RightClick(QWidget& window, QPoint at) {
  // childAt() gives null on the bare background, in which case the window itself receives the
  // event. The position is converted to the receiver's own coordinates, as a context menu event
  // carries both a local and a global one.
  QWidget* under = window.childAt(at);
  QWidget& target = under != nullptr ? *under : window;
  QContextMenuEvent event(QContextMenuEvent::Mouse, target.mapFrom(&window, at),
                          window.mapToGlobal(at));
  QApplication::sendEvent(&target, &event);
}

TEST_F(ToolsMenuTest, ARightClickOnTheBackgroundOpensTheSameMenu) {
  static const struct {
    const char* where;
    QPoint at;
    const char* under;  // the name of the control there
  } kCases[] = {
      {"the background", {600, 380}, "MenuGEN"},
      {"a label", {140, 700}, "giorno"},
      {"a picture", {60, 120}, "Logo_M"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    // Confirms that the point still lies on the intended control; after a change of layout the
    // case could otherwise pass while testing something else.
    QWidget* under = windows_.main_window().childAt(c.at);
    EXPECT_EQ((under != nullptr ? under : &windows_.main_window())->objectName(), c.under);
    EXPECT_EQ(EntriesOfMenuOpenedBy([this, &c] { RightClick(windows_.main_window(), c.at); }),
              kEntries);
  }
}

// An edit that claims every key combination for itself before any shortcut
// gets it, as edits do with Ctrl+E (end of line) on X11 desktops; the
// offscreen platform binds no such key.
class ClaimsEveryKey : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Accepting this event tells Qt that the control wants the key itself, so it arrives as an
    // ordinary key press and not as a shortcut. Returning false lets the event go on to the edit.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return false;
  }
};

TEST_F(ToolsMenuTest, TheShortcutsWorkWhileAnEditHasTheKeyboard) {
  ClaimsEveryKey claims;
  Main("ordine_N1").installEventFilter(&claims);
  Main("ordine_N1").setFocus();
  bool dialog_opened = false;
  // Records what kind of window opened, not merely that one did, and closes it so that the key
  // click below can return.
  OnNextModal([&dialog_opened](QWidget& modal) {
    dialog_opened = qobject_cast<QFileDialog*>(&modal) != nullptr;
    modal.close();
  });
  QTest::keyClick(&Main("ordine_N1"), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(dialog_opened) << "Ctrl+E";
}

TEST_F(ToolsMenuTest, ExportCsvWritesTheEnginesBytes) {
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  QTemporaryDir folder;
  const QString path = folder.filePath("corsa.csv");
  EXPECT_EQ(ChooseFile(path, [this] { windows_.tools().ExportCsv(); }),
            "lorvane-rossi-maria-giorno-3.csv");

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The record of day 0 and the three days played.
  ASSERT_EQ(History().Days().size(), 4u);
  EXPECT_EQ(file.readAll().toStdString(), HistoryCsv(History().Days(), kTestStudent));
  // The export must leave nothing beside the chosen file, such as a temporary one.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"corsa.csv"});
}

TEST_F(ToolsMenuTest, AnUnwritablePathShowsTheErrorBoxNamingItAndLeavesNoFile) {
  QTemporaryDir folder;
  // The folder "mancante" is never created, so writing must fail. The last check looks at the
  // parent folder as well: the export may not create the missing folder on its way.
  const QString path = folder.filePath("mancante/corsa.csv");
  Box box;
  ChooseFile(
      path, [this] { windows_.tools().ExportCsv(); }, &box);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.title, "Lorvane");
  EXPECT_TRUE(box.text.startsWith("Impossibile scrivere il file\n" + path + "\n"))
      << box.text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The texts of every cell of the main window.
std::vector<std::string> MainTexts(const CellStore& cells) {
  std::vector<std::string> texts;
  // Copies each text into a string of its own, so the result stays a picture of that moment while
  // the cells change later.
  for (Cell cell : CellsOf(Window::MenuGEN)) texts.emplace_back(cells.GetText(cell));
  return texts;
}

TEST_F(ToolsMenuTest, TheFileShortcutsOpenTheirDialogs) {
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  static const struct {
    QKeyCombination keys;
    const char* title;
    QFileDialog::AcceptMode mode;
    const char* offered;  // the file name offered, for a save
  } kCases[] = {
      {Qt::ControlModifier | Qt::Key_O, "Apri", QFileDialog::AcceptOpen, nullptr},
      {Qt::ControlModifier | Qt::Key_S, "Salva scenario", QFileDialog::AcceptSave,
       "scenario.lorvane"},
      {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S, "Salva partita",
       QFileDialog::AcceptSave, "lorvane-rossi-maria-giorno-3.lorvane"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    QString title;
    QFileDialog::AcceptMode mode{};
    QString offered;
    OnNextModal([&](QWidget& modal) {
      auto& dialog = dynamic_cast<QFileDialog&>(modal);
      title = dialog.windowTitle();
      mode = dialog.acceptMode();
      // value(0) gives an empty string when nothing is selected, where indexing an empty list
      // would be invalid. Only the file name is compared, since the folder depends on the
      // settings.
      offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
      dialog.reject();
    });
    // The keys go to an edit, so the shortcuts must work from there as well. The main window is
    // activated again after each case, because the dialog had taken that from it.
    QTest::keyClick(&Main("ordine_N1"), c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(mode, c.mode);
    if (c.offered != nullptr) {
      EXPECT_EQ(offered, c.offered);
    }
    ActivateMainWindow();
  }
  EXPECT_EQ(Text("giorno"), "3") << "a cancelled dialog changes nothing";
}

TEST_F(ToolsMenuTest, ARunSavedFromTheMenuOpensAgainWhereItWasSaved) {
  Type("ordine_N1", "30");
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  const std::vector<std::string> saved = MainTexts(windows_.cells());
  QTemporaryDir folder;
  const QString path = folder.filePath("partita.lorvane");
  ChooseFile(path, [this] { windows_.tools().SaveRun(); });
  // Plays on to day 5, so that day 3 and its texts can only come from the file opened next.
  for (int day = 0; day < 2; ++day) ClickMain("calcolo");
  ASSERT_EQ(Text("giorno"), "5");

  ChooseFile(path, [this] { windows_.tools().OpenFile(); });
  EXPECT_EQ(MainTexts(windows_.cells()), saved);
  EXPECT_EQ(Text("giorno"), "3");
}

TEST_F(ToolsMenuTest, FilesWaitForTheEndOfAnAutomaticRun) {
  // A horizon far beyond what can be played before the timer acts, so that the run is still going
  // when the menu is looked at.
  windows_.cells().SetText(Window::Dati, "durata", "1000000");
  std::vector<std::string> entries;
  bool dialog_opened = false;
  OnNextModal([&dialog_opened](QWidget& modal) {
    dialog_opened = true;
    modal.close();
  });
  // PlayAutomaticRun() returns only when the run is over, so what happens during it is driven by
  // this timer, connected and started beforehand.
  QTimer during_run;
  QObject::connect(&during_run, &QTimer::timeout, [&] {
    // Waits for the first day to be played; until then the run may not have begun. The timer is
    // then stopped, so these steps happen once even though the menu keeps events running
    // meanwhile.
    if (Text("giorno") == "0") return;
    during_run.stop();
    ActivateMainWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    entries = EntriesOfMenuOpenedBy([this] { Button().showMenu(); });
    ActivateMainWindow();
    // Ends the automatic run, which lets PlayAutomaticRun() return; the check that "giorno" is not
    // 1000000 confirms that the run was cut short.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  during_run.start(1);
  PlayAutomaticRun();

  EXPECT_FALSE(dialog_opened) << "Ctrl+O during the run";
  // Entries that would save or replace the run are disabled while it goes on; the charts, the CSV
  // export, the comparison and the student's box stay available.
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "(disabled) Apri… Ctrl+O", "(disabled) Salva scenario… Ctrl+S",
                         "(disabled) Salva partita… Ctrl+Shift+S", "Andamento… Ctrl+G",
                         "(disabled) Riprova dal giorno… Ctrl+R", "Esporta CSV… Ctrl+E",
                         "Confronta partite… ", "Studente… ", "(disabled) File recenti ", "Lingua ",
                         "Guida… F1"}));
  EXPECT_NE(Text("giorno"), "1000000");
  ActivateMainWindow();
  // The callback set at the top has not been used yet, since Ctrl+O did nothing during the run. It
  // now catches this dialog, so the same flag proves both halves of the test.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(dialog_opened) << "Ctrl+O once the run has ended";
}

}  // namespace
}  // namespace lorvane::ui
