// The folder is listed first, then every file graded on a run of its own;
// what concerns several files (a scenario of the folder, two files of one
// student, the ranking and the best plan of a demand) comes after, from the
// grades alone.
#include "class_grading.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "csv_row.h"
#include "in_memory_run.h"
#include "json.h"
#include "numbers.h"
#include "run_comparison.h"
#include "unseen_host.h"
#include "utf8.h"
#include "whole_file.h"

namespace lorvane::batch {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSameStudent = "due file dello stesso studente";

// A run as the program starts it, out of sight.
class FreshRun {
 public:
  FreshRun() : run_(InMemoryParts(), host_, Simulation::Recorded::kNo) {
    run_.Start();
    run_.FirstActivation();
  }
  Simulation& run() { return run_; }

 private:
  UnseenHost host_;
  Simulation run_;
};

// A file found in the folder: where it is, and its path as listed.
struct Found {
  fs::path path;
  std::string file;
};

std::vector<Found> ListFolder(const fs::path& folder) {
  std::vector<Found> found;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) continue;
    found.push_back({it->path(), it->path().lexically_relative(folder).generic_string()});
  }
  std::ranges::sort(found, {}, &Found::file);
  return found;
}

// What keeps the file at `path` from being read as a Lorvane file, if
// anything.
std::string ProblemOfPlace(const Found& found, const fs::path& folder) {
  if (found.path.extension() != ".lorvane") return "non è un file Lorvane";
  std::error_code error;
  if (fs::is_symlink(found.path, error)) {
    std::error_code target_error, folder_error;
    const fs::path target = fs::weakly_canonical(found.path, target_error);
    const fs::path inside = fs::weakly_canonical(folder, folder_error);
    const auto [end, ignored] = std::ranges::mismatch(inside, target);
    if (target_error || folder_error || end != inside.end()) {
      return "collegamento fuori dalla cartella";
    }
  }
  const fs::file_status status = fs::status(found.path, error);
  if (error || !fs::exists(status)) return "non si può leggere";
  if (fs::is_directory(status)) return "collegamento a una cartella";
  if (!fs::is_regular_file(status)) return "non è un file regolare";
  return {};
}

GradedFile GradeFound(const Found& found, const fs::path& folder) {
  GradedFile graded;
  graded.file = found.file;
  graded.error = ProblemOfPlace(found, folder);
  if (!graded.error.empty()) return graded;
  FileBytes read = ReadWholeFile(found.path, kLargestGradedBytes);
  if (const auto* problem = std::get_if<ReadProblem>(&read)) {
    graded.error = problem->kind == ReadProblem::Kind::kTooLarge
                       ? "più grande di 1 MiB"
                       : "non si può leggere: " + problem->reason;
    return graded;
  }
  const std::string& text = std::get<std::string>(read);
  if (text.empty()) {
    graded.error = "file vuoto";
    return graded;
  }
  FreshRun fresh;
  graded.grade = GradeFile(text, fresh.run());
  graded.error = graded.grade->error;
  graded.ranked = graded.grade->replays && graded.grade->kind == FileKind::kRun &&
                  graded.grade->shared_demand && graded.grade->days > 0;
  return graded;
}

bool IsPlayedRun(const GradedFile& graded) {
  return graded.grade && graded.grade->replays && graded.grade->kind == FileKind::kRun;
}

void AddError(GradedFile& graded, std::string_view error) {
  graded.error += graded.error.empty() ? std::string(error) : "; " + std::string(error);
}

// When the folder holds scenarios, a run of none of them is of another
// scenario: listed, not ranked.
void FlagOtherScenarios(std::vector<GradedFile>& files) {
  std::set<std::string> scenarios;
  for (const GradedFile& graded : files) {
    if (graded.grade && graded.grade->replays && graded.grade->kind == FileKind::kScenario) {
      scenarios.insert(graded.grade->fingerprint);
    }
  }
  if (scenarios.empty()) return;
  for (GradedFile& graded : files) {
    if (IsPlayedRun(graded) && !scenarios.contains(graded.grade->fingerprint)) {
      AddError(graded, "partita di un altro scenario");
      graded.ranked = false;
    }
  }
}

// Runs that name the same student (a name, and the same class), whether they
// play or not: all are flagged, and one counts in the ranking, the last by
// path of those that play (the last, when none does).
void FlagSameStudent(std::vector<GradedFile>& files) {
  std::map<std::pair<std::string, std::string>, std::vector<GradedFile*>> by_student;
  for (GradedFile& graded : files) {
    if (!graded.grade || graded.grade->kind == FileKind::kScenario) continue;
    const Student& student = graded.grade->student;
    if (!student.name.empty()) by_student[{student.name, student.group}].push_back(&graded);
  }
  for (auto& [student, same] : by_student) {
    if (same.size() < 2) continue;
    const auto playing = std::ranges::find_if(
        same.rbegin(), same.rend(), [](const GradedFile* run) { return IsPlayedRun(*run); });
    const GradedFile* counted = playing == same.rend() ? same.back() : *playing;
    for (GradedFile* graded : same) {
      AddError(*graded, std::string(kSameStudent) +
                            (graded == counted ? ": conta questo" : ": conta " + counted->file));
      if (graded != counted) graded->ranked = false;
    }
  }
}

// Ranks the runs of each demand by profit, the most first; equal profits
// share a rank.
void Rank(std::vector<GradedFile>& files) {
  std::map<std::string, std::vector<GradedFile*>> by_demand;
  for (GradedFile& graded : files) {
    if (graded.ranked) by_demand[graded.grade->fingerprint].push_back(&graded);
  }
  for (auto& [fingerprint, runs] : by_demand) {
    for (GradedFile* graded : runs) {
      graded->rank = 1 + static_cast<int>(std::ranges::count_if(runs, [&](const GradedFile* other) {
                       return other->grade->profit > graded->grade->profit;
                     }));
    }
  }
}

// The best plan's profit over the days of `source`'s run, or none when it
// cannot be computed. The search is limited by its work, never by time, so
// that a folder grades the same on any machine; started from the most
// profitable run, the plan is never worse than it.
std::optional<Currency> BestProfit(const fs::path& source) {
  const FileBytes read = ReadWholeFile(source, kLargestGradedBytes);
  const auto* text = std::get_if<std::string>(&read);
  if (text == nullptr) return std::nullopt;
  FreshRun fresh;
  if (!GradeFile(*text, fresh.run()).replays) return std::nullopt;
  const RunHistory& history = fresh.run().history();
  const std::atomic<bool> never{false};
  const plan::Comparison comparison =
      plan::CompareRun(fresh.run().cells(), history.Days(),
                       plan::ComparisonWork(history.Totals().days_played), {}, never);
  if (!comparison.best || comparison.best->days.empty()) return std::nullopt;
  return comparison.best->days.back().profit;
}

// The gap of every run of a shared demand to the best plan of that demand
// over as many days, worked out once for each demand and number of days.
void MeasureGaps(std::vector<GradedFile>& files, const std::vector<Found>& found) {
  std::map<std::pair<std::string, int>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const GradedFile& graded = files[i];
    if (IsPlayedRun(graded) && graded.grade->shared_demand && graded.grade->days > 0) {
      groups[{graded.grade->fingerprint, graded.grade->days}].push_back(i);
    }
  }
  for (const auto& [demand, members] : groups) {
    const std::size_t source =
        *std::ranges::max_element(members, [&](std::size_t a, std::size_t b) {
          return files[a].grade->profit < files[b].grade->profit;
        });
    const std::optional<Currency> best = BestProfit(found[source].path);
    if (!best) continue;
    for (const std::size_t i : members) files[i].gap = plan::GapOf(*best, files[i].grade->profit);
  }
}

}  // namespace

std::vector<GradedFile> GradeFolder(const fs::path& folder, BestPlans best_plans) {
  const std::vector<Found> found = ListFolder(folder);
  std::vector<GradedFile> files;
  files.reserve(found.size());
  for (const Found& each : found) files.push_back(GradeFound(each, folder));
  FlagOtherScenarios(files);
  FlagSameStudent(files);
  Rank(files);
  if (best_plans == BestPlans::kComputed) MeasureGaps(files, found);
  return files;
}

namespace {

// A text that may not be UTF-8 (a file's name, a name in a file that is no
// text) as a JSON string: then its bytes beyond ASCII show as "?".
std::string JsonText(const std::string& text) {
  if (IsValidUtf8(text)) return JsonString(text);
  std::string ascii = text;
  std::ranges::replace_if(
      ascii, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }, '?');
  return JsonString(ascii);
}

template <typename T, typename Encode>
std::string JsonOr(const std::optional<T>& value, const Encode& encode) {
  return value ? encode(*value) : "null";
}

std::string KindName(FileKind kind) { return kind == FileKind::kRun ? "run" : "scenario"; }

}  // namespace

std::string GradedFileJson(const GradedFile& graded) {
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = IsPlayedRun(graded);
  const auto number = [](auto value) { return std::to_string(value); };
  JsonObject object;
  object.Add("file", JsonText(graded.file))
      .Add("student", grade ? JsonText(grade->student.name) : "null")
      .Add("class", grade ? JsonText(grade->student.group) : "null")
      .Add("kind", grade && grade->kind ? JsonString(KindName(*grade->kind)) : "null")
      .Add("fingerprint", played ? JsonString(grade->fingerprint) : "null")
      .Add("days", played ? number(grade->days) : "null")
      .Add("horizon", played ? JsonOr(grade->horizon, number) : "null")
      .Add("replays", JsonBool(played))
      .Add("error", graded.error.empty() ? "null" : JsonText(graded.error));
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
  return object.Add("gap", JsonReal(graded.gap)).Add("rank", JsonOr(graded.rank, number)).Close();
}

namespace {

constexpr std::string_view kClassColumns[] = {"File",
                                              "Studente",
                                              "Classe",
                                              "Tipo",
                                              "Impronta",
                                              "Giorni",
                                              "Orizzonte",
                                              "Rigiocabile",
                                              "Errore",
                                              "Tutor sbloccato",
                                              "Giorni con suggerimento",
                                              "Giorni automatici",
                                              "Profitto (€)",
                                              "Tasso di servizio (%)",
                                              "Giorni di rottura di stock",
                                              "Scarto dal piano migliore (%)",
                                              "Posizione"};

std::string YesNo(bool flag) { return flag ? "sì" : "no"; }

// A fraction as a percentage, to the hundredth, with the decimal comma.
std::string Percent(std::optional<double> fraction) {
  if (!fraction) return {};
  return FormatMoney(MoneyFromReal(std::round(*fraction * 10000) / 100));
}

void AppendFile(std::string& out, const GradedFile& graded) {
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = IsPlayedRun(graded);
  const auto quantity = [](int value) { return FormatQuantity(value); };
  CsvRow row(out);
  row.Add(CsvField(graded.file));
  row.Add(grade ? CsvField(grade->student.name) : "");
  row.Add(grade ? CsvField(grade->student.group) : "");
  row.Add(grade && grade->kind ? KindName(*grade->kind) : "");
  row.Add(played ? grade->fingerprint : "");
  row.Add(played ? quantity(grade->days) : "");
  row.Add(played && grade->horizon ? quantity(*grade->horizon) : "");
  row.Add(YesNo(played));
  row.Add(CsvField(graded.error));
  row.Add(run ? YesNo(grade->tutor.unlocked) : "");
  row.Add(run ? quantity(grade->tutor.suggested_days) : "");
  row.Add(run ? quantity(grade->tutor.automatic_days) : "");
  row.Add(run ? FormatMoney(grade->profit) : "");
  row.Add(run ? Percent(grade->fill_rate) : "");
  row.Add(run ? quantity(grade->stockout_days) : "");
  row.Add(Percent(graded.gap));
  row.Add(graded.rank ? quantity(*graded.rank) : "");
}

}  // namespace

std::string ClassTableCsv(std::span<const GradedFile> files) {
  std::string out(kByteOrderMark);
  {
    CsvRow header(out);
    for (const std::string_view title : kClassColumns) header.Add(title);
  }
  for (const GradedFile& graded : files) AppendFile(out, graded);
  return out;
}

}  // namespace lorvane::batch
