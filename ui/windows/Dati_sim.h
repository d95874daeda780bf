// The scenario window Dati: the 41 scenario cells, the confirm button and the
// tutor panel. Always shown modally; closing it only hides it, so the cells
// keep the scenario from one showing to the next.
#ifndef LORVANE_UI_DATI_SIM_H_
#define LORVANE_UI_DATI_SIM_H_

#include <QDialog>
#include <QPointer>

#include "control_factory.h"
#include "host.h"
#include "simulation.h"

class QPushButton;

namespace lorvane::ui {

class TDati : public QDialog {
  Q_OBJECT

 public:
  // Creates the window, hidden, with its controls in their creation state.
  explicit TDati(QWidget* parent = nullptr);

  // The named controls, for the cell binding.
  const ControlMap& Controls() const { return controls_; }

  // Connects the confirm button to the run, by the table of actions; call
  // before the first showing. The run must outlive the window.
  void Bind(Simulation& run);

  // Shows the window modally and returns when it closes. The engine has
  // already set the cells' flags for `mode`; this only places the focus.
  void ShowModal(ScenarioMode mode);

 protected:
  // Takes the activation itself: without a window manager (an X server
  // without one, the offscreen platform) nothing else would give it.
  void showEvent(QShowEvent* event) override;
  // Escape does not close the window: only the close box and the confirm do.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceFocus(ScenarioMode mode);

  ControlMap controls_;
  QPushButton* conferma_ = nullptr;
  // The control that held the focus when the window last closed.
  QPointer<QWidget> focus_at_close_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_DATI_SIM_H_
