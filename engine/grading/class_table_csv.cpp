/*
 * Writes graded files as CSV text from one table of columns, each a heading, the part it belongs
 * to and a function that makes its field. ClassTableCsv walks that table once for the headings and
 * once more per file, with the same Shown test, so headings and fields stay aligned. Each field
 * function sees a file only through a Row, which guards the optional grade and the optional
 * earlier run. Values that are not there become empty fields, so a row keeps its full width.
 */
#include "class_table_csv.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "class_rounds.h"
#include "csv_row.h"
#include "messages.h"
#include "numbers.h"
#include "utf8.h"

namespace lorvane::grading {

namespace {

// A fraction as a percentage, to the hundredth, with the decimal comma.
std::string Percent(std::optional<double> fraction) {
  if (!fraction) return {};
  // Rounds in hundredths of a percent before the money formatting: 0.12344 becomes 1234.4, then
  // 1234, then 12.34. Gaps, the fill rate and the change between rounds all pass through here.
  return FormatMoney(MoneyFromReal(std::round(*fraction * 10000) / 100));
}

// A name a file gives, which may be no text: as a field that is UTF-8.
std::string NameField(const std::string& name) {
  // Valid UTF-8 keeps the name as the file gives it; only other bytes go through ShownName, so
  // that the field can stand in a UTF-8 file.
  return CsvField(IsValidUtf8(name) ? name : ShownName(name));
}

std::string Money(std::optional<Currency> amount) { return amount ? FormatMoney(*amount) : ""; }

std::string Whole(std::optional<int> value) { return value ? FormatQuantity(*value) : ""; }

// What a row's fields are made of.
struct Row {
  // Both members are references: a Row must not outlive the file and the translation it was made
  // from. ClassTableCsv makes a new one for each file.
  const GradedFile& graded;
  const Translation& translate;

  const FileGrade* grade() const { return graded.grade ? &*graded.grade : nullptr; }
  // True also for a scenario file that plays to its end, which is why the fingerprint and the days
  // ask played(), while profit and the tutor's use ask run(). Field functions dereference grade()
  // only behind one of these tests or a test of grade() itself.
  bool played() const { return grade() != nullptr && grade()->replays; }
  bool run() const { return IsPlayedRun(graded); }
  const PreviousRun* previous() const { return graded.previous ? &*graded.previous : nullptr; }
  std::string YesNo(bool flag) const { return translate(flag ? kYes : kNo); }
  std::string Why(const std::optional<GradingReason>& reason) const {
    return reason ? CsvField(ReasonText(*reason, translate)) : "";
  }
  // The file's student, or for a student of an earlier round with no file in
  // this one, who that round names.
  const Student* student() const {
    // The grade wins whenever there is one, even if its student has no name. The earlier round is
    // asked only for rows without a grade, such as those CompareRounds adds for absent students.
    if (grade() != nullptr) return &grade()->student;
    return previous() != nullptr ? &previous()->student : nullptr;
  }
};

// Which option a column depends on: none, ClassTableColumns::marks or ClassTableColumns::previous.
enum class Part { kAlways, kMarks, kPrevious };

struct Column {
  std::string_view title;
  Part part;
  // A plain function pointer, so the lambdas in the table cannot capture: whatever a field needs
  // has to be reachable from the Row.
  std::string (*field)(const Row& row);
};

// The order here is the order in the CSV. Voto stands in the middle, so turning the marks on moves
// the columns after it one place to the right, while those of the earlier round come last and move
// nothing. Titles are the marked Italian texts, translated only when the header is written.
constexpr Column kColumns[] = {
    {LORVANE_TEXT("File"), Part::kAlways,
     [](const Row& r) { return CsvField(ShownName(r.graded.file)); }},
    {LORVANE_TEXT("Studente"), Part::kAlways,
     [](const Row& r) { return r.student() ? NameField(r.student()->name) : ""; }},
    {LORVANE_TEXT("Classe"), Part::kAlways,
     [](const Row& r) { return r.student() ? NameField(r.student()->group) : ""; }},
    {LORVANE_TEXT("Tipo"), Part::kAlways,
     [](const Row& r) {
       // The kind is known once a file parses, before it plays, so a file that stops halfway still
       // shows its kind.
       return r.grade() && r.grade()->kind ? r.translate(KindText(*r.grade()->kind)) : "";
     }},
    {LORVANE_TEXT("Impronta"), Part::kAlways,
     [](const Row& r) { return r.played() ? r.grade()->fingerprint : ""; }},
    {LORVANE_TEXT("Giorni"), Part::kAlways,
     [](const Row& r) { return r.played() ? FormatQuantity(r.grade()->days) : ""; }},
    {LORVANE_TEXT("Orizzonte"), Part::kAlways,
     [](const Row& r) {
       // A second test is needed because a file can play and still have no horizon, when durata
       // does not read as a whole number.
       return r.played() && r.grade()->horizon ? FormatQuantity(*r.grade()->horizon) : "";
     }},
    {LORVANE_TEXT("Rigiocabile"), Part::kAlways, [](const Row& r) { return r.YesNo(r.played()); }},
    {LORVANE_TEXT("Errore"), Part::kAlways,
     [](const Row& r) { return CsvField(ReasonsText(r.graded.reasons, r.translate)); }},
    {LORVANE_TEXT("Tutor sbloccato"), Part::kAlways,
     [](const Row& r) { return r.run() ? r.YesNo(r.grade()->tutor.unlocked) : ""; }},
    {LORVANE_TEXT("Giorni con suggerimento"), Part::kAlways,
     [](const Row& r) { return r.run() ? FormatQuantity(r.grade()->tutor.suggested_days) : ""; }},
    {LORVANE_TEXT("Giorni automatici"), Part::kAlways,
     [](const Row& r) { return r.run() ? FormatQuantity(r.grade()->tutor.automatic_days) : ""; }},
    {LORVANE_TEXT("Profitto (€)"), Part::kAlways,
     [](const Row& r) { return r.run() ? FormatMoney(r.grade()->profit) : ""; }},
    {LORVANE_TEXT("Tasso di servizio (%)"), Part::kAlways,
     [](const Row& r) { return r.run() ? Percent(r.grade()->fill_rate) : ""; }},
    {LORVANE_TEXT("Giorni di rottura di stock"), Part::kAlways,
     [](const Row& r) { return r.run() ? FormatQuantity(r.grade()->stockout_days) : ""; }},
    {LORVANE_TEXT("Scarto dal piano migliore (%)"), Part::kAlways,
     [](const Row& r) { return Percent(r.graded.gap); }},
    {LORVANE_TEXT("Sotto il piano migliore (€)"), Part::kAlways,
     [](const Row& r) { return Money(r.graded.behind_best); }},
    {LORVANE_TEXT("Posizione"), Part::kAlways, [](const Row& r) { return Whole(r.graded.rank); }},
    {LORVANE_TEXT("Voto"), Part::kMarks,
     [](const Row& r) {
       // The mark is a real number and borrows the money format, as the percentages do, so both
       // are written alike.
       return r.graded.mark ? FormatMoney(MoneyFromReal(*r.graded.mark)) : std::string();
     }},
    {LORVANE_TEXT("Perché nessun profitto"), Part::kAlways,
     [](const Row& r) { return r.Why(r.graded.why_no_profit); }},
    {LORVANE_TEXT("Perché nessuno scarto"), Part::kAlways,
     [](const Row& r) { return r.Why(r.graded.why_no_gap); }},
    {LORVANE_TEXT("Perché nessuna posizione"), Part::kAlways,
     [](const Row& r) { return r.Why(r.graded.why_no_rank); }},
    {LORVANE_TEXT("Scarto dalla regola migliore (%)"), Part::kAlways,
     [](const Row& r) { return Percent(r.graded.rule_gap); }},
    {LORVANE_TEXT("Perché nessuno scarto dalla regola"), Part::kAlways,
     [](const Row& r) { return r.Why(r.graded.why_no_rule_gap); }},
    {LORVANE_TEXT("Turno precedente: file"), Part::kPrevious,
     [](const Row& r) { return r.previous() ? CsvField(ShownName(r.previous()->file)) : ""; }},
    {LORVANE_TEXT("Turno precedente: profitto (€)"), Part::kPrevious,
     [](const Row& r) { return r.previous() ? Money(r.previous()->profit) : ""; }},
    {LORVANE_TEXT("Turno precedente: scarto (%)"), Part::kPrevious,
     [](const Row& r) { return r.previous() ? Percent(r.previous()->gap) : ""; }},
    {LORVANE_TEXT("Turno precedente: posizione"), Part::kPrevious,
     [](const Row& r) { return r.previous() ? Whole(r.previous()->rank) : ""; }},
    {LORVANE_TEXT("Variazione dello scarto (punti)"), Part::kPrevious,
     [](const Row& r) { return Percent(GapChange(r.graded)); }},
};

// The test looks at the options alone, never at a row: a row with an earlier run shows none of it
// unless `previous` is on.
bool Shown(const Column& column, ClassTableColumns columns) {
  return column.part == Part::kAlways || (column.part == Part::kMarks && columns.marks) ||
         (column.part == Part::kPrevious && columns.previous);
}

}  // namespace

std::string ClassTableCsv(std::span<const GradedFile> files, ClassTableColumns columns,
                          const Translation& translate) {
  std::string out(kByteOrderMark);
  {
    // The inner braces end the header's CsvRow before the first file's row starts on the same
    // `out`. With no files the result is the byte order mark and this header.
    CsvRow header(out);
    for (const Column& column : kColumns) {
      if (Shown(column, columns)) header.Add(translate(column.title));
    }
  }
  for (const GradedFile& graded : files) {
    const Row row{graded, translate};
    // One CsvRow per turn of the loop: it is destroyed before the next row begins, and the last
    // one before `out` is returned.
    CsvRow fields(out);
    for (const Column& column : kColumns) {
      if (Shown(column, columns)) fields.Add(column.field(row));
    }
  }
  return out;
}

}  // namespace lorvane::grading
