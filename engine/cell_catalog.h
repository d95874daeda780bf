// The value cells of the two windows: their names in a fixed order, their
// starting texts, and the items of the five choice boxes.
#ifndef LORVANE_ENGINE_CELL_CATALOG_H_
#define LORVANE_ENGINE_CELL_CATALOG_H_

#include <span>
#include <string_view>

#include "cell_store.h"

namespace lorvane {

struct CellDefault {
  std::string_view name;
  std::string_view text;  // the starting text
};

struct ChoiceBox {
  Window window;
  std::string_view name;
  std::span<const std::string_view> items;
};

// The 70 value cells of the main window and the 41 of the scenario window,
// each with its starting text.
std::span<const CellDefault> MainWindowCells();
std::span<const CellDefault> ScenarioCells();
std::span<const CellDefault> CellsOf(Window window);

// The five choice boxes (mag_N1 .. mag_N4, TipoVendite). Each starts with its
// first item selected.
std::span<const ChoiceBox> ChoiceBoxes();

// The two scenario controls with a visible flag the engine uses.
inline constexpr std::string_view kConferma = "conferma";
inline constexpr std::string_view kSuggerimentoImg = "Suggerimento_IMG";

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_CATALOG_H_
