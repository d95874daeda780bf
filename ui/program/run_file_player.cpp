#include "run_file_player.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <optional>
#include <thread>

#include "action_dispatch.h"
#include "in_memory_run.h"
#include "layout_geometry.h"
#include "memory_cell_store.h"
#include "script_player.h"
#include "translated.h"
#include "unseen_host.h"

namespace lorvane::ui {

namespace {

// Files played sooner than this show no progress box.
constexpr int kQuietMs = 500;
constexpr int kPollMs = 50;

// How far the playing has got: written by the player's thread, read by the
// windows'.
struct Progress {
  std::atomic<bool> stop = false;
  std::atomic<bool> done = false;
  std::atomic<std::size_t> commands_played = 0;
  std::atomic<int64_t> day = 0;
};

// The first error box the file's actions showed, with the line of the file.
class FirstError : public SilentOutput {
 public:
  void ErrorBox(const std::string& text) override {
    if (!text_) text_ = text;
  }
  void AtLine(int line) {
    if (!text_) line_ = line;
  }
  std::optional<std::string> text() const { return text_; }
  int line() const { return line_; }

 private:
  std::optional<std::string> text_;
  int line_ = 0;
};

// Plays the commands on `run` until they end or the user asks to stop.
void PlayQuietly(Simulation& run, const std::vector<ScriptCommand>& commands, Progress& progress,
                 FirstError& errors) {
  for (const ScriptCommand& command : commands) {
    if (progress.stop) break;
    errors.AtLine(command.line);
    PlayCommand(command, run, errors);
    ++progress.commands_played;
  }
}

// Waits for the playing to end in `waiting`, which the player quits when it
// is done: a moment with no box, then the progress box. Returns whether the
// user stopped it.
bool AwaitPlaying(QEventLoop& waiting, Progress& progress, std::size_t commands,
                  const QString& name, QWidget* parent) {
  QTimer::singleShot(kQuietMs, &waiting, &QEventLoop::quit);
  // Paints, but no click reaches a window the file is about to replace.
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  if (progress.done) return false;
  QProgressDialog box(Tr("Apertura di %1…").arg(name), Tr("Ferma"), 0, static_cast<int>(commands),
                      parent);
  box.setWindowTitle(QStringLiteral("Lorvane"));
  auto* bar = new QProgressBar(&box);
  bar->setAccessibleName(Tr("Comandi del file eseguiti"));
  box.setBar(bar);
  box.setRange(0, static_cast<int>(commands));  // the new bar starts at 0 to 100
  box.setWindowModality(Qt::ApplicationModal);
  box.setMinimumDuration(0);
  box.setAutoReset(false);
  box.setAutoClose(false);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    if (progress.done) waiting.quit();  // should its quit have come between the loops
    box.setValue(static_cast<int>(progress.commands_played));
    box.setLabelText(Tr("Apertura di %1: giorno %2…").arg(name).arg(progress.day.load()));
  });
  // Stopped: the player ends after the day it is playing, then quits.
  QObject::connect(&box, &QProgressDialog::canceled, &box, [&progress] { progress.stop = true; });
  poll.start(kPollMs);
  box.show();
  box.activateWindow();
  if (!progress.done) waiting.exec();
  return progress.stop;
}

// What the user hears once the file is open: that it was stopped, and the
// first error box its actions showed. Nothing when neither happened.
QString Afterwards(const QString& name, bool stopped, Quantity day, const FirstError& errors) {
  QStringList said;
  if (stopped) {
    said << Tr("L'apertura di %1 è stata fermata: la partita è aperta fino al "
               "giorno %2, come il file l'aveva portata fin lì.")
                .arg(name)
                .arg(day);
  }
  if (errors.text()) {
    said << Tr("Nel file %1 la riga %2 ha dato un errore: «%3» La partita è aperta "
               "con quell'errore, come quando era stata giocata.")
                .arg(name)
                .arg(errors.line())
                .arg(QString::fromStdString(*errors.text()));
  }
  return said.join(QStringLiteral("\n\n"));
}

}  // namespace

void PlayRunFile(ProgramWindows& windows, const std::vector<ScriptCommand>& commands,
                 const QString& path) {
  Progress progress;
  UnseenHost host(&progress.stop, &progress.day);
  Simulation::Parts parts = InMemoryParts(layout::MainWindowPoint, layout::LayoutTrackLengths());
  const auto& cells = static_cast<const MemoryCellStore&>(*parts.cells);
  Simulation played(std::move(parts), host, Simulation::Recorded::kYes);
  played.SetSeed(windows.run().seed());
  played.FirstActivation();
  played.RestoreStartupState();

  FirstError errors;
  QEventLoop waiting;
  std::thread player([&] {
    PlayQuietly(played, commands, progress, errors);
    progress.done = true;
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });
  const QString name = QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
  const bool stopped =
      AwaitPlaying(waiting, progress, commands.size(), name, &windows.main_window());
  player.join();

  cells.CopyTo(windows.cells());
  RunAction(&windows.main_window(), [&] { windows.run().TakeOver(played); });
  const auto days = windows.run().history().Days();
  const QString said = Afterwards(name, stopped, days.empty() ? 0 : days.back().day, errors);
  if (!said.isEmpty()) ShowInformationBox(&windows.main_window(), said);
}

}  // namespace lorvane::ui
