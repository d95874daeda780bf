// The main window's controls as built from its layout table, and the vehicles
// moved on them: offscreen, on the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "control_factory.h"
#include "error.h"
#include "layout_geometry.h"
#include "main_window_layout.h"
#include "memory_cell_store.h"
#include "qt_position_store.h"
#include "svg_picture.h"

namespace lorvane::ui {
namespace {

constexpr Window kMain = Window::MenuGEN;

// The main window's controls on a plain widget of the window's size.
class MainWindowControlsTest : public ::testing::Test {
 protected:
  // The window gets its size first, then its controls are made as its children. The map only finds
  // them by name; rows without a name are reached through the window's children instead.
  MainWindowControlsTest() {
    window_.resize(layout::kMainWindowWidth, layout::kMainWindowHeight);
    controls_ = CreateControls(window_, kMain, layout::MainWindowControls());
  }

  QWidget& Control(std::string_view name) const {
    const auto found = controls_.find(name);
    EXPECT_NE(found, controls_.end()) << name;
    return *found->second;
  }

  std::string Text(std::string_view name) const { return ControlText(Control(name)).toStdString(); }

  // Tests that type or follow the focus call this first: QApplication::focusWidget() is null until
  // a window of the program is active. Tests that only measure geometry need no more than show().
  void ShowAndActivate() {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // The direct child of the window found at `point`.
  QWidget* TopmostAt(QPoint point) const {
    // childAt() returns the deepest widget, for instance the edit inside an editable combo box, so
    // the loop climbs until the parent is the window. The result is null where no child lies at
    // `point`.
    QWidget* found = window_.childAt(point);
    while (found != nullptr && found->parentWidget() != &window_) found = found->parentWidget();
    return found;
  }

  QWidget window_;
  ControlMap controls_;
};

TEST_F(MainWindowControlsTest, EveryControlStandsWhereItsRowPlacesIt) {
  // Needed before the checks on isVisible(), which is false for every child of a window not shown.
  window_.show();
  const auto labels = window_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  for (const layout::ControlRow& row : layout::MainWindowControls()) {
    if (row.name.empty()) {
      SCOPED_TRACE(std::string(row.caption));
      // A static label has no name to be found by, so it is recognised by place and caption
      // together. Exactly one match is wanted: a label created twice fails just as a missing one
      // does.
      EXPECT_EQ(std::ranges::count_if(labels,
                                      [&row](const QLabel* label) {
                                        return label->pos() == QPoint(row.left, row.top) &&
                                               label->text().toStdString() == row.caption &&
                                               label->isVisible();
                                      }),
                1);
      continue;
    }
    SCOPED_TRACE(std::string(row.name));
    const QWidget& control = Control(row.name);
    EXPECT_EQ(control.objectName().toStdString(), row.name);
    // Only `top` is compared for every kind of control. A label's width follows its text, so the
    // table's width and height are checked on the other kinds alone.
    EXPECT_EQ(control.y(), row.top);
    if (row.kind != layout::ControlKind::Label) {
      EXPECT_EQ(control.geometry(), QRect(row.left, row.top, row.width, row.height));
    } else if (row.flags & layout::kAlignRight) {
      // For a right-aligned label `left` holds the right edge, not the left one: the label must
      // end there however wide its text makes it.
      EXPECT_EQ(control.x() + control.width(), row.left);
    } else {
      EXPECT_EQ(control.x(), row.left);
    }
    EXPECT_EQ(control.isVisible(), (row.flags & layout::kHidden) == 0);
  }
}

TEST_F(MainWindowControlsTest, NamesAreUniqueAndStaticLabelsShowTheirCaptions) {
  std::set<std::string_view> names;
  size_t named = 0;
  for (const layout::ControlRow& row : layout::MainWindowControls()) {
    if (row.name.empty()) continue;
    ++named;
    EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
  }
  // The map holds one entry for each name, so a duplicate or a row that created nothing would make
  // it smaller than the count of named rows.
  EXPECT_EQ(controls_.size(), named);

  std::vector<std::string> captions;
  for (const QLabel* label : window_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // An empty object name is what tells a static label from a cell. The captions are compared
    // exactly, trailing spaces included.
    if (label->objectName().isEmpty()) captions.push_back(label->text().toStdString());
  }
  for (const char* caption :
       {"Fabbrica  ", "Magazzino A ", "Giorno", "€", "Totali ", "Posseduto"}) {
    EXPECT_NE(std::ranges::find(captions, caption), captions.end()) << caption;
  }
  EXPECT_EQ(
      std::ranges::count(captions, "Venduto      Ricavo       acquisto       ordine     mantenim."),
      3);
}

TEST_F(MainWindowControlsTest, CellsStartWithTheirStartingTexts) {
  // The controls stand alone here, with no scenario confirmed, so the reference quantities and the
  // profit still show their "#" placeholders. The table mixes labels, edits, choices and buttons,
  // all read through ControlText.
  static const struct {
    const char* name;
    const char* text;
  } kCases[] = {
      {"Pos_Ma", "100"},
      {"Pos_N4", "20"},
      {"Qm_Ma", "####"},
      {"Qm_N3_Mb", "####"},
      {"giorno", "0"},
      {"Profitto", "#####,##"},
      {"Ven_F", "0"},
      {"inv_N1", "0"},
      {"gg_Mb", "0"},
      {"mag_N2", "A"},
      {"ordine_N1", "0"},
      {"m1", "Merce : "},
      {"gb", "Giorni  :"},
      {"calcolo", "Giorno successivo"},
      {"VediDati", "Vedi Dati"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(c.name), c.text);
  }
  for (const char* name : {"mag_N1", "mag_N2", "mag_N3", "mag_N4"}) {
    SCOPED_TRACE(name);
    const auto& box = static_cast<const QComboBox&>(Control(name));
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), "A");
    EXPECT_EQ(box.itemText(1), "B");
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_TRUE(box.isEditable());
  }
}

TEST_F(MainWindowControlsTest, OnlyTheOrderCellsAndChoicesTakeTyping) {
  const std::set<std::string> typed = {"ordine_Ma", "ordine_Mb", "ordine_N1",
                                       "ordine_N2", "ordine_N3", "ordine_N4"};
  ShowAndActivate();
  size_t edits = 0;
  for (const layout::ControlRow& row : layout::MainWindowControls()) {
    if (row.kind != layout::ControlKind::Edit) continue;
    ++edits;
    SCOPED_TRACE(std::string(row.name));
    auto& edit = static_cast<QLineEdit&>(Control(row.name));
    // Kept because a read-only edit must come out of the typing with the very text it had.
    const QString before = edit.text();
    edit.setFocus();
    // With the whole text selected, the typed "7" replaces it; otherwise an order cell starting at
    // "0" would hold both digits and the comparison below would fail.
    edit.selectAll();
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), typed.contains(std::string(row.name)) ? QString("7") : before);
    EXPECT_TRUE(edit.hasFocus()) << "read-only edits still take the focus";
    EXPECT_EQ(edit.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  }
  // Makes sure the loop really met the edits: with none in the table its checks would all pass
  // unseen.
  EXPECT_EQ(edits, 41u);

  auto& choice = static_cast<QComboBox&>(Control("mag_N3"));
  choice.setFocus();
  choice.lineEdit()->selectAll();
  QTest::keyClicks(choice.lineEdit(), "Z");
  // The text of a choice is what stands in its edit, even when it matches neither item.
  EXPECT_EQ(Text("mag_N3"), "Z");
  EXPECT_EQ(choice.count(), 2) << "typed texts are not added to the items";
}

TEST_F(MainWindowControlsTest, TabWalksTheControlsInTheirTabOrder) {
  // Holds 48 different stops and then "Pos_Ma" again, so the walk also proves that Tab comes back
  // from the last control to the first.
  const std::vector<std::string> kOrder = {
      "Pos_Ma",   "Pos_Mb",    "Pos_N1",    "Ven_N1",    "Pos_N2",    "Ven_N2",    "Pos_N3",
      "Ven_N3",   "Ric_N1",    "Acq_N1",    "Ord_N1",    "Mant_N1",   "Ric_N2",    "Acq_N2",
      "Ord_N2",   "Mant_N2",   "Ric_N3",    "Acq_N3",    "Ord_N3",    "Mant_N3",   "Ven_TN",
      "Ric_TN",   "Acq_TN",    "Ord_TN",    "Mant_TN",   "Pos_N4",    "calcolo",   "Nuova",
      "VediDati", "ordine_Ma", "ordine_Mb", "ordine_N1", "ordine_N2", "ordine_N3", "ordine_N4",
      "Ven_N4",   "Ric_N4",    "Acq_N4",    "Ord_N4",    "Mant_N4",   "mag_N1",    "mag_N2",
      "mag_N3",   "mag_N4",    "Mant_Ma",   "Ord_Ma",    "Mant_Mb",   "Ord_Mb",    "Pos_Ma",
  };
  ShowAndActivate();
  Control("Pos_Ma").setFocus();
  std::vector<std::string> walked;
  for (size_t i = 0; i < kOrder.size(); ++i) {
    // The name is noted before Tab is pressed, so the first entry is the starting control. In a
    // choice the focus may lie on its inner edit; the climb to the window's direct child gives the
    // name listed in kOrder.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    while (focused->parentWidget() != &window_) focused = focused->parentWidget();
    walked.push_back(focused->objectName().toStdString());
    // The key goes to the widget that really has the focus, not to the ancestor found by the
    // climb.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(walked, kOrder);
}

TEST_F(MainWindowControlsTest, ControlsYouWorkWithLieAboveLabelsAndLabelsAbovePictures) {
  window_.show();
  static const struct {
    const char* name;
    const char* below;
  } kCases[] = {
      {"m1", "Veicolo_N1"}, {"ga", "Veicolo_Ma"}, {"Pos_Ma", "Logo_M"}, {"ordine_Ma", "Logo_OM"},
      {"Ord_Mb", "Image8"}, {"Pos_N1", "Image3"}, {"mag_N2", "Image4"}, {"gb", "Veicolo_Mb"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QWidget& top = Control(c.name);
    // The stacking can only be seen where the two rectangles meet. The assertion comes before
    // center(), since an empty intersection has no point to probe.
    const QRect overlap = top.geometry() & Control(c.below).geometry();
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_EQ(TopmostAt(overlap.center()), &top);
  }
}

TEST_F(MainWindowControlsTest, ALabelsNewTextResizesOnlyThatLabel) {
  // Every new text is wider than the starting one. With `keeps_right` the label grows to the left,
  // as "giorno" does from "0" to "200"; the others keep their left edge and grow to the right.
  static const struct {
    const char* name;
    const char* text;
    bool keeps_right;
  } kCases[] = {
      {"giorno", "200", true},       {"Profitto", "-1.234.567,89", true}, {"Ven_F", "12345", true},
      {"Qm_N4_Mb", "123456", false}, {"inv_Mb", "99999", false},
  };
  window_.show();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget& label = Control(c.name);
    // The geometry of all the other direct children is saved and compared after the change, so a
    // layout that shifted a neighbour would be caught.
    std::vector<QRect> others;
    for (const QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != &label) others.push_back(child->geometry());
    }
    const QRect before = label.geometry();
    SetControlText(label, c.text);
    EXPECT_EQ(Text(c.name), c.text);
    EXPECT_GT(label.width(), before.width());
    EXPECT_EQ(label.y(), before.y());
    if (c.keeps_right) {
      EXPECT_EQ(label.geometry().right(), before.right());
    } else {
      EXPECT_EQ(label.x(), before.x());
    }
    std::vector<QRect> after;
    for (const QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != &label) after.push_back(child->geometry());
    }
    EXPECT_EQ(after, others);
  }
}

TEST_F(MainWindowControlsTest, PicturesFitTheirBoxesAndRenderOnce) {
  // Scaling keeps the proportions and cuts fractions: logo_F is 197 x 84 / 186 = 88.97 wide, drawn
  // as 88, and Logo_OM is 188 x 84 / 256 = 61.69, drawn as 61.
  static const struct {
    const char* name;
    QSize drawn;
  } kCases[] = {
      {"logo_F", {88, 84}},      // 197 x 186, scaled down to the box's height
      {"Logo_OM", {61, 84}},     // 188 x 256, scaled down
      {"Image2", {76, 44}},      // smaller than its 76 x 47 box: its own size
      {"Image1", {128, 128}},    // exactly its box
      {"Veicolo_Mb", {50, 50}},  // the vehicles fill their boxes
      {"Veicolo_N4", {50, 50}},
  };
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto* picture = dynamic_cast<SvgPicture*>(&Control(c.name));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->DrawnSize(), c.drawn);
    // repaint() draws at once, where update() would only queue the painting, so the pixmap can be
    // read on the next line.
    picture->repaint();
    const QPixmap first = picture->Rendered();
    ASSERT_FALSE(first.isNull()) << "the picture resource is missing";
    // Measured in device-independent pixels, so the expected sizes also hold on a screen with a
    // scale factor.
    EXPECT_EQ(first.deviceIndependentSize().toSize(), c.drawn);
    EXPECT_EQ(first.toImage().pixelColor(0, 0).alpha(), 0) << "the background shows through";
    picture->repaint();
    picture->move(picture->pos() + QPoint(3, 0));
    picture->repaint();
    // Equal cache keys mean the same pixmap contents: neither a second painting nor a move may
    // render the picture again.
    EXPECT_EQ(picture->Rendered().cacheKey(), first.cacheKey());
  }
}

// The vehicles moved on the real controls by the cells of a memory store.
class VehicleMoverTest : public MainWindowControlsTest {
 protected:
  void SetCells(std::initializer_list<std::pair<const char*, const char*>> main,
                std::initializer_list<std::pair<const char*, const char*>> scenario = {}) {
    for (const auto& [name, text] : main) cells_.SetText(kMain, name, text);
    for (const auto& [name, text] : scenario) cells_.SetText(Window::Dati, name, text);
  }

  QPoint Pos(const char* name) const { return Control(name).pos(); }

  // Reads where the widgets stand now, so it must be called before the first Move; afterwards it
  // would return moved positions as the start.
  StartPositions SavedStart() { return ReadStartPositions(QtPositionStore(controls_)); }
  // Tracks are measured anew at each call, so a resized shape counts from the next Move. Positions
  // are worked out from `start`, not from where the widgets happen to be.
  void Move(const CellStore& cells, const StartPositions& start) {
    QtPositionStore positions(controls_);
    PlaceVehicles(cells, MeasureTracks(controls_), start, positions);
  }

  MemoryCellStore cells_;
};

TEST_F(VehicleMoverTest, TheWidgetsStartWhereTheLayoutPlacesThem) {
  EXPECT_EQ(SavedStart(), layout::LayoutStartPositions());
  const TrackLengths tracks = layout::LayoutTrackLengths();
  EXPECT_EQ(Control("barra_N").height(), tracks.shops);
  EXPECT_EQ(Control("barra_Ma").width(), tracks.warehouse_a);
  EXPECT_EQ(Control("barra_Mb").width(), tracks.warehouse_b);
}

TEST_F(VehicleMoverTest, AShipmentMovesItsVehicleAndLabelsAlongTheTrack) {
  // The shift is track / T x (T - R), with T the travel time and R the days left, cut toward zero
  // before it is added to the start. For shop 3, 175.875 gives 255 + 175 = 430. With R 7 above T
  // 5, 201 / 5 x -2 = -80.4 gives 255 - 80 = 175.
  static const struct {
    const char* title;
    std::vector<std::pair<const char*, const char*>> main;
    std::vector<std::pair<const char*, const char*>> scenario;
    std::vector<std::pair<const char*, QPoint>> expected;
  } kCases[] = {
      {"shop 1 from A, T 5, R 4: 201 / 5 = 40.2",
       {{"inv_N1", "30"}, {"gg_N1", "4"}},
       {},
       {{"Veicolo_N1", {72, 295}},
        {"m1", {77, 303}},
        {"inv_N1", {122, 303}},
        {"g1", {79, 322}},
        {"gg_N1", {122, 322}},
        {"Veicolo_N2", {302, 255}}}},
      {"shop 3 from B, T 8, R 1: 201 / 8 x 7 = 175.875",
       {{"inv_N3", "5"}, {"gg_N3", "1"}, {"mag_N3", "b"}},
       {},
       {{"Veicolo_N3", {525, 430}}, {"m3", {530, 438}}, {"gg_N3", {575, 457}}}},
      {"warehouse A, T 14, R 13: 21 px to the left",
       {{"inv_Ma", "50"}, {"gg_Ma", "13"}},
       {},
       {{"Veicolo_Ma", {295, 30}},
        {"ma", {300, 42}},
        {"ga", {297, 61}},
        {"inv_Ma", {345, 42}},
        {"gg_Ma", {345, 61}}}},
      {"warehouse B, T 57, R 19: 261 / 57 x 38 = 173",
       {{"inv_Mb", "9"}, {"gg_Mb", "19"}},
       {{"Viaggio_Mb", "57"}},
       {{"Veicolo_Mb", {661, 30}}, {"mb", {672, 42}}, {"gb", {669, 61}}, {"gg_Mb", {717, 61}}}},
      {"an empty slot stays at its start",
       {{"inv_N2", "0"}, {"gg_N2", "3"}},
       {},
       {{"Veicolo_N2", {302, 255}}, {"m2", {307, 263}}, {"gg_N2", {352, 282}}}},
      {"a choice naming no warehouse leaves the forklift at its start",
       {{"inv_N4", "10"}, {"gg_N4", "2"}, {"mag_N4", "C"}},
       {},
       {{"Veicolo_N4", {748, 255}}, {"inv_N4", {798, 263}}}},
      {"days left above the travel time put the forklift above its start",
       {{"inv_N1", "10"}, {"gg_N1", "7"}},
       {},
       {{"Veicolo_N1", {72, 175}}, {"g1", {79, 202}}}},
      {"a coordinate far outside the window is bounded",
       {{"inv_N2", "1"}, {"gg_N2", "-2147483640"}},
       {},
       {{"Veicolo_N2", {302, QWIDGETSIZE_MAX}}, {"m2", {307, QWIDGETSIZE_MAX}}}},
  };
  // Read once, before any case moves a widget. The widgets are not put back between cases, so the
  // expected places hold only because each Move starts from these same positions.
  const StartPositions start = SavedStart();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    // A new store for each case, so that no shipment of an earlier row is still travelling in the
    // next.
    MemoryCellStore cells;
    for (const auto& [name, text] : c.main) cells.SetText(kMain, name, text);
    for (const auto& [name, text] : c.scenario) cells.SetText(Window::Dati, name, text);
    Move(cells, start);
    for (const auto& [name, position] : c.expected) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Pos(name), position);
    }
  }
}

TEST_F(VehicleMoverTest, TrackLengthsAreReadFromTheShapes) {
  const StartPositions start = SavedStart();
  // The shops' track is vertical and counts by its height, the warehouses' is horizontal and
  // counts by its width; the other dimension of each shape plays no part.
  Control("barra_N").resize(3, 100);
  Control("barra_Ma").resize(140, 6);
  SetCells({{"inv_N1", "30"}, {"gg_N1", "4"}, {"inv_Ma", "1"}, {"gg_Ma", "7"}});
  Move(cells_, start);
  EXPECT_EQ(Pos("Veicolo_N1"), QPoint(72, 255 + 20));  // 100 / 5 x 1
  EXPECT_EQ(Pos("Veicolo_Ma"), QPoint(316 - 70, 30));  // 140 / 14 x 7
}

TEST_F(VehicleMoverTest, APlacementErrorLeavesTheEarlierDestinationsMoved) {
  const StartPositions start = SavedStart();
  // Shop 1 has a valid shipment and shop 2 an unreadable number of days, so the error comes when
  // one vehicle has already been placed.
  SetCells({{"inv_N1", "30"}, {"gg_N1", "4"}, {"inv_N2", "5"}, {"gg_N2", "x"}});
  // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
  try {
    Move(cells_, start);
    FAIL() << "no error raised";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "''x'' is not a valid integer value");
  }
  // Nothing is rolled back: shop 1 keeps its new place, 40 px down, while shop 2, whose days could
  // not be read, has not left its start.
  EXPECT_EQ(Pos("Veicolo_N1"), QPoint(72, 295));
  EXPECT_EQ(Pos("Veicolo_N2"), QPoint(302, 255));
}

}  // namespace
}  // namespace lorvane::ui
