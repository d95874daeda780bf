// The main window at work: the program's two windows driven by clicks and
// keys on the real widgets, offscreen, from start-up through day steps,
// errors, the tutor keys and automatic runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "charts_window.h"
#include "modal_box.h"
#include "named_control.h"
#include "numbers.h"
#include "program_windows.h"
#include "started_program.h"
#include "window_frame.h"

namespace lorvane::ui {
namespace {

constexpr Window kMain = Window::MenuGEN;

class MainWindowRunTest : public StartedProgram {
 protected:
  // Clicks `name` and returns the message box it brings up, dismissed.
  Box ClickForBox(const char* name) {
    return TriggerForBox([&] { ClickMain(name); });
  }
};

TEST_F(MainWindowRunTest, StartsWithTheFocusOnTheFirstControl) {
  EXPECT_EQ(QApplication::focusWidget(), &Main("Pos_Ma"));
  EXPECT_EQ(Text("giorno"), "0");
  EXPECT_EQ(Text("Profitto"), "#####,##");
  EXPECT_NE(Text("Qm_N1_Ma"), "####") << "the confirm writes the reference quantities";
  EXPECT_FALSE(Main("Automatico").isVisible());
  EXPECT_FALSE(Main("suggerimento").isVisible());
}

TEST_F(MainWindowRunTest, ATypedOrderLeavesOnTheNextDayAndItsForkliftMoves) {
  Type("ordine_N1", "30");
  ClickMain("calcolo");
  EXPECT_EQ(Text("giorno"), "1");
  EXPECT_EQ(Text("ordine_N1"), "0");
  EXPECT_EQ(Text("inv_N1"), "30");
  EXPECT_EQ(Text("gg_N1"), "4");
  // One day of five along the 201 px track: 40 px down.
  EXPECT_EQ(Main("Veicolo_N1").pos(), QPoint(72, 255 + 40));
  EXPECT_EQ(Main("m1").pos(), QPoint(77, 263 + 40));
  EXPECT_EQ(Main("inv_N1").y(), 263 + 40);
  EXPECT_EQ(Main("gg_N1").y(), 282 + 40);
  EXPECT_EQ(Main("Veicolo_N2").pos(), QPoint(302, 255));
  EXPECT_TRUE(Main("calcolo").hasFocus());

  // The next day the forklift goes on to 2/5 of the track.
  ClickMain("calcolo");
  EXPECT_EQ(Text("gg_N1"), "3");
  EXPECT_EQ(Main("Veicolo_N1").y(), 255 + 80);
}

TEST_F(MainWindowRunTest, ALetterInAnOrderShowsTheErrorBoxAndTheWindowGoesOn) {
  Type("ordine_N1", "x");
  const Box box = ClickForBox("calcolo");
  EXPECT_EQ(box.text, "''x'' is not a valid integer value.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.title, "Lorvane");
  EXPECT_EQ(Text("giorno"), "1") << "the day had begun when the order failed";
  EXPECT_EQ(Text("ordine_N1"), "x");

  Type("ordine_N1", "12");
  ClickMain("calcolo");
  EXPECT_EQ(Text("giorno"), "2");
  EXPECT_EQ(Text("inv_N1"), "12");
}

TEST_F(MainWindowRunTest, TutorKeysWorkOnlyWithTheFlagOnAndTheNextDayButtonFocused) {
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  ASSERT_EQ(Text("giorno"), "3");
  static const struct {
    const char* title;
    bool tutor;
    const char* focus;
    char key;
    const char* order;
  } kCases[] = {
      {"flag off", false, "calcolo", 's', "0"},
      {"focus elsewhere", true, "Nuova", 's', "0"},
      {"another letter", true, "calcolo", 'q', "0"},
      {"suggestion", true, "calcolo", 'S', "14"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    SetTutor(c.tutor);
    windows_.cells().SetText(kMain, "ordine_N1", "0");
    Main(c.focus).setFocus();
    TypeKey(c.key);
    EXPECT_EQ(Text("ordine_N1"), c.order);
    EXPECT_EQ(Text("giorno"), "3");
  }

  SetTutor(false);
  Main("calcolo").setFocus();
  TypeKey('a');
  EXPECT_EQ(Text("giorno"), "3") << "no automatic run with the flag off";
}

TEST_F(MainWindowRunTest, AnAutomaticRunOfTheDefaultScenarioEndsAtItsHorizon) {
  PlayAutomaticRun();
  EXPECT_EQ(Text("giorno"), "200");
  EXPECT_NE(Text("Profitto"), "#####,##");

  const Box box = ClickForBox("calcolo");
  EXPECT_EQ(box.text, "Simulazione Terminata");
  EXPECT_EQ(Text("giorno"), "200");
}

// The profit cell agrees with the four totals: the day that wrote them ended.
void ExpectProfitOfTheTotals(const CellStore& cells) {
  const auto money = [&cells](const char* name) { return ParseMoney(cells.GetText(kMain, name)); };
  const Currency profit = money("Ric_TN") - money("Acq_TN") - money("Ord_TN") - money("Mant_TN");
  EXPECT_EQ(cells.GetText(kMain, "Profitto"), FormatProfit(profit));
}

TEST_F(MainWindowRunTest, EscapeEndsALongRunAfterItsDayAndTheTitleShowsHowFarItGot) {
  const QString title = windows_.main_window().windowTitle();
  windows_.cells().SetText(Window::Dati, "durata", "1000000");
  SetTutor(true);
  std::string day_at_escape;
  QString title_during_run;
  QElapsedTimer since_escape;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (std::atoi(Text("giorno").c_str()) < 300) return;
    presser.stop();
    title_during_run = windows_.main_window().windowTitle();
    day_at_escape = Text("giorno");
    since_escape.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  presser.start(1);
  Main("calcolo").setFocus();
  TypeKey('A');

  EXPECT_LT(since_escape.elapsed(), 1000);
  EXPECT_EQ(Text("giorno"), day_at_escape) << "the run ends with the day it was playing";
  EXPECT_TRUE(title_during_run.startsWith(title + " — Giorno ")) << title_during_run.toStdString();
  EXPECT_TRUE(title_during_run.endsWith(" di 1000000 (Esc per fermare)"))
      << title_during_run.toStdString();
  EXPECT_EQ(windows_.main_window().windowTitle(), title);
  ExpectProfitOfTheTotals(windows_.cells());

  // The window goes on from there, and the next run is not stopped at once.
  ClickMain("calcolo");
  EXPECT_EQ(Text("giorno"), std::to_string(std::atoi(day_at_escape.c_str()) + 1));
  windows_.cells().SetText(Window::Dati, "durata",
                           std::to_string(std::atoi(Text("giorno").c_str()) + 5));
  Main("calcolo").setFocus();
  TypeKey('A');
  EXPECT_EQ(Text("giorno"), windows_.cells().GetText(Window::Dati, "durata"));
}

TEST_F(MainWindowRunTest, EscapeStopsARunFromTheChartsWindowToo) {
  windows_.cells().SetText(Window::Dati, "durata", "1000000");
  SetTutor(true);
  std::string day_at_escape;
  QElapsedTimer since_escape;
  bool stopped_from_the_main_window = false;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (std::atoi(Text("giorno").c_str()) < 300) return;
    if (since_escape.isValid()) {
      // Not stopped: stop it as the main window's Escape would, so that the
      // test ends.
      if (since_escape.elapsed() < 2000) return;
      stopped_from_the_main_window = true;
      presser.stop();
      windows_.main_window().run_progress().RequestStop();
    } else if (QApplication::activeWindow() == &windows_.main_window()) {
      QTest::keyClick(&windows_.main_window(), Qt::Key_G, Qt::ControlModifier);
    } else {
      day_at_escape = Text("giorno");
      since_escape.start();
      QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
    }
  });
  presser.start(1);
  Main("calcolo").setFocus();
  TypeKey('A');

  ASSERT_NE(windows_.tools().charts_window(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), windows_.tools().charts_window())
      << "Escape was typed in the charts window";
  EXPECT_FALSE(stopped_from_the_main_window);
  EXPECT_EQ(Text("giorno"), day_at_escape) << "the run ends with the day it was playing";
}

TEST_F(MainWindowRunTest, AShortRunKeepsTheTitleAndEscapeOutsideARunStopsNothing) {
  const QString title = windows_.main_window().windowTitle();
  Main("calcolo").setFocus();
  QTest::keyClick(&Main("calcolo"), Qt::Key_Escape);
  SetTutor(true);
  std::vector<QString> titles;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout,
                   [&] { titles.push_back(windows_.main_window().windowTitle()); });
  watcher.start(0);
  TypeKey('A');
  EXPECT_EQ(Text("giorno"), "200");
  EXPECT_FALSE(titles.empty());
  for (const QString& seen : titles) EXPECT_EQ(seen, title);
}

TEST_F(MainWindowRunTest, ClicksQueuedBeforeARunAreHandledInsideItsFirstPass) {
  SetTutor(true);
  // A click on the next-day button and one on "Nuova", waiting in the queue
  // when the run starts: the first pump simulates one more day, then resets
  // and opens the scenario window, which the run waits for.
  QMetaObject::invokeMethod(&Main<QPushButton>("calcolo"), &QPushButton::click,
                            Qt::QueuedConnection);
  QMetaObject::invokeMethod(&Main<QPushButton>("Nuova"), &QPushButton::click, Qt::QueuedConnection);
  std::string day_at_reset;
  OnNextModal([&](QWidget&) {
    day_at_reset = Text("giorno");
    Click(windows_.scenario_window().Controls(), "conferma");
  });
  Main("calcolo").setFocus();
  TypeKey('a');
  EXPECT_EQ(day_at_reset, "0") << "Nuova reset the counter before the scenario window";
  // 200 passes planned: the first brought the day to 1 and the queued click
  // to 2; the reset went back to 0 and the 199 remaining passes go on.
  EXPECT_EQ(Text("giorno"), "199");
  EXPECT_FALSE(windows_.cells().GetVisible(Window::Dati, kSuggerimentoImg));
}

// In a process of its own (the death-test child): the main window closed
// while a long run is going; the run ends after the day it was playing, and
// the program with it, within a second.
void CloseTheMainWindowDuringARun() {
  ProgramWindows windows;
  auto text = [&windows](const char* name) {
    return std::string(windows.cells().GetText(kMain, name));
  };
  OnNextModal([&windows](QWidget&) {
    windows.cells().SetText(Window::Dati, "durata", "1000000");
    QTest::mouseClick(&NamedControl<QPushButton>(windows.scenario_window().Controls(), "conferma"),
                      Qt::LeftButton);
    windows.cells().SetVisible(Window::Dati, kSuggerimentoImg, true);
    QTimer::singleShot(0, [&windows] {
      auto& calcolo = NamedControl<QPushButton>(windows.main_window().Controls(), "calcolo");
      calcolo.setFocus();
      QTest::keyClick(&calcolo, 'a');
    });
  });
  std::string closed_at;
  QElapsedTimer since_close;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (std::atoi(text("giorno").c_str()) < 50) return;
    closed_at = text("giorno");
    closer.stop();
    since_close.start();
    windows.main_window().close();
  });
  closer.start(1);
  windows.Show();
  const int status = QApplication::exec();
  const bool quick = since_close.isValid() && since_close.elapsed() < 1000;
  std::fprintf(stderr, "closed at day %s; run ended %s; window %s; %s\n", closed_at.c_str(),
               text("giorno") == closed_at ? "with that day" : ("at day " + text("giorno")).c_str(),
               windows.main_window().isVisible() ? "shown" : "closed",
               quick ? "within a second" : "too late");
  std::exit(status == 0 && !closed_at.empty() ? 0 : 1);
}

TEST(MainWindowCloseTest, ClosingTheWindowDuringARunEndsTheRunAfterItsDayAndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CloseTheMainWindowDuringARun(), ::testing::ExitedWithCode(0),
              "closed at day [0-9]+; run ended with that day; window closed; within a second");
}

}  // namespace
}  // namespace lorvane::ui
