// Renders the program icon to a square PNG for the desktop's icon theme:
// render_icon SIZE OUTPUT.
#include <QGuiApplication>
#include <cstdio>

#include "program_icon.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const int size = argc == 3 ? QString(argv[1]).toInt() : 0;
  if (size <= 0) {
    std::fprintf(stderr, "usage: render_icon SIZE OUTPUT\n");
    return 2;
  }
  return lorvane::ui::RenderProgramIcon(size).save(QString(argv[2]), "PNG") ? 0 : 1;
}
