/*
 * Holds the scenario window's controls as a constant table, one row each, with place, size, style,
 * text and tab position, and hands it out as a read-only span. The styles and sizes come first,
 * then the `Cell` helper that builds the edit rows from them, then the table itself. Compile-time
 * checks follow, counting the rows by kind and testing the tab positions, so a row lost or a tab
 * number used twice stops the build. Nothing here runs or changes state when the program starts.
 */
#include "scenario_window_layout.h"

#include <algorithm>
#include <array>

#include "translation.h"

namespace lorvane::layout {

namespace {

// Label colours.
constexpr Rgb kDarkGreen = 0x004000;
// The shared colours serve both as text on the value cells and as the colour of the captions
// beside them, so changing one recolours a whole group, cells and captions together.
constexpr Rgb kNavy = 0x000040;
constexpr Rgb kDarkRed = 0x400000;
constexpr Rgb kGrey = 0x3A3A3A;

// The four colour groups of the value cells.
constexpr Style kGeneralCell{0xC1E0FF, kNavy};
constexpr Style kWarehouseCell{0xD3FFA8, kDarkGreen};
constexpr Style kShopLinkCell{0xFFD7D7, kDarkRed};
constexpr Style kTuningCell{0xDFDFDF, kGrey};

// Label fonts.
constexpr Style kNavyText{kNoColour, kNavy};
constexpr Style kGreenText{kNoColour, kDarkGreen};
// Headings above a block of cells: the two warehouse names, the shop columns and the row names of
// the shop links. Values left out at the end of a `Style` take that type's own defaults.
constexpr Style kGreenBold{kNoColour, kDarkGreen, 11, true};
constexpr Style kRedText{kNoColour, kDarkRed};
constexpr Style kGreyText{kNoColour, kGrey};
constexpr Style kNavyNote{kNoColour, kNavy, 13};
constexpr Style kGreenNote{kNoColour, kDarkGreen, 13};
// The one style here that names a typeface, with a colour of its own that no cell group shares.
constexpr Style kTitle{kNoColour, 0xFF8000, 53, true, false, Face::TimesNewRoman};
constexpr Style kVersion{kNoColour, kNavy, 13, false, true};

constexpr Style kConfirmButton{kNoColour, kSystemWindowText, 19};
constexpr Style kTutorPanel{kDarkGreen, kSystemWindowText};

// Cells of one row in the shop links start 51 apart (108, 159, 210, 261), so a width of 45 leaves
// a gap of 6. Captions of units also start 51 after their cell, as at 52 and 103.
constexpr int kCellWidth = 45;
// No slack in the general data: `durata` starts at 27 and ends at 48, just where `R_pezzo` begins,
// so a taller cell would overlap the next one.
constexpr int kCellHeight = 21;
constexpr int kListWidth = 87;

// Used twice, above the warehouse's own costs and above the shop links it serves; a change of
// wording reaches both places.
constexpr std::string_view kWarehouse1 = LORVANE_TEXT("Costi Magazzino 1");
constexpr std::string_view kWarehouse2 = LORVANE_TEXT("Costi Magazzino 2");
// One string heads all four shop columns, and its runs of spaces put the numbers over the cells.
// Moving a column of cells, or changing the font of `kGreenBold`, means adjusting the spaces too.
constexpr std::string_view kShopColumns =
    LORVANE_TEXT("Negozi        1               2               3              4");
constexpr std::string_view kPurchaseNote = LORVANE_TEXT(
    "Il costo di acquisto non si paga quando si fa l'ordine o arriva la marce, ma quando la si "
    "è venduta");

// Builds an edit row with the common size, no initial text and centred content. The values follow
// the field order of `ControlRow`, so a change of that order must be carried over here and to the
// rows written out in braces below.
constexpr ControlRow Cell(std::string_view name, int left, int top, Style style, int tab) {
  return {ControlKind::Edit, name,  left, top, kCellWidth,
          kCellHeight,       style, {},   tab, kAlignCenter};
}

// Array order and tab order are separate: `conferma` stands next to last yet has tab 0, and
// `C_pezzo`, listed between tabs 2 and 3, has tab 7. Tab -1 marks a row that is no tab stop.
// Warehouse 2's cost block is warehouse 1's moved right by 139 (274 becomes 413), and its shop
// link cells are moved by 248 (108 becomes 356), so a shift in one block needs the same in its
// twin.
constexpr ControlRow kRows[] = {
    // Pictures, beneath everything.
    Picture("Image1", "factory.svg", 8, 5, 186, 166),
    Picture("Image4", "euro.svg", 251, 78, 229, 210),
    Picture("logo", "logo.svg", 514, 8, 171, 163),
    Picture("logoORBIAN", "logo_small.svg", 550, 144, 105, 51),

    // General data, over the factory picture.
    Caption(LORVANE_TEXT("Dati generali"), 40, 8, kNavyText),
    Caption(LORVANE_TEXT("durata"), 16, 32, kNavyText),
    Cell("durata", 52, 27, kGeneralCell, 1),
    Caption(LORVANE_TEXT("giorni"), 103, 32, kNavyText),
    Caption(LORVANE_TEXT("Ricavo"), 16, 51, kNavyText),
    Cell("R_pezzo", 52, 48, kGeneralCell, 2),
    Caption(LORVANE_TEXT("€/pezzo"), 103, 51, kNavyText),
    Caption(LORVANE_TEXT("pezzo"), 16, 73, kGreenText),
    Cell("C_pezzo", 52, 70, kWarehouseCell, 7),
    Caption(LORVANE_TEXT("€/pezzo"), 103, 73, kGreenText),
    Caption(LORVANE_TEXT("anno"), 16, 96, kNavyText),
    Cell("anno", 52, 91, kGeneralCell, 3),
    Caption(LORVANE_TEXT("giorni"), 103, 96, kNavyText),
    Caption(LORVANE_TEXT("V. max"), 16, 120, kNavyText),
    Cell("venditemax", 52, 115, kGeneralCell, 4),
    Caption(LORVANE_TEXT("vendite"), 103, 120, kNavyText),
    Caption(LORVANE_TEXT("Vendit"), 16, 139, kNavyText),
    {ControlKind::ComboBox, "TipoVendite", 52, 139, kListWidth, kCellHeight, kGeneralCell, {}, 5},

    // Warehouse costs: warehouse 1 (A) and warehouse 2 (B) side by side.
    Caption(kWarehouse1, 255, 18, kGreenBold),
    Caption(LORVANE_TEXT("ordine"), 238, 37, kGreenText),
    Cell("C_ordine_Ma", 274, 32, kWarehouseCell, 6),
    Caption(LORVANE_TEXT("€/viaggio"), 325, 37, kGreenText),
    Caption(LORVANE_TEXT("scorte"), 238, 59, kGreenText),
    Cell("C_scorte_Ma", 274, 59, kWarehouseCell, 8),
    Caption(LORVANE_TEXT("€/anno"), 325, 59, kGreenText),
    Caption(LORVANE_TEXT("Viaggio"), 238, 88, kGreenText),
    Cell("Viaggio_Ma", 274, 86, kWarehouseCell, 11),
    Caption(LORVANE_TEXT("giorni"), 325, 88, kGreenText),
    Caption(LORVANE_TEXT("Già in Magazzino"), 262, 113, kGreenText),
    Cell("Pos_Ma", 274, 132, kWarehouseCell, 13),
    Caption(LORVANE_TEXT("pezzi"), 325, 132, kGreenText),

    Caption(kWarehouse2, 394, 18, kGreenBold),
    Caption(LORVANE_TEXT("ordine"), 377, 37, kGreenText),
    Cell("C_ordine_Mb", 413, 32, kWarehouseCell, 21),
    Caption(LORVANE_TEXT("€/viaggio"), 464, 37, kGreenText),
    Caption(LORVANE_TEXT("scorte"), 377, 59, kGreenText),
    Cell("C_scorte_Mb", 413, 59, kWarehouseCell, 22),
    Caption(LORVANE_TEXT("€/anno"), 464, 59, kGreenText),
    Caption(LORVANE_TEXT("Viaggio"), 377, 88, kGreenText),
    Cell("Viaggio_Mb", 413, 86, kWarehouseCell, 23),
    Caption(LORVANE_TEXT("giorni"), 464, 88, kGreenText),
    Caption(LORVANE_TEXT("Già in Magazzino"), 401, 113, kGreenText),
    Cell("Pos_Mb", 413, 132, kWarehouseCell, 24),
    Caption(LORVANE_TEXT("pezzi"), 464, 132, kGreenText),

    // Shop links: the links served by warehouse 1, then those served by 2.
    Caption(kWarehouse1, 144, 182, kGreenBold),
    Caption(kWarehouse2, 395, 182, kGreenBold),
    Caption(kShopColumns, 63, 201, kGreenBold),
    Caption(kShopColumns, 310, 201, kGreenBold),
    Caption(LORVANE_TEXT("Tempo viaggio"), 13, 220, kGreenBold),
    Caption(LORVANE_TEXT("Costo ordine"), 13, 244, kGreenBold),
    Caption(LORVANE_TEXT("Costo manten."), 13, 279, kGreenBold),
    Caption(LORVANE_TEXT("Già in magazino"), 13, 303, kGreenBold),

    Cell("viaggio_N1_Ma", 108, 217, kShopLinkCell, 12),
    Cell("viaggio_N2_Ma", 159, 217, kShopLinkCell, 28),
    Cell("viaggio_N3_Ma", 210, 217, kShopLinkCell, 31),
    Cell("viaggio_N4_Ma", 261, 217, kShopLinkCell, 34),
    Cell("viaggio_N1_Mb", 356, 217, kShopLinkCell, 36),
    Cell("viaggio_N2_Mb", 407, 217, kShopLinkCell, 38),
    Cell("viaggio_N3_Mb", 458, 217, kShopLinkCell, 40),
    Cell("viaggio_N4_Mb", 509, 217, kShopLinkCell, 42),
    Caption(LORVANE_TEXT("giorni"), 310, 220, kRedText),
    Caption(LORVANE_TEXT("giorni"), 558, 220, kRedText),

    Cell("C_ordine_N1_Ma", 108, 241, kShopLinkCell, 9),
    Cell("C_ordine_N2_Ma", 159, 241, kShopLinkCell, 26),
    Cell("C_ordine_N3_Ma", 210, 241, kShopLinkCell, 29),
    Cell("C_ordine_N4_Ma", 261, 241, kShopLinkCell, 32),
    Cell("C_ordine_N1_Mb", 356, 241, kShopLinkCell, 35),
    Cell("C_ordine_N2_Mb", 407, 241, kShopLinkCell, 37),
    Cell("C_ordine_N3_Mb", 458, 241, kShopLinkCell, 39),
    Cell("C_ordine_N4_Mb", 509, 241, kShopLinkCell, 41),
    Caption(LORVANE_TEXT("€/viaggio"), 310, 244, kRedText),
    Caption(LORVANE_TEXT("€/viaggio"), 558, 244, kRedText),

    Cell("C_scorte_N1", 108, 276, kShopLinkCell, 10),
    Cell("C_scorte_N2", 159, 276, kShopLinkCell, 27),
    Cell("C_scorte_N3", 210, 276, kShopLinkCell, 30),
    Cell("C_scorte_N4", 261, 276, kShopLinkCell, 33),
    Caption(LORVANE_TEXT("€/anno"), 312, 279, kRedText),

    Cell("Pos_N1", 108, 300, kShopLinkCell, 14),
    Cell("Pos_N2", 159, 300, kShopLinkCell, 15),
    Cell("Pos_N3", 210, 300, kShopLinkCell, 16),
    Cell("Pos_N4", 261, 300, kShopLinkCell, 25),
    Caption(LORVANE_TEXT("pezzi"), 312, 303, kRedText),

    // Suggestion tunings, right, below the title.
    Caption(LORVANE_TEXT("Scorta Sicur"), 513, 358, kGreyText),
    Cell("ScortaSicurezza", 574, 355, kTuningCell, 17),
    Caption(LORVANE_TEXT("pezzi"), 625, 358, kGreyText),
    Caption(LORVANE_TEXT("Rid. Ord. M"), 513, 380, kGreyText),
    Cell("riduzione", 574, 377, kTuningCell, 19),
    Caption(LORVANE_TEXT("tempo"), 625, 380, kGreyText),
    Caption(LORVANE_TEXT("U.Mol.Ord.M"), 513, 402, kGreyText),
    Cell("moltiplicatore", 574, 399, kTuningCell, 20),
    Caption(LORVANE_TEXT("intero"), 625, 404, kGreyText),

    // Formulas and notes, bottom left.
    Caption(LORVANE_TEXT("Ricavi = Venduto x Ricavo "), 16, 338, kNavyNote),
    Caption(LORVANE_TEXT("Costo acquisto = Venduto x Pezzo"), 16, 360, kNavyNote),
    Caption(LORVANE_TEXT("Costo ordine = ordine"), 16, 382, kNavyNote),
    Caption(LORVANE_TEXT("Costo mantenimento = Posseduto x Scorte x Pezzo / Anno"), 16, 404,
            kNavyNote),
    Caption(LORVANE_TEXT("Profitto = Ricavi - Somma(Costi)"), 16, 426, kNavyNote),
    {ControlKind::Label, {}, 16, 458, 424, 32, kGreenNote, kPurchaseNote, -1, kWordWrap},
    Caption(LORVANE_TEXT("Il costo di mantenimento si ha già dal momento in cui si fa l'ordine"),
            16, 496, kGreenNote),

    // Title and version.
    Caption("Lorvane", 508, 279, kTitle),
    Caption(LORVANE_TEXT("versione 2 - 12 - 2011  "), 532, 500, kVersion),

    // The confirm button and the tutor panel.
    {ControlKind::Button, "conferma", 495, 450, 190, 47, kConfirmButton,
     LORVANE_TEXT("conferma i dati"), 0},
    {ControlKind::Panel, "Suggerimento_IMG", 464, 491, 18, 21, kTutorPanel, {}, -1, kHidden},
};

// Counts at compile time; the cast turns the signed result of `count_if` into the unsigned type
// the checks compare with.
constexpr size_t CountOf(ControlKind kind) {
  return static_cast<size_t>(
      std::ranges::count_if(kRows, [kind](const ControlRow& row) { return row.kind == kind; }));
}

// The counts by kind below add up to this total, 40 + 1 + 1 + 1 + 59 + 4 = 106, so a row of any
// other kind cannot slip in. Adding a control means raising both the total and the count of its
// kind.
static_assert(std::size(kRows) == 106);
static_assert(CountOf(ControlKind::Edit) == 40);
static_assert(CountOf(ControlKind::ComboBox) == 1);
static_assert(CountOf(ControlKind::Button) == 1);
static_assert(CountOf(ControlKind::Panel) == 1);
// The captions plus the purchase note, which is written out in full because it needs a fixed box
// and `kWordWrap`.
static_assert(CountOf(ControlKind::Label) == 59);
static_assert(CountOf(ControlKind::Picture) == 4);

// The tab positions 0 to 42, each once; 18 belongs to the panel, no tab stop.
constexpr bool TabOrderIsComplete() {
  // One counter for each position, started at zero by the braces; 43 recurs in the bound below,
  // and both must grow when a tab stop is added.
  std::array<int, 43> uses{};
  for (const ControlRow& row : kRows) {
    // Skips the -1 of rows without a tab stop, which would otherwise become a huge index once
    // cast.
    if (row.tab >= 0 && row.tab < 43) ++uses[static_cast<size_t>(row.tab)];
  }
  for (size_t tab = 0; tab < uses.size(); ++tab) {
    // Two rows with tab 5 give a count of 2 and fail, as does a gap with count 0. At 18 the
    // expectation is turned round: a row that took it would fail. That leaves 42 positions for the
    // 40 edits, the list and the button.
    if (uses[tab] != (tab == 18 ? 0 : 1)) return false;
  }
  return true;
}
static_assert(TabOrderIsComplete());

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it without copying. Rows come in table order, pictures first.
std::span<const ControlRow> ScenarioWindowControls() { return kRows; }

}  // namespace lorvane::layout
