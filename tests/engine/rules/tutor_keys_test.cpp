// The keys of the tutor mode: the unlock letter on the confirm button and the
// suggestion and automatic-run letters on the next-day button.
#include "tutor_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cell_catalog.h"
#include "memory_cell_store.h"
#include "scenario.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

// What a key brings about. A run includes the suggestion's effect, so ExpectEffect looks for the
// choice A after both kSuggestion and kRun.
enum class Effect { kNothing, kSuggestion, kRun };

// Names the key by its code, since a carriage return or an accented letter would read badly in a
// trace. A char16_t needs at most four hex digits, so the text is ten characters and fits the
// buffer.
std::string Describe(char16_t key) {
  char text[16];
  std::snprintf(text, sizeof text, "key U+%04X", static_cast<unsigned>(key));
  return text;
}

// Two days before the horizon of a confirmed default scenario, with a choice
// that a suggestion turns back to A: a run makes two passes, a suggestion
// only rewrites the choice.
class CalcoloKeyTest : public RunTest {
 protected:
  // Builds a new TestRun because ExpectEffect compares absolute figures: a day or a pump left by
  // an earlier key would spoil the next case. The cells are written after ConfirmScenario so that
  // the key meets these values. Item 1 of mag_N2 reads as B.
  void Reset(bool tutor_flag) {
    test_ = std::make_unique<TestRun>();
    ConfirmScenario(context());
    cells().SetText(kMain, "giorno", "198");
    cells().SetItemIndex(kMain, "mag_N2", 1);
    cells().SetVisible(kScenario, kSuggerimentoImg, tutor_flag);
  }

  void ExpectEffect(Effect effect) const {
    const bool suggested = effect != Effect::kNothing;
    const bool ran = effect == Effect::kRun;
    EXPECT_EQ(cells().GetText(kMain, "mag_N2"), suggested ? "A" : "B");
    // From day 198 to day 200 there are two passes, with one pump expected for each; a suggestion
    // alone pumps nothing.
    EXPECT_EQ(host().pumps, ran ? 2 : 0);
    EXPECT_EQ(cells().GetText(kMain, "giorno"), ran ? "200" : "198");
    EXPECT_TRUE(host().information.empty());
  }
};

TEST_F(CalcoloKeyTest, TutorKeysActOnlyWithTheFlagOn) {
  // The accented letters must not be folded to A or S. U+0141 and U+0153 catch a key cut to eight
  // bits: their low bytes are 0x41 and 0x53, the codes of A and S.
  static const struct {
    char16_t key;
    Effect with_flag;
  } kCases[] = {
      {u'A', Effect::kRun},        {u'a', Effect::kRun},          {u'S', Effect::kSuggestion},
      {u's', Effect::kSuggestion}, {u'T', Effect::kNothing},      {u't', Effect::kNothing},
      {u'B', Effect::kNothing},    {u'1', Effect::kNothing},      {u'3', Effect::kNothing},
      {u' ', Effect::kNothing},    {u'\r', Effect::kNothing},     {u'à', Effect::kNothing},
      {u'á', Effect::kNothing},    {u'Á', Effect::kNothing},      {u'š', Effect::kNothing},
      {u'Š', Effect::kNothing},    {u'\u0141', Effect::kNothing}, {u'\u0153', Effect::kNothing},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Describe(c.key));
    for (bool tutor_flag : {false, true}) {
      SCOPED_TRACE(tutor_flag ? "flag on" : "flag off");
      Reset(tutor_flag);
      TypeOnNextDay(context(), c.key);
      ExpectEffect(tutor_flag ? c.with_flag : Effect::kNothing);
      EXPECT_EQ(cells().GetVisible(kScenario, kSuggerimentoImg), tutor_flag);
    }
  }
}

TEST(ConfermaKeyTest, OnlyTheUnlockLetterSwitchesTheFlagOn) {
  // U+0154 has the low byte 0x54, the code of T, and U+00D4 becomes 0x54 once its top bit is
  // dropped, so a narrowed key would unlock here.
  static const struct {
    char16_t key;
    bool unlocks;
  } kCases[] = {
      {kUnlockLetter, true}, {u't', true},  {u'A', false}, {u'S', false},
      {u's', false},         {u'4', false}, {u' ', false}, {u'\u0164', false},  // Ť
      {u'\u0165', false},                                                       // ť
      {u'\u0154', false},                                                       // Ŕ
      {u'\u00D4', false},                                                       // Ô
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Describe(c.key));
    MemoryCellStore cells;
    TypeOnConfirm(cells, c.key);
    EXPECT_EQ(cells.GetVisible(kScenario, kSuggerimentoImg), c.unlocks);
    EXPECT_TRUE(cells.GetVisible(kScenario, kConferma));
  }
}

TEST(ConfermaKeyTest, NoKeySwitchesTheFlagOff) {
  MemoryCellStore cells;
  // T comes first because the flag is expected on from the first pass. The later t and T show that
  // the unlock letter sets the flag and does not toggle it.
  for (char16_t key : {u'T', u't', u'x', u'A', u'\u00E0', u'T'}) {
    SCOPED_TRACE(Describe(key));
    TypeOnConfirm(cells, key);
    EXPECT_TRUE(cells.GetVisible(kScenario, kSuggerimentoImg));
  }
}

}  // namespace
}  // namespace lorvane
