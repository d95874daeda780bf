/*
 * Puts grading reasons into words. ReasonText picks one marked Italian sentence by the kind of
 * problem, has it translated, and only then fills in the numbers and names the reason carries.
 * Which fields of the reason count, and what `figure` means, depends on the kind. ReasonsText
 * joins several such sentences into one line.
 */
#include "grading_reason.h"

#include <cerrno>

#include "history.h"
#include "messages.h"
#include "text_figures.h"

namespace lorvane::grading {

namespace {

// What the system's error number `code` says, in the grading's words.
std::string_view CannotRead(int64_t code) {
  // The result is still the Italian text: ReasonText translates it. An unknown error, given as 0,
  // falls to the default and gets the sentence without a cause.
  switch (code) {
    case EACCES:
    case EPERM:
      return LORVANE_TEXT("non si può leggere: accesso negato");
    case ENOENT:
      return LORVANE_TEXT("non si può leggere: il file non c'è più");
    default:
      return LORVANE_TEXT("non si può leggere");
  }
}

// Plain digits with no grouping: 200000 stays "200000".
std::string Numbered(int64_t figure) { return std::to_string(figure); }

}  // namespace

std::string ReasonText(const GradingReason& reason, const Translation& translate) {
  // Translation has to see the sentence with its %1 and %2 still in place, since a filled-in
  // sentence would differ for each file. Hence text() goes inside WithFigures, never around it.
  const auto text = [&translate](std::string_view italian) { return translate(italian); };
  switch (reason.problem) {
    case GradingProblem::kNotLorvaneFile:
      return text(LORVANE_TEXT("non è un file Lorvane"));
    case GradingProblem::kLinkOutside:
      return text(LORVANE_TEXT("collegamento fuori dalla cartella"));
    case GradingProblem::kLinkLoop:
      return text(LORVANE_TEXT("collegamento circolare"));
    case GradingProblem::kBrokenLink:
      return text(LORVANE_TEXT("collegamento a un file che non c'è"));
    case GradingProblem::kLinkToFolder:
      return text(LORVANE_TEXT("collegamento a una cartella"));
    case GradingProblem::kSameFile:
      return WithFigures(text(LORVANE_TEXT("lo stesso file di %1")), {reason.file});
    case GradingProblem::kNotRegularFile:
      return text(LORVANE_TEXT("non è un file regolare"));
    case GradingProblem::kCannotRead:
      return text(CannotRead(reason.figure));
    case GradingProblem::kTooLarge:
      // The size is part of the sentence, not a figure of the reason, so a change of the limit
      // needs this text and its translations changed too.
      return text(LORVANE_TEXT("più grande di 1 MiB"));
    case GradingProblem::kEmptyFile:
      return text(LORVANE_TEXT("file vuoto"));
    case GradingProblem::kNotText:
      return text(LORVANE_TEXT("non è un file di testo"));
    case GradingProblem::kNotACommand:
      // `detail` is the line of the file as quoted text, so it goes in untranslated, unlike the
      // `detail` of kBestCannot and kRuleCannot.
      return WithFigures(text(LORVANE_TEXT("non rigiocabile: la riga %1 non è un comando («%2»)")),
                         {Numbered(reason.line), reason.detail});
    case GradingProblem::kInternalFault:
      return WithFigures(text(LORVANE_TEXT("non rigiocabile: riga %1: guasto interno")),
                         {Numbered(reason.line)});
    case GradingProblem::kTooManyDays:
      // The figures follow the placeholders, not the order of the fields: the day limit is %1 and
      // the line %2.
      return WithFigures(text(LORVANE_TEXT("non valutato: gioca più di %1 giorni (alla riga %2)")),
                         {Numbered(reason.figure), Numbered(reason.line)});
    case GradingProblem::kScenarioOnly:
      return text(LORVANE_TEXT("scenario: nessuna partita"));
    case GradingProblem::kNoHistory:
      // `figure` holds a NoHistory turned into a number by WhyNoRun in file_grade.cpp; the cast
      // back is right only for this kind.
      return text(NoHistoryText(static_cast<NoHistory>(reason.figure)));
    case GradingProblem::kNoDays:
      return text(LORVANE_TEXT("nessun giorno giocato"));
    case GradingProblem::kIncomplete:
      // With `figure` 40 and `out_of` 100 this reads "giorno 40 di 100".
      return WithFigures(text(LORVANE_TEXT("incompleta (giorno %1 di %2)")),
                         {Numbered(reason.figure), Numbered(reason.out_of)});
    case GradingProblem::kOwnDemand:
      return text(LORVANE_TEXT("domanda diversa per ogni partita"));
    case GradingProblem::kBestSkipped:
      return text(LORVANE_TEXT("piano migliore non calcolato"));
    case GradingProblem::kBestCannot:
      // Here `detail` is itself a marked text, so it is translated on its own before it is put
      // into the translated sentence.
      return WithFigures(text(LORVANE_TEXT("piano migliore non calcolabile: %1")),
                         {text(reason.detail)});
    case GradingProblem::kGradingCancelled:
      return text(LORVANE_TEXT("valutazione interrotta"));
    case GradingProblem::kBestNoGain:
      return text(kNoGapBestNoGain);
    case GradingProblem::kRuleCannot:
      return WithFigures(text(LORVANE_TEXT("regola migliore non calcolabile: %1")),
                         {text(reason.detail)});
    case GradingProblem::kRuleNoGain:
      return text(LORVANE_TEXT("nessuna percentuale: la regola migliore non guadagna più di 0 €"));
    case GradingProblem::kAbsentNow:
      return text(LORVANE_TEXT("nessuna partita in questo turno"));
    case GradingProblem::kOtherScenario:
      return text(LORVANE_TEXT("partita di un altro scenario"));
    case GradingProblem::kSameStudent:
      // An empty `file` means that this very row is the one that counts; otherwise the sentence
      // names the file that does.
      return reason.file.empty()
                 ? text(LORVANE_TEXT("due file dello stesso studente: conta questo"))
                 : WithFigures(text(LORVANE_TEXT("due file dello stesso studente: conta %1")),
                               {reason.file});
  }
  // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
  // warn when a new problem has no sentence.
  return {};
}

std::string ReasonsText(std::span<const GradingReason> reasons, const Translation& translate) {
  std::string text;
  for (const GradingReason& reason : reasons) {
    // Tests the text so far, not the position, so a reason without words at the start leaves no
    // leading separator.
    if (!text.empty()) text += "; ";
    text += ReasonText(reason, translate);
  }
  return text;
}

}  // namespace lorvane::grading
