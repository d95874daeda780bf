// The controls of a window described as data: one row per control, with its
// kind, name, geometry, style, caption and tab position. A window's layout is
// a table of rows built in one loop; the layout never sees values and the
// logic never sees coordinates.
#ifndef LORVANE_LAYOUT_CONTROL_ROW_H_
#define LORVANE_LAYOUT_CONTROL_ROW_H_

#include <cstdint>
#include <string_view>

namespace lorvane::layout {

enum class ControlKind {
  Edit,      // single-line edit; its starting text comes from the engine's cell catalogue
  ComboBox,  // editable drop-down list; items and selection from the engine's catalogue
  Button,
  Label,    // sizes itself to its text
  Picture,  // caption = resource alias of the SVG (e.g. "factory.svg")
  Shape,    // rectangle filled with style.background, 1 px outline in style.text
  Panel,    // filled with style.background, raised 1 px edge
  // A small button that opens a menu, never a tab stop and never focused; the
  // window gives it its menu.
  ToolButton,
};

// RGB colours as 0xRRGGBB, plus three special values.
using Rgb = uint32_t;
inline constexpr Rgb kNoColour = 0x1000000;          // transparent / inherit
inline constexpr Rgb kSystemWindow = 0x1000001;      // the system's window colour
inline constexpr Rgb kSystemWindowText = 0x1000002;  // the system's window-text colour

enum class Face { Tahoma, TimesNewRoman };

struct Style {
  Rgb background = kNoColour;
  Rgb text = kSystemWindowText;
  int pixel_size = 11;
  bool bold = false;
  bool italic = false;
  Face face = Face::Tahoma;
};

// Flags of a row.
enum ControlFlag : unsigned {
  kReadOnly = 1u << 0,     // edit: takes the focus, allows selecting and copying, no typing
  kHidden = 1u << 1,       // created hidden
  kAlignRight = 1u << 2,   // label: `left` is its right edge, kept as the text changes
  kWordWrap = 1u << 3,     // label: wrapped inside width x height
  kAlignCenter = 1u << 4,  // edit text centred
};

struct ControlRow {
  ControlKind kind;
  std::string_view name;  // objectName; empty for static labels without a name
  int left = 0;
  int top = 0;
  int width = 0;   // labels: ignored unless kWordWrap
  int height = 0;  // labels: ignored unless kWordWrap
  Style style = {};
  std::string_view caption = {};  // label and button caption; picture resource alias
  int tab = -1;                   // position in the tab order; -1: not a tab stop
  unsigned flags = 0;
};

// The rows both windows have: a static label showing `caption`, and a
// picture drawn from the resource `alias` into its box.
constexpr ControlRow Caption(std::string_view caption, int left, int top, Style style) {
  return {ControlKind::Label, {}, left, top, 0, 0, style, caption};
}

constexpr ControlRow Picture(std::string_view name, std::string_view alias, int left, int top,
                             int width, int height) {
  return {ControlKind::Picture, name, left, top, width, height, {}, alias};
}

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_CONTROL_ROW_H_
