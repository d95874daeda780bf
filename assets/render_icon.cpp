// Renders the program icon to a square PNG for the desktop's icon theme:
// render_icon SMALL_SVG LARGE_SVG SIZE OUTPUT. Sizes up to 32 px use the
// simplified drawing, which stays legible where the detailed one blurs.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_icon SMALL_SVG LARGE_SVG SIZE OUTPUT\n");
    return 2;
  }
  const int size = QString(argv[3]).toInt();
  QSvgRenderer renderer(QString(size <= 32 ? argv[1] : argv[2]));
  if (size <= 0 || !renderer.isValid()) {
    std::fprintf(stderr, "render_icon: cannot render %s at %s px\n", argv[2], argv[3]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image.save(QString(argv[4]), "PNG") ? 0 : 1;
}
