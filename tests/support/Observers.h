// Front ends for tests that drive the engine without looking at its notifications.
#pragma once

#include <string>

#include "engine/ConvertFile.h"
#include "engine/Overwrite.h"

namespace scalindo::test {

// Shows nothing and answers "Yes" to every overwrite question.
struct AnswerYesObserver : ConvertObserver {
    void OnFileStarted(const std::string&, int) override {}
    void OnAskOverwrite(const std::string&) override { OverwriteState() = OverwriteYes; }
};

}  // namespace scalindo::test
