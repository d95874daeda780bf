/*
 * Builds the main window from its layout table and turns clicks and typed characters into engine
 * actions. Each button's slot passes its control's name to Click or Type, which run the action
 * through RunAction on the cells and host given to Bind. The first activation queues FormActivate,
 * which uses the host, so Bind must come before the window is shown. Closing the window asks a run
 * in progress to stop.
 */
#include "MenuGE.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "action_dispatch.h"
#include "actions.h"
#include "main_window_layout.h"
#include "startup.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

constexpr layout::Rgb kBackground = 0xB9FFB9;
constexpr char kCaption[] =
    "Lorvane - Simulazione catena logistica di distribuzione - ing. Marenzi";

// The name of the control first in the tab order.
std::string_view FirstInTabOrder() {
  const auto rows = layout::MainWindowControls();
  const auto first = std::find_if(rows.begin(), rows.end(),
                                  [](const layout::ControlRow& row) { return row.tab == 0; });
  // Without a row of tab 0 the name is empty; FocusFirstControl then finds no control and leaves
  // the focus alone.
  return first == rows.end() ? std::string_view() : first->name;
}

}  // namespace

TMenuGEN::TMenuGEN()
    // Sizeable, with a minimize and a close box but no maximize box.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MenuGEN"));
  setWindowTitle(QString::fromUtf8(kCaption));
  resize(layout::kMainWindowWidth, layout::kMainWindowHeight);
  SetUpWindowFrame(*this, kBackground);
  // The controls must exist before the lines below, which look up buttons by name to connect them
  // and to filter their keys.
  controls_ = CreateControls(*this, Window::MenuGEN, layout::MainWindowControls());
  CentreOnScreen(*this);

  calcolo_ = &NamedControl<QPushButton>(controls_, "calcolo");
  calcolo_->installEventFilter(this);
  ConnectButton("calcolo", &TMenuGEN::calcoloClick);
  ConnectButton("Nuova", &TMenuGEN::NuovaClick);
  ConnectButton("VediDati", &TMenuGEN::VediDatiClick);
  ConnectButton("suggerimento", &TMenuGEN::suggerimentoClick);
  ConnectButton("Automatico", &TMenuGEN::AutomaticoClick);
}

void TMenuGEN::ConnectButton(std::string_view name, void (TMenuGEN::*handler)()) {
  connect(&NamedControl<QPushButton>(controls_, name), &QPushButton::clicked, this, handler);
}

void TMenuGEN::Bind(CellStore& cells, Host& host) {
  cells_ = &cells;
  host_ = &host;
}

bool TMenuGEN::event(QEvent* event) {
  // Qt reports every activation; only the first one starts the program.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // Set before the call is queued, so a second activation arriving before FormActivate runs does
    // not queue it again.
    activated_ = true;
    // Run once the activation has been delivered, not inside its delivery.
    QMetaObject::invokeMethod(this, &TMenuGEN::FormActivate, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void TMenuGEN::FormActivate() {
  FocusFirstControl();
  FirstActivation(*host_);
  // The scenario window shown by FirstActivation has taken the focus, so it is set once more.
  FocusFirstControl();
  // The member is emptied before the function is called, so it runs once, and a function set
  // during the call is kept.
  if (after_first_activation_) std::exchange(after_first_activation_, nullptr)();
}

void TMenuGEN::FocusFirstControl() {
  const auto first = controls_.find(FirstInTabOrder());
  if (first != controls_.end()) first->second->setFocus(Qt::OtherFocusReason);
}

bool TMenuGEN::eventFilter(QObject* watched, QEvent* event) {
  if (const auto key = CharacterTypedOn(calcolo_, watched, event)) calcoloKeyPress(*key);
  // The key goes on to the button unchanged.
  return QWidget::eventFilter(watched, event);
}

void TMenuGEN::closeEvent(QCloseEvent* event) {
  run_progress_.RequestStop();
  QWidget::closeEvent(event);
}

void TMenuGEN::Click(std::string_view control) {
  // The lambda copies the view, not the characters; the slots pass string literals, so the name
  // stays valid however long the action runs.
  RunAction(this, [this, control] { PerformClick(*cells_, *host_, control); });
}

void TMenuGEN::Type(std::string_view control, char16_t key) {
  RunAction(this, [this, control, key] { PerformKey(*cells_, *host_, control, key); });
}

void TMenuGEN::calcoloClick() { Click("calcolo"); }
void TMenuGEN::calcoloKeyPress(char16_t key) { Type("calcolo", key); }
void TMenuGEN::NuovaClick() { Click("Nuova"); }
void TMenuGEN::VediDatiClick() { Click("VediDati"); }
void TMenuGEN::suggerimentoClick() { Click("suggerimento"); }
void TMenuGEN::AutomaticoClick() { Click("Automatico"); }

}  // namespace lorvane::ui
