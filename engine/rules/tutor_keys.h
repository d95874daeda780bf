// The keys of the tutor mode: the letter that unlocks it on the scenario
// window's confirm button, and the two letters it answers on the next-day
// button.
#ifndef LORVANE_ENGINE_TUTOR_KEYS_H_
#define LORVANE_ENGINE_TUTOR_KEYS_H_

#include "run_context.h"

namespace lorvane {

// Typed on the confirm button, in either case, this letter switches the
// tutor flag on ("T" for tutor).
inline constexpr char16_t kUnlockLetter = u'T';

// Typed on the next-day button in tutor mode, in either case: the automatic
// run and the suggestion.
inline constexpr char16_t kAutomaticLetter = u'A';
inline constexpr char16_t kSuggestionLetter = u'S';

// Whether `key` is the unlock letter, or one of the two letters of the
// next-day button, in either case.
bool IsUnlockKey(char16_t key);
bool IsNextDayKey(char16_t key);

// A character (one UTF-16 code unit) typed on the next-day button: with the
// tutor flag on, the automatic letter plays the automatic run and the
// suggestion letter suggests; anything else does nothing. Errors of the
// operation it runs pass out.
void TypeOnNextDay(RunContext& run, char16_t key);

// A character typed on the confirm button: the unlock letter switches the
// tutor flag on; anything else does nothing. Never fails.
void TypeOnConfirm(CellStore& cells, char16_t key);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_TUTOR_KEYS_H_
