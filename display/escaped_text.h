#pragma once

#include <string>
#include <string_view>

namespace bounce {

// `text`, a name or value from the command line or the environment, as a message shows it: on
// one line, and with nothing a terminal would obey rather than show. Each control character
// (C0, DEL and C1) is written as an escape, `\n`, `\t`, `\e` or `\xHH` for each of its bytes,
// and a backslash as `\\`, so that an escape in the message cannot be taken for the
// character itself; printable UTF-8 stays as it is. A byte that is no part of a well-formed
// UTF-8 character is written `\xHH` too: a terminal reading it in an 8-bit character set could
// take it for a C1 control.
std::string escapedText(std::string_view text);

}  // namespace bounce
