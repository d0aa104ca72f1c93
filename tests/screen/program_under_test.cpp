/*
 * Keeps the command line's two names in one object, set before any test reads it.
 */
#include "program_under_test.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace bounce::screen {

namespace {

ProgramUnderTest named;

}  // namespace

const ProgramUnderTest& programUnderTest() {
    return named;
}

int runTestsOnProgram(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has removed the options it knows, so `fields_on_screen_test --gtest_filter=X
    // a b` counts 3 here.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <deliverable> <program>\n", argv[0]);
        return 2;
    }
    named = {.deliverable = argv[1], .path = argv[2]};
    return RUN_ALL_TESTS();
}

}  // namespace bounce::screen
