#include "Dati_sim.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "action_wiring.h"
#include "cell_catalog.h"
#include "named_control.h"
#include "scenario_window_layout.h"
#include "translated.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

constexpr layout::Rgb kBackground = 0xB9DCFF;

}  // namespace

TDati::TDati(QWidget* parent)
    // A tool window: thin title bar with a close box only, no task-bar entry.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Dati"));
  setWindowTitle(Tr("Lorvane - Dati generali"));
  setFixedSize(layout::kScenarioWindowWidth, layout::kScenarioWindowHeight);
  SetUpWindowFrame(*this, kBackground);
  controls_ = CreateControls(*this, Window::Dati, layout::ScenarioWindowControls());

  // Typed text is a cell's value, never a new item of the list.
  NamedControl<QComboBox>(controls_, "TipoVendite").setInsertPolicy(QComboBox::NoInsert);

  conferma_ = &NamedControl<QPushButton>(controls_, kConferma);
}

void TDati::Bind(Simulation& run) { WireActions(*this, controls_, Window::Dati, run); }

void TDati::ShowModal(ScenarioMode mode) {
  PlaceFocus(mode);
  CentreOnScreen(*this);
  exec();
  // In view mode nothing can hold the focus; the next edit starts on the
  // confirm button.
  focus_at_close_ = mode == ScenarioMode::View ? nullptr : focusWidget();
}

void TDati::PlaceFocus(ScenarioMode mode) {
  if (mode == ScenarioMode::View) {
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    return;
  }
  QWidget* target = conferma_;
  if (mode == ScenarioMode::Edit && focus_at_close_ != nullptr && focus_at_close_->isEnabled() &&
      !focus_at_close_->isHidden()) {
    target = focus_at_close_;
  }
  target->setFocus(Qt::OtherFocusReason);
}

void TDati::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activateWindow();
}

void TDati::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace lorvane::ui
