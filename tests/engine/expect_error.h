// A test helper: runs an engine operation that must fail and checks the
// message of the Error it raises, the text the user reads.
#ifndef LORVANE_TESTS_ENGINE_EXPECT_ERROR_H_
#define LORVANE_TESTS_ENGINE_EXPECT_ERROR_H_

#include <gtest/gtest.h>

#include <string>

#include "error.h"

namespace lorvane {

// Records a test failure unless `operation` raises an Error with `message`.
template <typename Operation>
void ExpectError(Operation operation, const std::string& message) {
  try {
    operation();
    ADD_FAILURE() << "expected Error(\"" << message << "\"), got no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), message);
  }
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_ENGINE_EXPECT_ERROR_H_
