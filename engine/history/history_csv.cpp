#include "history_csv.h"

#include "csv_row.h"
#include "history_columns.h"
#include "messages.h"
#include "utf8.h"

namespace lorvane {

namespace {

void AppendHeader(std::string& out, const Translation& translate) {
  CsvRow row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryColumnTitle(column, translate));
  }
}

void AppendDay(std::string& out, const DayRecord& day, const Translation& translate) {
  CsvRow row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryField(day, column, translate));
  }
}

void AppendStudent(std::string& out, const Student& student, const Translation& translate) {
  if (student.empty()) return;
  CsvRow row(out);
  row.Add(translate(kStudentHeading));
  row.Add(CsvField(student.name));
  row.Add(translate(kClassHeading));
  row.Add(CsvField(student.group));
}

}  // namespace

std::string HistoryCsv(std::span<const DayRecord> days, const Student& student,
                       const Translation& translate) {
  std::string out(kByteOrderMark);
  AppendStudent(out, student, translate);
  AppendHeader(out, translate);
  for (const DayRecord& day : days) AppendDay(out, day, translate);
  return out;
}

}  // namespace lorvane
