/*
 * Passes the run's requests on to the main window, its progress tracker and the scenario window.
 */
#include "qt_host.h"

#include <QCoreApplication>
#include <utility>

#include "Dati_sim.h"
#include "MenuGE.h"
#include "action_dispatch.h"
#include "translated.h"

namespace lorvane::ui {

QtHost::QtHost(TMenuGEN& main_window, TDati& scenario_window)
    : main_window_(main_window), scenario_window_(scenario_window) {}

void QtHost::ShowInformation(const std::string& text) {
  ShowInformationBox(&main_window_, Tr(std::string_view(text)));
}

void QtHost::ShowScenarioModal(ScenarioMode mode) {
  // Tested first, so a skipped showing leaves a pending `before_next_edit_` in place for a later
  // one.
  if (std::exchange(skip_next_scenario_window_, false)) return;
  // The member is emptied before the call, so the function may register a successor; a View
  // showing leaves it waiting.
  if (mode != ScenarioMode::View && before_next_edit_) std::exchange(before_next_edit_, nullptr)();
  scenario_window_.ShowModal(mode);
  // Back to the main window, also where no window manager hands it back.
  main_window_.activateWindow();
}

void QtHost::CloseScenario() { scenario_window_.accept(); }

// Delivers Escape and close events during a run, which set the stop that ContinueAutomaticRun
// reports.
void QtHost::PumpMessages() { QCoreApplication::processEvents(); }

void QtHost::AutomaticRunStarts(int64_t first_day, int64_t last_day) {
  main_window_.run_progress().Starts(first_day, last_day);
}

void QtHost::AutomaticRunEnds() { main_window_.run_progress().Ends(); }

bool QtHost::ContinueAutomaticRun(int64_t day) { return main_window_.run_progress().GoesOn(day); }

}  // namespace lorvane::ui
