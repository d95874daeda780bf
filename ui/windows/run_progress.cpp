#include "run_progress.h"

#include <QShortcut>
#include <QWidget>

#include "translated.h"

namespace lorvane::ui {

namespace {

// The title is a cheap place for the progress, but not one to rewrite on
// every one of thousands of days a second.
constexpr qint64 kShowEveryMs = 100;

}  // namespace

RunProgress::RunProgress(QWidget& window)
    : window_(window), escape_(new QShortcut(QKeySequence(Qt::Key_Escape), &window)) {
  // From any of the program's windows, the charts window included; a modal
  // box that blocks the main window keeps Escape for itself.
  escape_->setContext(Qt::ApplicationShortcut);
  escape_->setEnabled(false);
  QObject::connect(escape_, &QShortcut::activated, [this] { RequestStop(); });
}

void RunProgress::Starts(int64_t first_day, int64_t last_day) {
  if (!Running()) title_ = window_.windowTitle();
  last_days_.push_back(last_day);
  escape_->setEnabled(true);
  if (last_day - first_day + 1 > kLongRunDays) {
    since_shown_.invalidate();
    ShowDay(first_day - 1);
  }
}

void RunProgress::Ends() {
  if (!Running()) return;
  last_days_.pop_back();
  if (Running()) return;
  escape_->setEnabled(false);
  stop_requested_ = false;
  since_shown_.invalidate();
  window_.setWindowTitle(title_);
}

bool RunProgress::GoesOn(int64_t day) {
  if (since_shown_.isValid() && since_shown_.elapsed() >= kShowEveryMs) ShowDay(day);
  return !stop_requested_;
}

void RunProgress::RequestStop() {
  if (Running()) stop_requested_ = true;
}

void RunProgress::ShowDay(int64_t day) {
  window_.setWindowTitle(
      Tr("%1 — Giorno %2 di %3 (Esc per fermare)").arg(title_).arg(day).arg(last_days_.back()));
  since_shown_.start();
}

}  // namespace lorvane::ui
