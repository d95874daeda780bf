// The window "Classe" from "Confronta partite…": the class folder graded in
// the background, every file listed with what is wrong with it, the
// scenarios apart, sorting, the charts of a scenario, a file opened in the
// main window by a double click, the exports, and a grading cancelled.
#include "class_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <numeric>

#include "class_folder.h"
#include "file_contents.h"
#include "mark_scale.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

// Milliseconds, so two minutes at most, for a grading in the window and for a run of the batch
// runner alike. The waits end as soon as the work does, so only a failing test spends the whole of
// it.
constexpr int kGradingMs = 120000;

// Puts a class folder and the files exported from it in one temporary directory, and reaches the
// class window the way a user does, through the menu and its folder dialog. A test calls Compare
// first, then WaitForGrading before it reads rows, charts or exports, because the grading goes on
// after Compare has returned.
class ClassWindowTest : public StartedProgram {
 protected:
  // Only composes the path. The file need not exist yet, which suits the names of exports still to
  // be written.
  QString Path(const char* name) const { return base_.filePath(QString::fromUtf8(name)); }

  // Chooses `folder` in the dialog of "Confronta partite…", from the menu.
  ClassWindow& Compare(const QString& folder) {
    const QList<QAction*> entries = windows_.tools().menu().menu().actions();
    const auto entry =
        std::ranges::find(entries, QStringLiteral("Confronta partite…"), &QAction::text);
    // EXPECT and not ASSERT, here and below, because a fatal assertion can only stand in a
    // function that returns void and this one returns the window.
    EXPECT_NE(entry, entries.end());
    // The triggering is passed as a function so that ChooseFile can start watching for the dialog
    // first. The dialog runs its own loop inside trigger(), and the watcher types the folder and
    // accepts from within that loop.
    ChooseFile(folder, [&] { (*entry)->trigger(); });
    EXPECT_NE(windows_.tools().class_window(), nullptr);
    return *windows_.tools().class_window();
  }

  // Keeps the event loop running while it waits, so the window can take in results. A timeout is a
  // fatal failure that leaves this helper alone; the calling test goes on to its next line.
  static void WaitForGrading(ClassWindow& window) {
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Grading(); }, kGradingMs));
  }

  // The files of the rows shown, in the order shown, with `column`'s text.
  static std::vector<std::pair<std::string, std::string>> Shown(ClassWindow& window,
                                                                ClassTable::Column column) {
    std::vector<std::pair<std::string, std::string>> rows;
    // Each value is a row of the class table, not a position on the screen. The order of the
    // values is what carries the sorting and the choice of tab.
    for (const int row : window.ShownRows()) {
      rows.emplace_back(window.table().Text(row, ClassTable::kFile).toStdString(),
                        window.table().Text(row, column).toStdString());
    }
    return rows;
  }

  // Removed with all it holds when the fixture is destroyed, so each test starts from an empty
  // directory.
  QTemporaryDir base_;
};

TEST_F(ClassWindowTest, TheClassFolderIsListedByScenarioSortedAndOpenedRowByRow) {
  const std::filesystem::path folder =
      testing::MakeClassFolder(std::filesystem::path(base_.path().toStdString()));
  ClassWindow& window = Compare(QString::fromStdString(folder.string()));
  EXPECT_TRUE(window.isVisible());
  WaitForGrading(window);
  // The 19 files are those of the five tabs below: 8, 2, 1, 1 and 7.
  EXPECT_EQ(window.StatusText(), QStringLiteral("File valutati: 19."));

  // Every file, each in the tab of the scenario it plays to, with what is
  // wrong with it; the runs that count ranked first.
  QTabBar& tabs = window.groups();
  // Fatal, because the loop below uses the tab's number as an index into both lists of
  // expectations.
  ASSERT_EQ(tabs.count(), 5);
  // Each pair is a file and its text in the error column, compared in order as well as in content.
  // Both of Bruno's runs stay in their scenario's tab, while Carlo's second file cannot be
  // replayed and so falls among the other files.
  const std::vector<std::vector<std::pair<std::string, std::string>>> kTabs = {
      {{"elena.lorvane", ""},
       {"anna.lorvane", ""},
       {"carlo.lorvane", "due file dello stesso studente: conta questo"},
       {"ritoccato.lorvane", ""},
       {"sub/bruno_bis.lorvane", "due file dello stesso studente: conta questo"},
       {"bruno.lorvane", "due file dello stesso studente: conta sub/bruno_bis.lorvane"},
       {"dario.lorvane", ""},
       {"scenario_a.lorvane", "scenario: nessuna partita"}},
      {{"b/franca.lorvane", ""}, {"b/scenario_b.lorvane", "scenario: nessuna partita"}},
      {{"gino.lorvane", "partita di un altro scenario"}},
      {{"libera.lorvane", "partita di un altro scenario"}},
      {{"binario.lorvane", "non è un file di testo"},
       {"fuori.lorvane", "collegamento fuori dalla cartella"},
       {"grande.lorvane", "più grande di 1 MiB"},
       {"note.txt", "non è un file Lorvane"},
       {"perso.lorvane", "collegamento a un file che non c'è"},
       {"rotto.lorvane",
        "non rigiocabile: la riga 20 non è un comando («click Calcolo»); due file dello stesso "
        "studente: conta carlo.lorvane"},
       {"vuoto.lorvane", "file vuoto"}},
  };
  const QStringList kNames = {"Scenario A", "Scenario B", "Scenario C", "Scenario D", "Altri file"};
  for (int tab = 0; tab < tabs.count(); ++tab) {
    SCOPED_TRACE(kNames[tab].toStdString());
    EXPECT_EQ(tabs.tabText(tab), kNames[tab]);
    // Must come before Shown, since the rows shown are those of the current tab.
    tabs.setCurrentIndex(tab);
    EXPECT_EQ(Shown(window, ClassTable::kError), kTabs[tab]);
  }
  // The loop above leaves the last tab current, so these are the seven files that belong to no
  // scenario.
  for (const int row : window.ShownRows()) {
    EXPECT_FALSE(window.table().grading().files[row].rank) << "no rank out of a scenario";
    EXPECT_TRUE(window.table().IsReason(row, ClassTable::kRank)) << "but why";
  }

  // Scenario A: its runs' lines with the two references, its profits spread.
  tabs.setCurrentIndex(0);
  // Nine lines: the tab's eight files less the scenario without a run make seven runs, and the two
  // references follow them from index 7 on.
  const QStringList lines = window.charts().LineNames();
  ASSERT_EQ(lines.size(), 9) << lines.join(", ").toStdString();
  EXPECT_EQ(lines.mid(7), (QStringList{"Politica del tutor", "Piano migliore"}));
  EXPECT_TRUE(lines.contains(QStringLiteral("Elena Neri")));
  const std::vector<int> bins = window.charts().BinCounts();
  EXPECT_EQ(std::accumulate(bins.begin(), bins.end(), 0), 7) << "the seven runs of scenario A";

  // Sorted by profit from the header, the least first, the scenario still
  // apart.
  QHeaderView& header = *window.view().horizontalHeader();
  // Clicks five pixels inside the profit section's left edge. The position is relative to the
  // header's viewport, which is also the widget that has to receive the click.
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                    QPoint(header.sectionViewportPosition(ClassTable::kProfit) + 5, 5));
  EXPECT_EQ(header.sortIndicatorSection(), ClassTable::kProfit);
  const std::vector<int> rows = window.ShownRows();
  ASSERT_EQ(rows.size(), 8u);
  // Indexed by table row, so it is read through the values in rows and never by screen position.
  const auto& files = window.table().grading().files;
  // With eight rows, i goes from 1 to 6 and the last pair compared is rows 5 and 6. Row 7 is left
  // out because it has no grade to dereference.
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    EXPECT_LE(files[rows[i - 1]].grade->profit, files[rows[i]].grade->profit);
  }
  EXPECT_EQ(window.table().Text(rows.back(), ClassTable::kFile),
            QStringLiteral("scenario_a.lorvane"))
      << "a file without a profit last";

  // The class table as the runner writes it, byte for byte.
  const QString csv = Path("finestra.csv"), runner_csv = Path("runner.csv");
  // The tab and the sorting chosen above are still in force and the runner is told of neither, so
  // equal bytes also show that the export does not depend on them.
  ChooseFile(csv, [&] { window.findChild<QPushButton*>(QStringLiteral("EsportaCsv"))->click(); });
  QProcess runner;
  runner.start(QStringLiteral(LORVANE_BATCH),
               {"--grade", QString::fromStdString(folder.string()), "--csv", runner_csv});
  // The exit code and the CSV are read only after the process has ended.
  ASSERT_TRUE(runner.waitForFinished(kGradingMs));
  EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
  EXPECT_EQ(FileContents(csv), FileContents(runner_csv));

  // The class report.
  const QString pdf = Path("classe.pdf");
  ChooseFile(pdf, [&] { window.findChild<QPushButton*>(QStringLiteral("EsportaPdf"))->click(); });
  const std::string report = FileContents(pdf);
  EXPECT_TRUE(report.starts_with("%PDF")) << report.substr(0, 20);
  EXPECT_GT(report.size(), 20000u) << "the tables and a picture of charts for each scenario";

  // A double click on Dario's row plays his run in the main window.
  tabs.setCurrentIndex(0);
  // Read again after the change of tab; the sorting by profit still holds.
  const auto shown = window.ShownRows();
  const auto dario = std::ranges::find_if(shown, [&](int row) {
    return window.table().Text(row, ClassTable::kFile) == QStringLiteral("dario.lorvane");
  });
  ASSERT_NE(dario, shown.end());
  QTableView& view = window.view();
  // The distance from the beginning is the row in the view, while the value found there is the row
  // in the table. The view's model needs the first, the grades at the end need the second.
  const QModelIndex cell = view.model()->index(static_cast<int>(dario - shown.begin()), 0);
  // The cell must be in sight for its rectangle to give a point that a click can hit.
  view.scrollTo(cell);
  // A double click is a click, then the second press.
  const QPoint at = view.visualRect(cell).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Text("giorno") == "5"; }, kWaitMs));
  EXPECT_EQ(windows_.run().history().Days().back().profit, files[*dario].grade->profit);
}

// Two rounds of a class set side by side, with marks on the teacher's scale:
// the columns of the earlier round and of the marks appear, each student's
// earlier figures beside this round's, the chart of both rounds' gaps, and
// the exports carry both, the CSV byte for byte the runner's.
TEST_F(ClassWindowTest, AnEarlierRoundAndMarksStandBesideTheClass) {
  const std::filesystem::path base(base_.path().toStdString());
  const auto scenario = testing::FixedScenarioLines(8);
  // Ada plays both rounds, Bea does too but with her name in small letters the second time, Carlo
  // plays only the first and Dino only the second.
  const struct {
    const char* folder;
    const char* name;
    Quantity order;
  } kRuns[] = {{"turno1", "Ada Rossi", 0}, {"turno1", "Bea Neri", 6}, {"turno1", "Carlo Blu", 3},
               {"turno2", "Ada Rossi", 6}, {"turno2", "bea neri", 4}, {"turno2", "Dino Verdi", 2}};
  for (const auto& run : kRuns) {
    testing::WriteFile(
        base / run.folder / (std::string(run.name) + ".lorvane"),
        testing::RunFileText(scenario, testing::Ordering(run.name, "3A", run.order), 8));
  }
  const QString first = QString::fromStdString((base / "turno1").string());
  const QString second = QString::fromStdString((base / "turno2").string());
  ClassWindow& window = Compare(second);
  WaitForGrading(window);
  EXPECT_TRUE(window.view().isColumnHidden(ClassTable::kPreviousGap));
  EXPECT_TRUE(window.view().isColumnHidden(ClassTable::kMark));

  window.CompareWithEarlier(first);
  // Naming an earlier round starts a grading of its own, so the status and columns are read only
  // after a second wait.
  WaitForGrading(window);
  EXPECT_EQ(window.StatusText(),
            QStringLiteral("Confronto con il turno precedente: %1.").arg(first));
  EXPECT_FALSE(window.view().isColumnHidden(ClassTable::kPreviousGap));
  const ClassTable& table = window.table();
  ASSERT_EQ(table.rowCount(), 4) << "three runs, and Carlo of the first round only";
  EXPECT_EQ(table.Text(3, ClassTable::kStudent), QStringLiteral("Carlo Blu"));
  EXPECT_EQ(table.Text(3, ClassTable::kRank), QStringLiteral("nessuna partita in questo turno"));
  // By path: "Ada Rossi", "Dino Verdi", "bea neri".
  for (int row : {0, 2}) {
    SCOPED_TRACE(row);
    const grading::GradedFile& graded = table.grading().files[row];
    ASSERT_TRUE(graded.previous);
    EXPECT_FALSE(table.Text(row, ClassTable::kPreviousGap).isEmpty());
    EXPECT_FALSE(table.Text(row, ClassTable::kGapChange).isEmpty());
  }
  EXPECT_TRUE(table.Text(1, ClassTable::kPreviousGap).isEmpty()) << "Dino played only now";
  // One entry for each student who played both rounds, Ada and Bea; Carlo and Dino have only one
  // gap each.
  ASSERT_EQ(window.charts().RoundsBars().size(), 2u);
  EXPECT_EQ(window.charts().RoundsBars()[0].student, QStringLiteral("Ada Rossi"));

  // Read as pairs: a gap of 0 earns 10 and a gap of 0.6 earns 4. The kept text below writes the
  // same pairs as the runner's marks option takes them.
  window.SetMarkScale(grading::MarkScale{0, 10, 0.6, 4});
  EXPECT_FALSE(window.view().isColumnHidden(ClassTable::kMark));
  EXPECT_EQ(KeptMarkScale(), QStringLiteral("0=10,0.6=4"));
  // Stops before row 3, Carlo's, who has no run in this round.
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const grading::GradedFile& graded = table.grading().files[row];
    ASSERT_TRUE(graded.mark);
    EXPECT_EQ(*graded.mark, grading::MarkFor({0, 10, 0.6, 4}, *graded.gap));
  }

  const QString csv = Path("turni.csv"), runner_csv = Path("turni-runner.csv");
  ChooseFile(csv, [&] { window.findChild<QPushButton*>(QStringLiteral("EsportaCsv"))->click(); });
  QProcess runner;
  runner.start(QStringLiteral(LORVANE_BATCH), {"--grade", second, "--previous", first, "--marks",
                                               "0=10,0.6=4", "--csv", runner_csv});
  ASSERT_TRUE(runner.waitForFinished(kGradingMs));
  EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
  EXPECT_EQ(FileContents(csv), FileContents(runner_csv));
  // Equal files could both lack the marks, so the column's heading is looked for as well.
  EXPECT_NE(FileContents(csv).find(";Voto;"), std::string::npos);
  const QString pdf = Path("turni.pdf");
  ChooseFile(pdf, [&] { window.findChild<QPushButton*>(QStringLiteral("EsportaPdf"))->click(); });
  EXPECT_TRUE(FileContents(pdf).starts_with("%PDF"));

  window.SetMarkScale(std::nullopt);
  EXPECT_TRUE(window.view().isColumnHidden(ClassTable::kMark));
  EXPECT_EQ(KeptMarkScale(), QString());
  // The folder already being graded is refused at once, so no wait is needed before reading the
  // status.
  window.CompareWithEarlier(second);
  EXPECT_EQ(window.StatusText(),
            QStringLiteral("il turno precedente è questa stessa cartella: nessun confronto"));
}

TEST_F(ClassWindowTest, AGradingOfManyFilesStopsFromItsButtonOrWhenTheWindowCloses) {
  const std::filesystem::path folder = std::filesystem::path(base_.path().toStdString()) / "molti";
  const auto scenario = testing::ClassScenarioLines(5, 30);
  // The text is made once and written a thousand times, which gives a long grading from little
  // preparation.
  const std::string run = testing::RunFileText(scenario, testing::Ordering("A", "3A", 4), 30);
  for (int i = 0; i < 1000; ++i) {
    testing::WriteFile(folder / ("partita" + std::to_string(i) + ".lorvane"), run);
  }
  for (const bool close_window : {false, true}) {
    SCOPED_TRACE(close_window ? "closing the window" : "Annulla");
    // Fetched anew in each pass, as the second comparison starts after the first was cancelled.
    ClassWindow& window = Compare(QString::fromStdString(folder.string()));
    ASSERT_TRUE(window.Grading());
    // Some files graded, far from all.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window] {
          const QString status = window.StatusText();
          // Accepts a status such as "12 di 1000 file" and turns down "0 di 1000 file". The space
          // after the zero is part of the test, so the cancelling comes when some results already
          // exist to be dropped.
          return status.endsWith(QStringLiteral(" di 1000 file")) &&
                 !status.startsWith(QStringLiteral("0 "));
        },
        kWaitMs))
        << window.StatusText().toStdString();
    if (close_window) {
      window.close();
    } else {
      window.findChild<QPushButton*>(QStringLiteral("Annulla"))->click();
    }
    // Cancelling is not taken to be immediate. The window is still read after being closed, so
    // closing must not destroy it.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Grading(); }, kWaitMs));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Valutazione annullata."));
    // The files graded before the stop are not kept as a partial class.
    EXPECT_EQ(window.table().rowCount(), 0);
  }
}

}  // namespace
}  // namespace lorvane::ui
