/*
 * Paints a box's fill first, then a one-pixel outline over its edge, in colours fixed at
 * construction.
 */
#include "rectangle_shape.h"

#include <QPainter>

namespace lorvane::ui {

RectangleShape::RectangleShape(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void RectangleShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(outline_);
  // The pen reaches one pixel past the given size, so a 10 by 10 box is outlined as 9 by 9.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lorvane::ui
