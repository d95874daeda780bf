// The key handlers of the tutor mode: the unlock letter on the confirm button
// and the suggestion and automatic-run letters on the next-day button.
#include "tutor_keys.h"

#include "auto_run.h"
#include "cell_catalog.h"
#include "suggestion.h"

namespace lorvane {

namespace {

// Lower-case ASCII letters become capitals; every other character, accented
// letters included, stays as it is.
char16_t FoldKey(char16_t key) { return key >= u'a' && key <= u'z' ? key - (u'a' - u'A') : key; }

bool TutorFlagOn(const CellStore& cells) { return cells.GetVisible(VisibleFlag::kTutorPanel); }

}  // namespace

bool IsUnlockKey(char16_t key) { return FoldKey(key) == kUnlockLetter; }
bool IsNextDayKey(char16_t key) {
  return FoldKey(key) == kSuggestionLetter || FoldKey(key) == kAutomaticLetter;
}

void TypeOnNextDay(RunContext& run, char16_t key) {
  if (!TutorFlagOn(run.cells)) return;
  const char16_t folded = FoldKey(key);
  if (folded == kAutomaticLetter) {
    PlayAutomaticRun(run);
  } else if (folded == kSuggestionLetter) {
    SuggestOrders(run.cells);
  }
}

void TypeOnConfirm(CellStore& cells, char16_t key) {
  if (IsUnlockKey(key)) cells.SetVisible(VisibleFlag::kTutorPanel, true);
}

}  // namespace lorvane
