// The program's two windows, created in start-up order and bound to the
// engine: the main window first, then the scenario window, hidden; then the
// cells and the host that serve them to the engine; then the tools the main
// window's menu reaches.
#ifndef LORVANE_UI_PROGRAM_WINDOWS_H_
#define LORVANE_UI_PROGRAM_WINDOWS_H_

#include "Dati_sim.h"
#include "MenuGE.h"
#include "program_tools.h"
#include "qt_cell_store.h"
#include "qt_host.h"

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
  QtCellStore& cells() { return cells_; }
  QtHost& host() { return host_; }
  ProgramTools& tools() { return tools_; }

 private:
  TMenuGEN menu_gen_;
  TDati dati_;
  QtCellStore cells_;
  QtHost host_;
  ProgramTools tools_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_WINDOWS_H_
