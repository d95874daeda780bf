/*
 * Encodes single values as JSON text and joins them into objects and arrays. The builders hold the
 * text written so far, starting with the opening bracket, and Close returns it with the closing
 * one without changing the builder.
 */
#include "json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "numbers.h"

namespace lorvane::batch {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonBool(bool flag) { return flag ? "true" : "false"; }

std::string BoxJson(std::string_view kind, std::string_view text) {
  return JsonObject().Add("box", JsonString(kind)).Add("text", JsonString(text)).Close();
}

std::string StudentJson(const Student& student) {
  const std::string who = JsonObject()
                              .Add("name", JsonString(student.name))
                              .Add("class", JsonString(student.group))
                              .Close();
  // `who` is already encoded, so it goes in as a nested object; through JsonString it would become
  // a quoted string.
  return JsonObject().Add("student", who).Close();
}

std::string JsonMoney(Currency amount) {
  std::string text = FormatMoney(amount);
  std::replace(text.begin(), text.end(), kDecimalSeparator, '.');
  return text;
}

std::string JsonReal(std::optional<double> value) {
  // JSON has no infinity or NaN, so these become null as well.
  if (!value || !std::isfinite(*value)) return "null";
  // The shortest exact form of a double takes at most 24 characters, so to_chars cannot run out of
  // room.
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), *value).ptr;
  return std::string(text.data(), end);
}

JsonObject& JsonObject::Add(std::string_view name, const std::string& encoded_value) {
  // A length of 1 means just the opening bracket, so the first member gets no comma.
  if (text_.size() > 1) text_ += ",";
  text_ += JsonString(name);
  text_ += ":";
  text_ += encoded_value;
  return *this;
}

JsonArray& JsonArray::Add(const std::string& encoded_value) {
  if (text_.size() > 1) text_ += ",";
  text_ += encoded_value;
  return *this;
}

}  // namespace lorvane::batch
