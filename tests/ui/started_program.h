// Test fixture for the program at work: its windows started offscreen, with
// the start-up scenario confirmed and the main window active, a student kept
// in the settings (so that no save stops on the box "Studente"), and the ways
// a user drives them.
#ifndef LORVANE_TESTS_UI_STARTED_PROGRAM_H_
#define LORVANE_TESTS_UI_STARTED_PROGRAM_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "fresh_settings.h"
#include "modal_box.h"
#include "named_control.h"
#include "program_windows.h"
#include "user_settings.h"
#include "window_frame.h"

namespace lorvane::ui {

inline constexpr int kWaitMs = 10000;

// The student kept while the program runs.
inline const Student kTestStudent{"Rossi Maria", "3B"};

class StartedProgram : public ::testing::Test {
 protected:
  StartedProgram()
      : StartedProgram([](const ControlMap& scenario) { Click(scenario, "conferma"); }) {}

  // Confirms the start-up scenario with `confirm`, given the scenario
  // window's controls.
  explicit StartedProgram(const std::function<void(const ControlMap&)>& confirm) {
    KeepStudent(kTestStudent);
    windows_.run().Start();
    OnNextModal([this, confirm](QWidget&) { confirm(windows_.scenario_window().Controls()); });
    windows_.Show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Confirmed(); }, kWaitMs));
    ActivateMainWindow();
  }

  // What a window manager does when a modal window closes: hands the
  // activation back to the main window. The offscreen platform has none.
  void ActivateMainWindow() {
    windows_.main_window().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activeWindow() == &windows_.main_window(); }, kWaitMs));
  }

  bool Confirmed() { return Text("Ven_F") != "0" && !windows_.scenario_window().isVisible(); }

  template <typename T = QWidget>
  T& Main(const char* name) {
    return NamedControl<T>(windows_.main_window().Controls(), name);
  }

  static void Click(const ControlMap& controls, const char* name) {
    QTest::mouseClick(&NamedControl<QPushButton>(controls, name), Qt::LeftButton);
  }
  void ClickMain(const char* name) { Click(windows_.main_window().Controls(), name); }

  std::string Text(const char* name) {
    return std::string(windows_.cells().GetText(Window::MenuGEN, name));
  }

  void Type(const char* name, const char* text) {
    auto& edit = Main<QLineEdit>(name);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
  }

  void SetTutor(bool on) { windows_.cells().SetVisible(Window::Dati, kSuggerimentoImg, on); }

  // Types `key` where the keyboard sends it: to the focused control.
  void TypeKey(char key) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
  }

  // Plays every remaining day of the horizon with the tutor's key.
  void PlayAutomaticRun() {
    SetTutor(true);
    Main("calcolo").setFocus();
    TypeKey('A');
  }

  FreshSettings settings_;  // before the windows, which may read them
  ProgramWindows windows_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_TESTS_UI_STARTED_PROGRAM_H_
