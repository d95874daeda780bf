/*
 * Turns graded files into one CSV text: a byte order mark, a row of translated titles, then a row
 * for each file in the order given. AppendFile writes its fields straight onto the shared string
 * through a CsvRow, and a value the file can't supply becomes an empty field, so the later columns
 * stay under their titles.
 */
#include "class_table_csv.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "csv_row.h"
#include "messages.h"
#include "numbers.h"
#include "utf8.h"

namespace lorvane::plan {

namespace {

// The order is a contract with AppendFile, which adds its fields by position: a title added,
// dropped or moved here needs the same change there.
constexpr std::string_view kClassColumns[] = {LORVANE_TEXT("File"),
                                              LORVANE_TEXT("Studente"),
                                              LORVANE_TEXT("Classe"),
                                              LORVANE_TEXT("Tipo"),
                                              LORVANE_TEXT("Impronta"),
                                              LORVANE_TEXT("Giorni"),
                                              LORVANE_TEXT("Orizzonte"),
                                              LORVANE_TEXT("Rigiocabile"),
                                              LORVANE_TEXT("Errore"),
                                              LORVANE_TEXT("Tutor sbloccato"),
                                              LORVANE_TEXT("Giorni con suggerimento"),
                                              LORVANE_TEXT("Giorni automatici"),
                                              LORVANE_TEXT("Profitto (€)"),
                                              LORVANE_TEXT("Tasso di servizio (%)"),
                                              LORVANE_TEXT("Giorni di rottura di stock"),
                                              LORVANE_TEXT("Scarto dal piano migliore (%)"),
                                              LORVANE_TEXT("Posizione")};

// A fraction as a percentage, to the hundredth, with the decimal comma.
std::string Percent(std::optional<double> fraction) {
  if (!fraction) return {};
  // Rounded as whole hundredths of a percent before it becomes money: 0.98764 gives 9876.4, then
  // 9876, then 98.76.
  return FormatMoney(MoneyFromReal(std::round(*fraction * 10000) / 100));
}

// A name a file gives, which may be no text: as a field that is UTF-8.
std::string NameField(const std::string& name) {
  return CsvField(IsValidUtf8(name) ? name : ShownName(name));
}

void AppendFile(std::string& out, const GradedFile& graded, const Translation& translate) {
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  // The columns that depend on this flag read through `grade` with no null test of their own, so
  // IsPlayedRun may hold only for a file that has a grade.
  const bool run = IsPlayedRun(graded);
  const auto quantity = [](int value) { return FormatQuantity(value); };
  const auto yes_no = [&translate](bool flag) { return translate(flag ? kYes : kNo); };
  CsvRow row(out);
  row.Add(CsvField(ShownName(graded.file)));
  row.Add(grade ? NameField(grade->student.name) : "");
  row.Add(grade ? NameField(grade->student.group) : "");
  row.Add(grade && grade->kind ? translate(KindText(*grade->kind)) : "");
  row.Add(played ? grade->fingerprint : "");
  row.Add(played ? quantity(grade->days) : "");
  row.Add(played && grade->horizon ? quantity(*grade->horizon) : "");
  // Filled in for every file: one without a grade counts as not replayed and gets the "no" text.
  row.Add(yes_no(played));
  row.Add(CsvField(ReasonsText(graded.reasons, translate)));
  row.Add(run ? yes_no(grade->tutor.unlocked) : "");
  row.Add(run ? quantity(grade->tutor.suggested_days) : "");
  row.Add(run ? quantity(grade->tutor.automatic_days) : "");
  row.Add(run ? FormatMoney(grade->profit) : "");
  row.Add(run ? Percent(grade->fill_rate) : "");
  row.Add(run ? quantity(grade->stockout_days) : "");
  // Gap and rank are optional on the graded file itself, so they are tested on their own and not
  // through `run`.
  row.Add(Percent(graded.gap));
  row.Add(graded.rank ? quantity(*graded.rank) : "");
}

}  // namespace

std::string ClassTableCsv(std::span<const GradedFile> files, const Translation& translate) {
  std::string out(kByteOrderMark);
  {
    // The block ends the header's CsvRow before the first file's row starts on the same string.
    CsvRow header(out);
    for (const std::string_view title : kClassColumns) header.Add(translate(title));
  }
  for (const GradedFile& graded : files) AppendFile(out, graded, translate);
  return out;
}

}  // namespace lorvane::plan
