#include "history_csv.h"

#include "csv_row.h"
#include "history_columns.h"
#include "messages.h"
#include "utf8.h"

namespace lorvane {

namespace {

void AppendHeader(std::string& out) {
  CsvRow row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryColumnTitle(column));
  }
}

void AppendDay(std::string& out, const DayRecord& day) {
  CsvRow row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryField(day, column));
  }
}

void AppendStudent(std::string& out, const Student& student) {
  if (student.empty()) return;
  CsvRow row(out);
  row.Add(kStudentHeading);
  row.Add(CsvField(student.name));
  row.Add(kClassHeading);
  row.Add(CsvField(student.group));
}

}  // namespace

std::string HistoryCsv(std::span<const DayRecord> days, const Student& student) {
  std::string out(kByteOrderMark);
  AppendStudent(out, student);
  AppendHeader(out);
  for (const DayRecord& day : days) AppendDay(out, day);
  return out;
}

}  // namespace lorvane
