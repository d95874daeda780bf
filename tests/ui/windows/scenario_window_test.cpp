// The scenario window at work: start-up, confirm, the error box, the tutor
// unlock, view and edit mode and the focus, driven by clicks and keys on the
// real widgets of the program's two windows, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "cell_catalog.h"
#include "memory_cell_store.h"
#include "modal_box.h"
#include "named_control.h"
#include "numbers.h"
#include "program_windows.h"
#include "scenario.h"
#include "test_run.h"
#include "window_frame.h"

namespace lorvane::ui {
namespace {

// Limit in milliseconds for the waits on the event loop. qWaitFor returns as soon as its condition
// holds, so the full ten seconds pass only when a test is failing.
constexpr int kWaitMs = 10000;

// Each test gets its own ProgramWindows, so texts and the tutor flag do not carry over. A modal
// window keeps control until it closes, so what a test does inside one is handed over as a
// callback before the window opens. The callbacks mostly store what they see in locals, which the
// test checks after the window has closed.
class ScenarioWindowTest : public ::testing::Test {
 protected:
  // Starts the program; `at_start_up` runs while the start-up scenario window
  // is shown, and must close it.
  void StartUp(const std::function<void()>& at_start_up) {
    bool shown = false;
    OnNextModal([&](QWidget& modal) {
      shown = &modal == &Dati();
      at_start_up();
    });
    windows_.Show();
    // The main window queues its first activation, so the scenario window can come up from the
    // event loop that this wait runs. Both halves of the condition are needed: Dati is also
    // invisible before it is shown, and `shown` turns true before `at_start_up` has closed the
    // window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown && !Dati().isVisible(); }, kWaitMs));
  }

  // Shows the scenario window through the main window's button `name`; `inside`
  // runs while it is shown, and must close it.
  void OpenThrough(const char* name, const std::function<void()>& inside) {
    bool shown = false;
    OnNextModal([&](QWidget& modal) {
      shown = &modal == &Dati();
      inside();
    });
    // The click returns only after the modal window has closed, so `shown` and the window's
    // visibility can be checked at once, without a wait.
    QTest::mouseClick(&NamedControl<QPushButton>(windows_.main_window().Controls(), name),
                      Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Dati().isVisible());
  }

  // Clicks the confirm button and returns the box it brought up, dismissed
  // (an empty Box when none came).
  Box ConfirmForBox() {
    return TriggerForBox([this] { Confirm(); });
  }

  void Confirm() { QTest::mouseClick(&Conferma(), Qt::LeftButton); }

  void Type(const char* name, const char* text) {
    auto& edit = Scenario<QLineEdit>(name);
    edit.setFocus();
    // With the old text selected, the first key replaces it; otherwise the keys would be added to
    // what the field already holds.
    edit.selectAll();
    QTest::keyClicks(&edit, text);
  }

  TDati& Dati() { return windows_.scenario_window(); }
  QPushButton& Conferma() { return Scenario<QPushButton>("conferma"); }
  template <typename T = QWidget>
  T& Scenario(std::string_view name) {
    return NamedControl<T>(Dati().Controls(), name);
  }
  template <typename T = QWidget>
  T& Main(std::string_view name) {
    return NamedControl<T>(windows_.main_window().Controls(), name);
  }
  std::string MainText(const char* name) {
    return std::string(windows_.cells().GetText(Window::MenuGEN, name));
  }
  // The flag is the visibility of the tutor panel as the cell store reports it. The store gives
  // the control's own state, so this also works after the window has closed, when the widget's
  // isVisible() would be false.
  bool TutorFlag() { return windows_.cells().GetVisible(Window::Dati, kSuggerimentoImg); }

  ProgramWindows windows_;
};

TEST_F(ScenarioWindowTest, StartUpOpensTheScenarioWindowModallyWithTheFocusOnConferma) {
  QWidget* focus = nullptr;
  bool modal = false;
  StartUp([&] {
    // Read before close(), because the focus goes back to the main window afterwards.
    focus = QApplication::focusWidget();
    modal = Dati().isModal() && QApplication::activeModalWidget() == &Dati();
    Dati().close();
  });
  EXPECT_TRUE(modal);
  EXPECT_EQ(focus, &Conferma());
  EXPECT_TRUE(windows_.main_window().isVisible());
  // FormActivate sets this focus after the scenario window has closed, and the main window must be
  // active again before the application reports it, hence the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Main("Pos_Ma"); }));
}

TEST_F(ScenarioWindowTest, ConfirmingFillsTheMainWindowAndClosesTheWindow) {
  StartUp([&] { Confirm(); });

  // The same confirmation on the engine's own store: every main window cell
  // must show what the engine wrote.
  TestRun expected;
  lorvane::ConfirmScenario(expected.context());
  for (Cell cell : CellsOf(Window::MenuGEN)) {
    SCOPED_TRACE(std::string(cell.name()));
    EXPECT_EQ(MainText(std::string(cell.name()).c_str()),
              expected.cells().GetText(Window::MenuGEN, cell.name()));
  }
  // The loop above would also pass if neither store had been filled, so a few fixed results are
  // checked as well.
  EXPECT_EQ(MainText("Pos_Ma"), "120");
  EXPECT_EQ(MainText("Pos_N1"), "20");
  EXPECT_EQ(MainText("Qm_Ma"), "218");
  EXPECT_NE(MainText("Qm_N1_Mb"), "####");
  EXPECT_FALSE(Dati().isVisible());
}

TEST_F(ScenarioWindowTest, TheCloseBoxLeavesTheMainWindowsStartingTexts) {
  StartUp([&] {
    // Both windows have a cell named Pos_Ma. The 555 goes into the scenario window's cell; the
    // loop below then finds the main window's cell still at its starting text.
    Type("Pos_Ma", "555");
    Dati().close();
  });
  for (Cell cell : CellsOf(Window::MenuGEN)) {
    SCOPED_TRACE(std::string(cell.name()));
    EXPECT_EQ(MainText(std::string(cell.name()).c_str()), cell.starting_text());
  }
  EXPECT_EQ(windows_.cells().GetText(Window::Dati, "Pos_Ma"), "555") << "typed texts stay";
}

TEST_F(ScenarioWindowTest, ABadTextShowsTheErrorBoxAndTheWindowStaysOpen) {
  Box box;
  bool open_after_error = false;
  StartUp([&] {
    Type("anno", "abc");
    box = ConfirmForBox();
    open_after_error = Dati().isVisible();
    // A valid number lets the second confirm close the window. If it stayed open, the wait in
    // StartUp would run out.
    Type("anno", "365");
    Confirm();
  });
  EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.title, "Lorvane");
  EXPECT_EQ(box.buttons, static_cast<int>(QMessageBox::Ok));
  EXPECT_TRUE(open_after_error);
  EXPECT_EQ(MainText("Qm_Ma"), "218") << "the second confirm completed";
}

TEST_F(ScenarioWindowTest, OnlyTheUnlockLetterTypedOnConfermaShowsThePanel) {
  // The unlock letter counts in either case; the other letters and the digit must leave the panel
  // hidden.
  static const struct {
    char key;
    bool panel;
  } kCases[] = {{'T', true}, {'t', true}, {'x', false}, {'S', false}, {'1', false}, {'z', false}};
  StartUp([&] { Dati().close(); });
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.key));
    bool shown = false;
    bool still_open = false;
    // Opening through Nuova hides the panel again, so the 'x' case starts locked although the 't'
    // case before it unlocked the panel.
    OpenThrough("Nuova", [&] {
      QTest::keyClick(&Conferma(), c.key);
      shown = Scenario("Suggerimento_IMG").isVisible();
      still_open = Dati().isVisible();
      Dati().close();
    });
    EXPECT_EQ(shown, c.panel);
    // Read once the window is closed: the flag must outlast the showing in which the letter was
    // typed.
    EXPECT_EQ(TutorFlag(), c.panel);
    EXPECT_TRUE(still_open);
  }
}

TEST_F(ScenarioWindowTest, ViewModeGreysEveryCellAndEditModeRestoresThem) {
  StartUp([&] {
    QTest::keyClick(&Conferma(), 't');
    Confirm();
  });
  // Selects "casuali", an item other than the first, so that the check after Nuova can tell a
  // reset to "fisse" from a box that was never changed.
  windows_.cells().SetItemIndex(Window::Dati, "TipoVendite", 2);

  bool conferma_hidden = false;
  bool focus_free = false;
  OpenThrough("VediDati", [&] {
    for (Cell cell : CellsOf(Window::Dati)) {
      SCOPED_TRACE(std::string(cell.name()));
      EXPECT_FALSE(Scenario(cell.name()).isEnabled());
    }
    conferma_hidden = Conferma().isHidden();
    // Two outcomes are accepted: the window has no focus widget, or it still names one that is
    // disabled and so takes no keys.
    focus_free = Dati().focusWidget() == nullptr || !Dati().focusWidget()->isEnabled();
    Dati().close();
  });
  EXPECT_TRUE(conferma_hidden);
  EXPECT_TRUE(focus_free);
  EXPECT_EQ(windows_.cells().GetText(Window::Dati, "TipoVendite"), "casuali");
  EXPECT_TRUE(TutorFlag()) << "a view keeps the tutor flag";

  QWidget* focus = nullptr;
  OpenThrough("Nuova", [&] {
    for (Cell cell : CellsOf(Window::Dati)) {
      SCOPED_TRACE(std::string(cell.name()));
      EXPECT_TRUE(Scenario(cell.name()).isEnabled());
    }
    EXPECT_TRUE(Conferma().isVisible());
    EXPECT_FALSE(Scenario("Suggerimento_IMG").isVisible());
    focus = QApplication::focusWidget();
    Dati().close();
  });
  EXPECT_EQ(focus, &Conferma());
  // Edit mode starts from the defaults: index 2, "casuali", is back at index 0, "fisse". Text and
  // index are checked separately because the text of this box can change while its index stays.
  EXPECT_EQ(Scenario<QComboBox>("TipoVendite").currentText(), "fisse");
  EXPECT_EQ(Scenario<QComboBox>("TipoVendite").currentIndex(), 0);
}

TEST_F(ScenarioWindowTest, ALaterShowingGivesTheFocusBackUnlessAViewCameBetween) {
  StartUp([&] { Dati().close(); });
  OpenThrough("Nuova", [&] {
    // The field that has the focus at closing is the one the next showing through Nuova must
    // return to.
    Scenario("riduzione").setFocus();
    Dati().close();
  });
  QWidget* focus = nullptr;
  OpenThrough("Nuova", [&] {
    focus = QApplication::focusWidget();
    Dati().close();
  });
  EXPECT_EQ(focus, &Scenario("riduzione"));

  // A view in between makes the window forget riduzione, so the next edit starts on conferma as at
  // start-up.
  OpenThrough("VediDati", [&] { Dati().close(); });
  OpenThrough("Nuova", [&] {
    focus = QApplication::focusWidget();
    Dati().close();
  });
  EXPECT_EQ(focus, &Conferma());
}

TEST_F(ScenarioWindowTest, TypingInTheDemandTypeChangesItsTextOnly) {
  StartUp([&] {
    auto& list = Scenario<QComboBox>("TipoVendite");
    list.setFocus();
    list.lineEdit()->selectAll();
    QTest::keyClicks(&list, "mista");
    // By default an editable QComboBox adds its text as a new item on Return, so this key is what
    // puts the count of three to the test.
    QTest::keyClick(&list, Qt::Key_Return);
    Dati().close();
  });
  auto& list = Scenario<QComboBox>("TipoVendite");
  EXPECT_EQ(list.count(), 3) << "typed text is never a new item";
  EXPECT_EQ(windows_.cells().GetText(Window::Dati, "TipoVendite"), "mista");
  // The index stays at 0 although "mista" is not the text of item 0, so code that needs the chosen
  // item must not derive it from the text.
  EXPECT_EQ(windows_.cells().GetItemIndex(Window::Dati, "TipoVendite"), 0);
}

// The binding's contract, on the real controls.
TEST_F(ScenarioWindowTest, TheCellStoreReadsAndWritesTheControls) {
  QtCellStore& cells = windows_.cells();
  // A choice box: a text changes the text only; an item sets both, even the
  // item already selected.
  cells.SetText(Window::Dati, "TipoVendite", "altro");
  EXPECT_EQ(cells.GetItemIndex(Window::Dati, "TipoVendite"), 0);
  EXPECT_EQ(cells.GetText(Window::Dati, "TipoVendite"), "altro");
  cells.SetItemIndex(Window::Dati, "TipoVendite", 0);
  EXPECT_EQ(cells.GetText(Window::Dati, "TipoVendite"), "fisse");
  cells.SetItemIndex(Window::MenuGEN, "mag_N3", 1);
  EXPECT_EQ(cells.GetText(Window::MenuGEN, "mag_N3"), "B");

  // Texts go to the control of the same name, UTF-8 both ways.
  cells.SetText(Window::Dati, "durata", "già 7");
  EXPECT_EQ(Scenario<QLineEdit>("durata").text(), QString::fromUtf8("già 7"));
  cells.SetText(Window::MenuGEN, "Qm_Ma", "42");
  EXPECT_EQ(cells.GetText(Window::MenuGEN, "Qm_Ma"), "42");

  // Visibility is the control's own, whether or not its window is shown.
  ASSERT_FALSE(Dati().isVisible());
  // The window is closed here, so isVisible() would be false for both controls; the store still
  // tells the shown button from the hidden panel.
  EXPECT_TRUE(cells.GetVisible(Window::Dati, kConferma));
  EXPECT_FALSE(cells.GetVisible(Window::Dati, kSuggerimentoImg));
  cells.SetVisible(Window::Dati, kSuggerimentoImg, true);
  EXPECT_TRUE(cells.GetVisible(Window::Dati, kSuggerimentoImg));
  cells.SetEnabled(Window::Dati, "anno", false);
  EXPECT_FALSE(Scenario("anno").isEnabled());

  // Names are looked up within one window: "durata" exists in Dati but is unknown in MenuGEN. An
  // empty name is refused like any other unknown one.
  static const struct {
    Window window;
    const char* name;
  } kUnknown[] = {{Window::Dati, "Pos_Mx"}, {Window::MenuGEN, "durata"}, {Window::Dati, ""}};
  for (const auto& c : kUnknown) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(cells.GetText(c.window, c.name), std::out_of_range);
    EXPECT_THROW(cells.SetVisible(c.window, c.name, true), std::out_of_range);
  }
  // The cell anno exists, but it is a line edit without items, so asking for its index throws as
  // an unknown name does.
  EXPECT_THROW(cells.GetItemIndex(Window::Dati, "anno"), std::out_of_range);
}

}  // namespace
}  // namespace lorvane::ui
