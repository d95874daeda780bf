/*
 * Builds windows, cells, host and tools in member order, then binds both windows to the cells and
 * the host, which exist only by then.
 */
#include "program_windows.h"

namespace lorvane::ui {

ProgramWindows::ProgramWindows()
    : dati_(&menu_gen_),
      cells_(menu_gen_.Controls(), dati_.Controls()),
      host_(menu_gen_, dati_, cells_),
      tools_(*this) {
  menu_gen_.Bind(cells_, host_);
  dati_.Bind(cells_, host_);
}

void ProgramWindows::Show() {
  menu_gen_.show();
  menu_gen_.activateWindow();
}

}  // namespace lorvane::ui
