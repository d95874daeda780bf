// How a harness reports a property that does not hold: a message on standard
// error and an abort, which libFuzzer takes for a crash (keeping the input)
// and CTest for a failed replay.
#ifndef LORVANE_FUZZ_REQUIRE_H_
#define LORVANE_FUZZ_REQUIRE_H_

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace lorvane::fuzz {

// Aborts unless `holds`, naming the property and showing `detail`.
inline void Require(bool holds, std::string_view property, const std::string& detail) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %.*s\n%s\n", static_cast<int>(property.size()),
               property.data(), detail.c_str());
  std::abort();
}

}  // namespace lorvane::fuzz

#endif  // LORVANE_FUZZ_REQUIRE_H_
