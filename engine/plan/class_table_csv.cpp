#include "class_table_csv.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "csv_row.h"
#include "numbers.h"
#include "utf8.h"

namespace lorvane::plan {

namespace {

constexpr std::string_view kClassColumns[] = {"File",
                                              "Studente",
                                              "Classe",
                                              "Tipo",
                                              "Impronta",
                                              "Giorni",
                                              "Orizzonte",
                                              "Rigiocabile",
                                              "Errore",
                                              "Tutor sbloccato",
                                              "Giorni con suggerimento",
                                              "Giorni automatici",
                                              "Profitto (€)",
                                              "Tasso di servizio (%)",
                                              "Giorni di rottura di stock",
                                              "Scarto dal piano migliore (%)",
                                              "Posizione"};

std::string YesNo(bool flag) { return flag ? "sì" : "no"; }

// A fraction as a percentage, to the hundredth, with the decimal comma.
std::string Percent(std::optional<double> fraction) {
  if (!fraction) return {};
  return FormatMoney(MoneyFromReal(std::round(*fraction * 10000) / 100));
}

void AppendFile(std::string& out, const GradedFile& graded) {
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = IsPlayedRun(graded);
  const auto quantity = [](int value) { return FormatQuantity(value); };
  CsvRow row(out);
  row.Add(CsvField(graded.file));
  row.Add(grade ? CsvField(grade->student.name) : "");
  row.Add(grade ? CsvField(grade->student.group) : "");
  row.Add(grade && grade->kind ? KindName(*grade->kind) : "");
  row.Add(played ? grade->fingerprint : "");
  row.Add(played ? quantity(grade->days) : "");
  row.Add(played && grade->horizon ? quantity(*grade->horizon) : "");
  row.Add(YesNo(played));
  row.Add(CsvField(graded.error));
  row.Add(run ? YesNo(grade->tutor.unlocked) : "");
  row.Add(run ? quantity(grade->tutor.suggested_days) : "");
  row.Add(run ? quantity(grade->tutor.automatic_days) : "");
  row.Add(run ? FormatMoney(grade->profit) : "");
  row.Add(run ? Percent(grade->fill_rate) : "");
  row.Add(run ? quantity(grade->stockout_days) : "");
  row.Add(Percent(graded.gap));
  row.Add(graded.rank ? quantity(*graded.rank) : "");
}

}  // namespace

std::string ClassTableCsv(std::span<const GradedFile> files) {
  std::string out(kByteOrderMark);
  {
    CsvRow header(out);
    for (const std::string_view title : kClassColumns) header.Add(title);
  }
  for (const GradedFile& graded : files) AppendFile(out, graded);
  return out;
}

}  // namespace lorvane::plan
