#include "program_tools.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <string_view>

#include "MenuGE.h"
#include "action_dispatch.h"
#include "class_demand.h"
#include "control_help.h"
#include "export_file.h"
#include "history_csv.h"
#include "lorvane_files.h"
#include "named_control.h"
#include "program_windows.h"
#include "translated.h"
#include "user_settings.h"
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
  // Its shortcut works on the scenario window too, also while it is shown
  // modally.
  bool on_scenario_window = false;
  // A menu of its own instead of a handler, filled by this as it opens.
  void (ProgramTools::*fill)(QMenu&) = nullptr;
};

// The menu's entries, in the order it shows them.
constexpr Entry kEntries[] = {
    {LORVANE_TEXT("Apri…"), "Ctrl+O", &ProgramTools::OpenFile, true},
    {LORVANE_TEXT("Salva scenario…"), "Ctrl+S", &ProgramTools::SaveScenario, true},
    {LORVANE_TEXT("Salva partita…"), "Ctrl+Shift+S", &ProgramTools::SaveRun, true},
    {LORVANE_TEXT("Andamento…"), "Ctrl+G", &ProgramTools::ShowCharts, false},
    {LORVANE_TEXT("Riprova dal giorno…"), "Ctrl+R", &ProgramTools::RetryFromDay, true},
    {LORVANE_TEXT("Esporta CSV…"), "Ctrl+E", &ProgramTools::ExportCsv, false},
    {LORVANE_TEXT("Confronta partite…"), "", &ProgramTools::CompareRuns, false},
    {LORVANE_TEXT("Studente…"), "", &ProgramTools::EditStudent, false},
    {LORVANE_TEXT("File recenti"), "", nullptr, true, false, &ProgramTools::FillRecentFiles},
    {LORVANE_TEXT("Lingua"), "", nullptr, false, false, &ProgramTools::FillLanguages},
    {LORVANE_TEXT("Guida…"), "F1", &ProgramTools::ShowGuide, false, true},
};

// The guide's topic of the control of `window` that has the keyboard, or of
// the window's own page when no control of it with help has.
layout::GuideTopic TopicOfFocus(const QWidget& window, Window cells) {
  for (const QWidget* control = QApplication::focusWidget(); control && control != &window;
       control = control->parentWidget()) {
    const layout::ControlHelp* help =
        layout::FindControlHelp(cells, control->objectName().toStdString());
    if (help) return help->topic;
  }
  return cells == Window::MenuGEN ? layout::GuideTopic::MainWindow
                                  : layout::GuideTopic::ScenarioWindow;
}

// The filter of the file dialogs, in the language of the windows.
QString LorvaneFiles() { return Tr("File di Lorvane (*.lorvane)"); }

}  // namespace

ProgramTools::ProgramTools(ProgramWindows& windows)
    : windows_(windows),
      window_(windows.main_window()),
      history_(windows.run().history()),
      cells_(windows.cells()),
      menu_(window_, NamedControl<QToolButton>(window_.Controls(), "Strumenti")) {
  for (const Entry& entry : kEntries) {
    QAction& action = entry.fill != nullptr ? AddFilledMenu(entry.text, entry.fill)
                                            : menu_.Add(entry.text, entry.shortcut, [this, entry] {
                                                if (MayAct(entry.between_runs_only)) {
                                                  (this->*entry.handler)();
                                                }
                                              });
    // Shown as it is now; its shortcut stays live, the handler refusing.
    QObject::connect(&menu_.menu(), &QMenu::aboutToShow, &action, [this, &action, entry] {
      action.setEnabled(MayAct(entry.between_runs_only));
    });
    QObject::connect(&menu_.menu(), &QMenu::aboutToHide, &action,
                     [&action] { action.setEnabled(true); });
    if (entry.on_scenario_window) windows.scenario_window().addAction(&action);
  }
}

QAction& ProgramTools::AddFilledMenu(std::string_view text, void (ProgramTools::*fill)(QMenu&)) {
  QMenu& submenu = menu_.AddSubmenu(text);
  QObject::connect(&submenu, &QMenu::aboutToShow, &submenu,
                   [this, &submenu, fill] { (this->*fill)(submenu); });
  return *submenu.menuAction();
}

bool ProgramTools::MayAct(bool between_runs_only) const {
  return !between_runs_only || !window_.run_progress().Running();
}

void ProgramTools::ShowCharts() {
  if (!charts_window_) {
    charts_window_ = std::make_unique<ChartsWindow>(
        window_, history_, cells_, windows_.run().abandoned(), who_plays_,
        [this](const std::vector<std::string>& lines, ComparisonPanel::SavedRun saved) {
          SaveComparedRun(lines, saved);
        },
        [this](Quantity day) {
          RunAction(charts_window_.get(), [this, day] {
            if (MayAct(true)) Retry(day);
          });
        });
    // The menu's shortcuts work there too: the guide and the exports are
    // at hand without the mouse, which alone could take the main window back.
    charts_window_->addActions(menu_.menu().actions());
  }
  charts_window_->ShowAndRaise();
}

void ProgramTools::ShowGuide() {
  // The scenario window is shown only modally: the guide goes above it.
  QWidget& scenario = windows_.scenario_window();
  const bool over_scenario = scenario.isVisible();
  QWidget& owner = over_scenario ? scenario : static_cast<QWidget&>(window_);
  if (!guide_window_) guide_window_ = std::make_unique<GuideWindow>(cells_);
  guide_window_->Open(owner, TopicOfFocus(owner, over_scenario ? Window::Dati : Window::MenuGEN));
}

void ProgramTools::ExportCsv() {
  const Student student = who_plays_.ForRunFile(&window_);
  const auto days = history_.Days();
  const QString path = ChooseExportPath(&window_, Tr("Esporta CSV"),
                                        ExportFileName(days, QStringLiteral("csv"), student),
                                        Tr("File CSV (*.csv)"));
  if (path.isEmpty()) return;
  WriteExportFile(&window_, path, HistoryCsv(history_, student, WindowsTranslation()));
}

void ProgramTools::EditStudent() { who_plays_.Edit(&window_); }

void ProgramTools::OpenFile() {
  const QString path = ChooseOpenPath(&window_, Tr("Apri"), LorvaneFiles());
  if (!path.isEmpty()) OpenLorvaneFile(windows_, path);
}

void ProgramTools::CompareRuns() {
  const QString folder = ChooseFolder(&window_, Tr("Confronta partite"));
  if (!folder.isEmpty()) CompareFolder(folder);
}

void ProgramTools::CompareFolder(const QString& folder) {
  if (!class_window_) {
    class_window_ = std::make_unique<ClassWindow>(window_, [this](const QString& path) {
      RunAction(&window_, [this, path] {
        if (MayAct(true)) OpenLorvaneFile(windows_, path);
      });
    });
    class_window_->addActions(menu_.menu().actions());
  }
  class_window_->Grade(folder);
}

void ProgramTools::FillRecentFiles(QMenu& menu) {
  menu.clear();
  const QStringList paths = RecentFiles();
  if (paths.isEmpty()) menu.addAction(Tr("Nessun file"))->setEnabled(false);
  for (const QString& path : paths) {
    QAction* entry =
        menu.addAction(QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&")));
    QObject::connect(entry, &QAction::triggered, &menu, [this, path] {
      RunAction(&window_, [this, path] {
        if (MayAct(true)) OpenRecentFile(path);
      });
    });
  }
}

void ProgramTools::FillLanguages(QMenu& menu) {
  menu.clear();
  // Each language by its own name, in every language.
  const struct {
    Language language;
    const char* name;
  } kLanguages[] = {{Language::Italian, "Italiano"}, {Language::English, "English"}};
  const Language kept = KeptLanguage();
  for (const auto& choice : kLanguages) {
    QAction* entry = menu.addAction(QString::fromUtf8(choice.name));
    entry->setCheckable(true);
    entry->setChecked(choice.language == kept);
    QObject::connect(entry, &QAction::triggered, &menu,
                     [this, language = choice.language] { ChooseLanguage(language); });
  }
}

void ProgramTools::ChooseLanguage(Language language) {
  if (language == KeptLanguage()) return;
  KeepLanguage(language);
  ShowInformationBox(&window_, Tr("La lingua scelta vale dal prossimo avvio di Lorvane."));
}

void ProgramTools::OpenRecentFile(const QString& path) {
  // Only what is gone is dropped: a file that is there but cannot be opened
  // (a pipe, say) gets the box of any file that cannot.
  if (!QFileInfo::exists(path)) {
    ForgetRecentFile(path);
    ShowErrorBox(&window_, Tr("Il file «%1» non c'è più: è stato tolto dai file "
                              "recenti.")
                               .arg(QDir::toNativeSeparators(path)));
    return;
  }
  OpenLorvaneFile(windows_, path);
}

void ProgramTools::SaveScenario() {
  // Offered only where runs would otherwise meet different demands.
  SaveOption class_demand{QStringLiteral("DomandaDellaClasse"),
                          Tr("La stessa domanda per tutta la classe")};
  const QString path =
      ChooseExportPath(&window_, Tr("Salva scenario"), QStringLiteral("scenario.lorvane"),
                       LorvaneFiles(), DrawsDemand(cells_) ? &class_demand : nullptr);
  if (path.isEmpty()) return;
  if (class_demand.chosen) {
    SaveClassScenarioFile(windows_, path);
  } else {
    SaveScenarioFile(windows_, path);
  }
}

void ProgramTools::SaveComparedRun(const std::vector<std::string>& lines,
                                   ComparisonPanel::SavedRun saved) {
  struct Saved {
    ComparisonPanel::SavedRun saved;
    const char* file;
    const char* title;
  };
  const Saved kSaved[] = {
      {ComparisonPanel::SavedRun::kBestPlan, "lorvane-piano-migliore-giorno-%1.lorvane",
       LORVANE_TEXT("Salva il piano migliore")},
      {ComparisonPanel::SavedRun::kRule, "lorvane-regola-migliore-giorno-%1.lorvane",
       LORVANE_TEXT("Salva la regola come partita")},
      {ComparisonPanel::SavedRun::kBeforeRetry, "lorvane-prima-di-riprovare-giorno-%1.lorvane",
       LORVANE_TEXT("Salva la partita prima di riprovare")},
  };
  const auto& kind = *std::ranges::find(kSaved, saved, &Saved::saved);
  const QString name =
      QString::fromUtf8(kind.file).arg(history_.Days().empty() ? 0 : history_.Days().back().day);
  const QString path = ChooseExportPath(charts_window_.get(), Tr(kind.title), name, LorvaneFiles());
  if (!path.isEmpty()) SaveRunLines(windows_, path, lines);
}

void ProgramTools::SaveRun() {
  const Student student = who_plays_.ForRunFile(&window_);
  const QString path = ChooseExportPath(
      &window_, Tr("Salva partita"),
      ExportFileName(history_.Days(), QStringLiteral("lorvane"), student), LorvaneFiles());
  if (!path.isEmpty()) SaveRunFile(windows_, path);
}

void ProgramTools::Retry(std::optional<Quantity> offered) {
  Simulation& run = windows_.run();
  const std::span<const DayRecord> days = run.history().Days();
  const Quantity last = days.empty() ? 0 : days.back().day;
  // Asked of the run as it stands: refused before any day is asked for.
  if (const auto refusal = run.WhyNotBackTo(std::max<Quantity>(last - 1, 0))) {
    ShowInformationBox(&window_, Tr(GoingBackText(*refusal)));
    return;
  }
  bool chosen = false;
  const int day = QInputDialog::getInt(
      QApplication::activeWindow() ? QApplication::activeWindow() : &window_,
      Tr("Riprova dal giorno"),
      Tr("Torna alla fine del giorno (da 0 a %1). I giorni dopo avranno la stessa domanda; la "
         "partita di adesso resta accanto, come «prima di riprovare».")
          .arg(last - 1),
      static_cast<int>(std::clamp<Quantity>(offered.value_or(last - 1), 0, last - 1)), 0,
      static_cast<int>(last - 1), 1, &chosen);
  if (!chosen) return;
  if (charts_window_) charts_window_->comparison().Cancel();
  RunAction(&window_, [&run, day] { run.GoBackTo(day); });
}

}  // namespace lorvane::ui
