// The least a Qt program does to show a window of the main window's size:
// from process start until one plain 898 x 720 widget is shown with the
// keyboard focus.
#include <QApplication>
#include <QWidget>

#include "startup_probes.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(898, 720);
  window.setFocusPolicy(Qt::StrongFocus);
  lorvane::bench::EndWhenShownAndFocused end(window, window);
  window.show();
  window.activateWindow();
  window.setFocus();
  return application.exec();
}
