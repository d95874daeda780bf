/*
 * Sets a window's background and font and centres it, with the font named here directly. Both
 * functions act once on the window passed in and keep nothing.
 */
#include "window_frame.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace lorvane::ui {

namespace {

constexpr int kDefaultPixelSize = 11;

}  // namespace

void SetUpWindowFrame(QWidget& window, layout::Rgb background) {
  // Starting from the window's own palette leaves its other colours as they were.
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(background));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  QFont face(QStringLiteral("Tahoma"));
  // A size in pixels, unlike one in points, does not vary with the screen's DPI.
  face.setPixelSize(kDefaultPixelSize);
  window.setFont(face);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  // With no screen at all the window stays where it is.
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace lorvane::ui
