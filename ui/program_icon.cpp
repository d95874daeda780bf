/*
 * Renders the program's icon from SVG resources at each size in kIconSizes and gathers the pixmaps
 * in one QIcon.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lorvane::ui {

namespace {

constexpr int kLargestSimplifiedSize = 32;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QImage RenderProgramIcon(int size) {
  // 32 pixels still take the simplified picture; 48 take the full one.
  QSvgRenderer renderer(size <= kLargestSimplifiedSize ? QStringLiteral(":/pictures/icon_small.svg")
                                                       : QStringLiteral(":/pictures/icon.svg"));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialized pixels, which would show wherever the picture is transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(RenderProgramIcon(size)));
  return icon;
}

}  // namespace lorvane::ui
