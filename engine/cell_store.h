// The engine's only access to the state of a run: the texts, selected items,
// enabled and visible flags of the named controls of the two windows.
#ifndef LORVANE_ENGINE_CELL_STORE_H_
#define LORVANE_ENGINE_CELL_STORE_H_

#include <string>
#include <string_view>

namespace lorvane {

enum class Window { MenuGEN, Dati };

// "MenuGEN" or "Dati".
std::string_view WindowName(Window window);

// A cell is addressed by its window and its name, the name of the control
// that shows it. Texts are UTF-8. The store accepts any text; reading never
// changes a cell and a text written reads back exactly as written.
class CellStore {
 public:
  virtual ~CellStore() = default;

  virtual std::string GetText(Window window, std::string_view name) const = 0;
  virtual void SetText(Window window, std::string_view name, const std::string& text) = 0;

  // The selected item of a choice box: -1 for none, else its 0-based position.
  virtual int GetItemIndex(Window window, std::string_view name) const = 0;
  // Selects an item; the box's text becomes that item's text.
  virtual void SetItemIndex(Window window, std::string_view name, int index) = 0;

  virtual void SetEnabled(Window window, std::string_view name, bool enabled) = 0;

  virtual bool GetVisible(Window window, std::string_view name) const = 0;
  virtual void SetVisible(Window window, std::string_view name, bool visible) = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_STORE_H_
