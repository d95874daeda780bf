/*
 * Carries the engine's requests to the two windows: boxes, the modal scenario, the event loop, the
 * run's progress and the vehicles. While playing_file_ is set, boxes, scenario window and pump do
 * nothing, but progress and vehicles still act. SaveStartPositions must run before PlaceVehicles,
 * which passes on the positions it stored.
 */
#include "qt_host.h"

#include <QCoreApplication>

#include "Dati_sim.h"
#include "MenuGE.h"
#include "action_dispatch.h"
#include "script_player.h"
#include "vehicle_mover.h"

namespace lorvane::ui {

QtHost::QtHost(TMenuGEN& main_window, TDati& scenario_window, CellStore& cells)
    : main_window_(main_window), scenario_window_(scenario_window), cells_(cells) {}

void QtHost::FillScenarioOnOpening(std::vector<ScriptCommand> scenario) {
  scenario_to_fill_ = std::move(scenario);
}

void QtHost::SaveStartPositions() {
  // The ui:: is needed: inside the class the plain name finds this method, not the free function.
  start_positions_ = ui::SaveStartPositions(main_window_.Controls());
}

void QtHost::ShowInformation(const std::string& text) {
  if (playing_file_) return;
  ShowInformationBox(&main_window_, QString::fromStdString(text));
}

void QtHost::ShowScenarioModal(ScenarioMode mode) {
  if (playing_file_) return;  // as if closed with its close box
  // Opening for View leaves a scenario waiting for the next opening in another mode.
  if (mode != ScenarioMode::View) {
    SilentOutput nothing;
    for (const ScriptCommand& command : scenario_to_fill_) {
      PlayCommand(command, cells_, *this, nothing);
    }
    scenario_to_fill_.clear();
  }
  scenario_window_.ShowModal(mode);
  // Back to the main window, also where no window manager hands it back.
  main_window_.activateWindow();
}

void QtHost::CloseScenario() { scenario_window_.accept(); }

void QtHost::PumpMessages() {
  // Event handlers run inside this call, so a click may have changed the state by the time it
  // returns.
  if (!playing_file_) QCoreApplication::processEvents();
}

void QtHost::AutomaticRunStarts(int64_t first_day, int64_t last_day) {
  main_window_.run_progress().Starts(first_day, last_day);
}

void QtHost::AutomaticRunEnds() { main_window_.run_progress().Ends(); }

bool QtHost::ContinueAutomaticRun(int64_t day) { return main_window_.run_progress().GoesOn(day); }

void QtHost::PlaceVehicles(const CellStore& cells) {
  MoveVehicles(cells, main_window_.Controls(), start_positions_);
}

}  // namespace lorvane::ui
