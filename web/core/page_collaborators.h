// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's collaborators (high scores, errors) over the page; the page
// itself is the device's sound backend.
#include <string>
#include <vector>

#include "platform/error_sink.h"
#include "store/score_store.h"
#include "web/core/page.h"

namespace web {

// The scores' text with a best kept, as the page keeps it in every copy: in
// the form a saved file has, the best never lowered.
std::string withBest(const std::string& text, const std::string& name, int value);

class PageErrors final : public platform::ErrorSink {
public:
    explicit PageErrors(Page& page) : page_(page) {}

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;
    Page& page_;
    std::vector<std::string> shownOnce_;
};

// The scores the page holds, read from it at each read; a best goes to the
// page, which merges it, and what the page holds afterwards is the best.
class PageStore final : public store::ScoreStore {
public:
    PageStore(Page& page, platform::ErrorSink& errors) : page_(page), errors_(errors) {}
    void openKey() override {}
    int ReadInteger(const std::string& section, const std::string& name, int def) override;
    int WriteInteger(const std::string& section, const std::string& name, int value) override;
    // The page resets every best the game keeps.
    bool resetBests(std::span<const char* const> names) override;

private:
    Page& page_;
    platform::ErrorSink& errors_;
};

}  // namespace web
