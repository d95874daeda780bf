#include "program_tools.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <string>
#include <string_view>

#include "MenuGE.h"
#include "export_file.h"
#include "history_csv.h"
#include "lorvane_files.h"
#include "named_control.h"
#include "program_windows.h"
#include "window_frame.h"

namespace lorvane::ui {

namespace {

struct Entry {
  std::string_view text;
  std::string_view shortcut;  // portable text
  void (ProgramTools::*handler)();
  // Refused, and shown disabled, while an automatic run goes on: a file
  // opened then would replace the run under it, one saved would hold half a
  // day.
  bool between_runs_only;
};

// The menu's entries, in the order it shows them.
constexpr Entry kEntries[] = {
    {"Apri…", "Ctrl+O", &ProgramTools::OpenFile, true},
    {"Salva scenario…", "Ctrl+S", &ProgramTools::SaveScenario, true},
    {"Salva partita…", "Ctrl+Shift+S", &ProgramTools::SaveRun, true},
    {"Andamento…", "Ctrl+G", &ProgramTools::ShowCharts, false},
    {"Esporta CSV…", "Ctrl+E", &ProgramTools::ExportCsv, false},
};

const QString kLorvaneFiles = QStringLiteral("File di Lorvane (*.lorvane)");

}  // namespace

ProgramTools::ProgramTools(ProgramWindows& windows)
    : windows_(windows),
      window_(windows.main_window()),
      history_(windows.run().history()),
      cells_(windows.cells()),
      menu_(window_, NamedControl<QToolButton>(window_.Controls(), "Strumenti")) {
  for (const Entry& entry : kEntries) {
    QAction& action = menu_.Add(entry.text, entry.shortcut, [this, entry] {
      if (MayAct(entry.between_runs_only)) (this->*entry.handler)();
    });
    // Shown as it is now; its shortcut stays live, the handler refusing.
    QObject::connect(&menu_.menu(), &QMenu::aboutToShow, &action, [this, &action, entry] {
      action.setEnabled(MayAct(entry.between_runs_only));
    });
    QObject::connect(&menu_.menu(), &QMenu::aboutToHide, &action,
                     [&action] { action.setEnabled(true); });
  }
}

bool ProgramTools::MayAct(bool between_runs_only) const {
  return !between_runs_only || !window_.run_progress().Running();
}

void ProgramTools::ShowCharts() {
  if (!charts_window_) charts_window_ = std::make_unique<ChartsWindow>(window_, history_, cells_);
  charts_window_->ShowAndRaise();
}

void ProgramTools::ExportCsv() {
  const auto days = history_.Days();
  const QString path = ChooseExportPath(&window_, QStringLiteral("Esporta CSV"),
                                        ExportFileName(days, QStringLiteral("csv")),
                                        QStringLiteral("File CSV (*.csv)"));
  if (path.isEmpty()) return;
  WriteExportFile(&window_, path, HistoryCsv(days));
}

void ProgramTools::OpenFile() {
  const QString path = ChooseOpenPath(&window_, QStringLiteral("Apri"), kLorvaneFiles);
  if (!path.isEmpty()) OpenLorvaneFile(windows_, path);
}

void ProgramTools::SaveScenario() {
  const QString path = ChooseExportPath(&window_, QStringLiteral("Salva scenario"),
                                        QStringLiteral("scenario.lorvane"), kLorvaneFiles);
  if (!path.isEmpty()) SaveScenarioFile(windows_, path);
}

void ProgramTools::SaveRun() {
  const QString path =
      ChooseExportPath(&window_, QStringLiteral("Salva partita"),
                       ExportFileName(history_.Days(), QStringLiteral("lorvane")), kLorvaneFiles);
  if (!path.isEmpty()) SaveRunFile(windows_, path);
}

}  // namespace lorvane::ui
