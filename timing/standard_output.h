#pragma once

#include <string_view>

namespace bounce {

// Keeps the numbers of standard input, output and error from being given to anything else
// where the caller started the test with one of them closed (`>&-`): /dev/null, open for
// reading only, takes each closed number. Otherwise the first file or connection opened, the
// X server's say, would take it, and the report would be written into that. A write to such
// a stream fails as a write to the closed one would. Called first, before anything is opened.
void holdClosedStandardStreams();

// Writes `text` to standard output and sees it through to the file, pipe or terminal there.
// Where it could not all be written (a full disk, /dev/full, a closed stream), says so in one
// line on standard error, naming `what` ("the report"), and answers false: a script must not
// take a missing report for a run that said nothing.
bool writeStandardOutput(std::string_view what, std::string_view text);

}  // namespace bounce
