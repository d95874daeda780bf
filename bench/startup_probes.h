// What the two start-up probes share: ending the process at once when a
// window has been shown and has the keyboard focus, so that the time and
// memory measured are those of the start-up alone.
#ifndef LORVANE_BENCH_STARTUP_PROBES_H_
#define LORVANE_BENCH_STARTUP_PROBES_H_

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdlib>

namespace lorvane::bench {

// Ends the process, without tearing anything down, once `window` is shown
// and active with `focus` holding the keyboard focus: looked at whenever
// either of them is activated or given the focus, which the toolkit records
// before it tells the widget.
class EndWhenShownAndFocused : public QObject {
 public:
  EndWhenShownAndFocused(QWidget& window, QWidget& focus) : window_(window), focus_(focus) {
    window.installEventFilter(this);
    focus.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate || type == QEvent::FocusIn) EndIfReady();
    return false;
  }

 private:
  void EndIfReady() const {
    if (window_.isVisible() && window_.isActiveWindow() && focus_.hasFocus()) std::_Exit(0);
  }

  QWidget& window_;
  QWidget& focus_;
};

}  // namespace lorvane::bench

#endif  // LORVANE_BENCH_STARTUP_PROBES_H_
