// Names and messages on a terminal: a file name may hold any byte but '/' and NUL, and a
// carriage return, a newline or an escape sequence in one would rewrite what the terminal
// shows. Every text the tool prints that holds a name goes through Printable; the run report
// keeps the exact bytes (JSON has its own escaping).
#pragma once

#include <string>

namespace scalindo::cli {

// The text with every byte a terminal would act on written as a C escape, as `ls -b` writes
// names: \a \b \t \n \v \f \r, other controls, DEL, the C1 controls (U+0080..U+009F) and bytes
// that are no UTF-8 as three octal digits (\033, \177, \302\233, \377), and the backslash as
// \\ so that the escapes stay unambiguous. Printable UTF-8 is kept as it is.
std::string Printable(const std::string& text);

// True when Printable changes more than backslashes: the text holds a byte it escapes.
bool HasUnprintable(const std::string& text);

}  // namespace scalindo::cli
