// The rows of the CSV files the program writes for spreadsheets: fields
// separated by ";", each row ended by CR LF, the file opened by a byte-order
// mark so that every spreadsheet reads it as UTF-8.
#ifndef LORVANE_ENGINE_CSV_ROW_H_
#define LORVANE_ENGINE_CSV_ROW_H_

#include <string>
#include <string_view>

namespace lorvane {

// Appends the fields of one row to `out`, separated; the row ends when the
// object goes.
class CsvRow {
 public:
  explicit CsvRow(std::string& out) : out_(out) {}
  ~CsvRow();
  CsvRow(const CsvRow&) = delete;
  CsvRow& operator=(const CsvRow&) = delete;

  // `field` as it stands: it must hold no separator and no line break.
  void Add(std::string_view field);

 private:
  std::string& out_;
  bool first_ = true;
};

// A text as a field: separators and line breaks in it become spaces.
std::string CsvField(std::string_view text);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CSV_ROW_H_
