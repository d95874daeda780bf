// A picture control: an SVG from the program's resources, drawn from the top
// left corner of its box on a transparent background, scaled down to fit the
// box when larger, keeping its proportions. Each drawing is rendered once per
// size into a pixmap at the screen's pixel ratio, shared by every picture that
// shows it, and the pixmap is painted afterwards. Each drawing is read once
// too, when a picture first needs it, not when the picture is made.
#ifndef LORVANE_UI_SVG_PICTURE_H_
#define LORVANE_UI_SVG_PICTURE_H_

#include <QPixmap>
#include <QWidget>

namespace lorvane::ui {

class SvgPicture : public QWidget {
 public:
  // `resource` is a Qt resource path such as ":/pictures/factory.svg". A
  // missing or unreadable picture leaves the box empty.
  SvgPicture(const QString& resource, QWidget* parent);

  // The size the drawing takes inside the box, in logical pixels.
  QSize DrawnSize() const;

  // The rendered drawing; null until the picture is first painted.
  const QPixmap& Rendered() const { return rendered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Render(qreal pixel_ratio);

  QString resource_;
  QPixmap rendered_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_SVG_PICTURE_H_
