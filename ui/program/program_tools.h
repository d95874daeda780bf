// What the menu "Strumenti" of the main window reaches, and the menu built
// from one table of its entries: adding an entry is one row of that table
// and the handler it names.
#ifndef LORVANE_UI_PROGRAM_TOOLS_H_
#define LORVANE_UI_PROGRAM_TOOLS_H_

#include <QString>
#include <memory>
#include <string_view>

#include "cell_store.h"
#include "charts_window.h"
#include "class_window.h"
#include "guide_window.h"
#include "history.h"
#include "language.h"
#include "tools_menu.h"
#include "who_plays.h"

namespace lorvane::ui {

class ProgramWindows;
class TMenuGEN;

class ProgramTools {
 public:
  // The menu on the main window of `windows`, opened by its tool button.
  // Needs the windows, their cells and their host made; `windows` must
  // outlive this.
  explicit ProgramTools(ProgramWindows& windows);
  ProgramTools(const ProgramTools&) = delete;
  ProgramTools& operator=(const ProgramTools&) = delete;

  // "Andamento…": the charts window, created the first time with the menu's
  // shortcuts, shown and raised.
  void ShowCharts();

  // "Guida…" (F1, from either window): the guide, created the first time,
  // opened at the topic of the control that has the keyboard, above the
  // window it was asked from.
  void ShowGuide();
  // Asks who plays, for the files and reports of the runs played here.
  void EditStudent();

  // "Esporta CSV…": the run's history as CSV, the same bytes as the runner's
  // --csv, to a file the user chooses; the student is asked first when none
  // is kept, once a session, as for "Salva partita…" and the report.
  void ExportCsv();

  // "Confronta partite…": a folder of a class's files, chosen by the user,
  // graded in the window "Classe" (see CompareFolder).
  void CompareRuns();
  // The window "Classe", created the first time, grading `folder`; a double
  // click there opens a file as "Apri…" does.
  void CompareFolder(const QString& folder);

  // "Apri…": a scenario or a run file, chosen by the user, opened in the
  // windows.
  void OpenFile();

  // "Riprova dal giorno…", and a click on a day of a chart (`offered`): asks
  // the day to go back to, offering that day or the one before the last,
  // stops the comparison under way, and takes the run back to the end of
  // that day; the run left behind is kept beside it. What cannot go back
  // says why.
  void RetryFromDay() { Retry(std::nullopt); }
  void Retry(std::optional<Quantity> offered);

  // "File recenti": `menu` filled with the Lorvane files opened or saved
  // last, newest first, each opened as "Apri…" opens it.
  void FillRecentFiles(QMenu& menu);
  // Opens the recent file at `path`; one that is no longer there is dropped
  // from the recent files, with an error box naming it.
  void OpenRecentFile(const QString& path);

  // "Lingua": `menu` filled with the languages, the one kept in the user's
  // settings checked. Choosing one keeps it for the next start, with a box
  // saying so: the windows are built in one language.
  void FillLanguages(QMenu& menu);
  void ChooseLanguage(Language language);

  // "Salva scenario…" and "Salva partita…": the scenario window's texts, or
  // the run so far, to a Lorvane file the user chooses. For a demand that is
  // drawn, the save dialog offers "La stessa domanda per tutta la classe":
  // the scenario then hands the same demand to every run started from it.
  void SaveScenario();
  void SaveRun();
  // "Salva il piano migliore…" and "Salva la regola come partita…" of the
  // charts window: the run file `lines` to a Lorvane file the user chooses.
  void SaveComparedRun(const std::vector<std::string>& lines, ComparisonPanel::SavedRun saved);

  ToolsMenu& menu() { return menu_; }
  // The charts window; nullptr until it is first shown.
  ChartsWindow* charts_window() { return charts_window_.get(); }
  // The window "Classe"; nullptr until a folder is first chosen.
  ClassWindow* class_window() { return class_window_.get(); }
  // The guide; nullptr until it is first opened.
  GuideWindow* guide_window() { return guide_window_.get(); }

 private:
  // Whether an entry may act now: a file is opened or saved between
  // automatic runs, when the run is whole.
  bool MayAct(bool between_runs_only) const;
  // Adds a menu of its own to the menu, filled by `fill` as it opens; returns
  // the entry that opens it.
  QAction& AddFilledMenu(std::string_view text, void (ProgramTools::*fill)(QMenu&));

  ProgramWindows& windows_;
  TMenuGEN& window_;
  RunHistory& history_;
  const CellStore& cells_;
  ToolsMenu menu_;
  WhoPlays who_plays_;
  std::unique_ptr<ChartsWindow> charts_window_;
  std::unique_ptr<GuideWindow> guide_window_;
  std::unique_ptr<ClassWindow> class_window_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_PROGRAM_TOOLS_H_
