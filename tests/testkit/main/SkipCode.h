#pragma once
// The exit code of a test run. ctest runs one suite a process; a suite whose
// tests were all skipped (none passed, none failed) ends with the code named
// by VELTRIX_TEST_SKIP_CODE, so that ctest shows it as skipped rather than
// passed. Without that variable the run ends as gtest says.

#include <gtest/gtest.h>

#include <cstdlib>

namespace testkit {

inline int RunExitCode(int result)
{
    const char* code = std::getenv("VELTRIX_TEST_SKIP_CODE");
    const auto* run = ::testing::UnitTest::GetInstance();
    if (result == 0 && code && run->skipped_test_count() > 0 && run->successful_test_count() == 0)
        return std::atoi(code);
    return result;
}

} // namespace testkit
