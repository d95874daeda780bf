/*
 * Holds IsJsonObject to the JSON grammar with two tables of whole texts, one it must accept and
 * one it must refuse. Each text is checked under its own trace, so a failure shows the text and
 * the loop goes on to the next. Nested builds the two texts at the edge of the depth limit: 64
 * levels pass, 65 do not.
 */
#include "json_check.h"

#include <gtest/gtest.h>

#include <string>

namespace lorvane::fuzz {
namespace {

using namespace std::string_literals;

// `depth` objects or arrays, each inside the one before, the outermost an
// object.
std::string Nested(int depth) {
  // The object is the first level, so both loops run depth - 1 times: a depth of 3 gives
  // {"a":[[0]]}.
  std::string text = "{\"a\":";
  for (int i = 1; i < depth; ++i) text += "[";
  text += "0";
  for (int i = 1; i < depth; ++i) text += "]";
  return text + "}";
}

TEST(JsonCheckTest, AcceptsOneObject) {
  static const std::string kTexts[] = {
      "{}",
      "{\"box\":\"info\",\"text\":\"Simulazione Terminata\"}",
      " {\t\"a\" : [ 1 , -0.5e+3, 2E-2, 0, true, false, null, {}, [] ]\r\n} ",
      "{\"escapes\":\"\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u00e9 \\u001F\"}",
      "{\"pair\":\"\\ud83d\\ude00\",\"caff\xC3\xA8\":\"\xF0\x9F\x98\x80\"}",
      "{\"a\":{\"b\":{\"c\":[[-1.25]]}}}",
      Nested(64),
  };
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(IsJsonObject(text));
  }
}

TEST(JsonCheckTest, RejectsAnythingElse) {
  // The text holding \0 needs the s suffix: built from a plain literal, the std::string would end
  // at that byte.
  static const std::string kTexts[] = {
      "",
      "[]",
      "\"text\"",
      "1",
      "{}{}",
      "{} x",
      "{\"a\":1,}",
      "{,}",
      "{\"a\" 1}",
      "{\"a\":}",
      "{a:1}",
      "{'a':1}",
      "{\"a\":[1,]}",
      "{\"a\":[1 2]}",
      "{\"a\":01}",
      "{\"a\":1.}",
      "{\"a\":.5}",
      "{\"a\":1e}",
      "{\"a\":-}",
      "{\"a\":+1}",
      "{\"a\":True}",
      "{\"a\":nul}",
      "{\"a\":\"x}",
      "{\"a\":[1,2}",
      "{\"a\":1",
      "{\"a\":\"tab\tinside\"}",
      "{\"a\":\"nul\0inside\"}"s,
      "{\"a\":\"\\x41\"}",
      "{\"a\":\"\\u12\"}",
      "{\"a\":\"\\ud800\"}",
      "{\"a\":\"\\udc00\"}",
      "{\"a\":\"\\ud800\\u0041\"}",
      "{\"a\":\"caf\xE9\"}",
      "{\"a\":\"\xED\xA0\x80\"}",
      Nested(65),
  };
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsJsonObject(text));
  }
}

}  // namespace
}  // namespace lorvane::fuzz
