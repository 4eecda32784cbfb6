// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An error sink that records the texts reported to it.
#include <string>
#include <vector>

#include "platform/error_sink.h"

namespace testing_support {

class RecordingErrorSink final : public platform::ErrorSink {
public:
    std::vector<std::string> texts;
    // Those of `texts` reported as recurring.
    std::vector<std::string> recurring;

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override {
        texts.push_back(text);
        if (recurrence == platform::Recurrence::OncePerRun) recurring.push_back(text);
    }
};

}  // namespace testing_support
