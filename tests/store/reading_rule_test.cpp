// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reading_rule.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// Pins down how textToInteger turns a stored text into a 32-bit number, with one table of texts
// run through one loop. A row whose number is empty is a text that must be refused, which is not
// the same as reading 0.
struct Case {
    const char* text;
    std::optional<int> number;
};

TEST(ReadingRule, EachTextReadsAsItsNumberOrAsNoNumber) {
    // The limits stand in neighbouring pairs: 2147483647 is taken and 2147483648 is not.
    // Hexadecimal may fill all 32 bits, so a ninth digit is too much unless the digits before the
    // last eight are zeros.
    const Case cases[] = {
        {"42", 42},
        {"  42", 42},
        {"42 ", std::nullopt},  // a blank after the digits
        {"4a", std::nullopt},
        {"4 2", std::nullopt},
        {"\t42", std::nullopt},  // only blanks lead
        {"007", 7},
        {"$2A", 42},
        {"$2a", 42},
        {"x2A", 42},
        {"X2a", 42},
        {"0x2a", 42},
        {"0X2A", 42},
        {"  $2A", 42},
        {"-5", -5},
        {"+7", 7},
        {" -0", 0},
        {"-$5", std::nullopt},  // no sign before hexadecimal
        {"+0x5", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1e3", std::nullopt},
        {"1500", 1500},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483648", INT_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"000000000000000000042", 42},  // leading zeros are no overflow
        {"$7FFFFFFF", INT_MAX},
        {"$FFFFFFFF", -1},  // hexadecimal is the 32-bit pattern
        {"$80000000", INT_MIN},
        {"$100000000", std::nullopt},
        {"$0000000000FF", 255},
    };
    // EXPECT carries on after a failure, so one run shows all the wrong rows.
    for (const auto& c : cases) EXPECT_EQ(store::textToInteger(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
