/*
 * Shows a run's charts beside its debriefing and keeps both up with the history. The history calls
 * DaysRecorded, which starts a one-shot timer while the window is visible; its timeout runs
 * Refresh, which updates both. Days recorded while the window is hidden start no timer and are
 * caught up by ShowAndRaise, which refreshes before showing.
 */
#include "charts_window.h"

#include <QHBoxLayout>
#include <QLabel>

#include "chain_cells.h"
#include "debriefing.h"
#include "error.h"
#include "numbers.h"
#include "run_summary.h"

namespace lorvane::ui {

namespace {

constexpr int kRefreshMs = 100;
constexpr int kDebriefingWidth = 340;

// The scenario's horizon, when its cell holds a whole number.
std::optional<Quantity> Horizon(const CellStore& cells) {
  try {
    return ParseQuantity(cells.GetText(kParameters.horizon));
  } catch (const Error&) {
    // Text that does not parse leaves the charts without a known last day instead of stopping the
    // refresh.
    return std::nullopt;
  }
}

}  // namespace

ChartsWindow::ChartsWindow(QWidget& main_window, RunHistory& history, const CellStore& cells)
    : QWidget(&main_window, Qt::Window),
      history_(history),
      cells_(cells),
      charts_(new HistoryCharts(this)),
      debriefing_(new QLabel(this)) {
  setObjectName(QStringLiteral("Andamento"));
  setWindowTitle(QStringLiteral("Andamento della simulazione"));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(charts_, 1);
  debriefing_->setObjectName(QStringLiteral("Riepilogo"));
  debriefing_->setTextFormat(Qt::RichText);
  debriefing_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  debriefing_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  debriefing_->setFixedWidth(kDebriefingWidth);
  layout->addWidget(debriefing_);
  resize(1340, 760);

  refresh_.setSingleShot(true);
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &ChartsWindow::Refresh);
  history_.SetListener([this] { DaysRecorded(); });
}

// The listener holds a pointer to this window, so it must go when the window does; the history
// must therefore outlive the window.
ChartsWindow::~ChartsWindow() { history_.SetListener(nullptr); }

void ChartsWindow::ShowAndRaise() {
  Refresh();
  show();
  raise();
  activateWindow();
}

void ChartsWindow::DaysRecorded() {
  // A running timer is left alone: restarting it for each day would put the refresh off for as
  // long as days come less than 100 ms apart.
  if (isVisible() && !refresh_.isActive()) refresh_.start();
}

void ChartsWindow::Refresh() {
  refresh_.stop();
  charts_->Follow(history_, Horizon(cells_));
  debriefing_->setText(DebriefingHtml(Summarize(history_.Days())));
}

QString ChartsWindow::DebriefingText() const { return debriefing_->text(); }

}  // namespace lorvane::ui
