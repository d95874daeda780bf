#include "MenuGE.h"

#include <QEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "action_wiring.h"
#include "main_window_layout.h"
#include "named_control.h"
#include "translated.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

constexpr layout::Rgb kBackground = 0xB9FFB9;
constexpr char kCaption[] =
    LORVANE_TEXT("Lorvane - Simulazione catena logistica di distribuzione - ing. Marenzi");

// The name of the control first in the tab order.
std::string_view FirstInTabOrder() {
  const auto rows = layout::MainWindowControls();
  const auto first = std::find_if(rows.begin(), rows.end(),
                                  [](const layout::ControlRow& row) { return row.tab == 0; });
  return first == rows.end() ? std::string_view() : first->name;
}

}  // namespace

TMenuGEN::TMenuGEN()
    // Sizeable, with a minimize and a close box but no maximize box.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MenuGEN"));
  setWindowTitle(Tr(kCaption));
  resize(layout::kMainWindowWidth, layout::kMainWindowHeight);
  SetUpWindowFrame(*this, kBackground);
  controls_ = CreateControls(*this, Window::MenuGEN, layout::MainWindowControls());
  CentreOnScreen(*this);
}

void TMenuGEN::Bind(Simulation& run) {
  run_ = &run;
  WireActions(*this, controls_, Window::MenuGEN, run);
}

void TMenuGEN::Click(std::string_view name) { NamedControl<QPushButton>(controls_, name).click(); }

bool TMenuGEN::event(QEvent* event) {
  // Qt reports every activation; only the first one starts the program.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // Run once the activation has been delivered, not inside its delivery.
    QMetaObject::invokeMethod(this, &TMenuGEN::FormActivate, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void TMenuGEN::FormActivate() {
  FocusFirstControl();
  run_->FirstActivation();
  FocusFirstControl();
  if (after_first_activation_) std::exchange(after_first_activation_, nullptr)();
}

void TMenuGEN::FocusFirstControl() {
  const auto first = controls_.find(FirstInTabOrder());
  if (first != controls_.end()) first->second->setFocus(Qt::OtherFocusReason);
}

void TMenuGEN::closeEvent(QCloseEvent* event) {
  run_progress_.RequestStop();
  QWidget::closeEvent(event);
}

}  // namespace lorvane::ui
