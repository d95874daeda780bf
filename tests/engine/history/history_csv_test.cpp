// The history as CSV, read back with a CSV reader: its header, and for every
// day the same numbers as the cells showed at the end of that day.
#include "history_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_reader.h"
#include "day_step.h"
#include "memory_cell_store.h"
#include "scenario.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;

// The index of the column called `title`.
std::size_t Column(const std::vector<std::string>& header, const std::string& title) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == title) return i;
  }
  // Returning 0 after the failure lets the test go on and report its other columns too.
  ADD_FAILURE() << "no column " << title;
  return 0;
}

TEST(HistoryCsvTest, EachRowHoldsWhatTheCellsShowedThatDay) {
  TestRun test;
  MemoryCellStore& cells = test.cells();
  // The scenario must be confirmed before the first copy is taken, because that copy is compared
  // with the row of day 0.
  ConfirmScenario(test.context());
  // The cells at day 0 and at the end of each day, as the user saw them.
  std::vector<MemoryCellStore> seen = {cells};
  // Both cells are typed after the copy of day 0, so that row must still show the stock from
  // before. Three pieces are less than the day's demand, so shop 1 sells 3 and runs out on day 1.
  cells.SetText(kMain, "Pos_N1", "3");
  cells.SetText(kMain, "ordine_Ma", "218");
  for (int day = 0; day < 3; ++day) {
    StepDay(test.context());
    // A copy of the whole store, since the next step overwrites the same cells.
    seen.push_back(cells);
  }

  const std::string csv = HistoryCsv(test.run().history().Days());
  // The text opens with the UTF-8 byte order mark, which tells spreadsheet programs how to read
  // the accents and the euro sign.
  EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFGiorno;Scorta Negozio 1 (pezzi);"));
  const auto rows = ReadCsv(csv, ';');
  // The header, then day 0 and the three days played.
  ASSERT_EQ(rows.size(), 1u + 4u);
  const auto& header = rows[0];
  // The day, 4 columns for each of the 6 sites, 3 for each of the 4 shops, and 5 money totals: 1 +
  // 24 + 12 + 5 = 42.
  EXPECT_EQ(header.size(), 1u + 4u * 6u + 3u * 4u + 5u);
  static const struct {
    const char* column;
    const char* cell;
  } kColumns[] = {
      {"Giorno", "giorno"},
      {"Scorta Negozio 1 (pezzi)", "Pos_N1"},
      {"Scorta Magazzino A (pezzi)", "Pos_Ma"},
      {"In viaggio verso Magazzino A (pezzi)", "inv_Ma"},
      {"Giorni all'arrivo Magazzino A (giorni)", "gg_Ma"},
      {"Domanda Negozio 3 (pezzi)", "Ven_N3"},
      {"Ricavo cumulato (€)", "Ric_TN"},
      {"Costo di acquisto cumulato (€)", "Acq_TN"},
      {"Costo di ordinazione cumulato (€)", "Ord_TN"},
      {"Costo di mantenimento cumulato (€)", "Mant_TN"},
  };
  // rows[0] is the header, rows[1 + d] day d.
  for (std::size_t day = 0; day < seen.size(); ++day) {
    const auto& row = rows[1 + day];
    ASSERT_EQ(row.size(), header.size());
    for (const auto& c : kColumns) {
      SCOPED_TRACE(std::to_string(day) + " " + c.column);
      // Compared as text, so the format of the numbers must match the cells as well as their
      // value.
      EXPECT_EQ(row[Column(header, c.column)], seen[day].GetText(kMain, c.cell));
    }
  }
  // Day 1, since rows[1] is day 0.
  const auto& first_day = rows[2];
  EXPECT_EQ(first_day[Column(header, "Ordine spedito Magazzino A (pezzi)")], "218");
  EXPECT_EQ(first_day[Column(header, "Venduto Negozio 1 (pezzi)")], "3");
  EXPECT_EQ(first_day[Column(header, "Esaurito Negozio 1 (sì/no)")], "sì");
  EXPECT_EQ(first_day[Column(header, "Esaurito Negozio 2 (sì/no)")], "no");
  const auto& last_day = rows.back();
  EXPECT_EQ(last_day[Column(header, "Profitto (€)")],
            FormatMoney(test.run().history().Days()[3].profit));
  // Fields are parted by semicolons, so this comma stays inside its field.
  EXPECT_NE(last_day[Column(header, "Costo di mantenimento cumulato (€)")].find(','),
            std::string::npos)
      << "amounts carry the decimal comma";
}

TEST(HistoryCsvTest, AKnownStudentIsNamedOnTheFirstRowInFieldsOfTheirOwn) {
  TestRun test;
  ConfirmScenario(test.context());
  StepDay(test.context());
  const auto days = test.run().history().Days();

  // The semicolon and the line break would split a field or a row. Each becomes a space, which
  // leaves two spaces in `Rossi  Maria`.
  const auto rows = ReadCsv(HistoryCsv(days, {"Rossi; Maria", "3B\nserale"}), ';');
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Studente", "Rossi  Maria", "Classe", "3B serale"}));
  EXPECT_EQ(rows[1][0], "Giorno");
  // An empty student must give the very same text, not a first row with blank fields.
  EXPECT_EQ(HistoryCsv(days, {}), HistoryCsv(days)) << "no student, no row";
}

}  // namespace
}  // namespace lorvane
