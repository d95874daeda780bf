// The keys of the tutor mode: the letter that unlocks it on the scenario
// window's confirm button. The key handlers themselves are declared with the
// other operations.
#ifndef LORVANE_ENGINE_TUTOR_KEYS_H_
#define LORVANE_ENGINE_TUTOR_KEYS_H_

namespace lorvane {

// Typed on the confirm button, in either case, this letter switches the
// tutor flag on ("T" for tutor).
inline constexpr char16_t kUnlockLetter = u'T';

// Typed on the next-day button in tutor mode, in either case: the automatic
// run and the suggestion.
inline constexpr char16_t kAutomaticLetter = u'A';
inline constexpr char16_t kSuggestionLetter = u'S';

}  // namespace lorvane

#endif  // LORVANE_ENGINE_TUTOR_KEYS_H_
