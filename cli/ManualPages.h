// The manual pages and the bash completion, written from the option table at build time.
#pragma once

#include <string>

namespace scalindo::cli {

std::string BatchManualPage();   // scalindo-batch(1), roff
std::string WindowManualPage();  // scalindo(1), roff
std::string BashCompletion();    // sourced by bash-completion for scalindo-batch

}  // namespace scalindo::cli
