// A test helper: reads a CSV text back into rows of fields, as a spreadsheet
// would: an optional UTF-8 byte-order mark, a separator, lines ended by CR LF
// or LF, fields in double quotes with doubled quotes inside.
#ifndef LORVANE_TESTS_ENGINE_CSV_READER_H_
#define LORVANE_TESTS_ENGINE_CSV_READER_H_

#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

inline std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char separator) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty() || !row.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_ENGINE_CSV_READER_H_
