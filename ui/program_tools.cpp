/*
 * Fills the tools menu from a table and carries out its entries. The constructor turns each row
 * into a handler bound to this object; choosing the entry calls the method the row names, which
 * works on the shared run history.
 */
#include "program_tools.h"

#include <QIODevice>
#include <QToolButton>
#include <string>
#include <string_view>

#include "MenuGE.h"
#include "export_file.h"
#include "history_csv.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

struct Entry {
  std::string_view text;
  std::string_view shortcut;  // portable text
  void (ProgramTools::*handler)();
};

// The menu's entries, in the order it shows them.
constexpr Entry kEntries[] = {
    {"Andamento…", "Ctrl+G", &ProgramTools::ShowCharts},
    {"Esporta CSV…", "Ctrl+E", &ProgramTools::ExportCsv},
};

}  // namespace

ProgramTools::ProgramTools(TMenuGEN& window, RunHistory& history, const CellStore& cells)
    : window_(window),
      history_(history),
      cells_(cells),
      menu_(window, NamedControl<QToolButton>(window.Controls(), "Strumenti")) {
  for (const Entry& entry : kEntries) {
    // The lambda keeps `this`, so the object must stay where it was built for as long as the menu
    // can fire.
    menu_.Add(entry.text, entry.shortcut, [this, handler = entry.handler] { (this->*handler)(); });
  }
}

void ProgramTools::ShowCharts() {
  // Built on first use and kept, so later calls raise the same window.
  if (!charts_window_) charts_window_ = std::make_unique<ChartsWindow>(window_, history_, cells_);
  charts_window_->ShowAndRaise();
}

void ProgramTools::ExportCsv() {
  const auto days = history_.Days();
  const QString path = ChooseExportPath(&window_, QStringLiteral("Esporta CSV"),
                                        ExportFileName(days, QStringLiteral("csv")),
                                        QStringLiteral("File CSV (*.csv)"));
  if (path.isEmpty()) return;
  const std::string bytes = HistoryCsv(days);
  WriteExportFile(&window_, path, [&bytes](QIODevice& file) {
    // write returns the number of bytes taken, or -1 on error, so a short write counts as a
    // failure too.
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
  });
}

}  // namespace lorvane::ui
