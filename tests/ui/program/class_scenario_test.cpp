// A scenario saved for a whole class ("La stessa domanda per tutta la
// classe"): every run started from it in the windows meets the demand it
// carries, whatever its orders, and each run saved plays again in the runner
// to the same figures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "file_contents.h"
#include "history_csv.h"
#include "lorvane_files.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

constexpr Window kScenario = Window::Dati;
constexpr int kHorizon = 20;
constexpr int kDaysPlayed = 8;

// The lines of `text` that begin with `start`.
std::vector<std::string> LinesBeginningWith(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    if (line.starts_with(start)) lines.push_back(line);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// Each shop's demand, day by day, from day 1.
std::vector<ShopDemands> DemandsOf(std::span<const DayRecord> days) {
  std::vector<ShopDemands> demands;
  for (const DayRecord& day : days) {
    if (day.day == 0) continue;
    ShopDemands& shops = demands.emplace_back();
    for (std::size_t k = 0; k < kShopCount; ++k) shops[k] = day.shops[k].demand;
  }
  return demands;
}

// The history as CSV that the runner writes after playing `file`.
std::string RunnerCsv(const QString& file, const QString& csv) {
  QProcess runner;
  runner.start(QStringLiteral(LORVANE_BATCH), {"--csv", csv, file});
  EXPECT_TRUE(runner.waitForFinished(kWaitMs));
  EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
  return FileContents(csv);
}

class ClassScenarioTest : public StartedProgram {
 protected:
  ClassScenarioTest() {
    windows_.cells().SetItemIndex(kScenario, "TipoVendite", 1);
    windows_.cells().SetText(kScenario, "durata", std::to_string(kHorizon));
  }

  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  // Saves the scenario from the menu at `path`, ticking "La stessa domanda
  // per tutta la classe" when `for_the_class`; reads the message box that
  // follows into `box`, when given. Returns whether the save dialog offered
  // the option.
  bool SaveScenario(const char* path, bool for_the_class, Box* box = nullptr) {
    bool offered = false;
    OnNextModal([&](QWidget& modal) {
      auto& dialog = dynamic_cast<QFileDialog&>(modal);
      if (auto* option = dialog.findChild<QCheckBox*>("DomandaDellaClasse")) {
        offered = option->isVisible() &&
                  option->text() == QStringLiteral("La stessa domanda per tutta la classe") &&
                  !option->isChecked();
        option->setChecked(for_the_class);
      }
      dialog.findChild<QLineEdit*>("fileNameEdit")->setText(Path(path));
      if (box != nullptr) OnNextBox(*box);
      static_cast<QDialog&>(dialog).accept();
    });
    windows_.tools().SaveScenario();
    ActivateMainWindow();
    return offered;
  }

  // Opens the scenario at `path` for a new run, confirms it, plays
  // kDaysPlayed days with `order` typed into the cell `cell`, saves the run
  // at `saved` and returns its days.
  std::vector<DayRecord> PlayFrom(const char* path, const char* cell, const char* order,
                                  const char* saved) {
    OnNextModal([this](QWidget&) { Click(windows_.scenario_window().Controls(), "conferma"); });
    OpenLorvaneFile(windows_, Path(path));
    ActivateMainWindow();
    EXPECT_EQ(Text("giorno"), "0");
    Type(cell, order);
    for (int day = 0; day < kDaysPlayed; ++day) ClickMain("calcolo");
    EXPECT_TRUE(SaveRunFile(windows_, Path(saved)));
    const auto days = windows_.run().history().Days();
    return {days.begin(), days.end()};
  }

  QTemporaryDir folder_;
};

TEST_F(ClassScenarioTest, EveryRunFromTheClassScenarioMeetsItsDemandAndPlaysAgainInTheRunner) {
  ASSERT_TRUE(SaveScenario("classe.lorvane", true));
  const std::vector<std::string> handed_out =
      LinesBeginningWith(FileContents(Path("classe.lorvane")), "demand ");
  ASSERT_EQ(handed_out.size(), static_cast<std::size_t>(kHorizon)) << "a line a day";

  const auto first = PlayFrom("classe.lorvane", "ordine_N1", "30", "prima.lorvane");
  const auto second = PlayFrom("classe.lorvane", "ordine_Ma", "300", "seconda.lorvane");
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kDaysPlayed + 1));
  ASSERT_EQ(second.size(), first.size());
  const std::vector<ShopDemands> demands = DemandsOf(first);
  EXPECT_EQ(DemandsOf(second), demands) << "the same demand, day by day";
  for (std::size_t day = 0; day < demands.size(); ++day) {
    EXPECT_EQ(DemandLine(demands[day]), handed_out[day]) << "day " << day + 1;
  }
  EXPECT_NE(first.back().profit, second.back().profit) << "other orders, other accounts";

  EXPECT_EQ(LinesBeginningWith(FileContents(Path("prima.lorvane")), "demand "), handed_out)
      << "the saved run carries the demand";
  EXPECT_EQ(RunnerCsv(Path("prima.lorvane"), Path("prima.csv")), HistoryCsv(first, kTestStudent));
  EXPECT_EQ(RunnerCsv(Path("seconda.lorvane"), Path("seconda.csv")),
            HistoryCsv(second, kTestStudent));
}

TEST_F(ClassScenarioTest, WithoutTheOptionTheFileHoldsNoDemandAndEndsTheClassDemand) {
  ASSERT_TRUE(SaveScenario("classe.lorvane", true));
  EXPECT_TRUE(SaveScenario("libero.lorvane", false));
  EXPECT_TRUE(LinesBeginningWith(FileContents(Path("libero.lorvane")), "demand").empty());

  PlayFrom("classe.lorvane", "ordine_N1", "30", "prima.lorvane");
  const auto free = PlayFrom("libero.lorvane", "ordine_N1", "30", "libera.lorvane");
  EXPECT_TRUE(windows_.run().given_demand().empty()) << "the demand is drawn again";
  EXPECT_EQ(RunnerCsv(Path("libera.lorvane"), Path("libera.csv")), HistoryCsv(free, kTestStudent));

  windows_.cells().SetItemIndex(kScenario, "TipoVendite", 0);
  EXPECT_FALSE(SaveScenario("fisse.lorvane", true)) << "a fixed demand is the same for all";
}

TEST_F(ClassScenarioTest, AScenarioWhoseDemandCannotBeHandedOutIsNotSaved) {
  windows_.cells().SetText(kScenario, "durata", "100001");
  Box box;
  ASSERT_TRUE(SaveScenario("lungo.lorvane", true, &box));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.text.contains("la durata supera i 100000 giorni")) << box.text.toStdString();
  EXPECT_FALSE(QFile::exists(Path("lungo.lorvane")));
}

}  // namespace
}  // namespace lorvane::ui
