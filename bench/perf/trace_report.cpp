// SPDX-License-Identifier: GPL-3.0-or-later
// Figures from a trace of the program (drivers/trace.h), one "name=value" per
// line so the scripts can quote them.
//   trace_report firing <trace> [timer]   lateness of each timer firing against its nominal time, and the
//                                         times the game's clock was held with the thread (counted apart)
//   trace_report keys <trace> [left right]  arrow key press to the end of the paint showing the moved boat;
//                                         the arrows' codes are Qt's unless given (Kestrune.exe's: 37 39)
//   trace_report pads <trace> [presses]   the same for the pad's arrows, from the program having the press
//                                         and, given the script's log of its presses, from the press itself
//   trace_report view-keys <trace>        zoom and full-screen key press to the end of the next paint
//   trace_report paints <trace>           paint durations, all paints and paints of one rectangle
//   trace_report exposed <trace> <title>  realtime of the end of the first expose of a window whose title starts so
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Record {
    std::int64_t t = 0;
    std::string kind;
    std::string rest;
};

struct TraceFile {
    std::int64_t realtimeOrigin = 0;
    std::vector<Record> records;
};

TraceFile read(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(2);
    }
    TraceFile file;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# origin", 0) == 0) {
            const auto at = line.find("realtime_ns=");
            if (at != std::string::npos) file.realtimeOrigin = std::stoll(line.substr(at + 12));
            continue;
        }
        std::istringstream words(line);
        Record r;
        if (!(words >> r.t >> r.kind)) continue;
        std::getline(words >> std::ws, r.rest);
        file.records.push_back(std::move(r));
    }
    return file;
}

// Nearest-rank percentile of milliseconds given in nanoseconds.
double percentile(std::vector<std::int64_t> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
    return static_cast<double>(v[std::max<std::size_t>(rank, 1) - 1]) / 1e6;
}

void printDistribution(const std::string& prefix, const std::vector<std::int64_t>& ns) {
    std::printf("%s_count=%zu\n", prefix.c_str(), ns.size());
    if (ns.empty()) return;
    const double mean = [&] {
        double sum = 0;
        for (auto x : ns) sum += static_cast<double>(x);
        return sum / static_cast<double>(ns.size()) / 1e6;
    }();
    std::printf("%s_min_ms=%.3f\n", prefix.c_str(), percentile(ns, 0));
    std::printf("%s_mean_ms=%.3f\n", prefix.c_str(), mean);
    std::printf("%s_p50_ms=%.3f\n", prefix.c_str(), percentile(ns, 50));
    std::printf("%s_p99_ms=%.3f\n", prefix.c_str(), percentile(ns, 99));
    std::printf("%s_max_ms=%.3f\n", prefix.c_str(), percentile(ns, 100));
}

int firing(const TraceFile& f, const std::string& only) {
    std::vector<std::int64_t> late;
    std::vector<std::int64_t> holds;
    for (const auto& r : f.records) {
        if (r.kind == "hold") holds.push_back(std::stoll(r.rest) * 1'000'000);
        if (r.kind != "fire") continue;
        std::istringstream words(r.rest);
        std::string name;
        std::int64_t nominalMs = 0;
        words >> name >> nominalMs;
        if (!only.empty() && name != only) continue;
        late.push_back(r.t - nominalMs * 1'000'000);
    }
    printDistribution("firing", late);
    printDistribution("hold", holds);
    return late.empty() ? 1 : 0;
}

constexpr int kQtKeyLeft = 0x01000012;
constexpr int kQtKeyRight = 0x01000014;

// The boat moves inside the key's own handler: after the key-down come only
// the timers that were due first (each bracketed by fire and done), then the
// handler's changes. A boat shown by anything else (a new game, a timer) does
// not count for the key.
bool movesBoat(const std::vector<Record>& rs, std::size_t keyDown, std::size_t& change) {
    bool inTimer = false;
    for (std::size_t j = keyDown + 1; j < rs.size(); ++j) {
        const std::string& kind = rs[j].kind;
        if (kind == "fire") {
            inTimer = true;
        } else if (kind == "done") {
            inTimer = false;
        } else if (kind == "change") {
            if (!inTimer && rs[j].rest.rfind("Im_Boat", 0) == 0) {
                change = j;
                return true;
            }
        } else {
            return false;
        }
    }
    return false;
}

// Each arrow press (the records `isPress` picks) that moved the boat, with
// the end of the paint that showed it.
struct BoatMove {
    std::int64_t press = 0;
    std::int64_t painted = 0;
};
std::vector<BoatMove> boatMoves(const TraceFile& f, const std::function<bool(const Record&)>& isPress,
                                int& withoutMove) {
    std::vector<BoatMove> moves;
    const auto& rs = f.records;
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (!isPress(rs[i])) continue;
        std::size_t j = 0;
        if (!movesBoat(rs, i, j)) {
            ++withoutMove;
            continue;
        }
        while (j < rs.size() && rs[j].kind != "paint") ++j;
        if (j == rs.size()) break;
        moves.push_back({rs[i].t, rs[j].t});
    }
    return moves;
}

int keys(const TraceFile& f, int left, int right) {
    int withoutMove = 0;
    const auto moves = boatMoves(f, [left, right](const Record& r) {
        if (r.kind != "key-down") return false;
        int key = 0, repeat = 0;
        std::istringstream(r.rest) >> key >> repeat;
        return !repeat && (key == left || key == right);
    }, withoutMove);
    std::vector<std::int64_t> latency;
    for (const BoatMove& m : moves) latency.push_back(m.painted - m.press);
    printDistribution("key_to_paint", latency);
    std::printf("keys_without_boat_move=%d\n", withoutMove);
    return latency.empty() ? 1 : 0;
}

constexpr int kQtKeyPlus = 0x2b;
constexpr int kQtKeyEqual = 0x3d;
constexpr int kQtKeyMinus = 0x2d;
constexpr int kQtKeyF11 = 0x0100003a;

// A view key changes the window's scale: the first paint after it is the
// first at the new scale (the pictures of the old one stretched if the new
// ones are still being drawn).
int viewKeys(const TraceFile& f) {
    std::vector<std::int64_t> latency;
    const auto& rs = f.records;
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (rs[i].kind != "key-down") continue;
        int key = 0, repeat = 0;
        std::istringstream(rs[i].rest) >> key >> repeat;
        if (repeat || (key != kQtKeyPlus && key != kQtKeyEqual && key != kQtKeyMinus && key != kQtKeyF11)) continue;
        const auto paint = std::find_if(rs.begin() + static_cast<std::ptrdiff_t>(i), rs.end(),
                                        [](const Record& r) { return r.kind == "paint"; });
        if (paint != rs.end()) latency.push_back(paint->t - rs[i].t);
    }
    printDistribution("view_key_to_paint", latency);
    return latency.empty() ? 1 : 0;
}

// The device's arrow codes (game/input.h), which pad records carry.
constexpr int kDeviceLeft = 37;
constexpr int kDeviceRight = 39;

// The presses a script made, "<realtime µs> down|up <button>" a line, as
// nanoseconds of the trace's clock.
std::vector<std::int64_t> readPresses(const std::string& path, std::int64_t realtimeOrigin) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(2);
    }
    std::vector<std::int64_t> presses;
    std::int64_t us = 0;
    std::string action, button;
    while (in >> us >> action >> button)
        if (action == "down") presses.push_back(us * 1000 - realtimeOrigin);
    std::sort(presses.begin(), presses.end());
    return presses;
}

int pads(const TraceFile& f, const std::string& pressesPath) {
    int withoutMove = 0;
    const auto moves = boatMoves(f, [](const Record& r) {
        if (r.kind != "pad-down") return false;
        int key = 0;
        std::istringstream(r.rest) >> key;
        return key == kDeviceLeft || key == kDeviceRight;
    }, withoutMove);
    std::vector<std::int64_t> latency;
    for (const BoatMove& m : moves) latency.push_back(m.painted - m.press);
    printDistribution("pad_to_paint", latency);
    std::printf("pads_without_boat_move=%d\n", withoutMove);
    if (!pressesPath.empty()) {
        // The press behind each pad record is the script's last one before it.
        const auto presses = readPresses(pressesPath, f.realtimeOrigin);
        std::vector<std::int64_t> toRecord, toPaint;
        for (const BoatMove& m : moves) {
            const auto after = std::upper_bound(presses.begin(), presses.end(), m.press);
            if (after == presses.begin()) continue;
            toRecord.push_back(m.press - *std::prev(after));
            toPaint.push_back(m.painted - *std::prev(after));
        }
        printDistribution("press_to_pad", toRecord);
        printDistribution("press_to_paint", toPaint);
    }
    return latency.empty() ? 1 : 0;
}

int paints(const TraceFile& f) {
    std::vector<std::int64_t> all, single;
    for (const auto& r : f.records) {
        if (r.kind != "paint") continue;
        std::istringstream words(r.rest);
        std::int64_t begin = 0;
        words >> begin;
        int rects = 0;
        std::string rect;
        while (words >> rect) ++rects;
        all.push_back(r.t - begin);
        if (rects == 1) single.push_back(r.t - begin);
    }
    printDistribution("paint", all);
    printDistribution("paint_one_rect", single);
    return all.empty() ? 1 : 0;
}

int exposed(const TraceFile& f, const std::string& title) {
    for (const auto& r : f.records) {
        if (r.kind != "exposed") continue;
        std::istringstream words(r.rest);
        std::int64_t begin = 0;
        words >> begin;
        std::string name;
        std::getline(words >> std::ws, name);
        if (name.rfind(title, 0) != 0) continue;
        std::printf("exposed_realtime_ns=%lld\n", static_cast<long long>(f.realtimeOrigin + r.t));
        std::printf("exposed_handling_ms=%.3f\n", static_cast<double>(r.t - begin) / 1e6);
        return 0;
    }
    std::cerr << "no window titled " << title << "... was exposed\n";
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 2 ? argv[1] : "";
    if (command == "firing") return firing(read(argv[2]), argc > 3 ? argv[3] : "");
    if (command == "keys")
        return argc > 4 ? keys(read(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]))
                        : keys(read(argv[2]), kQtKeyLeft, kQtKeyRight);
    if (command == "pads") return pads(read(argv[2]), argc > 3 ? argv[3] : "");
    if (command == "view-keys") return viewKeys(read(argv[2]));
    if (command == "paints") return paints(read(argv[2]));
    if (command == "exposed" && argc > 3) return exposed(read(argv[2]), argv[3]);
    std::cerr << "usage: trace_report firing|view-keys|paints <trace> [timer] | keys <trace> [left right] | pads <trace> [presses] | exposed <trace> <title>\n";
    return 2;
}
