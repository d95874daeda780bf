// What the menu "Strumenti" of the main window reaches, and the menu built
// from one table of its entries: adding an entry is one row of that table
// and the handler it names.
#ifndef LORVANE_UI_PROGRAM_TOOLS_H_
#define LORVANE_UI_PROGRAM_TOOLS_H_

#include "history.h"
#include "tools_menu.h"

namespace lorvane::ui {

class TMenuGEN;

class ProgramTools {
 public:
  // The menu on `window`, opened by its tool button. The window and the
  // history must outlive this.
  ProgramTools(TMenuGEN& window, const RunHistory& history);
  ProgramTools(const ProgramTools&) = delete;
  ProgramTools& operator=(const ProgramTools&) = delete;

  // "Esporta CSV…": the run's history as CSV, the same bytes as the runner's
  // --csv, to a file the user chooses.
  void ExportCsv();

  ToolsMenu& menu() { return menu_; }

 private:
  TMenuGEN& window_;
  const RunHistory& history_;
  ToolsMenu menu_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_TOOLS_H_
