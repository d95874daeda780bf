/*
 * Opens and saves the program's text files. Reading goes through ReadLorvaneFile, which checks
 * size and syntax and gives a list of commands; KindOf then decides whether they are played as a
 * run or held back until the scenario window next opens. The saving functions differ in the lines
 * they gather and meet in Save, which makes the text and writes it. Failures to read, parse, draw
 * a demand or write are shown in an error box, and the caller gets an empty result or false.
 */
#include "lorvane_files.h"

#include <QDateTime>
#include <QFile>
#include <variant>

#include "action_dispatch.h"
#include "class_demand.h"
#include "export_file.h"
#include "lorvane_file.h"
#include "run_file_player.h"
#include "script_player.h"
#include "translated.h"
#include "user_settings.h"
#include "whole_file.h"

namespace lorvane::ui {

namespace {

// The file as the user reads it in a message.
QString Named(const QString& path) { return QStringLiteral("«%1»").arg(path); }

// The problem in the user's words.
QString Described(const QString& path, const ScriptProblem& problem) {
  // For a file that is not text the line's number is given but not its contents, which would not
  // be readable.
  if (problem.not_text) {
    return Tr("Il file %1 non è un file di testo (riga %2): non è un file di Lorvane.")
        .arg(Named(path))
        .arg(problem.line);
  }
  return Tr("Il file %1 non è un file di Lorvane valido: la riga %2 non è un comando "
            "(«%3»).")
      .arg(Named(path))
      .arg(problem.line)
      .arg(QString::fromStdString(problem.line_text));
}

QString WhyNotRead(ReadProblem::Kind kind, const QString& path) {
  switch (kind) {
    case ReadProblem::Kind::kTooLarge:
      return Tr("Il file %1 è più grande di %2 MiB: non è un file di Lorvane.")
          .arg(Named(path))
          .arg(kLargestScriptMiB);
    case ReadProblem::Kind::kNotRegular:
      return Tr("Impossibile aprire il file %1: non è un file regolare (è una cartella, una "
                "pipe o un dispositivo).")
          .arg(Named(path));
    case ReadProblem::Kind::kCannotRead:
      break;
  }
  // Reached by kCannotRead through the break above; the other kinds have returned by now.
  return Tr("Impossibile aprire il file %1: non esiste o non si può leggere.").arg(Named(path));
}

// The contents of the file, or nothing after the error box. No more than the
// largest file and one byte are read, whatever the file is.
std::optional<std::string> ReadWhole(QWidget* parent, const QString& path) {
  // encodeName gives the path in the bytes the file system expects, so names with accents are
  // found.
  FileBytes read = ReadWholeFile(QFile::encodeName(path).toStdString(), kLargestScriptBytes,
                                 Readable::kRegularFileOnly);
  if (auto* bytes = std::get_if<std::string>(&read)) return std::move(*bytes);
  ShowErrorBox(parent, WhyNotRead(std::get<ReadProblem>(read).kind, path));
  return std::nullopt;
}

// Types the scenario file's texts into the scenario window as it next opens
// for editing.
void FillScenarioOnOpening(ProgramWindows& windows, std::vector<ScriptCommand> scenario) {
  // The commands are moved into the callback, as this function has returned by the time it runs;
  // the windows are held by reference and must still exist then.
  windows.host().BeforeNextEdit([&windows, scenario = std::move(scenario)] {
    // The demand a class scenario opened before handed out ends here: this
    // scenario hands out its own, or none.
    if (!windows.run().given_demand().empty()) windows.run().ForgetGivenDemand();
    SilentOutput nothing;
    for (const ScriptCommand& command : scenario) PlayCommand(command, windows.run(), nothing);
  });
}

bool Save(ProgramWindows& windows, const QString& path, FileKind kind,
          const std::vector<std::string>& lines) {
  const std::string saved_at =
      QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString();
  // Gives either the finished text or the reason there is none. It comes before the file is
  // touched, so a text that cannot be saved leaves an older file at the path unchanged.
  const auto text = LorvaneFileText(kind, lines, saved_at, KeptStudent());
  if (const auto* problem = std::get_if<FileTextProblem>(&text)) {
    ShowErrorBox(
        &windows.main_window(),
        *problem == FileTextProblem::kLineBreak
            ? Tr("Impossibile salvare il file %1: un testo contiene un a capo.").arg(Named(path))
            : Tr("Impossibile salvare il file %1: sarebbe più grande di %2 MiB "
                 "e non si potrebbe riaprire.")
                  .arg(Named(path))
                  .arg(kLargestScriptMiB));
    return false;
  }
  if (!WriteExportFile(&windows.main_window(), path, std::get<std::string>(text))) return false;
  // Reached only once the file is written, so a failed save does not enter the recent files.
  KeepRecentFile(path);
  return true;
}

// Why a scenario's demand cannot be handed to a class, in the user's words.
QString WhyNoClassDemand(ClassDemandProblem problem) {
  switch (problem) {
    case ClassDemandProblem::kNotRandom:
      return Tr("la domanda non è «variabili» né «casuali»");
    case ClassDemandProblem::kNoHorizon:
      return Tr("la durata non è un numero intero maggiore di zero");
    case ClassDemandProblem::kTooLong:
      return Tr("la durata supera i %1 giorni").arg(kLongestClassHorizon);
    case ClassDemandProblem::kNoCeiling:
      return Tr("la domanda massima non è un numero intero");
  }
  return {};
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ReadLorvaneFile(QWidget* parent, const QString& path) {
  const std::optional<std::string> bytes = ReadWhole(parent, path);
  if (!bytes) return std::nullopt;
  // The result holds either the commands or the first problem met, and the problem is tested
  // first.
  auto parsed = ParseScript(*bytes);
  if (const auto* problem = std::get_if<ScriptProblem>(&parsed)) {
    ShowErrorBox(parent, Described(path, *problem));
    return std::nullopt;
  }
  // A file that could not be read or parsed has returned above and is not kept among the recent
  // ones.
  KeepRecentFile(path);
  return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

void OpenLorvaneFile(ProgramWindows& windows, const QString& path) {
  std::optional<std::vector<ScriptCommand>> commands =
      ReadLorvaneFile(&windows.main_window(), path);
  if (!commands) return;
  // A run is played at once, while a scenario has to wait for the window that its texts are typed
  // into.
  if (KindOf(*commands) == FileKind::kRun) {
    PlayRunFile(windows, *commands, path);
    return;
  }
  // The order matters: the callback has to be waiting when the click on "Nuova" opens the scenario
  // window, or the window would open without the file's texts.
  FillScenarioOnOpening(windows, std::move(*commands));
  windows.main_window().Click("Nuova");
}

void OpenLorvaneFileAtStartup(ProgramWindows& windows, const QString& path) {
  // Any error box here has no parent window, unlike when a file is opened from the main window.
  std::optional<std::vector<ScriptCommand>> commands = ReadLorvaneFile(nullptr, path);
  if (!commands) return;
  if (KindOf(*commands) == FileKind::kScenario) {
    // No click is needed as in OpenLorvaneFile: the start-up scenario window takes the texts when
    // it opens.
    FillScenarioOnOpening(windows, std::move(*commands));
    return;
  }
  // The start-up scenario window belongs to the run being played.
  windows.host().SkipNextScenarioWindow();
  // The run is put off until the main window has first become active. The callback owns the
  // commands and a copy of the path, because both locals are gone by then.
  windows.main_window().AfterFirstActivation(
      [&windows, run = std::move(*commands), path] { PlayRunFile(windows, run, path); });
}

bool SaveScenarioFile(ProgramWindows& windows, const QString& path) {
  return Save(windows, path, FileKind::kScenario, ScenarioLines(windows.cells()));
}

bool SaveClassScenarioFile(ProgramWindows& windows, const QString& path) {
  // The cast keeps the low 32 bits of the clock in milliseconds, so the seed changes with each
  // millisecond and comes round again after 2^32 ms, about 49.7 days.
  const auto seed = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
  // The demand is drawn once, now, and written into the file as data, so that whoever opens it
  // gets the same figures instead of drawing new ones.
  const auto drawn = DrawClassDemand(windows.cells(), seed);
  if (const auto* problem = std::get_if<ClassDemandProblem>(&drawn)) {
    ShowErrorBox(&windows.main_window(),
                 Tr("Impossibile salvare lo scenario %1 con la stessa domanda per tutta "
                    "la classe: %2.")
                     .arg(Named(path), WhyNoClassDemand(*problem)));
    // Returns before Save, so nothing is written when the scenario's demand cannot be drawn.
    return false;
  }
  return Save(windows, path, FileKind::kScenario,
              ScenarioLines(windows.cells(), std::get<std::vector<ShopDemands>>(drawn)));
}

bool SaveRunFile(ProgramWindows& windows, const QString& path) {
  // Takes the lines the run has recorded up to now, whereas SaveRunLines writes the ones its
  // caller hands over.
  return Save(windows, path, FileKind::kRun, windows.run().RecordedLines());
}

bool SaveRunLines(ProgramWindows& windows, const QString& path,
                  const std::vector<std::string>& lines) {
  return Save(windows, path, FileKind::kRun, lines);
}

}  // namespace lorvane::ui
