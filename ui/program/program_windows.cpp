/*
 * Builds the run on the two windows' controls, then binds both windows to it.
 */
#include "program_windows.h"

#include <memory>

#include "qt_position_store.h"

namespace lorvane::ui {

ProgramWindows::ProgramWindows()
    : dati_(&menu_gen_),
      host_(menu_gen_, dati_),
      run_(Parts(), host_, Simulation::Recorded::kYes),
      tools_(*this) {
  menu_gen_.Bind(run_);
  dati_.Bind(run_);
}

// Called while run_ is being initialized: cells_ is declared before run_, so its nullptr
// initializer has already run and cannot wipe the pointer kept here.
Simulation::Parts ProgramWindows::Parts() {
  auto cells = std::make_unique<QtCellStore>(menu_gen_.Controls(), dati_.Controls());
  cells_ = cells.get();
  return {std::move(cells), std::make_unique<QtPositionStore>(menu_gen_.Controls()),
          MeasureTracks(menu_gen_.Controls())};
}

void ProgramWindows::Show() {
  menu_gen_.show();
  menu_gen_.activateWindow();
}

}  // namespace lorvane::ui
