/*
 * Supplies the program's icon through an icon engine that renders an SVG picture on demand. A
 * request for a pixmap is reduced to a square side, looked up in Qt's application-wide pixmap
 * cache, and drawn by RenderProgramIcon only when the cache has no entry. Painting goes through
 * the same path, so both share the cached renderings.
 */
#include "program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>

namespace lorvane::ui {

namespace {

constexpr int kLargestSimplifiedSize = 32;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Draws the icon only at the sizes asked for, when they are asked for: the
// platform may want one size or none, and the program should not wait at
// start-up for eight renderings.
class ProgramIconEngine : public QIconEngine {
 public:
  // Mode and state are ignored, so a disabled or selected icon looks like the normal one. The side
  // alone makes the cache key: requests for 48x32 and 32x32 share one entry.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    const QString key = QStringLiteral("lorvane-icon-%1").arg(side);
    QPixmap rendered;
    // The cache may drop entries when it is full; a later request then simply draws the icon
    // again.
    if (!QPixmapCache::find(key, &rendered)) {
      rendered = QPixmap::fromImage(RenderProgramIcon(side));
      QPixmapCache::insert(key, rendered);
    }
    return rendered;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  // Lists the sizes without rendering them; pixmap() also serves sizes that are not listed.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : kIconSizes) sizes.append({size, size});
    return sizes;
  }

  // The engine holds no state of its own, so a fresh one is a full copy.
  QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QImage RenderProgramIcon(int size) {
  QSvgRenderer renderer(size <= kLargestSimplifiedSize ? QStringLiteral(":/pictures/icon_small.svg")
                                                       : QStringLiteral(":/pictures/icon.svg"));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before the picture is drawn
  // over it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace lorvane::ui
