#include "svg_picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>

namespace lorvane::ui {

namespace {

// The drawing of `resource`, read the first time any picture needs it and
// kept, with the application, for every picture that shows it.
QSvgRenderer& Drawing(const QString& resource) {
  static QHash<QString, QPointer<QSvgRenderer>> drawings;
  QPointer<QSvgRenderer>& drawing = drawings[resource];
  if (drawing == nullptr) drawing = new QSvgRenderer(resource, QCoreApplication::instance());
  return *drawing;
}

}  // namespace

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {}

QSize SvgPicture::DrawnSize() const {
  const QSize own = Drawing(resource_).defaultSize();
  if (own.isEmpty()) return size();
  if (own.width() <= width() && own.height() <= height()) return own;
  return own.scaled(size(), Qt::KeepAspectRatio);
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!Drawing(resource_).isValid()) return;
  const qreal ratio = devicePixelRatio();
  if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) Render(ratio);
  QPainter(this).drawPixmap(0, 0, rendered_);
}

void SvgPicture::resizeEvent(QResizeEvent*) { rendered_ = QPixmap(); }

// Pictures that show the same drawing at the same size (the four shops, the
// four forklifts) share one rendering through the process-wide pixmap cache.
void SvgPicture::Render(qreal pixel_ratio) {
  const QSize drawn = DrawnSize();
  const QString key = QStringLiteral("%1@%2x%3x%4")
                          .arg(resource_)
                          .arg(drawn.width())
                          .arg(drawn.height())
                          .arg(pixel_ratio);
  if (QPixmapCache::find(key, &rendered_)) return;
  QPixmap pixmap(drawn * pixel_ratio);
  pixmap.setDevicePixelRatio(pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  Drawing(resource_).render(&painter, QRectF(QPointF(0, 0), drawn));
  painter.end();
  QPixmapCache::insert(key, pixmap);
  rendered_ = pixmap;
}

}  // namespace lorvane::ui
