// Lorvane files in the windows (offscreen): a scenario saved and opened again
// holds the same 41 texts; a run played in the windows, saved, ends in the
// runner and in a fresh program on the windows' very state; a bad file gets
// its error box and changes nothing.
#include "lorvane_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "modal_box.h"
#include "named_control.h"
#include "program_windows.h"
#include "vehicle_placement.h"
#include "window_frame.h"

namespace lorvane::ui {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;
// Upper limit for each wait here, for a window condition as well as for the runner's process. The
// condition waits return as soon as their condition holds, so a passing test does not spend this
// time.
constexpr int kWaitMs = 10000;

// A program's windows, started and with the start-up scenario confirmed by a
// click after `in_scenario`; `before_show`, when given, prepares them before
// they are first shown.
std::unique_ptr<ProgramWindows> Started(
    const std::function<void(ProgramWindows&)>& in_scenario,
    const std::function<void(ProgramWindows&)>& before_show = {}) {
  auto windows = std::make_unique<ProgramWindows>();
  windows->run().Start();
  ProgramWindows& w = *windows;
  if (before_show) before_show(w);
  // Set before Show(), which brings up the start-up scenario. The callback holds `in_scenario` by
  // reference, so it has to run before this function returns; the wait below for the confirmed
  // scenario sees to that. The click comes last, so whatever `in_scenario` changed is part of what
  // gets confirmed.
  OnNextModal([&w, &in_scenario](QWidget&) {
    in_scenario(w);
    QTest::mouseClick(&NamedControl<QPushButton>(w.scenario_window().Controls(), "conferma"),
                      Qt::LeftButton);
  });
  windows->Show();
  // The scenario window is hidden before it first opens too, so its visibility alone would prove
  // nothing. A "Ven_F" other than "0" shows that the confirmation has reached the main window.
  EXPECT_TRUE(QTest::qWaitFor(
      [&w] { return w.cells().GetText(kMain, "Ven_F") != "0" && !w.scenario_window().isVisible(); },
      kWaitMs));
  w.main_window().activateWindow();
  // Keyboard focus takes effect only in the active window, so the tests get the main window back
  // only once it is active.
  EXPECT_TRUE(
      QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w.main_window(); }, kWaitMs));
  return windows;
}

// The state a user sees: every cell, every choice, the flags and the
// vehicles, as JSON in the shape of the runner's dump.
QJsonObject State(ProgramWindows& windows) {
  // Builds one object per part: the cells of each window under the window's name, then "items",
  // "enabled", "visible" and "positions". Comparing two such objects compares all parts at once;
  // the tests against the runner go through the same keys one by one.
  QJsonObject state;
  for (Window window : {kMain, kScenario}) {
    QJsonObject texts;
    for (Cell cell : CellsOf(window)) {
      texts[QString::fromStdString(std::string(cell.name()))] =
          QString::fromStdString(std::string(windows.cells().GetText(cell)));
    }
    state[QString::fromStdString(std::string(WindowName(window)))] = texts;
  }
  QJsonObject items;
  // The index is recorded beside the text of the same box, because the two are set by separate
  // calls and a file could restore one without the other.
  for (Cell box : ChoiceBoxes()) {
    items[QString::fromStdString(std::string(box.name()))] = windows.cells().GetItemIndex(box);
  }
  state["items"] = items;
  QJsonObject enabled;
  for (Cell cell : CellsOf(kScenario)) {
    enabled[QString::fromStdString(std::string(cell.name()))] =
        NamedControl<QWidget>(windows.scenario_window().Controls(), cell.name()).isEnabled();
  }
  state["enabled"] = enabled;
  QJsonObject visible;
  for (VisibleFlag flag : kVisibleFlags) {
    visible[QString::fromStdString(std::string(FlagName(flag)))] = windows.cells().GetVisible(flag);
  }
  state["visible"] = visible;
  QJsonObject positions;
  // Positions come from the live widgets, not from the cell store, so a control that was not moved
  // on screen shows up as a difference even when all texts agree.
  for (std::string_view name : kMovingControls) {
    const QWidget& control = NamedControl<QWidget>(windows.main_window().Controls(), name);
    positions[QString::fromStdString(std::string(name))] = QJsonArray{control.x(), control.y()};
  }
  state["positions"] = positions;
  return state;
}

// The runner's dump at the end of `file`.
QJsonObject RunnerState(const QString& file) {
  QFile script(file);
  EXPECT_TRUE(script.open(QIODevice::ReadOnly));
  QProcess runner;
  runner.start(QStringLiteral(LORVANE_BATCH), QStringList());
  // The file goes to the runner's standard input with one more command after it. The file has to
  // end in a newline, or "dump" would be joined to its last command.
  runner.write(script.readAll() + "dump\n");
  // Marks the end of the input; a runner that reads until then would otherwise keep waiting and
  // run into the time limit below.
  runner.closeWriteChannel();
  EXPECT_TRUE(runner.waitForFinished(kWaitMs));
  EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
  // The dump is taken from the last line printed. Without trimmed(), the final newline would make
  // split() end in an empty piece, and that would be parsed instead. A line that is not JSON gives
  // an empty object, which fails the comparisons that follow.
  const QList<QByteArray> lines = runner.readAllStandardOutput().trimmed().split('\n');
  return QJsonDocument::fromJson(lines.back()).object();
}

// Replaces the contents through real key events, so whatever the edit does on typing happens as
// for a user. Selecting everything first is what makes it a replacement: "30" typed over "5" gives
// "30", not "530". An empty `text` sends no key and leaves the old contents.
void Type(ProgramWindows& windows, const char* name, const char* text) {
  auto& edit = NamedControl<QLineEdit>(windows.main_window().Controls(), name);
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, text);
}

void Click(ProgramWindows& windows, const char* name) {
  QTest::mouseClick(&NamedControl<QPushButton>(windows.main_window().Controls(), name),
                    Qt::LeftButton);
}

// Sends a key to the button "calcolo" without clicking it. With 'a' the automatic run is over when
// the call returns: the caller reads the last day straight after, with no wait.
void TypeOnNextDay(ProgramWindows& windows, char key) {
  auto& calcolo = NamedControl<QPushButton>(windows.main_window().Controls(), "calcolo");
  calcolo.setFocus();
  QTest::keyClick(&calcolo, key);
}

// GoogleTest builds a new fixture for each test, so each has its own temporary folder, removed
// with its files at the end. File names can therefore repeat between tests.
class LorvaneFilesTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return directory_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir directory_;
};

TEST_F(LorvaneFilesTest, AScenarioSavedAndOpenedHoldsTheSameTexts) {
  const auto windows = Started([](ProgramWindows&) {});
  // Texts that a parser might tidy up or reject: blanks around a number, decimal commas, letters,
  // an empty cell, and a "#", the sign that starts a comment line in these files. They must come
  // back character for character, not as the numbers they might stand for.
  static const struct {
    const char* cell;
    const char* text;
  } kUnusual[] = {
      {"durata", " 120  "},   {"R_pezzo", "99,95"},
      {"venditemax", "$A"},   {"anno", "abc"},
      {"Pos_N1", ""},         {"C_scorte_N2", "0,3e1"},
      {"riduzione", "1 # 2"}, {"TipoVendite", "variabili"},
  };
  windows->cells().SetItemIndex(kScenario, "TipoVendite", 1);
  for (const auto& c : kUnusual) windows->cells().SetText(kScenario, c.cell, c.text);
  std::vector<std::string> saved;
  for (Cell cell : CellsOf(kScenario)) saved.emplace_back(windows->cells().GetText(cell));
  ASSERT_TRUE(SaveScenarioFile(*windows, Path("scenario.lorvane")));

  // Overwrites the whole scenario, so the saved texts can only come back from the file and not
  // from cells left untouched.
  for (Cell cell : CellsOf(kScenario)) windows->cells().SetText(cell, "changed");
  std::vector<std::string> shown;
  bool edit_mode = false;
  // Opening a scenario file shows the scenario window as a modal one, and OpenLorvaneFile returns
  // after it is closed. The cells and the confirm button's flag are therefore read in here, while
  // the window is up, and the window is then closed without confirming.
  OnNextModal([&](QWidget& modal) {
    for (Cell cell : CellsOf(kScenario)) shown.emplace_back(windows->cells().GetText(cell));
    edit_mode = windows->cells().GetVisible(VisibleFlag::kConfirmButton);
    modal.close();
  });
  OpenLorvaneFile(*windows, Path("scenario.lorvane"));
  EXPECT_EQ(shown, saved);
  EXPECT_TRUE(edit_mode) << "ready to confirm";
  EXPECT_EQ(windows->cells().GetItemIndex(kScenario, "TipoVendite"), 1);
}

TEST_F(LorvaneFilesTest, ASavedRunEndsInTheRunnerAndInAFreshProgramOnTheWindowsState) {
  // Runs before the click on "conferma" that Started() makes, so the choice, the horizon of 60
  // days and the key 't' all belong to the first run.
  const auto windows = Started([](ProgramWindows& w) {
    w.cells().SetItemIndex(kScenario, "TipoVendite", 2);  // casuali: read the clock
    w.cells().SetText(kScenario, "durata", "60");
    auto& conferma = NamedControl<QPushButton>(w.scenario_window().Controls(), "conferma");
    conferma.setFocus();
    QTest::keyClick(&conferma, 't');  // tutor mode
  });
  Type(*windows, "ordine_N1", "30");
  Click(*windows, "calcolo");
  Click(*windows, "calcolo");
  TypeOnNextDay(*windows, 's');
  // A new run under "variabili", then an automatic run to its horizon.
  OnNextModal([&windows](QWidget&) {
    // Fills in the second scenario while its window is open. The key 'T' has to come before the
    // click, since the click confirms the scenario. The file must then carry two runs, each with
    // its own demand type and horizon.
    windows->cells().SetItemIndex(kScenario, "TipoVendite", 1);
    windows->cells().SetText(kScenario, "durata", "40");
    auto& conferma = NamedControl<QPushButton>(windows->scenario_window().Controls(), "conferma");
    conferma.setFocus();
    QTest::keyClick(&conferma, 'T');
    QTest::mouseClick(&conferma, Qt::LeftButton);
  });
  Click(*windows, "Nuova");
  Type(*windows, "ordine_N2", "12");
  TypeOnNextDay(*windows, 'a');
  // The automatic run stops by itself at the horizon typed above: "durata" 40 gives "giorno" 40.
  ASSERT_EQ(windows->cells().GetText(kMain, "giorno"), "40");
  Type(*windows, "ordine_Ma", "100");  // typed and kept in the file
  const QJsonObject played = State(*windows);
  ASSERT_TRUE(SaveRunFile(*windows, Path("run.lorvane")));

  const QJsonObject in_runner = RunnerState(Path("run.lorvane"));
  // Compared part by part so that a failure names the part that differs. A part absent from the
  // dump becomes an empty object and so does not equal a filled one.
  for (const char* part : {"MenuGEN", "Dati", "items", "enabled", "visible", "positions"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(in_runner[part].toObject(), played[part].toObject());
  }

  // This program has already confirmed a scenario of its own, so opening the file has to replace a
  // run in progress, not merely fill an untouched program.
  const auto fresh = Started([](ProgramWindows&) {});
  OpenLorvaneFile(*fresh, Path("run.lorvane"));
  EXPECT_EQ(State(*fresh), played);
  // State() holds only what is on screen; the number of days in the history is checked on its own,
  // since the windows could look right over a history of another length.
  EXPECT_EQ(fresh->run().history().Days().size(), windows->run().history().Days().size());
  // The user goes on from there, and boxes show again.
  const Box box = TriggerForBox([&fresh] { Click(*fresh, "calcolo"); });
  EXPECT_EQ(box.text, "Simulazione Terminata");
}

// A pipe named on the command line would block the start in open(): it gets
// its box at once, and the program starts as without a file.
TEST_F(LorvaneFilesTest, APipeNamedAtStartUpGetsItsBoxAndTheProgramGoesOn) {
  const QString pipe = Path("pipe.lorvane");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // The file is handed over before the windows are first shown, as at a real start, and the error
  // box has to come from this call alone.
  auto windows = std::make_unique<ProgramWindows>();
  const Box box = TriggerForBox([&] { OpenLorvaneFileAtStartup(*windows, pipe); });
  EXPECT_EQ(box.text, QStringLiteral("Impossibile aprire il file «%1»: non è un file regolare (è "
                                     "una cartella, una pipe o un dispositivo).")
                          .arg(pipe));
  bool scenario_shown = false;
  OnNextModal([&](QWidget& modal) {
    scenario_shown = true;
    // Closing without confirming leaves no run started, hence the "0" expected for "giorno" below.
    // That the scenario window came up at all shows that the failed file did not stop the start.
    modal.close();
  });
  windows->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return scenario_shown; }, kWaitMs));
  EXPECT_EQ(windows->cells().GetText(kMain, "giorno"), "0");
}

TEST_F(LorvaneFilesTest, AFileNamedAtStartUpIsOpenedThere) {
  {
    // The inner block ends the QFile's life, which writes out and closes the file before the
    // program opens it.
    QFile scenario(Path("start.lorvane"));
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write("# a scenario\nset Dati durata 33\nselect Dati TipoVendite 2\n");
  }
  std::string durata, demand_type;
  auto windows = std::make_unique<ProgramWindows>();
  OpenLorvaneFileAtStartup(*windows, Path("start.lorvane"));
  // Can be set after the call that names the file, because the scenario appears only once Show()
  // has been called. The cells are copied out before the window closes, and the wait below ends
  // when `durata` is filled.
  OnNextModal([&](QWidget& modal) {
    durata = windows->cells().GetText(kScenario, "durata");
    demand_type = windows->cells().GetText(kScenario, "TipoVendite");
    modal.close();
  });
  windows->Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !durata.empty(); }, kWaitMs));
  EXPECT_EQ(durata, "33");
  // The file gives only the index 2 for "TipoVendite", so the text must have followed from the
  // index.
  EXPECT_EQ(demand_type, "casuali");

  {
    QFile run(Path("run.lorvane"));
    ASSERT_TRUE(run.open(QIODevice::WriteOnly));
    // This file confirms its scenario itself, so it opens as a run: one order and one day, which
    // gives day "1" and 30 in "inv_N1" with no scenario window left waiting.
    run.write("seed 5\nclick conferma\nset MenuGEN ordine_N1 30\nclick calcolo\n");
  }
  windows = std::make_unique<ProgramWindows>();
  OpenLorvaneFileAtStartup(*windows, Path("run.lorvane"));
  windows->Show();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return windows->cells().GetText(kMain, "giorno") == "1"; }, kWaitMs));
  EXPECT_EQ(windows->cells().GetText(kMain, "inv_N1"), "30");
  EXPECT_FALSE(windows->scenario_window().isVisible()) << "the run had confirmed its scenario";
}

TEST_F(LorvaneFilesTest, ABadFileGetsItsErrorBoxAndChangesNothing) {
  const auto windows = Started([](ProgramWindows&) {});
  Click(*windows, "calcolo");
  const auto write = [this](const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  };
  // The first line is valid and the second is not. Since the state must stay as it was, the whole
  // file has to be checked before any line is carried out; otherwise "durata" would already be 5.
  const QString malformed = write("malformed.lorvane", "set Dati durata 5\nclick calcolo now\n");
  const QString unknown_cell = write("cell.lorvane", "# ok\nset Dati Durata 5\n");
  // The length is given because the bytes contain a zero; without it, QByteArray would stop there
  // and leave out the last two bytes.
  const QString binary = write("binary.lorvane", QByteArray("\x89PNG\r\n\x1a\n\x00\xff", 10));
  // One byte over the limit. Filled with "#", the file would otherwise be a single long comment
  // line, so its size is the only reason to refuse it.
  const QString large =
      write("large.lorvane", QByteArray(static_cast<qsizetype>(kLargestScriptBytes) + 1, '#'));
  const QString missing = Path("missing.lorvane");
  const QString directory = directory_.path();
  // Opening a pipe would wait for a writer that never comes.
  const QString pipe = Path("pipe.lorvane");
  EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Reading this device never reaches an end, so the refusal has to come before its contents are
  // read.
  const QString device = QStringLiteral("/dev/zero");
  static const struct {
    const QString* path;
    const char* text;  // %1: the file
  } kCases[] = {
      {&malformed,
       "Il file «%1» non è un file di Lorvane valido: la riga 2 non è un comando («click calcolo "
       "now»)."},
      {&unknown_cell,
       "Il file «%1» non è un file di Lorvane valido: la riga 2 non è un comando («set Dati "
       "Durata 5»)."},
      {&binary, "Il file «%1» non è un file di testo (riga 1): non è un file di Lorvane."},
      {&large, "Il file «%1» è più grande di 64 MiB: non è un file di Lorvane."},
      {&missing, "Impossibile aprire il file «%1»: non esiste o non si può leggere."},
      {&directory,
       "Impossibile aprire il file «%1»: non è un file regolare (è una cartella, una pipe o un "
       "dispositivo)."},
      {&pipe,
       "Impossibile aprire il file «%1»: non è un file regolare (è una cartella, una pipe o un "
       "dispositivo)."},
      {&device,
       "Impossibile aprire il file «%1»: non è un file regolare (è una cartella, una pipe o un "
       "dispositivo)."},
  };
  // Taken once after a day has been played and compared after every case, so a change is reported
  // under the file that caused it.
  const QJsonObject before = State(*windows);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path->toStdString());
    const Box box = TriggerForBox([&] { OpenLorvaneFile(*windows, *c.path); });
    EXPECT_EQ(box.text, QString::fromUtf8(c.text).arg(*c.path));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(State(*windows), before);
  }
}

// A run file whose automatic run would never end: its days pass until the
// progress box is stopped.
constexpr char kEndless[] =
    "set Dati durata 2147483647\nkey conferma T\nclick conferma\nkey calcolo A\n";

QString Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// Stops the playing of a file from its progress box, once it has played a
// few hundred days, and reads the box that says so into `said`.
void StopFromTheProgressBox(ProgramWindows& windows, Box& said) {
  OnNextModal([&windows, &said](QWidget& progress) {
    EXPECT_TRUE(qobject_cast<QProgressDialog*>(&progress) != nullptr);
    // A screen reader says what the bar measures.
    auto* bar = progress.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).trimmed().isEmpty());
    // Keeps the event loop running so that days are played before the stop; the test later
    // requires a day above 0. The next box is awaited before Escape is sent, since that key brings
    // it up.
    QTest::qWait(300);
    OnNextBox(said);
    QTest::keyClick(&progress, Qt::Key_Escape);
  });
}

// The state the windows show is the one their saved run plays to.
void ExpectTheSavedRunPlaysToTheWindowsState(ProgramWindows& windows, const QString& path) {
  ASSERT_TRUE(SaveRunFile(windows, path));
  // Guards against writing an automatic run as one line per day: 40000 lines of "click calcolo"
  // would take 560000 bytes, well over this limit.
  EXPECT_LT(QFileInfo(path).size(), 100'000) << "kept compactly";
  const QJsonObject in_runner = RunnerState(path);
  const QJsonObject shown = State(windows);
  for (const char* part : {"MenuGEN", "Dati", "items", "enabled", "visible", "positions"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(in_runner[part].toObject(), shown[part].toObject());
  }
}

TEST_F(LorvaneFilesTest, AClassScenarioNamedAtStartUpHandsOutItsDemandThere) {
  const QString scenario = Write(Path("classe.lorvane"),
                                 "select Dati TipoVendite 1\nset Dati durata 10\n"
                                 "demand 1 2 3 4\ndemand 4 0 2 6\n");
  // The file is named before the first show, and Started() then confirms the scenario it brought.
  // The given demand must survive that confirmation to reach the days played below.
  const auto windows =
      Started([](ProgramWindows&) {},
              [&scenario](ProgramWindows& w) { OpenLorvaneFileAtStartup(w, scenario); });
  for (int day = 0; day < 3; ++day) Click(*windows, "calcolo");
  const auto days = windows->run().history().Days();
  // Three clicks give four records, because the history begins with one for day 0. The loop below
  // therefore starts at 1 and compares day 1 with the first "demand" line and day 2 with the
  // second.
  ASSERT_EQ(days.size(), 4u);
  static constexpr int32_t kGiven[2][kShopCount] = {{1, 2, 3, 4}, {4, 0, 2, 6}};
  for (std::size_t day = 1; day <= 2; ++day) {
    for (std::size_t k = 0; k < kShopCount; ++k) {
      EXPECT_EQ(days[day].shops[k].demand, kGiven[day - 1][k]) << day << " " << k;
    }
  }
  ExpectTheSavedRunPlaysToTheWindowsState(*windows, Path("partita.lorvane"));
}

TEST_F(LorvaneFilesTest, ARunFileThatWouldNeverEndIsStoppedFromItsProgressBox) {
  const QString endless = Write(Path("endless.lorvane"), kEndless);
  for (const bool at_start_up : {false, true}) {
    SCOPED_TRACE(at_start_up ? "opened at start-up" : "opened with Apri…");
    std::unique_ptr<ProgramWindows> windows;
    Box said;
    if (at_start_up) {
      windows = std::make_unique<ProgramWindows>();
      windows->run().Start();
      OpenLorvaneFileAtStartup(*windows, endless);
      // At start-up the file is played only once the windows are shown, so this may follow the
      // call that names the file. In the other branch OpenLorvaneFile plays it within the call,
      // and the progress box has to be awaited first.
      StopFromTheProgressBox(*windows, said);
      windows->Show();
      ASSERT_TRUE(QTest::qWaitFor([&said] { return !said.text.isEmpty(); }, kWaitMs));
    } else {
      windows = Started([](ProgramWindows&) {});
      StopFromTheProgressBox(*windows, said);
      OpenLorvaneFile(*windows, endless);
    }
    const std::string day(windows->cells().GetText(kMain, "giorno"));
    EXPECT_GT(std::stoll(day), 0);
    EXPECT_EQ(said.text, QStringLiteral("L'apertura di «endless.lorvane» è stata fermata: la "
                                        "partita è aperta fino al giorno %1, come il file l'aveva "
                                        "portata fin lì.")
                             .arg(QString::fromStdString(day)));
    // The last day recorded must be the day shown, so a stop falls between two days and not in the
    // middle of one. Saving afterwards must also give a run that ends on that same day.
    EXPECT_EQ(windows->run().history().Days().back().day, std::stoll(day));
    ExpectTheSavedRunPlaysToTheWindowsState(*windows, Path("stopped.lorvane"));
  }
}

TEST_F(LorvaneFilesTest, OddRunFilesOpenAndSayOnceWhatWentWrong) {
  static const struct {
    const char* title;
    const char* file;
    const char* giorno;
    const char* said;  // %1: the file's name; empty when nothing is said
  } kCases[] = {
      {"a byte-order mark first", "\xEF\xBB\xBFseed 5\nclick conferma\nclick calcolo\n", "1", ""},
      {"an action that fails",
       "seed 5\nclick conferma\nset MenuGEN ordine_N1 x\nclick calcolo\nset MenuGEN ordine_N1 "
       "3\nclick calcolo\n",
       "2",
       "Nel file «%1» la riga 4 ha dato un errore: «''x'' is not a valid integer value.» La "
       "partita è aperta con quell'errore, come quando era stata giocata."},
      {"forty thousand automatic days", "set Dati durata 40000\nclick conferma\nauto 40000\n",
       "40000", ""},
  };
  const auto windows = Started([](ProgramWindows&) {});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const QString path = Write(Path("odd.lorvane"), c.file);
    Box said;
    if (*c.said != '\0') OnNextBox(said);
    OpenLorvaneFile(*windows, path);
    EXPECT_EQ(said.text, QString::fromUtf8(c.said).arg("odd.lorvane"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no other box";
    EXPECT_EQ(windows->cells().GetText(kMain, "giorno"), c.giorno);
    ExpectTheSavedRunPlaysToTheWindowsState(*windows, Path("again.lorvane"));
  }
}

}  // namespace
}  // namespace lorvane::ui
