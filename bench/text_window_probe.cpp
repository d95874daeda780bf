// The least a Qt program does to show a window that draws text: the bare
// window with one line of text on it, ending once the text has been painted
// and the window is shown with the keyboard focus. What it costs over the
// bare window is what any window with text pays here (the font database, a
// face and its glyphs), before a single control of the program is made.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

namespace {

class EndWhenTextPainted : public QObject {
 public:
  EndWhenTextPainted(QWidget& window, QLabel& text) : window_(window) {
    text.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // After the paint itself, once the loop is back.
      QMetaObject::invokeMethod(
          this, [this] { EndIfReady(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void EndIfReady() const {
    if (window_.isVisible() && window_.isActiveWindow() && window_.hasFocus()) std::_Exit(0);
  }

  QWidget& window_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(898, 720);
  window.setFocusPolicy(Qt::StrongFocus);
  QLabel text(QStringLiteral("Giorno successivo"), &window);
  text.move(10, 10);
  EndWhenTextPainted end(window, text);
  window.show();
  window.activateWindow();
  window.setFocus();
  return application.exec();
}
