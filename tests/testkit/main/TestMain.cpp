/*
 * Runs every registered test; an all-skipped suite returns the skip code.
 */
#include "testkit/main/SkipCode.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return testkit::RunExitCode(RUN_ALL_TESTS());
}
