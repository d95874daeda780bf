/*
 * Describes the whole main window as one constant table of control rows, from the factory at the
 * top to the totals at the bottom, and hands it out as a read-only span. Named styles, shared
 * captions and small constexpr builders turn short argument lists into full rows, so a row states
 * little beyond what sets it apart. The compiler builds the table, counts it by kind and stops the
 * build when a count differs. MainWindowBox finds rows by name, so a name is also a lookup key,
 * and renaming a control has to be matched wherever that name is asked for.
 */
#include "main_window_layout.h"

#include <algorithm>
#include <array>

#include "translation.h"

namespace lorvane::layout {

namespace {

// Style groups of the edits and lists.
constexpr Style kWarehouseStock{0xFF9D3C, 0x804000, 21};
// The initialisers are positional: background, text, pixel size, then bold and italic, which stay
// false when left out.
constexpr Style kShopStock{0x2F97FF, 0x000080, 16};
// Differs from kShopOrderInput only in text size: 13 goes into the warehouses' order boxes of
// height 24, 16 into the shops' boxes of height 27.
constexpr Style kWarehouseOrderInput{0xB3D9FF, kSystemWindowText, 13};
constexpr Style kShopOrderInput{0xB3D9FF, kSystemWindowText, 16};
// Light green goes to the Ric_ cells and kCost's light orange to Acq_, Ord_ and Mant_, but only in
// the shop and totals tables; the warehouses' Ord_ and Mant_ cells use kPlain.
constexpr Style kRevenue{0x93FF93, 0x004000, 11};
constexpr Style kCost{0xFFB76F, 0x804000, 11};
// Both colours are special values above 0xFFFFFF, so they cannot be mistaken for a real 24-bit
// colour, and they have to be resolved to one before painting.
constexpr Style kPlain{kSystemWindow, kSystemWindowText, 11};
constexpr Style kChoice{kSystemWindow, kSystemWindowText, 16};

// Label and button fonts.
constexpr Style kText{kNoColour, kSystemWindowText, 11};
// Italic is the fifth member, so bold has to be written out as false to reach it.
constexpr Style kTextItalic{kNoColour, kSystemWindowText, 11, false, true};
constexpr Style kTextBold{kNoColour, kSystemWindowText, 11, true};
constexpr Style kTextBoldItalic{kNoColour, kSystemWindowText, 11, true, true};
constexpr Style kCostCaption{kNoColour, 0x000080, 11};
constexpr Style kSiteCaption{kNoColour, kSystemWindowText, 13, false, true};
constexpr Style kTotalsCaption{kNoColour, kSystemWindowText, 13, true, true};
constexpr Style kLargeText{kNoColour, kSystemWindowText, 21};
// Used for the two large figures of the bottom row, giorno and Profitto, which RightLabel pins by
// their right edge so that a longer number grows to the left.
constexpr Style kCounter{kNoColour, 0xFF8000, 27, true};
constexpr Style kLargeButton{kNoColour, kSystemWindowText, 16};

// The moving labels: captions and values of the lorries and the forklifts.
constexpr Style kLorryCaption{kNoColour, 0xFF8000, 11, true};
// A value takes a darker shade of its caption's colour, each channel about halved: 0xFF8000
// becomes 0x804000 here, and 0x008000 becomes 0x004000 for the forklifts.
constexpr Style kLorryValue{kNoColour, 0x804000, 11, true};
constexpr Style kForkliftCaption{kNoColour, 0x008000, 11, true};
constexpr Style kForkliftValue{kNoColour, 0x004000, 11, true};

// The tracks and the divider.
constexpr Style kTrack{0x008000, 0xFF8000};

// Shared by the captions of all six vehicles, two lorries and four forklifts, so a change of
// wording here reaches each of them.
constexpr std::string_view kMerce = LORVANE_TEXT("Merce : ");
constexpr std::string_view kGiorni = LORVANE_TEXT("Giorni  :");
// One label heads five columns of edits, and its runs of spaces are what set each word over its
// column. The text stands above both shop tables and the totals, so a change in its spacing,
// wording or font shifts the headings of all three.
constexpr std::string_view kCostHeader =
    LORVANE_TEXT("Venduto      Ricavo       acquisto       ordine     mantenim.");

// The default for Edit: most cells only display a result, yet can still take the focus and be
// copied from.
constexpr unsigned kShown = kReadOnly | kAlignCenter;
// Leaving out kReadOnly is what opens a cell to typing; the six ordine_ cells, two for warehouses
// and four for shops, pass this.
constexpr unsigned kTyped = kAlignCenter;

// `tab` has no default, so every edit has to be given a place in the tab order, while an edit that
// forgets its flags ends up read-only rather than open to typing.
constexpr ControlRow Edit(std::string_view name, int left, int top, int width, int height,
                          Style style, int tab, unsigned flags = kShown) {
  return {ControlKind::Edit, name, left, top, width, height, style, {}, tab, flags};
}

// The four lists share one line, so top and height are fixed here to match the shops' order cells:
// Choice("mag_N1", 41, 45, 40) gives left 41, top 550, width 45, height 27 and tab position 40.
// Moving the shop band means changing this 550 along with the rows.
constexpr ControlRow Choice(std::string_view name, int left, int width, int tab) {
  return {ControlKind::ComboBox, name, left, 550, width, 27, kChoice, {}, tab};
}

// A button created with kHidden still keeps its tab position: Automatico and suggerimento hold 48
// and 49, the end of the order, so showing them later renumbers nothing.
constexpr ControlRow Button(std::string_view name, std::string_view caption, int left, int top,
                            int width, int height, Style style, int tab, unsigned flags = 0) {
  return {ControlKind::Button, name, left, top, width, height, style, caption, tab, flags};
}

// A named label: a cell showing its starting text, or a caption.
constexpr ControlRow Label(std::string_view name, int left, int top, Style style,
                           std::string_view caption = {}) {
  // Width and height can be 0 because kWordWrap is not set and the label sizes itself;
  // MainWindowBox therefore reports a 0 by 0 box for it. The tab position keeps its default of -1.
  return {ControlKind::Label, name, left, top, 0, 0, style, caption};
}

// A static label without a name.
// A value label whose `right` is its right edge.
constexpr ControlRow RightLabel(std::string_view name, int right, int top, Style style) {
  // `right` is stored in the row's `left`, and kAlignRight is what gives it that meaning; without
  // the flag the text would start there. Profitto has its right edge at 868, which leaves 6 free
  // before the euro sign at 874 however long the number gets. The -1 is spelled out only to reach
  // the flags behind it.
  return {ControlKind::Label, name, right, top, 0, 0, style, {}, -1, kAlignRight};
}

// Serves level and upright bars alike: barra_Ma runs from 85 to 85 + 303 = 388 and is 6 high,
// while barra_N is 3 wide and runs down from 255 to 456. LayoutTrackLengths works from these
// boxes, so resizing a bar can change more than its look.
constexpr ControlRow Shape(std::string_view name, int left, int top, int width, int height) {
  return {ControlKind::Shape, name, left, top, width, height, kTrack};
}

// Row order and tab order are independent. The 41 edits, 4 lists and 5 buttons take the tab
// positions 0 to 49 once each, so a new tab stop needs a free number or a renumbering; the first
// shop's stock is 2 and its sold quantity 3, though their rows stand far apart. The assertions
// below check neither tab positions nor names: a repeated name would leave MainWindowBox finding
// only the first row. Moving a vehicle's picture means moving its four labels by the same amount,
// since each row holds absolute coordinates.
constexpr ControlRow kRows[] = {
    // Supply band: the factory, the lorries and their tracks, the warehouses.
    Picture("logo_F", "factory.svg", 394, 13, 88, 84),
    Picture("Logo_M", "warehouse.svg", 8, 82, 128, 128),
    Picture("Image1", "warehouse.svg", 675, 82, 128, 128),
    Picture("Logo_OM", "order_sheet.svg", 136, 126, 62, 84),
    Picture("Image7", "order_sheet.svg", 804, 126, 62, 84),
    Picture("Image2", "coins.svg", 24, 176, 76, 47),
    Picture("Image8", "coins.svg", 690, 176, 76, 47),
    Picture("Veicolo_Ma", "lorry_left.svg", 316, 30, 50, 50),
    Picture("Veicolo_Mb", "lorry_right.svg", 488, 30, 50, 50),
    Shape("barra_Ma", 85, 18, 303, 6),
    Shape("barra_Mb", 488, 18, 261, 6),
    Caption(LORVANE_TEXT("Fabbrica  "), 399, 18, kSiteCaption),
    RightLabel("Ven_F", 463, 52, kLargeText),
    Label("ma", 321, 42, kLorryCaption, kMerce),
    Label("inv_Ma", 366, 42, kLorryValue),
    Label("ga", 318, 61, kLorryCaption, kGiorni),
    Label("gg_Ma", 366, 61, kLorryValue),
    Label("mb", 499, 42, kLorryCaption, kMerce),
    Label("inv_Mb", 544, 42, kLorryValue),
    Label("gb", 496, 61, kLorryCaption, kGiorni),
    Label("gg_Mb", 544, 61, kLorryValue),
    Caption(LORVANE_TEXT("Magazzino A "), 40, 96, kSiteCaption),
    Caption(LORVANE_TEXT("Magazzino B "), 705, 96, kSiteCaption),
    Caption("Om :", 139, 107, kText),
    Caption("Om :", 804, 107, kText),
    Label("Qm_Ma", 166, 107, kText),
    Label("Qm_Mb", 833, 107, kText),
    Caption(LORVANE_TEXT("Ordine "), 154, 188, kTextItalic),
    Caption(LORVANE_TEXT("Ordine "), 822, 188, kTextItalic),
    Caption(LORVANE_TEXT("ordine"), 13, 197, kCostCaption),
    Caption(LORVANE_TEXT("ordine"), 679, 197, kCostCaption),
    Caption(LORVANE_TEXT("mantenimento"), 49, 197, kCostCaption),
    Caption(LORVANE_TEXT("mantenimento"), 715, 197, kCostCaption),
    Edit("Pos_Ma", 24, 137, 76, 33, kWarehouseStock, 0),
    Edit("Pos_Mb", 690, 137, 76, 33, kWarehouseStock, 1),
    Edit("ordine_Ma", 142, 145, 50, 24, kWarehouseOrderInput, 29, kTyped),
    Edit("ordine_Mb", 809, 145, 50, 24, kWarehouseOrderInput, 30, kTyped),
    Edit("Ord_Ma", 13, 216, 46, 21, kPlain, 45),
    Edit("Mant_Ma", 65, 216, 51, 21, kPlain, 44),
    Edit("Ord_Mb", 679, 216, 46, 21, kPlain, 47),
    Edit("Mant_Mb", 732, 216, 51, 21, kPlain, 46),
    Button("Automatico", LORVANE_TEXT("Automatico"), 399, 103, 75, 25, kText, 48, kHidden),
    Button("suggerimento", LORVANE_TEXT("suggerimento"), 399, 131, 75, 25, kText, 49, kHidden),
    Button("calcolo", LORVANE_TEXT("Giorno successivo"), 353, 170, 166, 47, kLargeButton, 26),

    // Transit band: the divider, the shops' track, the forklifts.
    Shape("divisore", 8, 243, 882, 6),
    Shape("barra_N", 8, 255, 3, 201),
    Picture("Veicolo_N1", "forklift.svg", 72, 255, 50, 50),
    Picture("Veicolo_N2", "forklift.svg", 302, 255, 50, 50),
    Picture("Veicolo_N3", "forklift.svg", 525, 255, 50, 50),
    Picture("Veicolo_N4", "forklift.svg", 748, 255, 50, 50),
    Label("m1", 77, 263, kForkliftCaption, kMerce),
    Label("inv_N1", 122, 263, kForkliftValue),
    Label("g1", 79, 282, kForkliftCaption, kGiorni),
    Label("gg_N1", 122, 282, kForkliftValue),
    Label("m2", 307, 263, kForkliftCaption, kMerce),
    Label("inv_N2", 352, 263, kForkliftValue),
    Label("g2", 309, 282, kForkliftCaption, kGiorni),
    Label("gg_N2", 352, 282, kForkliftValue),
    Label("m3", 530, 263, kForkliftCaption, kMerce),
    Label("inv_N3", 575, 263, kForkliftValue),
    Label("g3", 532, 282, kForkliftCaption, kGiorni),
    Label("gg_N3", 575, 282, kForkliftValue),
    Label("m4", 753, 263, kForkliftCaption, kMerce),
    Label("inv_N4", 798, 263, kForkliftValue),
    Label("g4", 755, 282, kForkliftCaption, kGiorni),
    Label("gg_N4", 798, 282, kForkliftValue),
    Button("Nuova", LORVANE_TEXT("Nuova"), 394, 264, 88, 47, kLargeButton, 27),
    Button("VediDati", LORVANE_TEXT("Vedi Dati"), 394, 317, 88, 47, kLargeButton, 28),

    // Shop band: the four shops with their stocks, choices and orders.
    Picture("Image3", "shop.svg", 37, 457, 128, 128),
    Picture("Image4", "shop.svg", 267, 457, 128, 128),
    Picture("Image5", "shop.svg", 491, 457, 128, 128),
    Picture("Image6", "shop.svg", 705, 458, 128, 128),
    Caption(LORVANE_TEXT("Negozio 1 "), 36, 457, kTextBold),
    Caption(LORVANE_TEXT("Negozio 2"), 272, 462, kTextBold),
    Caption(LORVANE_TEXT("Negozio 3"), 490, 457, kTextBold),
    Caption(LORVANE_TEXT("Negozio 4"), 706, 457, kTextBold),
    Caption(LORVANE_TEXT("Posseduto"), 99, 472, kText),
    Caption(LORVANE_TEXT("Posseduto"), 327, 472, kText),
    Caption(LORVANE_TEXT("Posseduto"), 556, 472, kText),
    Caption(LORVANE_TEXT("Posseduto"), 766, 472, kText),
    Caption(LORVANE_TEXT("Ordine "), 114, 536, kTextItalic),
    Caption(LORVANE_TEXT("Ordine "), 343, 536, kTextItalic),
    Caption(LORVANE_TEXT("Ordine "), 572, 536, kTextItalic),
    Caption(LORVANE_TEXT("Ordine "), 780, 536, kTextItalic),
    Caption("Oa :", 166, 550, kText),
    Caption("Oa :", 394, 550, kText),
    Caption("Oa :", 618, 550, kText),
    Caption("Oa :", 832, 550, kText),
    Label("Qm_N1_Ma", 186, 550, kText),
    Label("Qm_N2_Ma", 416, 550, kText),
    Label("Qm_N3_Ma", 637, 550, kText),
    Label("Qm_N4_Ma", 856, 550, kText),
    Caption("Ob :", 166, 569, kText),
    Caption("Ob :", 394, 569, kText),
    Caption("Ob :", 618, 569, kText),
    Caption("Ob :", 832, 569, kText),
    Label("Qm_N1_Mb", 186, 569, kText),
    Label("Qm_N2_Mb", 416, 569, kText),
    Label("Qm_N3_Mb", 637, 569, kText),
    Label("Qm_N4_Mb", 856, 569, kText),
    Edit("Pos_N1", 99, 486, 50, 27, kShopStock, 2),
    Edit("Pos_N2", 325, 486, 50, 27, kShopStock, 4),
    Edit("Pos_N3", 554, 486, 50, 27, kShopStock, 6),
    Edit("Pos_N4", 764, 486, 50, 27, kShopStock, 25),
    Choice("mag_N1", 41, 45, 40),
    Choice("mag_N2", 269, 42, 41),
    Choice("mag_N3", 498, 42, 42),
    Choice("mag_N4", 706, 42, 43),
    Edit("ordine_N1", 99, 550, 50, 27, kShopOrderInput, 31, kTyped),
    Edit("ordine_N2", 325, 550, 52, 27, kShopOrderInput, 32, kTyped),
    Edit("ordine_N3", 554, 550, 52, 27, kShopOrderInput, 33, kTyped),
    Edit("ordine_N4", 764, 550, 50, 27, kShopOrderInput, 34, kTyped),

    // Cost band: two tables of two shops each.
    Caption(LORVANE_TEXT("Costi "), 282, 596, kTextBoldItalic),
    Caption(LORVANE_TEXT("Costi "), 748, 592, kTextBoldItalic),
    Caption(kCostHeader, 109, 610, kText),
    Caption(kCostHeader, 575, 606, kText),
    Caption(LORVANE_TEXT("Negozio 1 "), 37, 628, kTextBoldItalic),
    Caption(LORVANE_TEXT("Negozio 2 "), 37, 656, kTextBoldItalic),
    Caption(LORVANE_TEXT("Negozio 3 "), 502, 628, kTextBoldItalic),
    Caption(LORVANE_TEXT("Negozio 4 "), 502, 655, kTextBoldItalic),
    Edit("Ven_N1", 110, 625, 38, 21, kPlain, 3),
    Edit("Ric_N1", 159, 625, 50, 21, kRevenue, 8),
    Edit("Acq_N1", 215, 625, 50, 21, kCost, 9),
    Edit("Ord_N1", 271, 625, 50, 21, kCost, 10),
    Edit("Mant_N1", 327, 625, 50, 21, kCost, 11),
    Edit("Ven_N2", 110, 652, 38, 21, kPlain, 5),
    Edit("Ric_N2", 159, 652, 50, 21, kRevenue, 12),
    Edit("Acq_N2", 215, 652, 50, 21, kCost, 13),
    Edit("Ord_N2", 271, 652, 50, 21, kCost, 14),
    Edit("Mant_N2", 327, 652, 50, 21, kCost, 15),
    Edit("Ven_N3", 575, 625, 38, 21, kPlain, 7),
    Edit("Ric_N3", 623, 625, 50, 21, kRevenue, 16),
    Edit("Acq_N3", 679, 625, 50, 21, kCost, 17),
    Edit("Ord_N3", 735, 625, 50, 21, kCost, 18),
    Edit("Mant_N3", 791, 625, 50, 21, kCost, 19),
    Edit("Ven_N4", 575, 652, 38, 21, kPlain, 35),
    Edit("Ric_N4", 623, 652, 50, 21, kRevenue, 36),
    Edit("Acq_N4", 679, 652, 50, 21, kCost, 37),
    Edit("Ord_N4", 735, 652, 50, 21, kCost, 38),
    Edit("Mant_N4", 791, 652, 50, 21, kCost, 39),

    // Bottom row: the day, the totals, the profit.
    Caption(LORVANE_TEXT("Giorno"), 9, 695, kLargeText),
    RightLabel("giorno", 148, 687, kCounter),
    Caption(LORVANE_TEXT("Totali "), 253, 698, kTotalsCaption),
    Caption(kCostHeader, 307, 679, kText),
    Edit("Ven_TN", 308, 697, 38, 21, kPlain, 20),
    Edit("Ric_TN", 352, 697, 56, 21, kRevenue, 21),
    Edit("Acq_TN", 414, 697, 50, 21, kCost, 22),
    Edit("Ord_TN", 469, 697, 50, 21, kCost, 23),
    Edit("Mant_TN", 525, 697, 49, 21, kCost, 24),
    Caption(LORVANE_TEXT("Profitto"), 624, 695, kLargeText),
    RightLabel("Profitto", 868, 687, kCounter),
    Caption(LORVANE_TEXT("€"), 874, 695, kLargeText),

    // The way to the tools, in the empty corner above warehouse B.
    {ControlKind::ToolButton, "Strumenti", 818, 2, 76, 24, kText, LORVANE_TEXT("Strumenti")},
};

constexpr size_t CountOf(ControlKind kind) {
  // count_if returns a signed difference, hence the cast to the unsigned type of a size.
  return static_cast<size_t>(
      std::ranges::count_if(kRows, [kind](const ControlRow& row) { return row.kind == kind; }));
}

// Counts the labels made by Caption, told from the named ones by their empty name; no lookup by
// name can reach them.
constexpr size_t CountStatic() {
  return static_cast<size_t>(std::ranges::count_if(kRows, [](const ControlRow& row) {
    return row.kind == ControlKind::Label && row.name.empty();
  }));
}

// The original controls, and the one tool button.
static_assert(std::size(kRows) == 153);
// The counts by kind add up to the total: 41 + 4 + 5 + 81 + 17 + 4 + 0 + 1 = 153. Adding a row
// therefore means raising both the total and the count of its kind, and changing a row's kind
// breaks two counts while the total still holds.
static_assert(CountOf(ControlKind::Edit) == 41);
static_assert(CountOf(ControlKind::ComboBox) == 4);
static_assert(CountOf(ControlKind::Button) == 5);
static_assert(CountOf(ControlKind::Label) == 81);
// These 44 are part of the 81 labels above, which leaves 37 with a name. A label that loses its
// name passes the other counts and is caught here.
static_assert(CountStatic() == 44);
static_assert(CountOf(ControlKind::Picture) == 17);
static_assert(CountOf(ControlKind::Shape) == 4);
// A zero is asserted too, so that the first row of this kind cannot slip in uncounted.
static_assert(CountOf(ControlKind::Panel) == 0);
static_assert(CountOf(ControlKind::ToolButton) == 1);

}  // namespace

// The span refers to kRows itself, which has static storage, so callers may keep it, and pointers
// to its rows, for the whole run.
std::span<const ControlRow> MainWindowControls() { return kRows; }

}  // namespace lorvane::layout
