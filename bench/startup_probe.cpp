// The program's start-up as a whole process: from process start until the
// start-up scenario window is shown with the keyboard focus on its confirm
// button.
#include <QApplication>
#include <QPushButton>

#include "cell_catalog.h"
#include "named_control.h"
#include "program_launch.h"
#include "startup_probes.h"
#include "window_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const auto windows = lorvane::ui::LaunchProgram();
  lorvane::ui::TDati& scenario = windows->scenario_window();
  lorvane::bench::EndWhenShownAndFocused end(
      scenario, lorvane::ui::NamedControl<QPushButton>(scenario.Controls(), lorvane::kConferma));
  return application.exec();
}
