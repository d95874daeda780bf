// The small part of JSON the runner writes: strings, numbers, flags, and
// objects and arrays built member by member.
#ifndef LORVANE_BATCH_JSON_H_
#define LORVANE_BATCH_JSON_H_

#include <optional>
#include <string>
#include <string_view>

#include "currency.h"
#include "student.h"

namespace lorvane::batch {

// `text` (UTF-8) as a JSON string literal, quotes included; quotes,
// backslashes and control characters escaped.
std::string JsonString(std::string_view text);

std::string JsonBool(bool flag);

// A message box as the runner prints it: {"box":KIND,"text":TEXT}, KIND
// "info" or "error".
std::string BoxJson(std::string_view kind, std::string_view text);

// The student a run file names: {"student":{"name":NAME,"class":CLASS}}.
std::string StudentJson(const Student& student);

// Money as an exact JSON number: the amount in euro with a decimal point.
std::string JsonMoney(Currency amount);

// A real number as JSON, as short as reads back exactly; null for nothing.
std::string JsonReal(std::optional<double> value);

// Collects the members of one JSON object; values are written already
// encoded.
class JsonObject {
 public:
  JsonObject& Add(std::string_view name, const std::string& encoded_value);
  std::string Close() const { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

// Collects the elements of one JSON array, already encoded.
class JsonArray {
 public:
  JsonArray& Add(const std::string& encoded_value);
  std::string Close() const { return text_ + "]"; }

 private:
  std::string text_ = "[";
};

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_JSON_H_
