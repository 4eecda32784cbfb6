// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the high-score file: nothing may crash or be undefined, a
// file must decode and encode back to its own bytes, and a write must set its
// one value and leave every other value as it read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/reading_rule.h"
#include "store/reg_file.h"
#include "store/score_store.h"
#include "store/text_encoding.h"

namespace {

using store::regfile::findValue;

constexpr std::string_view kOtherKey = "Software\\Other";

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = store::decodeText(bytes);
    check(store::encodeText(decoded) == bytes);
    const std::string_view text = decoded.text;
    (void)store::textToInteger(text);

    const auto a = findValue(text, store::kKeyPath, "HiscoreA");
    if (a) (void)store::textToInteger(store::regfile::textOf(*a));
    const auto b = findValue(text, store::kKeyPath, "HiscoreB");
    const auto elsewhere = findValue(text, kOtherKey, "HiscoreA");

    const auto written = store::regfile::setString(text, store::kKeyPath, "HiScoreA", "121");
    check(findValue(written, store::kKeyPath, "hiscorea") ==
          store::regfile::Value{store::regfile::kSz, std::string("121\0", 4)});
    check(findValue(written, store::kKeyPath, "HiscoreB") == b);
    check(findValue(written, kOtherKey, "HiscoreA") == elsewhere);
    // Writing the same value again changes nothing more.
    check(store::regfile::setString(written, store::kKeyPath, "HiScoreA", "121") == written);
    // The written text survives its file's encoding.
    store::DecodedText out = decoded;
    out.text = written;
    check(store::decodeText(store::encodeText(out)).text == written);
    return 0;
}
