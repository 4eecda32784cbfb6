// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_file.h"

namespace store::regfile {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Registry names match without regard to case.
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Quoted {
    std::string text;
    std::size_t length = 0;  // bytes taken, both quotes included
};

// A "..." text at the start of `s`; only \\ and \" are escapes in an export.
std::optional<Quoted> readQuoted(std::string_view s) {
    if (s.empty() || s[0] != '"') return std::nullopt;
    Quoted q;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            q.length = i + 1;
            return q;
        }
        if (c == '\\') {
            if (i + 1 == s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
            q.text += s[++i];
        } else if (c == '\n' || c == '\r') {
            return std::nullopt;
        } else {
            q.text += c;
        }
    }
    return std::nullopt;
}

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A comma-separated byte list; a backslash at the end of a line continues it
// on the next, as exports wrap long hex data.
std::optional<std::string> readBytes(std::string_view s) {
    std::size_t i = 0;
    auto skipGaps = [&]() -> bool {
        for (;;) {
            while (i < s.size() && isBlank(s[i])) ++i;
            if (i == s.size() || s[i] != '\\') return true;
            std::size_t j = i + 1;
            while (j < s.size() && isBlank(s[j])) ++j;
            if (j < s.size() && s[j] == '\r') ++j;
            if (j < s.size() && s[j] == '\n') ++j;
            else if (j < s.size()) return false;
            i = j;
        }
    };
    std::string out;
    if (!skipGaps()) return std::nullopt;
    while (i < s.size()) {
        int byte = 0;
        int digits = 0;
        for (; i < s.size() && digits < 2 && hexDigit(s[i]) >= 0; ++i, ++digits) byte = byte * 16 + hexDigit(s[i]);
        if (digits == 0) return std::nullopt;
        out += static_cast<char>(byte);
        if (!skipGaps()) return std::nullopt;
        if (i == s.size()) break;
        if (s[i] != ',') return std::nullopt;
        ++i;
        if (!skipGaps() || i == s.size()) return std::nullopt;  // a list cut off after its comma
    }
    return out;
}

std::optional<std::uint32_t> readHexNumber(std::string_view s) {
    if (s.empty() || s.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (const char c : s) {
        const int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return v;
}

// The data after "name=": "text", dword:, hex: or hex(N):.
std::optional<Value> readData(std::string_view data) {
    if (!data.empty() && data[0] == '"') {
        auto q = readQuoted(data);
        if (!q || !trimRight(data.substr(q->length)).empty()) return std::nullopt;
        return Value{kSz, q->text + '\0'};
    }
    if (startsWithNoCase(data, "dword:")) {
        auto v = readHexNumber(trimRight(data.substr(6)));
        if (!v) return std::nullopt;
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((*v >> (8 * i)) & 0xFF);
        return Value{kDword, bytes};
    }
    std::uint32_t type = kBinary;
    std::string_view list;
    if (startsWithNoCase(data, "hex:")) {
        list = data.substr(4);
    } else if (startsWithNoCase(data, "hex(")) {
        const auto close = data.find(')');
        if (close == std::string_view::npos || close + 1 >= data.size() || data[close + 1] != ':') return std::nullopt;
        auto t = readHexNumber(data.substr(4, close - 4));
        if (!t) return std::nullopt;
        type = *t;
        list = data.substr(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = readBytes(list);
    if (!bytes) return std::nullopt;
    return Value{type, std::move(*bytes)};
}

// Where one logical line lies: a hex value may run on over several lines.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;   // end of the text, before the last line break
    std::size_t next = 0;  // after that line break
};

enum class Kind { Other, Key, Value };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view keyPath;  // a key line: between the brackets
    std::string name;          // a value line: unescaped; empty for "@"
    std::string_view rawName;  // as written, quotes included
    std::string_view data;     // after "=", continuation lines included
};

// Fills `p` from one line; most lines of a big file are neither key nor
// value and cost only a look at their first character.
void classify(std::string_view content, Parsed& p) {
    p.kind = Kind::Other;
    const auto s = trimLeft(content);
    if (s.empty() || (s[0] != '[' && s[0] != '"' && s[0] != '@')) return;
    if (s[0] == '[') {
        const auto t = trimRight(s);
        if (t.size() >= 2 && t.back() == ']') {
            p.kind = Kind::Key;
            p.keyPath = t.substr(1, t.size() - 2);
        }
        return;
    }
    std::size_t after = 0;
    if (s[0] == '@') {
        p.name.clear();
        after = 1;
    } else {
        auto q = readQuoted(s);
        if (!q) return;
        p.name = std::move(q->text);
        after = q->length;
    }
    p.rawName = s.substr(0, after);
    auto rest = trimLeft(s.substr(after));
    if (rest.empty() || rest[0] != '=') return;
    p.kind = Kind::Value;
    p.data = trimLeft(rest.substr(1));
}

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(Line& line, Parsed& parsed) {
        if (pos_ >= text_.size()) return false;
        line = physical(pos_);
        classify(content(line), parsed);
        if (parsed.kind == Kind::Value && startsWithNoCase(parsed.data, "hex")) {
            const auto dataBegin = static_cast<std::size_t>(parsed.data.data() - text_.data());
            auto last = content(line);
            while (endsWithBackslash(last) && line.next < text_.size()) {
                const Line more = physical(line.next);
                // A value cut off after its backslash must not take the next
                // value or key with it.
                const auto first = trimLeft(content(more));
                if (!first.empty() && (first[0] == '[' || first[0] == '"' || first[0] == '@')) break;
                line.end = more.end;
                line.next = more.next;
                last = content(more);
            }
            parsed.data = text_.substr(dataBegin, line.end - dataBegin);
        }
        pos_ = line.next;
        return true;
    }

private:
    Line physical(std::size_t from) const {
        Line l{from, text_.size(), text_.size()};
        const auto nl = text_.find('\n', from);
        if (nl != std::string_view::npos) {
            l.end = nl;
            l.next = nl + 1;
        }
        if (l.end > from && text_[l.end - 1] == '\r') --l.end;
        return l;
    }
    std::string_view content(const Line& l) const { return text_.substr(l.begin, l.end - l.begin); }
    static bool endsWithBackslash(std::string_view s) {
        s = trimRight(s);
        return !s.empty() && s.back() == '\\';
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Scan {
    std::optional<Line> match;  // the last line naming the value in the key
    std::string_view matchRawName;
    std::string_view matchData;
    std::optional<Line> lastInKey;  // the key line or last value line of the key's last section
};

std::string fullKeyPath(std::string_view keyPath) { return std::string(kRoot) + "\\" + std::string(keyPath); }

Scan scan(std::string_view text, std::string_view keyPath, std::string_view name) {
    const auto key = fullKeyPath(keyPath);
    Scan r;
    bool inKey = false;
    Lines lines(text);
    Line line;
    Parsed p;
    while (lines.next(line, p)) {
        if (p.kind == Kind::Key) {
            inKey = equalNoCase(p.keyPath, key);
            if (inKey) r.lastInKey = line;
        } else if (p.kind == Kind::Value && inKey) {
            r.lastInKey = line;
            if (equalNoCase(p.name, name)) {
                r.match = line;
                r.matchRawName = p.rawName;
                r.matchData = p.data;
            }
        }
    }
    return r;
}

}  // namespace

std::optional<Value> findValue(std::string_view text, std::string_view keyPath, std::string_view name) {
    const auto s = scan(text, keyPath, name);
    if (!s.match) return std::nullopt;
    return readData(s.matchData);
}

std::string setString(std::string_view text, std::string_view keyPath, std::string_view name,
                      std::string_view value) {
    if (text.empty()) return setString(emptyKey(keyPath), keyPath, name, value);
    const auto s = scan(text, keyPath, name);
    std::string out;
    if (s.match) {
        const auto& l = *s.match;
        out.reserve(text.size() + value.size() + 3);
        out.append(text.substr(0, l.begin));
        out.append(s.matchRawName).append("=").append(quote(value));
        out.append(text.substr(l.end));
        return out;
    }
    const auto line = quote(name) + "=" + quote(value);
    if (s.lastInKey) {
        const auto& l = *s.lastInKey;
        // The new line ends as its neighbour does, so a file written with
        // CR LF stays CR LF.
        const bool hasBreak = text[l.next - 1] == '\n';
        const std::string_view eol = hasBreak ? text.substr(l.end, l.next - l.end) : std::string_view("\n");
        out.append(text.substr(0, l.next));
        if (!hasBreak) out.append(eol);
        out.append(line).append(eol);
        out.append(text.substr(l.next));
        return out;
    }
    out.append(text);
    if (out.back() != '\n') out += '\n';
    out.append("\n[").append(fullKeyPath(keyPath)).append("]\n").append(line).append("\n");
    return out;
}

std::string emptyKey(std::string_view keyPath) {
    return std::string(kHeader) + "\n\n[" + fullKeyPath(keyPath) + "]\n\n";
}

std::string_view textOf(const Value& value) {
    std::string_view s = value.data;
    return s.substr(0, s.find('\0'));
}

}  // namespace store::regfile
