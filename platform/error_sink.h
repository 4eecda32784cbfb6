#pragma once
// Where platform failures go (a sound file that cannot be opened, a bad store
// value, a failed write). The program's sink shows the error box after the
// failing handler has returned; the tests' sink records the texts.
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kApplicationTitle = "Kestrune (Vorlanth) Simulator";

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void report(const std::string& text) = 0;
};

// The text as the error box shows it: a full stop is added when the last
// character sorts after "." (so "'" and "." itself get none).
std::string errorBoxText(const std::string& text);

class RecordingErrorSink final : public ErrorSink {
public:
    void report(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace platform
