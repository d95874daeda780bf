#include "control_factory.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "cell_catalog.h"
#include "control_help.h"
#include "rectangle_shape.h"
#include "svg_picture.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

constexpr layout::Rgb kMaxRgb = 0xFFFFFF;

std::optional<std::string_view> StartingText(Window window, std::string_view name) {
  const std::optional<Cell> cell = FindCell(window, name);
  if (!cell) return std::nullopt;
  return cell->starting_text();
}

std::span<const std::string_view> ChoiceItems(Window window, std::string_view name) {
  const std::optional<Cell> cell = FindCell(window, name);
  return cell ? cell->items() : std::span<const std::string_view>();
}

// Sets `role` to `rgb` when it is a colour of its own; the system colours
// keep the palette's role as it is. Only the enabled states take the colour,
// so that a disabled cell shows the toolkit's greyed look.
void SetRole(QPalette& palette, QPalette::ColorRole role, layout::Rgb rgb) {
  if (rgb > kMaxRgb) return;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, role, QColor::fromRgb(rgb));
  }
}

// A control whose colours are all the system's keeps the palette it
// inherits: setting an unchanged one costs time at start-up for nothing.
void ApplyColours(QWidget& control, QPalette::ColorRole background, QPalette::ColorRole text,
                  const layout::Style& style) {
  if (style.background > kMaxRgb && style.text > kMaxRgb) return;
  QPalette palette = control.palette();
  SetRole(palette, background, style.background);
  SetRole(palette, text, style.text);
  control.setPalette(palette);
}

}  // namespace

QFont FontOf(const layout::Style& style) {
  QFont font(style.face == layout::Face::Tahoma ? QStringLiteral("Tahoma")
                                                : QStringLiteral("Times New Roman"));
  font.setStyleHint(style.face == layout::Face::Tahoma ? QFont::SansSerif : QFont::Serif);
  font.setPixelSize(style.pixel_size);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

namespace {

// A control in the window's own face keeps the font it inherits.
void ApplyFont(QWidget& control, const layout::Style& style) {
  const layout::Style plain;
  const bool window_face = style.face == plain.face && style.pixel_size == plain.pixel_size &&
                           style.bold == plain.bold && style.italic == plain.italic;
  if (!window_face) control.setFont(FontOf(style));
}

// The parts of a figure label's accessible name, kept on the label.
constexpr char kFigureName[] = "lorvaneFigureName";
constexpr char kFigureUnit[] = "lorvaneFigureUnit";

// Names a figure label "Merce in viaggio A: 120 pezzi" after its text; a
// label that is no figure label keeps its name.
void NameFigure(QLabel& label) {
  const QString name = label.property(kFigureName).toString();
  if (name.isEmpty()) return;
  const QString figure = label.text();
  if (figure.isEmpty()) {
    label.setAccessibleName(name);
    return;
  }
  QString spoken = QStringLiteral("%1: %2").arg(name, figure);
  const QString unit = label.property(kFigureUnit).toString();
  if (!unit.isEmpty()) spoken += u' ' + unit;
  label.setAccessibleName(spoken);
}

QColor ColourOr(layout::Rgb rgb, const QColor& system) {
  if (rgb == layout::kNoColour) return Qt::transparent;
  return rgb <= kMaxRgb ? QColor::fromRgb(rgb) : system;
}

QWidget* CreateEdit(QWidget& parent, Window window, const layout::ControlRow& row) {
  auto* edit = new QLineEdit(&parent);
  edit->setText(ToQString(StartingText(window, row.name).value_or(row.caption)));
  edit->setReadOnly((row.flags & layout::kReadOnly) != 0);
  if (row.flags & layout::kAlignCenter) edit->setAlignment(Qt::AlignCenter);
  edit->setCursorPosition(0);
  ApplyColours(*edit, QPalette::Base, QPalette::Text, row.style);
  edit->setGeometry(row.left, row.top, row.width, row.height);
  return edit;
}

QWidget* CreateComboBox(QWidget& parent, Window window, const layout::ControlRow& row) {
  auto* box = new QComboBox(&parent);
  // Editable through a line edit of its own: the box's own way of becoming
  // editable costs several times as much at start-up.
  box->setLineEdit(new QLineEdit(box));
  box->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view item : ChoiceItems(window, row.name)) box->addItem(ToQString(item));
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  ApplyColours(*box, QPalette::Base, QPalette::Text, row.style);
  box->setGeometry(row.left, row.top, row.width, row.height);
  return box;
}

QWidget* CreateButton(QWidget& parent, const layout::ControlRow& row) {
  auto* button = new QPushButton(Tr(row.caption), &parent);
  button->setAutoDefault(true);  // Enter presses a focused button, as Space does
  ApplyColours(*button, QPalette::Button, QPalette::ButtonText, row.style);
  button->setGeometry(row.left, row.top, row.width, row.height);
  return button;
}

QWidget* CreateToolButton(QWidget& parent, const layout::ControlRow& row) {
  auto* button = new QToolButton(&parent);
  button->setText(Tr(row.caption));
  button->setPopupMode(QToolButton::InstantPopup);
  button->setGeometry(row.left, row.top, row.width, row.height);
  return button;
}

QWidget* CreateLabel(QWidget& parent, Window window, const layout::ControlRow& row) {
  auto* label = new QLabel(&parent);
  ApplyColours(*label, QPalette::Window, QPalette::WindowText, row.style);
  label->setAutoFillBackground(row.style.background != layout::kNoColour);
  ApplyFont(*label, row.style);
  const bool right = (row.flags & layout::kAlignRight) != 0;
  label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  if (row.flags & layout::kWordWrap) {
    label->setWordWrap(true);
    label->setGeometry(row.left, row.top, row.width, row.height);
  } else {
    // No width yet: a right-aligned label's `left` is its right edge, which
    // the sizing to its text keeps.
    label->setGeometry(row.left, row.top, 0, 0);
  }
  // A cell's starting text is a figure; only a caption is translated.
  const std::optional<std::string_view> cell_text =
      row.name.empty() ? std::nullopt : StartingText(window, row.name);
  SetControlText(*label, cell_text ? ToQString(*cell_text) : Tr(row.caption));
  return label;
}

QWidget* CreatePicture(QWidget& parent, const layout::ControlRow& row) {
  auto* picture = new SvgPicture(QStringLiteral(":/pictures/") + ToQString(row.caption), &parent);
  picture->setGeometry(row.left, row.top, row.width, row.height);
  return picture;
}

QWidget* CreateShape(QWidget& parent, const layout::ControlRow& row) {
  const QPalette& system = parent.palette();
  auto* shape =
      new RectangleShape(ColourOr(row.style.background, system.color(QPalette::Window)),
                         ColourOr(row.style.text, system.color(QPalette::WindowText)), &parent);
  shape->setGeometry(row.left, row.top, row.width, row.height);
  return shape;
}

QWidget* CreatePanel(QWidget& parent, const layout::ControlRow& row) {
  auto* panel = new QFrame(&parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  ApplyColours(*panel, QPalette::Window, QPalette::WindowText, row.style);
  panel->setAutoFillBackground(row.style.background != layout::kNoColour);
  panel->setGeometry(row.left, row.top, row.width, row.height);
  return panel;
}

QWidget* CreateControl(QWidget& parent, Window window, const layout::ControlRow& row) {
  switch (row.kind) {
    case layout::ControlKind::Edit:
      return CreateEdit(parent, window, row);
    case layout::ControlKind::ComboBox:
      return CreateComboBox(parent, window, row);
    case layout::ControlKind::Button:
      return CreateButton(parent, row);
    case layout::ControlKind::Label:
      return CreateLabel(parent, window, row);
    case layout::ControlKind::Picture:
      return CreatePicture(parent, row);
    case layout::ControlKind::Shape:
      return CreateShape(parent, row);
    case layout::ControlKind::Panel:
      return CreatePanel(parent, row);
    case layout::ControlKind::ToolButton:
      return CreateToolButton(parent, row);
  }
  return nullptr;
}

// 0: pictures and shapes, 1: labels, 2: everything the user works with.
int Layer(layout::ControlKind kind) {
  switch (kind) {
    case layout::ControlKind::Picture:
    case layout::ControlKind::Shape:
      return 0;
    case layout::ControlKind::Label:
      return 1;
    default:
      return 2;
  }
}

// The control's one line of help: shown over it on hovering and, while it has
// the keyboard, on Shift+F1; read out by a screen reader as its description,
// under its short name. A label that shows a cell's figure has no value of
// its own to read out, so its name carries the figure with its unit.
void ApplyHelp(QWidget& control, Window window, std::string_view name) {
  const layout::ControlHelp* help = layout::FindControlHelp(window, name);
  if (!help) return;
  const QString tip = Tr(help->tip);
  const QString short_name = Tr(help->short_name);
  control.setToolTip(tip);
  control.setWhatsThis(tip);
  control.setAccessibleDescription(tip);
  // An editable list takes the keyboard in its edit, which a screen reader
  // announces on its own.
  if (auto* box = qobject_cast<QComboBox*>(&control)) {
    box->lineEdit()->setAccessibleName(short_name);
    box->lineEdit()->setAccessibleDescription(tip);
  }
  auto* label = qobject_cast<QLabel*>(&control);
  if (label == nullptr || !FindCell(window, name)) {
    control.setAccessibleName(short_name);
    return;
  }
  label->setProperty(kFigureName, short_name);
  label->setProperty(kFigureUnit, Tr(help->unit));
  NameFigure(*label);
}

struct Created {
  const layout::ControlRow* row;
  QWidget* widget;
};

void Stack(const std::vector<Created>& controls) {
  for (int layer = 0; layer <= 2; ++layer) {
    for (const Created& control : controls) {
      if (Layer(control.row->kind) == layer) control.widget->raise();
    }
  }
}

void ChainTabOrder(std::vector<Created> controls) {
  std::erase_if(controls, [](const Created& control) { return control.row->tab < 0; });
  std::ranges::stable_sort(controls, {}, [](const Created& control) { return control.row->tab; });
  for (size_t i = 1; i < controls.size(); ++i) {
    QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
  }
}

}  // namespace

ControlMap CreateControls(QWidget& parent, Window window,
                          std::span<const layout::ControlRow> rows) {
  std::vector<Created> controls;
  controls.reserve(rows.size());
  ControlMap named;
  for (const layout::ControlRow& row : rows) {
    QWidget* widget = CreateControl(parent, window, row);
    if (row.kind != layout::ControlKind::Label) ApplyFont(*widget, row.style);
    widget->setObjectName(ToQString(row.name));
    ApplyHelp(*widget, window, row.name);
    if (row.tab < 0 && row.kind != layout::ControlKind::Edit) widget->setFocusPolicy(Qt::NoFocus);
    widget->setVisible((row.flags & layout::kHidden) == 0);
    controls.push_back({&row, widget});
    if (!row.name.empty()) named.emplace(std::string(row.name), widget);
  }
  Stack(controls);
  ChainTabOrder(controls);
  return named;
}

QString ControlText(const QWidget& control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (auto* box = qobject_cast<const QComboBox*>(&control)) return box->currentText();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

void SetControlText(QWidget& control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    edit->setText(text);
    edit->setCursorPosition(0);
  } else if (auto* box = qobject_cast<QComboBox*>(&control)) {
    box->setEditText(text);
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    label->setText(text);
    NameFigure(*label);
    if (label->wordWrap()) return;
    const int right = label->x() + label->width();
    label->resize(label->sizeHint());
    if (label->alignment() & Qt::AlignRight) label->move(right - label->width(), label->y());
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText(text);
  }
}

}  // namespace lorvane::ui
