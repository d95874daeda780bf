// The main window MenuGEN: the diagram of the chain with its cells, and the
// buttons that drive the simulation. It is the application's main window;
// closing it ends the program.
#ifndef LORVANE_UI_MENUGE_H_
#define LORVANE_UI_MENUGE_H_

#include <QWidget>
#include <functional>

#include "cell_store.h"
#include "control_factory.h"
#include "host.h"
#include "run_progress.h"

class QPushButton;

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

  // Gives the handlers the engine's cells and the host; call before the
  // window is shown. Both must outlive the window.
  void Bind(CellStore& cells, Host& host);

  // The first activation: decimal comma, start positions of the vehicles,
  // then the scenario window in its creation state.
  void FormActivate();

  // Something to do once the first activation has run: playing the run the
  // program was started with.
  void AfterFirstActivation(std::function<void()> then) {
    after_first_activation_ = std::move(then);
  }

  void calcoloClick();
  // A character typed while the next-day button has the focus.
  void calcoloKeyPress(char16_t key);
  void NuovaClick();
  void VediDatiClick();
  void suggerimentoClick();
  void AutomaticoClick();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window closes at once; a run going on ends after its day, and the
  // program with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectButton(std::string_view name, void (TMenuGEN::*handler)());
  // Runs the engine's action of a click on `control`, or of `key` typed on
  // it; a failure shows the error box.
  void Click(std::string_view control);
  void Type(std::string_view control, char16_t key);
  void FocusFirstControl();

  ControlMap controls_;
  RunProgress run_progress_{*this};
  QPushButton* calcolo_ = nullptr;
  CellStore* cells_ = nullptr;
  Host* host_ = nullptr;
  bool activated_ = false;
  std::function<void()> after_first_activation_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_MENUGE_H_
