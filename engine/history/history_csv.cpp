#include "history_csv.h"

#include <algorithm>
#include <string_view>

#include "history_columns.h"
#include "messages.h"
#include "utf8.h"

namespace lorvane {

namespace {

constexpr std::string_view kSeparator = ";";
constexpr std::string_view kLineEnd = "\r\n";

// Appends the fields of one row, separated.
class Row {
 public:
  explicit Row(std::string& out) : out_(out) {}
  ~Row() { out_ += kLineEnd; }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  void Add(std::string_view field) {
    if (!first_) out_ += kSeparator;
    out_ += field;
    first_ = false;
  }

 private:
  std::string& out_;
  bool first_ = true;
};

void AppendHeader(std::string& out) {
  Row row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryColumnTitle(column));
  }
}

void AppendDay(std::string& out, const DayRecord& day) {
  Row row(out);
  for (std::size_t column = 0; column < HistoryColumnCount(); ++column) {
    row.Add(HistoryField(day, column));
  }
}

// A field holds no separator and no line break of its own.
std::string Field(std::string_view text) {
  std::string field(text);
  std::ranges::replace_if(
      field, [](char c) { return c == ';' || c == '\n' || c == '\r'; }, ' ');
  return field;
}

void AppendStudent(std::string& out, const Student& student) {
  if (student.empty()) return;
  Row row(out);
  row.Add(kStudentHeading);
  row.Add(Field(student.name));
  row.Add(kClassHeading);
  row.Add(Field(student.group));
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
