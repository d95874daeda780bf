/*
 * Builds CSV rows in a caller's string: Add puts the separator before each field but the first,
 * and the destructor ends the row, even one without fields.
 */
#include "csv_row.h"

#include <algorithm>

namespace lorvane {

namespace {

constexpr std::string_view kSeparator = ";";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

CsvRow::~CsvRow() { out_ += kLineEnd; }

void CsvRow::Add(std::string_view field) {
  if (!first_) out_ += kSeparator;
  out_ += field;
  first_ = false;
}

std::string CsvField(std::string_view text) {
  std::string field(text);
  std::ranges::replace_if(
      field, [](char c) { return c == ';' || c == '\n' || c == '\r'; }, ' ');
  return field;
}

}  // namespace lorvane
