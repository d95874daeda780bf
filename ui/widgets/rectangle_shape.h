// A rectangle shape control: its box filled with one colour and outlined by a
// one-pixel line of another.
#ifndef LORVANE_UI_RECTANGLE_SHAPE_H_
#define LORVANE_UI_RECTANGLE_SHAPE_H_

#include <QColor>
#include <QWidget>

namespace lorvane::ui {

class RectangleShape : public QWidget {
 public:
  RectangleShape(QColor fill, QColor outline, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor outline_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RECTANGLE_SHAPE_H_
