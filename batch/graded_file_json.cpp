#include "graded_file_json.h"

#include <optional>

#include "json.h"
#include "utf8.h"

namespace lorvane::batch {

namespace {

// A name in a file that may be no text as a JSON string: when it is not
// UTF-8, its bytes that are not show escaped (see ShownName).
std::string JsonText(const std::string& text) {
  return JsonString(IsValidUtf8(text) ? text : ShownName(text));
}

template <typename T, typename Encode>
std::string JsonOr(const std::optional<T>& value, const Encode& encode) {
  return value ? encode(*value) : "null";
}

}  // namespace

std::string GradedFileJson(const plan::GradedFile& graded) {
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = plan::IsPlayedRun(graded);
  const auto number = [](auto value) { return std::to_string(value); };
  JsonObject object;
  object.Add("file", JsonString(ShownName(graded.file)))
      .Add("student", grade ? JsonText(grade->student.name) : "null")
      .Add("class", grade ? JsonText(grade->student.group) : "null")
      .Add("kind", grade && grade->kind ? JsonString(plan::KindName(*grade->kind)) : "null")
      .Add("fingerprint", played ? JsonString(grade->fingerprint) : "null")
      .Add("days", played ? number(grade->days) : "null")
      .Add("horizon", played ? JsonOr(grade->horizon, number) : "null")
      .Add("replays", JsonBool(played))
      .Add("error", graded.reasons.empty() ? "null" : JsonString(ReasonsText(graded.reasons)));
  if (run) {
    object
        .Add("tutor", JsonObject()
                          .Add("unlocked", JsonBool(grade->tutor.unlocked))
                          .Add("suggested_days", number(grade->tutor.suggested_days))
                          .Add("automatic_days", number(grade->tutor.automatic_days))
                          .Close())
        .Add("profit", JsonMoney(grade->profit))
        .Add("fill_rate", JsonReal(grade->fill_rate))
        .Add("stockout_days", number(grade->stockout_days));
  } else {
    object.Add("tutor", "null")
        .Add("profit", "null")
        .Add("fill_rate", "null")
        .Add("stockout_days", "null");
  }
  const auto reason = [](const GradingReason& why) { return JsonString(ReasonText(why)); };
  return object.Add("gap", JsonReal(graded.gap))
      .Add("gap_reason", JsonOr(graded.why_no_gap, reason))
      .Add("behind_best", JsonOr(graded.behind_best, JsonMoney))
      .Add("rank", JsonOr(graded.rank, number))
      .Close();
}

}  // namespace lorvane::batch
