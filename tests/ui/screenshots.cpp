// Writes pictures of the windows into the directory given as the first
// argument, in the language the second names (it, the default, or en), for
// comparing the windows with their layout by eye: start-up with
// the scenario window open, the main window after the confirm (with its tool
// button), with the keyboard on its next-day button, with the tip of a cell
// shown over it, and on day 17 of an automatic run, the menu "Strumenti", the
// box "Studente", the guide searched for a word, the window "Classe" over a
// folder of runs of one class with its report, the charts window after the
// 200 days of that run with its debriefing and feedback, and with its table
// of figures, and again after the run went on to day 20 000, each with its
// exports (the charts as PNG and SVG pictures, the report as PDF), the
// scenario window in view mode and the error box of a bad scenario text.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "chart_pictures.h"
#include "class_folder.h"
#include "class_report.h"
#include "class_window.h"
#include "fonts.h"
#include "named_control.h"
#include "program_windows.h"
#include "run_report.h"
#include "translated.h"
#include "window_frame.h"

namespace {

using lorvane::Window;
using lorvane::ui::NamedControl;
using lorvane::ui::ProgramWindows;

constexpr int kSettleMs = 300;

// Who plays, in the pictures.
const lorvane::Student kStudent{"Rossi Maria", "3B"};

// Runs `step` once the event loop (or a modal one nested in it) has settled.
void After(const std::function<void()>& step) { QTimer::singleShot(kSettleMs, step); }

void Save(QWidget& widget, const QDir& directory, const QString& file) {
  const QString path = directory.filePath(file);
  if (!widget.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Writes the file `name` through `write`.
void Write(const QDir& directory, const QString& name,
           const std::function<bool(QIODevice&)>& write) {
  QFile file(directory.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || !write(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
  }
}

// Lets the event loop run for a while, for what is shown later to catch up.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// The charts window and its exports, after the run reached `day`.
void SaveCharts(ProgramWindows& windows, const QDir& directory, const QString& day) {
  lorvane::ui::ChartsWindow& charts = *windows.tools().charts_window();
  const auto name = [&day](const char* pattern) { return QString::fromUtf8(pattern).arg(day); };
  Save(charts, directory, name("charts_%1.png"));
  if (auto* tabs = charts.findChild<QTabWidget*>(QStringLiteral("Schede"))) {
    tabs->setCurrentIndex(1);
    Save(charts, directory, name("charts_table_%1.png"));
    tabs->setCurrentIndex(0);
  }
  if (auto* debriefing = charts.findChild<QWidget*>(QStringLiteral("Riepilogo"))) {
    Save(*debriefing->parentWidget(), directory, name("debriefing_%1.png"));
  }
  Write(directory, name("charts_%1_export.png"),
        [&charts](QIODevice& file) { return lorvane::ui::WriteChartsPng(file, charts.charts()); });
  Write(directory, name("charts_%1_export.svg"),
        [&charts](QIODevice& file) { return lorvane::ui::WriteChartsSvg(file, charts.charts()); });
  Write(directory, name("report_%1.pdf"), [&](QIODevice& file) {
    return lorvane::ui::WriteRunReport(file, windows.cells(), windows.run().history().Days(),
                                       charts.charts(), kStudent);
  });
  charts.close();
}

// The part "Confronto" once the comparison of the run so far has ended, the
// report with it on its second page, and the debriefing with the feedback it
// brings.
void SaveComparison(ProgramWindows& windows, const QDir& directory, const QString& day) {
  windows.tools().ShowCharts();
  lorvane::ui::ChartsWindow& charts = *windows.tools().charts_window();
  charts.ShowPart(lorvane::ui::ChartsWindow::Part::kComparison);
  while (charts.comparison().Running()) Settle();
  Settle();
  Save(charts, directory, QStringLiteral("confronto_%1.png").arg(day));
  Write(directory, QStringLiteral("report_%1_confronto.pdf").arg(day), [&](QIODevice& file) {
    return lorvane::ui::WriteRunReport(file, windows.cells(), windows.run().history().Days(),
                                       charts.charts(), kStudent, charts.comparison().comparison());
  });
  // The debriefing's feedback, now weighing the run against the best plan.
  charts.ShowPart(lorvane::ui::ChartsWindow::Part::kTrend);
  Settle();
  if (auto* debriefing = charts.findChild<QWidget*>(QStringLiteral("Riepilogo"))) {
    Save(*debriefing->parentWidget(), directory,
         QStringLiteral("debriefing_%1_confronto.png").arg(day));
  }
  charts.close();
}

void Click(const lorvane::ui::ControlMap& controls, const char* name) {
  NamedControl<QPushButton>(controls, name).click();
}

// Plays the rest of the scenario automatically, in tutor mode.
void PlayAutomaticRun(ProgramWindows& windows) {
  windows.cells().SetVisible(Window::Dati, "Suggerimento_IMG", true);
  NamedControl<QPushButton>(windows.main_window().Controls(), "calcolo").setFocus();
  windows.run().Type("calcolo", u'a');
  windows.cells().SetVisible(Window::Dati, "Suggerimento_IMG", false);
}

// Plays the scenario automatically and saves the main window when the day
// counter reaches `day`, with the vehicles under way.
void SaveDuringAutomaticRun(ProgramWindows& windows, const QDir& directory, const char* file,
                            const char* day) {
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (windows.cells().GetText(Window::MenuGEN, "giorno") != day) return;
    watch.stop();
    Save(windows.main_window(), directory, file);
  });
  watch.start(0);
  PlayAutomaticRun(windows);
}

// Lets the run go on to day 20 000 with the charts window open, saves it and
// its exports, and gives the scenario its horizon back.
void SaveLongRunCharts(ProgramWindows& windows, const QDir& directory) {
  const std::string horizon(windows.cells().GetText(Window::Dati, "durata"));
  windows.cells().SetText(Window::Dati, "durata", "20000");
  windows.tools().ShowCharts();
  PlayAutomaticRun(windows);
  Settle();
  SaveCharts(windows, directory, QStringLiteral("20000"));
  windows.cells().SetText(Window::Dati, "durata", horizon);
}

// Opens the menu "Strumenti" under its button, saves it, closes it and goes
// on with `then`.
void SaveToolsMenu(ProgramWindows& windows, const QDir& directory,
                   const std::function<void()>& then) {
  QMenu& menu = windows.tools().menu().menu();
  QWidget& button = NamedControl<QWidget>(windows.main_window().Controls(), "Strumenti");
  menu.popup(button.mapToGlobal(QPoint(0, button.height())));
  After([&menu, directory, then] {
    Save(menu, directory, "tools_menu.png");
    menu.close();
    then();
  });
}

// Opens the box "Studente" from the menu, types a student in it, saves it
// and cancels it, keeping nothing.
void SaveStudentBox(ProgramWindows& windows, const QDir& directory) {
  After([directory] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    box->findChild<QLineEdit*>(QStringLiteral("Nome"))
        ->setText(QString::fromStdString(kStudent.name));
    box->findChild<QLineEdit*>(QStringLiteral("Classe"))
        ->setText(QString::fromStdString(kStudent.group));
    Save(*box, directory, "student_box.png");
    box->close();
  });
  windows.tools().EditStudent();
}

// Hovers the main window's control `name` until its tip shows, saves the
// window with the tip drawn where it stands, and goes on with `then`.
void SaveTip(ProgramWindows& windows, const QDir& directory, const char* name,
             const std::function<void()>& then) {
  QWidget& cell = NamedControl<QWidget>(windows.main_window().Controls(), name);
  const QPoint at = cell.rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, cell.mapToGlobal(at));
  QApplication::sendEvent(&cell, &hover);
  After([&windows, directory, then] {
    QWidget& window = windows.main_window();
    QPixmap picture = window.grab();
    for (QWidget* tip : QApplication::topLevelWidgets()) {
      if (!tip->inherits("QTipLabel") || !tip->isVisible()) continue;
      QPainter painter(&picture);
      painter.drawPixmap(window.mapFromGlobal(tip->pos()), tip->grab());
    }
    const QString path = directory.filePath("tip_over_cell.png");
    if (!picture.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    QToolTip::hideText();
    then();
  });
}

// Opens the guide with F1's topic for the cell `name`, searches it for
// `word`, saves it, closes it and goes on with `then`.
void SaveGuide(ProgramWindows& windows, const QDir& directory, const char* name,
               const QString& word, const std::function<void()>& then) {
  NamedControl<QWidget>(windows.main_window().Controls(), name).setFocus();
  windows.tools().ShowGuide();
  lorvane::ui::GuideWindow& guide = *windows.tools().guide_window();
  guide.search().setText(word);
  After([&guide, directory, then] {
    Save(guide, directory, "guide.png");
    guide.close();
    then();
  });
}

// Calls `then` once the window "Classe" has graded what it grades.
void AfterGrading(lorvane::ui::ClassWindow& window, const std::function<void()>& then) {
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, [poll, &window, then] {
    if (window.Grading()) return;
    poll->deleteLater();
    After(then);
  });
  poll->start(50);
}

// A round of the class in `path`: runs of `scenario` played with orders
// from `first_order` on (some letting the tutor play from a day on).
void WriteRound(const std::filesystem::path& path, const std::vector<std::string>& scenario,
                int first_order, int days) {
  namespace testing = lorvane::testing;
  const char* const kStudents[] = {"Bianchi Anna", "Conti Luca",     "Esposito Sara", "Ferri Marco",
                                   "Galli Irene",  "Lombardi Paolo", "Moretti Giulia"};
  for (int i = 0; i < static_cast<int>(std::size(kStudents)); ++i) {
    testing::StudentPlay play = testing::Ordering(kStudents[i], "3B", first_order + 2 * i);
    if (i % 2 == 1) {
      play.unlock = true;
      play.automatic_from = 4 + 8 * i;
    }
    testing::WriteFile(path / (std::string(kStudents[i]).substr(0, 4) + ".lorvane"),
                       testing::RunFileText(scenario, play, i == 5 ? days / 2 : days));
  }
}

// Grades a folder of runs of one demand handed to a class, played with
// different orders (one by the tutor), in the window "Classe"; once graded,
// saves the window and its class report; then sets an earlier round of the
// class beside it, with marks, and saves both again; and goes on with `then`.
void SaveClassWindow(ProgramWindows& windows, const QDir& directory,
                     const std::function<void()>& then) {
  namespace testing = lorvane::testing;
  auto folder = std::make_shared<QTemporaryDir>();
  auto earlier = std::make_shared<QTemporaryDir>();
  const std::filesystem::path path(folder->path().toStdString());
  constexpr int kDays = 40;
  const auto scenario = testing::ClassScenarioLines(2024, kDays);
  WriteRound(path, scenario, 2, kDays);
  WriteRound(std::filesystem::path(earlier->path().toStdString()),
             testing::ClassScenarioLines(2023, kDays), 14, kDays);
  testing::WriteFile(path / "scenario.lorvane",
                     testing::FileText(lorvane::FileKind::kScenario, scenario));
  testing::WriteFile(path / "appunti.txt", "da correggere\n");
  windows.tools().CompareFolder(folder->path());
  lorvane::ui::ClassWindow& window = *windows.tools().class_window();
  AfterGrading(window, [&window, folder, earlier, directory, then] {
    Save(window, directory, "classe.png");
    Write(directory, "classe.pdf", [&window, folder](QIODevice& file) {
      return lorvane::ui::WriteClassReport(file, folder->path(), window.table());
    });
    window.CompareWithEarlier(earlier->path());
    AfterGrading(window, [&window, folder, earlier, directory, then] {
      window.SetMarkScale(lorvane::grading::MarkScale{0, 10, 0.6, 4});
      After([&window, folder, earlier, directory, then] {
        Save(window, directory, "classe_turni.png");
        Write(directory, "classe_turni.pdf", [&window, folder](QIODevice& file) {
          return lorvane::ui::WriteClassReport(file, folder->path(), window.table());
        });
        window.SetMarkScale(std::nullopt);
        window.close();
        then();
      });
    });
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt's test place for the settings: the pictures show none of the user's.
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  const std::optional<lorvane::Language> language =
      argc == 3 ? lorvane::LanguageNamed(argv[2]) : lorvane::Language::Italian;
  if ((argc != 2 && argc != 3) || !language) {
    std::fprintf(stderr, "usage: lorvane-screenshots DIRECTORY [it|en]\n");
    return 2;
  }
  const QDir directory(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(directory.path());
  lorvane::LanguageTexts texts(*language);
  lorvane::ui::SpeakInWindows(texts);
  lorvane::ui::SetUpApplicationFonts();

  ProgramWindows windows;
  auto& menu = windows.main_window();
  auto& dati = windows.scenario_window();

  // Start-up: the scenario window open over the main window.
  After([&] {
    Save(menu, directory, "startup_main.png");
    Save(dati, directory, "startup_scenario.png");
    Click(dati.Controls(), "conferma");
    // The main window after the confirm, then the view mode.
    After([&] {
      Save(menu, directory, "confirmed_main.png");
      // Where the keyboard is, as Tab leaves it.
      NamedControl<QWidget>(menu.Controls(), "calcolo").setFocus(Qt::TabFocusReason);
      Save(menu, directory, "focus_main.png");
      SaveToolsMenu(windows, directory, [&] {
        SaveStudentBox(windows, directory);
        SaveTip(windows, directory, "Pos_Ma", [&] {
          SaveGuide(windows, directory, "Mant_Ma", lorvane::ui::Tr("mantenimento"), [&] {
            SaveClassWindow(windows, directory, [&] {
              SaveDuringAutomaticRun(windows, directory, "running_main.png", "17");
              windows.tools().ShowCharts();
              After([&] {
                SaveCharts(windows, directory, QStringLiteral("200"));
                SaveComparison(windows, directory, QStringLiteral("200"));
                SaveLongRunCharts(windows, directory);
                After([&] {
                  Save(dati, directory, "view_scenario.png");
                  dati.reject();
                  // A bad text in the scenario: the error box over the edit mode.
                  After([&] {
                    windows.cells().SetText(Window::Dati, "anno", "abc");
                    After([&] {
                      After([&] {
                        if (QWidget* box = QApplication::activeModalWidget()) {
                          Save(*box, directory, "error_box.png");
                          box->close();
                        }
                        After([&] {
                          dati.reject();
                          After([] { QApplication::quit(); });
                        });
                      });
                      Click(dati.Controls(), "conferma");
                    });
                    Click(menu.Controls(), "Nuova");
                  });
                });
                Click(menu.Controls(), "VediDati");
              });
            });
          });
        });
      });
    });
  });
  windows.Show();
  return application.exec();
}
