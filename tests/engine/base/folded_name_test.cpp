// Names compared as a person reads them.
#include "folded_name.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(FoldedNameTest, BlanksAndCapitalsDoNotMakeAnotherName) {
  static const struct {
    const char* name;
    const char* folded;
  } kCases[] = {
      {"Rossi Maria", "rossi maria"},
      {"  ROSSI   Maria ", "rossi maria"},
      {"Rossi\tMaria", "rossi maria"},
      {"NICCOLÒ D'ÀNGELO", "niccolò d'àngelo"},
      {"ÉÈÊË ÌÍÎÏ ÑÒÓÔÕÖ ØÙÚÛÜÝÞ ×", "éèêë ìíîï ñòóôõö øùúûüýþ ×"},
      {"3B", "3b"},
      {"", ""},
      {"   ", ""},
      {"caf\xC3", "caf\xC3"},  // a sequence cut short stays as it is
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FoldedName(c.name), c.folded);
  }
}

}  // namespace
}  // namespace lorvane
