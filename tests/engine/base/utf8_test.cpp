// Names of files shown whatever bytes they hold.
#include "utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lorvane {
namespace {

// Bytes that are not valid UTF-8 are spelled out as a backslash, x and two digits, and a backslash
// already in the name is doubled. Otherwise the byte E8 and a name that spells it out would show
// alike.
TEST(ShownNameTest, EveryNameShowsAsUtf8AndNoTwoNamesShowAlike) {
  static const struct {
    std::string name;
    const char* shown;
  } kCases[] = {
      {"rossi.lorvane", "rossi.lorvane"},           {"caffè/perù.lorvane", "caffè/perù.lorvane"},
      {"caff\xE8.lorvane", "caff\\xE8.lorvane"},    {"caff\xE9.lorvane", "caff\\xE9.lorvane"},
      {"caff\\xE8.lorvane", "caff\\\\xE8.lorvane"}, {"\xC3", "\\xC3"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // an encoded surrogate
  };
  // Kept across the rows, so each shown name is compared with all those before it.
  std::set<std::string> seen;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shown);
    const std::string shown = ShownName(c.name);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(IsValidUtf8(shown));
    EXPECT_TRUE(seen.insert(shown).second) << "two names shown alike";
  }
}

}  // namespace
}  // namespace lorvane
