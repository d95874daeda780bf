/*
 * Builds the whole CSV text in one string, in the order of the calls in Csv: byte-order mark,
 * student, reason for having no day, headings, days. Both public overloads end in Csv and differ
 * only in whether a reason can be given. Each Append function writes at most one row, through a
 * CsvRow of its own on the shared string.
 */
#include "history_csv.h"

#include <optional>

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
  // Runs over the same column numbers as AppendHeader, which keeps each field under its title.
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

void AppendWhyNoDay(std::string& out, NoHistory reason, const Translation& translate) {
  CsvRow row(out);
  row.Add(translate(kNoDayHeading));
  row.Add(CsvField(translate(NoHistoryText(reason))));
}

std::string Csv(std::span<const DayRecord> days, const Student& student,
                const Translation& translate, std::optional<NoHistory> why_none) {
  std::string out(kByteOrderMark);
  AppendStudent(out, student, translate);
  // Comes before the headings, which are written even when no day follows.
  if (why_none) AppendWhyNoDay(out, *why_none, translate);
  AppendHeader(out, translate);
  for (const DayRecord& day : days) AppendDay(out, day, translate);
  return out;
}

}  // namespace

std::string HistoryCsv(std::span<const DayRecord> days, const Student& student,
                       const Translation& translate) {
  // A bare span has no reason to tell, so an empty one gives the headings alone.
  return Csv(days, student, translate, std::nullopt);
}

std::string HistoryCsv(const RunHistory& history, const Student& student,
                       const Translation& translate) {
  const std::span<const DayRecord> days = history.Days();
  return Csv(days, student, translate,
             days.empty() ? std::optional(history.why_none()) : std::nullopt);
}

}  // namespace lorvane
