// The program's icon: the dark forklift carrying a cardboard box. Up to 32 px
// the simplified drawing is used; the detailed one blurs at those sizes.
#ifndef LORVANE_UI_PROGRAM_ICON_H_
#define LORVANE_UI_PROGRAM_ICON_H_

#include <QIcon>
#include <QImage>

namespace lorvane::ui {

// The icon drawn on a transparent square of `size` pixels.
QImage RenderProgramIcon(int size);

// The icon at the usual sizes from 16 to 256 pixels, for windows and the task
// bar; each size is drawn when it is first asked for.
QIcon ProgramIcon();

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_ICON_H_
