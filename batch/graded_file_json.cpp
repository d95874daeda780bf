/*
 * Turns one graded file into a single JSON object whose keys stay the same whether or not the file
 * could be graded: a figure that does not exist is written as null, not left out. GradedFileJson
 * first settles what is known (a grade, a replay, a played run, a student) and then appends the
 * members in a fixed order. The small helpers above it encode one value each, and JsonOr puts them
 * behind an optional. The marks and the earlier round are the exception, as their keys appear on
 * request.
 */
#include "graded_file_json.h"

#include <optional>

#include "json.h"
#include "utf8.h"

namespace lorvane::batch {

namespace {

// A name in a file that may be no text as a JSON string: when it is not
// UTF-8, its bytes that are not show escaped (see ShownName).
std::string JsonText(const std::string& text) {
  // JsonString passes bytes from 0x80 up through unchanged, so text that is not UTF-8 would make
  // the whole line invalid JSON; valid names keep their own spelling.
  return JsonString(IsValidUtf8(text) ? text : ShownName(text));
}

// `encode` runs when there is a value and must return a std::string already in JSON form, since
// the result goes into the object as it stands.
template <typename T, typename Encode>
std::string JsonOr(const std::optional<T>& value, const Encode& encode) {
  return value ? encode(*value) : "null";
}

std::string Number(int value) { return std::to_string(value); }

std::string ReasonJson(const grading::GradingReason& reason) {
  return JsonString(grading::ReasonText(reason));
}

std::string PreviousJson(const grading::PreviousRun& previous) {
  return JsonObject()
      .Add("file", JsonString(ShownName(previous.file)))
      .Add("profit", JsonOr(previous.profit, JsonMoney))
      .Add("gap", JsonReal(previous.gap))
      .Add("rank", JsonOr(previous.rank, Number))
      .Close();
}

// Who the line is of: the file's student, or for a student of an earlier
// round with no file in this one, who that round names.
std::optional<Student> StudentOf(const grading::GradedFile& graded) {
  // The grade wins when both are there, so a student with a file in this round is named as that
  // file names them.
  if (graded.grade) return graded.grade->student;
  if (graded.previous) return graded.previous->student;
  return std::nullopt;
}

}  // namespace

std::string GradedFileJson(const grading::GradedFile& graded, GradedFileKeys keys) {
  const grading::FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = grading::IsPlayedRun(graded);
  const std::optional<Student> student = StudentOf(graded);
  JsonObject object;
  // An empty file name becomes null when there is an earlier run, which marks a student who handed
  // in nothing this time; without one it stays an empty string.
  object
      .Add("file",
           graded.file.empty() && graded.previous ? "null" : JsonString(ShownName(graded.file)))
      .Add("student", student ? JsonText(student->name) : "null")
      .Add("class", student ? JsonText(student->group) : "null")
      .Add("kind", grade && grade->kind ? JsonString(grading::KindName(*grade->kind)) : "null")
      .Add("fingerprint", played ? JsonString(grade->fingerprint) : "null")
      .Add("days", played ? Number(grade->days) : "null")
      .Add("horizon", played ? JsonOr(grade->horizon, Number) : "null")
      .Add("replays", JsonBool(played))
      .Add("error",
           graded.reasons.empty() ? "null" : JsonString(grading::ReasonsText(graded.reasons)));
  // This branch reads `grade` with no null check, so it relies on IsPlayedRun being true just for
  // files that have a grade. It is tested apart from `played`: a file that replays but is no
  // played run still shows its days and fingerprint, with null from "tutor" to "stockout_days".
  if (run) {
    object
        .Add("tutor", JsonObject()
                          .Add("unlocked", JsonBool(grade->tutor.unlocked))
                          .Add("suggested_days", Number(grade->tutor.suggested_days))
                          .Add("automatic_days", Number(grade->tutor.automatic_days))
                          .Close())
        .Add("profit", JsonMoney(grade->profit))
        .Add("fill_rate", JsonReal(grade->fill_rate))
        .Add("stockout_days", Number(grade->stockout_days));
  } else {
    // Same keys in the same order as the branch above; a key added to one belongs in the other
    // too.
    object.Add("tutor", "null")
        .Add("profit", "null")
        .Add("fill_rate", "null")
        .Add("stockout_days", "null");
  }
  object.Add("profit_reason", JsonOr(graded.why_no_profit, ReasonJson))
      .Add("gap", JsonReal(graded.gap))
      .Add("gap_reason", JsonOr(graded.why_no_gap, ReasonJson))
      .Add("behind_best", JsonOr(graded.behind_best, JsonMoney))
      .Add("rule_gap", JsonReal(graded.rule_gap))
      .Add("rule_gap_reason", JsonOr(graded.why_no_rule_gap, ReasonJson))
      .Add("rank", JsonOr(graded.rank, Number))
      .Add("rank_reason", JsonOr(graded.why_no_rank, ReasonJson));
  // Not asked for, the key is missing; asked for but without a value, it is there as null.
  if (keys.marks) object.Add("mark", JsonReal(graded.mark));
  if (keys.previous) object.Add("previous", JsonOr(graded.previous, PreviousJson));
  return object.Close();
}

}  // namespace lorvane::batch
