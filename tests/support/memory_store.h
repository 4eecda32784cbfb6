// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings store in memory that records the writes.
#include <map>
#include <string>
#include <vector>

#include "store/score_store.h"

namespace testing_support {

class MemoryStore final : public store::ScoreStore {
public:
    void openKey() override { opened = true; }
    int ReadInteger(const std::string&, const std::string& name, int def) override {
        auto it = values.find(lower(name));
        return it == values.end() ? def : it->second;
    }
    // As the file store: a higher number already stored stays.
    int WriteInteger(const std::string&, const std::string& name, int value) override {
        auto [it, added] = values.try_emplace(lower(name), value);
        if (!added && it->second >= value) return it->second;
        it->second = value;
        writes.push_back(name + "=" + std::to_string(value));
        return value;
    }
    bool resetBests(std::span<const char* const> names) override {
        if (failReset) return false;
        for (const char* name : names) values[lower(name)] = 0;
        resets += 1;
        return true;
    }

    bool opened = false;
    bool failReset = false;  // as a store that cannot be written
    int resets = 0;
    std::map<std::string, int> values;  // by lower-case name
    std::vector<std::string> writes;

    static std::string lower(std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    }
};

}  // namespace testing_support
