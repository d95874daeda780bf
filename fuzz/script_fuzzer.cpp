// The runner's interpreter on any bytes: the run ends with status 0, or with
// status 2 and exactly one line "line N: ..." on standard error; status 1, an
// internal fault, is reported as a crash. Every line of standard output is one
// JSON object in valid UTF-8. Automatic runs stop once an input has played
// kAutomaticDays days in all, as a user stops a long run in the windows.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "batch_host.h"
#include "json_check.h"
#include "require.h"
#include "script_runner.h"

namespace lorvane::fuzz {

namespace {

constexpr int64_t kAutomaticDays = 2000;

// The runner's host with a budget of automatic days.
class BoundedHost : public batch::BatchHost {
 public:
  explicit BoundedHost(std::ostream& out) : BatchHost(out) {}

  bool ContinueAutomaticRun(int64_t) override { return ++days_played_ < kAutomaticDays; }

 private:
  int64_t days_played_ = 0;
};

// "line N: " with N a line number (no leading zero), then one line.
bool IsOneLineNamingALine(std::string_view err) {
  constexpr std::string_view kPrefix = "line ";
  if (!err.starts_with(kPrefix) || err.find('\n') != err.size() - 1) return false;
  err.remove_prefix(kPrefix.size());
  const size_t digits = err.find_first_not_of("0123456789");
  return digits > 0 && err.front() != '0' && err.substr(digits).starts_with(": ");
}

void CheckStatus(int status, const std::string& err) {
  Require(status == 0 || status == batch::kMalformedScript, "the run ends with status 0 or 2",
          "status " + std::to_string(status) + ", standard error: " + err);
  if (status == 0) {
    Require(err.empty(), "a run with status 0 writes nothing on standard error", err);
  } else {
    Require(IsOneLineNamingALine(err), "status 2 comes with one line \"line N: ...\"", err);
  }
}

void CheckOutput(std::string_view out) {
  Require(out.empty() || out.back() == '\n', "standard output ends with a whole line",
          std::string(out));
  while (!out.empty()) {
    const size_t end = out.find('\n');
    const std::string_view line = out.substr(0, end);
    Require(IsJsonObject(line), "every line of standard output is one JSON object",
            std::string(line));
    out.remove_prefix(end + 1);
  }
}

}  // namespace

}  // namespace lorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lorvane;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  fuzz::BoundedHost host(out);
  batch::ScriptRunner runner(out, host);
  runner.run().FixClock(0);  // so that a run depends on its input alone
  const int status = batch::RunScript(runner, in, err);
  fuzz::CheckStatus(status, err.str());
  fuzz::CheckOutput(out.str());
  return 0;
}
