// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/glyph_strokes.h"

#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// A model pixel's width in whole device pixels, rounded down at a half and a
// little above: a stroke heavier than the scale closes the small letters'
// counters and the gaps between them sooner than a lighter one thins them.
int strokePixels(double scale) { return std::max(1, static_cast<int>(std::floor(scale + 0.3))); }

// Where the centres of a letter's pixels land. The letter fills the device
// pixels its 1x box covers, as its blocks would; the centres of its first and
// last pixels lie half a stroke inside that box and the others spread evenly
// between, each moved to where a straight stroke covers whole pixels. Between
// centres the skeleton is stretched evenly, so a curve meets the straight
// strokes where they are. At whole scales every centre is where it is at 1x,
// multiplied.
class Axis {
public:
    Axis(const PixelGrid& grid, int origin, int cells, int stroke)
        : start_(grid.edge(origin)),
          step_(cells > 1 ? (grid.edge(origin + cells) - grid.edge(origin) - stroke) / double(cells - 1) : 0.0),
          half_(stroke / 2.0) {}
    double operator()(double u) const {
        const int cell = static_cast<int>(std::floor(u));
        const double a = centre(cell);
        return a + (u - cell) * (centre(cell + 1) - a);
    }

private:
    double centre(int cell) const { return std::round(start_ + cell * step_) + half_; }

    double start_, step_, half_;
};

class Fitting {
public:
    Fitting(const PixelGrid& grid, int x, int y, int columns, int rows, int stroke)
        : grid_(grid), across_(grid, x, columns, stroke), down_(grid, y, rows, stroke) {}
    QPointF operator()(double u, double v) const { return {grid_.toModel(across_(u)), grid_.toModel(down_(v))}; }

private:
    const PixelGrid& grid_;
    Axis across_, down_;
};

QPainterPath pathOf(std::string_view text, const Fitting& fit) {
    QPainterPath path;
    std::size_t at = 0;
    const auto number = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
        // from_chars, not stod: the program's locale may write a decimal comma.
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc()) throw std::invalid_argument("skeleton: a number expected in " + std::string(text));
        at = static_cast<std::size_t>(end - text.data());
        return value;
    };
    while (at < text.size()) {
        const char command = text[at++];
        if (command == ' ') continue;
        if (command == 'M' || command == 'L') {
            const double u = number(), v = number();
            if (command == 'M') path.moveTo(fit(u, v));
            else path.lineTo(fit(u, v));
        } else if (command == 'Q') {
            const double cu = number(), cv = number(), u = number(), v = number();
            path.quadTo(fit(cu, cv), fit(u, v));
        } else {
            throw std::invalid_argument("skeleton: unknown command " + std::string(1, command));
        }
    }
    return path;
}

}  // namespace

void strokeSkeleton(QPainter& p, const PixelGrid& grid, int x, int y, int columns, int rows, const Skeleton& skeleton) {
    const int stroke = strokePixels(grid.scale());
    const Fitting fit(grid, x, y, columns, rows, stroke);
    const double width = grid.toModel(stroke);
    p.strokePath(pathOf(skeleton.squareEnded, fit), QPen(p.brush(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (!skeleton.flatEnded.empty()) {
        p.strokePath(pathOf(skeleton.flatEnded, fit), QPen(p.brush(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
}

}  // namespace art
