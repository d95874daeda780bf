// The main window MenuGEN: the diagram of the chain with its cells, and the
// buttons that drive the simulation. It is the application's main window;
// closing it ends the program.
#ifndef LORVANE_UI_MENUGE_H_
#define LORVANE_UI_MENUGE_H_

#include <QWidget>
#include <functional>

#include "control_factory.h"
#include "run_progress.h"
#include "simulation.h"

namespace lorvane::ui {

class TMenuGEN : public QWidget {
  Q_OBJECT

 public:
  // Creates the window, not yet shown, with its 152 controls and its tool
  // button.
  TMenuGEN();

  // The named controls, for the cell binding and the vehicles.
  const ControlMap& Controls() const { return controls_; }

  // The automatic runs going on: their progress, and the wish to stop them.
  RunProgress& run_progress() { return run_progress_; }

  // Connects the buttons to the run, by the table of actions; call before
  // the window is shown. The run must outlive the window.
  void Bind(Simulation& run);

  // The first activation: the start positions of the vehicles, then the
  // scenario window in its creation state.
  void FormActivate();

  // Something to do once the first activation has run: playing the run the
  // program was started with.
  void AfterFirstActivation(std::function<void()> then) {
    after_first_activation_ = std::move(then);
  }

  // Clicks the button `name` as the user would.
  void Click(std::string_view name);

 protected:
  bool event(QEvent* event) override;
  // The window closes at once; a run going on ends after its day, and the
  // program with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FocusFirstControl();

  ControlMap controls_;
  RunProgress run_progress_{*this};
  Simulation* run_ = nullptr;
  bool activated_ = false;
  std::function<void()> after_first_activation_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_MENUGE_H_
