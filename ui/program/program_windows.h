// The program's two windows, created in start-up order and bound to the
// run: the main window first, then the scenario window, hidden; then the host
// and the run, whose cells and moving controls are the windows' controls;
// then the tools the main window's menu reaches.
#ifndef LORVANE_UI_PROGRAM_WINDOWS_H_
#define LORVANE_UI_PROGRAM_WINDOWS_H_

#include "Dati_sim.h"
#include "MenuGE.h"
#include "program_tools.h"
#include "qt_cell_store.h"
#include "qt_host.h"
#include "simulation.h"

namespace lorvane::ui {

class ProgramWindows {
 public:
  // Needs the QApplication; call SetUpApplicationFonts first.
  ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Shows the main window and makes it active: its first activation opens the
  // scenario window. Activating explicitly matters where no window manager
  // does it (an X server without one).
  void Show();

  TMenuGEN& main_window() { return menu_gen_; }
  TDati& scenario_window() { return dati_; }
  QtCellStore& cells() { return *cells_; }
  QtHost& host() { return host_; }
  Simulation& run() { return run_; }
  ProgramTools& tools() { return tools_; }

 private:
  Simulation::Parts Parts();

  TMenuGEN menu_gen_;
  TDati dati_;
  QtHost host_;
  QtCellStore* cells_ = nullptr;  // owned by the run
  Simulation run_;
  ProgramTools tools_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_WINDOWS_H_
