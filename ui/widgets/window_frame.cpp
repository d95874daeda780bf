/*
 * Gives a window its background and default font, and centres it on its screen. The font comes
 * from FontOf with a default Style, so it follows that function.
 */
#include "window_frame.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "control_factory.h"

namespace lorvane::ui {

void SetUpWindowFrame(QWidget& window, layout::Rgb background) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(background));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  window.setFont(FontOf(layout::Style{}));
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Uses the current size, so set that first: 800 by 600 in an area of 1920 by 1040 at the origin
  // goes to (559, 219).
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace lorvane::ui
