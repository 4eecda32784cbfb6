// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of an INI settings file, read as Qt's INI reader reads the entries
// we use, and edited one entry at a time with every other byte kept.
//
// Lines end in LF, CRLF or CR, each line its own way. A UTF-8 byte order mark
// is kept and not read. Lines are `[Group]` headers (blanks around the name
// are not part of it; anything after the `]` is ignored), `name=value`
// entries, comments (starting with `;` or `#`), blank lines, and anything
// else, which is ignored. A line starting with `[` and holding no `]` before
// a `;` damages the file. A value ends at a `;` outside double quotes; blanks around it are
// not part of it. An entry may stand twice and a group may come back: the
// last one counts, and it is the one an edit changes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frontend {

// The items of a list value "a, b": split at commas outside double quotes,
// each without its unquoted blanks and its quotes. An empty value is no item.
std::vector<std::string> iniListItems(std::string_view value);
// A list value as the settings file writes it and the lists of keys show it: "a, b".
std::string iniListText(const std::vector<std::string>& items);

class IniText {
public:
    enum class Status {
        Read,
        NotText,  // binary bytes, or UTF-16 or UTF-32 text
        Damaged,  // a group header without its `]`
    };

    explicit IniText(std::string text = {});

    Status status() const { return status_; }
    const std::string& text() const { return text_; }

    // The items of the entry `name` in `group`; nothing when it is absent.
    std::optional<std::vector<std::string>> items(std::string_view group, std::string_view name) const;
    // The groups, and the entries of a group, each once, in the order they first appear.
    std::vector<std::string> groups() const;
    std::vector<std::string> names(std::string_view group) const;

    // The text with the entry set to `value`: the entry that items() reads
    // changes its value and nothing else of its line; a missing entry is
    // added after the last line of its group's last part, and a missing group
    // at the end. Added lines end as the file's first line does. `value` is
    // plain: no line end, `;`, `"` or blanks around it.
    std::string withEntry(std::string_view group, std::string_view name, std::string_view value) const;
    // The text without the entry: every line of it goes, since an earlier
    // one would count once the last is gone.
    std::string withoutEntry(std::string_view group, std::string_view name) const;

private:
    struct Line {
        std::size_t begin = 0;  // the line's first byte (after a byte order mark)
        std::size_t end = 0;    // where its line end starts
        std::size_t next = 0;   // the next line's first byte
        bool blank = true;
        bool header = false;
        std::string group;      // the header's, or the group the line lies in
        std::string name;       // an entry's; empty for any other line
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
    };

    void parseLine(Line& line, std::string_view content, const std::string& group);
    // The last entry `name` of `group`, or the line to add it after; nothing without the group.
    const Line* lastEntry(std::string_view group, std::string_view name) const;
    const Line* lastLineOfGroup(std::string_view group) const;
    std::string_view lineEnd() const;

    std::string text_;
    std::vector<Line> lines_;
    // Each entry's last line, by its group and name joined with a NUL (which
    // a text file cannot hold): a file of thousands of entries is read in
    // linear time.
    std::unordered_map<std::string, std::size_t> lastEntries_;
    Status status_ = Status::Read;
};

}  // namespace frontend
