// The feedback on a run in words: each finding worded with its figures, and
// the sentences under the debriefing beside the charts and in the report.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "charts_window.h"
#include "feedback_text.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

// Sites are numbered from zero, shops first: 2 is worded as Negozio 3, 4 and 5 as Magazzino A and
// Magazzino B.
constexpr std::size_t kShop3 = 2;
constexpr std::size_t kA = 4;
constexpr std::size_t kB = 5;

// Takes cents so that the cases stay in whole numbers: Euro(123457) must be worded 1.234,57 €. The
// division is in integers, so the amount is exact only while the scale is a multiple of 100.
Currency Euro(int64_t cents) { return Currency{cents * (kCurrencyScale / 100)}; }

TEST(FeedbackSentencesTest, EachRuleIsWordedWithItsFigures) {
  OrderFigures frequent;
  frequent.orders = 20;
  frequent.units = 120;
  frequent.average_order = 6;
  frequent.days_between = 10;
  frequent.reference_quantity = 14;
  // The figures agree with each other: 20 orders 10 days apart are 200 days, 120 units over them
  // are 0.6 a day, so 14 units last 23.333 days and 120 / 14 rounds up to 9 orders.
  frequent.economic_days_between = 23.333;
  frequent.economic_orders = 9;
  OrderFigures large = frequent;
  large.orders = 2;
  large.units = 1200;
  large.average_order = 600;
  large.days_between = 100;
  large.reference_quantity = 218;
  // 1200 units in 200 days are 6 a day, and 218 / 6 is about 36.3 days. The order count copied
  // from the other case stays at 9, but this rule's sentence does not show it.
  large.economic_days_between = 36.3;

  // In a best plan case the four amounts add up to the site's gain: 38.600 less 27.020, 50 and
  // 140,65 is 11.389,35 €. The first two are worded together as the margin of missed sales,
  // 11.580,00 €. Empty figures for the run's own orders give "tu mai", and a warehouse without a
  // supplier is worded as supplied by the Fabbrica.
  const struct {
    Finding finding;
    const char* sentence;
  } kCases[] = {
      {{FeedbackRule::SoldOut, kShop3, std::nullopt, Euro(380000), SoldOutFigures{14, 38}},
       "Il Negozio 3 è rimasto senza merce in 14 giorni: 38 pezzi di domanda persi, 3.800,00 € di "
       "ricavo mancato."},
      {{FeedbackRule::LongHeldStock, kA, std::nullopt, Euro(123457),
        HeldStockFigures{180.44, 25.26, 218}},
       "Nel Magazzino A la merce è rimasta in media 25,3 giorni prima di partire per un negozio "
       "(scorta media 180,4 pezzi, quantità economica 218): il mantenimento è costato 1.234,57 €."},
      {{FeedbackRule::LongHeldStock, kB, std::nullopt, Euro(75000),
        HeldStockFigures{120, std::nullopt, 218}},
       "Il Magazzino B non ha mandato merce ai negozi, ma ne ha tenuti in media 120,0 pezzi: il "
       "mantenimento è costato 750,00 €."},
      {{FeedbackRule::FrequentOrders, 0, 0, Euro(2750), frequent},
       "Hai rifornito il Negozio 1 dal Magazzino A con 20 ordini di 6,0 pezzi in media, uno ogni "
       "10,0 giorni; con la quantità economica di 14 pezzi ne bastavano 9, uno ogni 23,3 giorni: "
       "27,50 € di viaggi in più."},
      {{FeedbackRule::LargeOrders, kA, std::nullopt, Euro(120000), large},
       "Hai rifornito il Magazzino A dalla Fabbrica con 2 ordini di 600,0 pezzi in media, uno ogni "
       "100,0 giorni; con la quantità economica di 218 pezzi l'ordine sarebbe partito ogni 36,3 "
       "giorni: la merce in più è costata circa 1.200,00 € di mantenimento."},
      {{FeedbackRule::BestPlanGap, kA, std::nullopt, Euro(4388183),
        BestPlanFigures{{Euro(0), Euro(0), Euro(-1500), Euro(505000)}, {}, {16, 3520, 12.5, 220}}},
       "Con il senno di poi, sulla stessa domanda il piano migliore guadagna 43.881,83 € in "
       "più; la differenza maggiore è nel Magazzino A, dove guadagna 5.035,00 € in più, "
       "soprattutto per il costo di mantenimento in più (5.050,00 €): il piano migliore lo "
       "riforniva ogni 12,5 giorni con circa 220 pezzi, tu mai."},
      // Sales missed: their revenue less what the units cost is profit, as the rest.
      {{FeedbackRule::BestPlanGap, kShop3, std::nullopt, Euro(1138935),
        BestPlanFigures{{Euro(3860000), Euro(-2702000), Euro(-5000), Euro(-14065)},
                        {20, 160, 10, 8},
                        {16, 240, 12.5, 15}}},
       "Con il senno di poi, sulla stessa domanda il piano migliore guadagna 11.389,35 € in "
       "più; la differenza maggiore è nel Negozio 3, dove guadagna 11.389,35 € in più, "
       "soprattutto per il margine delle vendite mancate (11.580,00 €): il piano migliore lo "
       "riforniva ogni 12,5 giorni con circa 15 pezzi, tu ogni 10,0 giorni con circa 8 pezzi."},
  };
  std::vector<Finding> all;
  QStringList expected;
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.sentence);
    // A view of one finding, so a wrong wording is reported against its own case before the whole
    // list is compared.
    const QStringList one = FeedbackSentences(std::span(&row.finding, 1));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front().toStdString(), row.sentence);
    all.push_back(row.finding);
    expected << QString::fromUtf8(row.sentence);
  }
  // The wording must not sort: 27,50 € stands before 1.200,00 € in this list and has to stay
  // there.
  EXPECT_EQ(FeedbackSentences(all), expected) << "in the findings' order";
}

TEST(FeedbackSentencesTest, TheReportsListHasAHeadingAndNothingWithoutSentences) {
  // Without sentences not even the heading may appear.
  EXPECT_EQ(FeedbackHtml({}), QString());
  const QString html = FeedbackHtml({"uno", "a < b"});
  EXPECT_EQ(html, "<h3>Consigli</h3><ul><li>uno</li><li>a &lt; b</li></ul>");
}

// Ten days of the starting scenario with no orders: every shop sells its 20
// units by day 5 and then loses 4 a day; the warehouses keep their 120.
class DebriefingFeedbackTest : public StartedProgram {
 protected:
  void PlayTenDays() {
    for (int day = 0; day < 10; ++day) ClickMain("calcolo");
    ASSERT_EQ(Text("giorno"), "10");
  }

  ChartsWindow& Charts() {
    windows_.tools().ShowCharts();
    return *windows_.tools().charts_window();
  }

  // At 4 a day, 20 units run out on day 5, which already counts as a day without goods: days 5 to
  // 10 make six. Demand is lost only on the last five, 5 × 4 = 20 units.
  static constexpr const char* kSoldOut =
      "Il Negozio 1 è rimasto senza merce in 6 giorni: 20 pezzi di domanda persi, 2.000,00 € di "
      "ricavo mancato.";
};

TEST_F(DebriefingFeedbackTest, TheSentencesFollowTheDaysUnderTheDebriefingBiggestMoneyFirst) {
  // Opened before any day is played, so the sentences can appear only if the open window follows
  // the run.
  ChartsWindow& charts = Charts();
  const QLabel* shown = charts.findChild<QLabel*>("Consigli");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->text(), QString()) << "no day played";
  EXPECT_EQ(charts.FeedbackText(), QString());

  PlayTenDays();
  // The label holds HTML, so the sentence is looked for in its escaped form; FeedbackText below
  // gives plain lines.
  EXPECT_TRUE(QTest::qWaitFor(
      [shown] { return shown->text().contains(QString::fromUtf8(kSoldOut).toHtmlEscaped()); },
      kWaitMs))
      << "the window open, the sentences follow the days played";
  const QStringList lines = charts.FeedbackText().split(u'\n');
  // Must stop the test here, since the second line is read below.
  ASSERT_GE(lines.size(), 2);
  EXPECT_LE(lines.size(), 5);
  EXPECT_EQ(lines.front().toStdString(), kSoldOut);
  // Every shop runs out in this run, yet the second place goes to a warehouse and not to another
  // shop.
  EXPECT_TRUE(
      lines[1].startsWith("Il Magazzino A non ha mandato merce ai negozi, ma ne ha tenuti "
                          "in media 120,0 pezzi"))
      << lines[1].toStdString();
}

TEST_F(DebriefingFeedbackTest, TheReportPrintsTheSentences) {
  PlayTenDays();
  QTemporaryDir folder;
  const QString pdf = folder.filePath("rapporto.pdf");
  ChooseFile(pdf, [this] { Charts().ExportPdf(); });
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  // Also fails when pdftotext is not installed, because a process that never started cannot
  // finish.
  ASSERT_TRUE(text.waitForFinished(kWaitMs));
  // Text taken from a PDF can hold ligatures and breaks where a line wrapped. Normalizing turns
  // ligatures into plain letters, and simplifying makes each run of white space one space, so a
  // wrapped sentence is still found whole.
  const QString printed = QString::fromUtf8(text.readAllStandardOutput())
                              .normalized(QString::NormalizationForm_KC)
                              .simplified();
  EXPECT_TRUE(printed.contains("Consigli"));
  EXPECT_TRUE(printed.contains(QString::fromUtf8(kSoldOut))) << printed.toStdString();
}

}  // namespace
}  // namespace lorvane::ui
