// The texts the engine shows the user that several of its parts share: the
// messages of its errors, as the error box shows them before its closing full
// stop, the information at the end of a run, why a comparison or a best plan
// cannot be made, the headings of the history's CSV and the comment lines of
// a Lorvane file. Texts of one part alone stay with it, marked for
// translation where they are kept (the reasons of the grading, why a run has
// no history, why two rounds are not compared).
#ifndef LORVANE_ENGINE_MESSAGES_H_
#define LORVANE_ENGINE_MESSAGES_H_

#include <string>
#include <string_view>

#include "translation.h"

namespace lorvane {

// A whole-number result outside its range (a quantity beyond 32 bits, money
// beyond the Currency range).
inline constexpr const char* kIntegerOverflow = "Integer overflow";
// A money quotient by zero.
inline constexpr const char* kDivisionByZero = "Division by zero";
// Real arithmetic: a non-zero number divided by zero; an invalid operation
// (zero by zero, the root of a negative number, a real that does not fit
// where it goes); a result beyond the range of reals.
inline constexpr const char* kRealDivisionByZero = "Floating point division by zero";
inline constexpr const char* kRealInvalid = "Invalid floating point operation";
inline constexpr const char* kRealOverflow = "Floating point overflow";

// The day step at the horizon.
inline constexpr const char* kEndOfRun = LORVANE_TEXT("Simulazione Terminata");

// Why the best plan with hindsight cannot be computed for a run.
inline constexpr const char* kPlanNoDays = LORVANE_TEXT("nessun giorno da pianificare");
inline constexpr const char* kPlanTooLong = LORVANE_TEXT("troppo lungo per il piano migliore");
inline constexpr const char* kPlanNegative =
    LORVANE_TEXT("costi, prezzi, tassi, scorte o domanda negativi");
inline constexpr const char* kPlanPriceBelowCost =
    LORVANE_TEXT("prezzo di vendita inferiore al costo del pezzo");
inline constexpr const char* kPlanTooLarge =
    LORVANE_TEXT("cifre troppo grandi per il piano migliore");
inline constexpr const char* kPlanNoYear = LORVANE_TEXT("giorni dell'anno non positivi");
// Why no ordering rule can be tuned for a scenario (with those of the best
// plan that apply alike: no day, negative figures, no days in a year).
inline constexpr const char* kRuleTooLong = LORVANE_TEXT("troppo lungo per la regola migliore");
inline constexpr const char* kRuleTooLarge =
    LORVANE_TEXT("cifre troppo grandi per la regola migliore");
inline constexpr const char* kRuleUnreadable =
    LORVANE_TEXT("dati dello scenario non leggibili per la regola migliore");
inline constexpr const char* kRuleUnplayable =
    LORVANE_TEXT("una partita dello scenario si ferma con un errore");
inline constexpr const char* kRuleCancelled = LORVANE_TEXT("ricerca della regola interrotta");
// Why a gap is no percentage: the best plan, and so the gap, earns nothing
// that a fraction of would mean anything.
inline constexpr const char* kNoGapBestNoGain =
    LORVANE_TEXT("nessuna percentuale: il piano migliore non guadagna più di 0 €");
// Why the best plan from a day of a run cannot be computed: the run, its
// orders replayed on the scenario as it is now, does not reach that day as
// it was played.
inline constexpr const char* kPlanRunNotReplayed = LORVANE_TEXT(
    "la partita rigiocata non torna con quella giocata: lo scenario è cambiato durante la "
    "partita?");
// Why a run cannot be compared at all.
inline constexpr const char* kCompareNoRun =
    LORVANE_TEXT("nessuna partita da confrontare: conferma i dati");
inline constexpr const char* kCompareNoSuchDay =
    LORVANE_TEXT("il giorno da cui confrontare non è un giorno giocato");
inline constexpr const char* kCompareNoPrices =
    LORVANE_TEXT("prezzi e costi dello scenario non leggibili");

// The headings of the history's CSV: a site's or a shop's column is titled
// "WHAT SITE (UNIT)", as "Scorta Negozio 1 (pezzi)".
inline constexpr std::string_view kDayHeading = LORVANE_TEXT("Giorno");
inline constexpr std::string_view kStockHeading = LORVANE_TEXT("Scorta");
inline constexpr std::string_view kInTransitHeading = LORVANE_TEXT("In viaggio verso");
inline constexpr std::string_view kDaysLeftHeading = LORVANE_TEXT("Giorni all'arrivo");
inline constexpr std::string_view kDispatchedHeading = LORVANE_TEXT("Ordine spedito");
inline constexpr std::string_view kDemandHeading = LORVANE_TEXT("Domanda");
inline constexpr std::string_view kSoldHeading = LORVANE_TEXT("Venduto");
inline constexpr std::string_view kSoldOutHeading = LORVANE_TEXT("Esaurito");
inline constexpr std::string_view kPiecesUnit = LORVANE_TEXT("pezzi");
inline constexpr std::string_view kDaysUnit = LORVANE_TEXT("giorni");
inline constexpr std::string_view kYesNoUnit = LORVANE_TEXT("sì/no");
inline constexpr std::string_view kYes = LORVANE_TEXT("sì");
inline constexpr std::string_view kNo = LORVANE_TEXT("no");
inline constexpr std::string_view kRevenueHeading = LORVANE_TEXT("Ricavo cumulato (€)");
inline constexpr std::string_view kPurchasesHeading =
    LORVANE_TEXT("Costo di acquisto cumulato (€)");
inline constexpr std::string_view kOrderingCostsHeading =
    LORVANE_TEXT("Costo di ordinazione cumulato (€)");
inline constexpr std::string_view kHoldingCostsHeading =
    LORVANE_TEXT("Costo di mantenimento cumulato (€)");
inline constexpr std::string_view kProfitHeading = LORVANE_TEXT("Profitto (€)");
// The row before the headings of a history that has no day, with why.
inline constexpr std::string_view kNoDayHeading = LORVANE_TEXT("Nessun giorno");
// The line before the headings that names the student, when known.
inline constexpr std::string_view kStudentHeading = LORVANE_TEXT("Studente");
inline constexpr std::string_view kClassHeading = LORVANE_TEXT("Classe");

// The comment lines that open a Lorvane file: the program and its version,
// what the file holds, when it was saved.
inline constexpr std::string_view kFileProgramComment = "# Lorvane ";
inline constexpr std::string_view kScenarioFileComment =
    "# Scenario: i valori della finestra \"Dati generali\", da aprire con Apri...";
inline constexpr std::string_view kRunFileComment =
    "# Partita: ogni azione dall'avvio, da riaprire con Apri... o rigiocare con lorvane-batch";
inline constexpr std::string_view kSavedAtComment = "# Salvato: ";
// Who played the run, when the file says.
inline constexpr std::string_view kStudentComment = "# Studente: ";
inline constexpr std::string_view kClassComment = "# Classe: ";

// A cell text that does not parse as a quantity, or as money; `text` is the
// whole text as read, blanks included. (Built by appending: GCC 12 warns
// falsely on a literal plus a string.)
inline std::string NotAnIntegerMessage(std::string_view text) {
  std::string message = "''";
  return message.append(text).append("'' is not a valid integer value");
}
inline std::string NotMoneyMessage(std::string_view text) {
  std::string message = "'";
  return message.append(text).append("' is not a valid floating point value");
}

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MESSAGES_H_
