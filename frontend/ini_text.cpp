// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/ini_text.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace frontend {
namespace {

// Splits the settings text once, in the constructor, into lines that hold byte offsets into text_,
// and answers every question from them. The constructor carries the current group from line to
// line and notes in lastEntries_ where each entry last stands. Edits leave the object as it is:
// withEntry() and withoutEntry() return a new text spliced at those offsets, which needs an
// IniText of its own to be read.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string entryKey(std::string_view group, std::string_view name) {
    std::string key(group);
    key += '\0';
    key += name;
    return key;
}

// The strings in the order they first come, each once.
template <typename Strings>
std::vector<std::string> firstOfEach(const Strings& strings) {
    std::vector<std::string> found;
    // The views point into `strings`, not into `found`: growing `found` moves its strings, and
    // views of short ones would dangle.
    std::unordered_set<std::string_view> seen;
    for (const std::string& s : strings)
        if (seen.insert(s).second) found.push_back(s);
    return found;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Text in UTF-8 or a single-byte encoding: no control bytes but tab, CR and
// LF, which also rules out the NULs of UTF-16 and UTF-32, and no byte order
// mark of theirs.
bool isText(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
        // without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
}

}  // namespace

std::string iniListText(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::vector<std::string> iniListItems(std::string_view value) {
    std::vector<std::string> items;
    // Without this, a blank value would give one empty item, as the last item is pushed without a
    // test. A value of \"\" is not blank and does give one.
    if (trimmed(value).empty()) return items;
    std::string item;
    std::size_t kept = 0;  // the item's length without its unquoted blanks at the end
    bool quoted = false;
    for (char c : value) {
        if (c == '"') {
            quoted = !quoted;
            // Blanks up to a quote count as part of the item, as do those inside the quotes.
            kept = item.size();
        } else if (c == ',' && !quoted) {
            // Cuts the blanks after the item: in `a , \"b, c\"` the first item has grown to `a`
            // and a blank with kept at 1, and becomes `a`. The second comma is quoted and splits
            // nothing, so the other item is `b, c`.
            item.resize(kept);
            items.push_back(std::exchange(item, {}));
            kept = 0;
        } else if (quoted || !isBlank(c)) {
            item += c;
            kept = item.size();
        } else if (kept > 0) {
            item += c;  // a blank inside the item
        }
    }
    // The last item has no comma after it, so it is closed here. A comma at the end therefore
    // leaves an empty last item: `a,` gives `a` and an empty string.
    item.resize(kept);
    items.push_back(std::move(item));
    return items;
}

IniText::IniText(std::string text) : text_(std::move(text)) {
    // The lines are split all the same. parseLine() sets Damaged only over Read, so this status
    // stays.
    if (!isText(text_)) status_ = Status::NotText;
    std::size_t pos = text_.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    std::string group;
    while (pos < text_.size()) {
        Line line;
        line.begin = pos;
        // With no line end left, find_first_of() gives npos, and the minimum makes the line stop
        // at the end of the text.
        line.end = std::min(text_.find_first_of("\r\n", pos), text_.size());
        line.next = line.end;
        // CRLF is skipped as one line end, or its LF would count as another, blank line. A last
        // line without a line end keeps next == end, which withEntry() tests for.
        if (line.next < text_.size()) line.next += text_.compare(line.end, 2, "\r\n") == 0 ? 2 : 1;
        parseLine(line, std::string_view(text_).substr(line.begin, line.end - line.begin), group);
        if (line.header) group = line.group;
        // The size is the index this line gets when it is pushed below. A later line with the same
        // key overwrites it, so the last one counts. An index, unlike a pointer, survives the
        // growth of lines_.
        if (!line.header && !line.name.empty()) lastEntries_[entryKey(line.group, line.name)] = lines_.size();
        pos = line.next;
        lines_.push_back(std::move(line));
    }
}

void IniText::parseLine(Line& line, std::string_view content, const std::string& group) {
    line.group = group;
    const std::size_t first = content.find_first_not_of(" \t");
    if (first == std::string_view::npos) return;
    line.blank = false;
    if (content[first] == ';' || content[first] == '#') return;
    if (content[first] == '[') {
        // As for a value, a `;` ends the line's text.
        const std::size_t close = content.find(']', first + 1);
        // With no `;` in the line, find() gives npos and the second test cannot hold. `[a;b]` is
        // damaged, since its `]` at 4 comes after the `;` at 2. The group before then stays in
        // force for the lines below.
        if (close == std::string_view::npos || close > content.find(';', first)) {
            if (status_ == Status::Read) status_ = Status::Damaged;
            return;
        }
        line.header = true;
        line.group = trimmed(content.substr(first + 1, close - first - 1));
        return;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return;
    line.name = trimmed(content.substr(0, equals));
    std::size_t begin = content.find_first_not_of(" \t", equals + 1);
    // An empty value becomes an empty range at the end of the line, where withEntry() can still
    // insert.
    if (begin == std::string_view::npos) begin = content.size();
    // For `name = a b ; c` the value begins at 7, the scan stops at the `;` at 11, and dropping
    // the blank before it leaves 7 to 10, `a b`. A quote that is never closed takes the rest of
    // the line, with any `;` in it.
    std::size_t end = begin;
    bool quoted = false;
    for (; end < content.size() && (quoted || content[end] != ';'); ++end)
        if (content[end] == '"') quoted = !quoted;
    while (end > begin && isBlank(content[end - 1])) --end;
    // The positions so far count from the start of the line; these count from the start of text_.
    line.valueBegin = line.begin + begin;
    line.valueEnd = line.begin + end;
}

const IniText::Line* IniText::lastEntry(std::string_view group, std::string_view name) const {
    const auto found = lastEntries_.find(entryKey(group, name));
    return found == lastEntries_.end() ? nullptr : &lines_[found->second];
}

const IniText::Line* IniText::lastLineOfGroup(std::string_view group) const {
    // Searches backwards, so a group that comes back is found at its last header.
    auto header = std::find_if(lines_.rbegin(), lines_.rend(),
                               [&](const Line& line) { return line.header && line.group == group; });
    if (header == lines_.rend()) return nullptr;
    // After its last entry: a comment or a blank line after it may well be
    // about the next group.
    const Line* last = &*header;
    // base() of a reverse iterator is the element after the one it refers to, so this starts on
    // the line below the header.
    for (auto line = header.base(); line != lines_.end() && !line->header; ++line)
        if (!line->name.empty()) last = &*line;
    return last;
}

std::optional<std::vector<std::string>> IniText::items(std::string_view group, std::string_view name) const {
    const Line* entry = lastEntry(group, name);
    if (!entry) return std::nullopt;
    return iniListItems(std::string_view(text_).substr(entry->valueBegin, entry->valueEnd - entry->valueBegin));
}

std::vector<std::string> IniText::groups() const {
    std::vector<std::string> headers;
    for (const Line& line : lines_)
        if (line.header) headers.push_back(line.group);
    return firstOfEach(headers);
}

std::vector<std::string> IniText::names(std::string_view group) const {
    std::vector<std::string> entries;
    for (const Line& line : lines_)
        if (!line.header && !line.name.empty() && line.group == group) entries.push_back(line.name);
    return firstOfEach(entries);
}

std::string_view IniText::lineEnd() const {
    // Only the last line can lack a line end, so this is the first line's, or LF when the text has
    // none.
    for (const Line& line : lines_)
        if (line.next > line.end) return std::string_view(text_).substr(line.end, line.next - line.end);
    return "\n";
}

std::string IniText::withEntry(std::string_view group, std::string_view name, std::string_view value) const {
    if (const Line* entry = lastEntry(group, name)) {
        std::string out = text_;
        out.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, value);
        return out;
    }
    const std::string eol(lineEnd());
    const std::string entry = std::string(name) + "=" + std::string(value) + eol;
    if (const Line* last = lastLineOfGroup(group)) {
        std::string out = text_.substr(0, last->next);
        if (last->next == last->end) out += eol;  // the file's last line had no line end
        return out + entry + text_.substr(last->next);
    }
    std::string out = text_;
    // There are no lines when the text is empty or just a byte order mark; the group then starts
    // right there.
    if (!lines_.empty()) {
        if (lines_.back().next == lines_.back().end) out += eol;
        // Adding y=2 to a new group B after `x=1` without a line end first ends that line, then
        // adds a blank one, then `[B]` and `y=2`.
        if (!lines_.back().blank) out += eol;  // a blank line between groups
    }
    return out + "[" + std::string(group) + "]" + eol + entry;
}

std::string IniText::withoutEntry(std::string_view group, std::string_view name) const {
    std::string out;
    std::size_t kept = 0;  // the text before it is in `out`
    for (const Line& line : lines_) {
        if (line.header || line.group != group || line.name != name) continue;
        // Copies what lies between the last dropped line and this one. As kept starts at 0 and not
        // at the first line, a byte order mark is copied too.
        out.append(text_, kept, line.begin - kept);
        kept = line.next;
    }
    return out + text_.substr(kept);
}

}  // namespace frontend
