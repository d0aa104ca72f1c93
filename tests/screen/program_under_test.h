#pragma once

#include <string>

namespace bounce::screen {

// The program a screen test works, as its command line names it:
//   <test> <deliverable> <program>
struct ProgramUnderTest {
    std::string deliverable;
    std::string path;
};

const ProgramUnderTest& programUnderTest();

// Reads GoogleTest's options and the program from the command line and runs every test; exit
// code 2 with the usage line where the program is not named.
int runTestsOnProgram(int argc, char** argv);

}  // namespace bounce::screen
