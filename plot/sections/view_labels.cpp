// The room a view's texts take, their places beside their marks, and the equation's lines
// wrapped to the view's width. Core, standard C++ only.
#include "view_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace saddleplot {

namespace {

// Advances of DejaVu Sans in thousandths of an em, by letter.
constexpr std::array<int, 26> kLatinSmall{613, 635, 550, 635, 615, 352, 635, 634, 278,
                                          278, 579, 278, 974, 634, 612, 635, 635, 411,
                                          521, 392, 634, 592, 818, 592, 592, 525};
constexpr std::array<int, 26> kLatinCapital{684, 686, 698, 770, 632, 575, 775, 752, 295,
                                            295, 656, 557, 863, 748, 787, 603, 787, 695,
                                            635, 611, 732, 684, 989, 685, 611, 685};
constexpr std::array<int, 32> kCyrillicSmall{613, 617, 589, 525, 691, 615, 901, 532, 650, 650, 604,
                                             639, 754, 654, 612, 654, 635, 550, 583, 592, 855, 592,
                                             681, 591, 915, 942, 707, 790, 589, 549, 842, 602};
constexpr std::array<int, 32> kCyrillicCapital{
    684, 686, 686, 610, 781, 632, 1077, 641, 748,  748,  710, 752, 863, 752, 787,  752,
    603, 698, 611, 609, 861, 685, 776,  686, 1069, 1094, 800, 930, 690, 698, 1080, 695};

// Each alphabet is one unbroken run of code points, so the distance from its first letter indexes
// the table, and the tables' 26 and 32 entries match the runs exactly. The result stays in whole
// thousandths of an em, so a text's advances add up without rounding.
int advance(char32_t c) {
    if (c >= '0' && c <= '9')
        return 636;
    if (c >= 'a' && c <= 'z')
        return kLatinSmall[c - 'a'];
    if (c >= 'A' && c <= 'Z')
        return kLatinCapital[c - 'A'];
    if (c >= U'а' && c <= U'я')
        return kCyrillicSmall[c - U'а'];
    if (c >= U'А' && c <= U'Я')
        return kCyrillicCapital[c - U'А'];
    switch (c) {
    case U' ':
    case U'\u00A0':
    case U',':
    case U'.':
    case U'·':
        return 318;
    case U';':
    case U':':
    case U'/':
        return 337;
    case U'-':
        return 361;
    case U'(':
    case U')':
        return 390;
    // Unicode keeps ¹, ² and ³ apart from the other superscript digits, so they are listed one by
    // one rather than tested as a range.
    case U'⁰':
    case U'¹':
    case U'²':
    case U'³':
    case U'⁴':
    case U'⁵':
    case U'⁶':
    case U'⁷':
    case U'⁸':
    case U'⁹':
        return 401;
    case U'∥':
    case U'–':
        return 500;
    case U'⁻':
        return 528;
    case U'«':
    case U'»':
        return 612;
    // ё and Ё lie outside the runs а–я and А–Я, so the range tests above do not catch them.
    case U'ё':
        return 615;
    case U'Ё':
        return 632;
    case U'√':
        return 637;
    case U'∞':
        return 833;
    case U'−':
    case U'+':
    case U'=':
    case U'±':
    case U'×':
    case U'≈':
        return 838;
    default:
        return 1000; // anything else: a whole em, more than most letters take
    }
}

// The code points of a UTF-8 text; a broken sequence counts as one unknown character a byte.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 110 two bytes, 1110 three. Whatever else is
        // not ASCII is taken as four for now, stray continuation bytes included, and the next test
        // turns away those not beginning 11110.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // The length is checked against the text's end before any following byte is read. A
        // rejected byte advances by one only, so decoding resumes at the very next byte.
        if (i + static_cast<std::size_t>(length) > text.size() ||
            (length == 4 && lead >> 3 != 30)) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask strips the length bits from the lead: 0x1F, 0x0F or 0x07 for two, three
        // or four bytes. For √, bytes E2 88 9A, the lead leaves 2, then 2·64 + 8 = 0x88, then
        // 0x88·64 + 0x1A = 0x221A.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = point << 6 |
                    (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Whether the segment crosses the box: the part of it within the box's slabs is not empty.
bool crosses(const std::array<VectorPoint, 2>& segment, const ViewBox& box) {
    // Both calls of clip narrow the same stretch of the segment's parameter, so the second sees
    // what the first left. For (0, 0) to (10, 0) and a box from 4 to 6 across and -1 to 1 down, x
    // leaves 0.4 to 0.6 and y keeps it.
    double tLow = 0, tHigh = 1;
    const auto clip = [&](double from, double to, double low, double high) {
        const double d = to - from;
        // A segment parallel to the slab has nothing to divide by: it lies wholly between the two
        // sides or wholly out. The comparisons are strict, so running along an edge is not a
        // crossing.
        if (d == 0)
            return from > low && from < high;
        const double a = (low - from) / d, b = (high - from) / d;
        tLow = std::max(tLow, std::min(a, b));
        tHigh = std::min(tHigh, std::max(a, b));
        return tLow < tHigh;
    };
    return clip(segment[0].x, segment[1].x, box.left, box.right) &&
           clip(segment[0].y, segment[1].y, box.top, box.bottom);
}

} // namespace

// The sum is rounded up to a whole pixel and one more is added, so even an empty text takes a
// pixel. "z = 0" adds up to 2635 thousandths, at 12 pixels 31.62, and so is given 33.
double textWidth(std::string_view utf8Text, double letterSize) {
    int thousandths = 0;
    for (char32_t c : codePoints(utf8Text))
        thousandths += advance(c);
    return std::ceil(thousandths * letterSize / 1000) + 1;
}

// The point lies on the text's baseline, and the box reaches the ascent above it and the descent
// below. The width is measured before the text is moved into the label.
ViewLabel labelAt(VectorPoint at, TextAnchor anchor, std::string text, double letterSize) {
    const double width = textWidth(text, letterSize);
    // The anchor's numeric value counts the half widths to step left, so this line depends on the
    // order of TextAnchor's values.
    const double left = at.x - static_cast<int>(anchor) * width / 2; // all, half or none of it
    return {at,
            anchor,
            std::move(text),
            {left, at.y - kLetterAscent * letterSize, left + width,
             at.y + kLetterDescent * letterSize}};
}

// Tries eight directions on rings of growing gap and keeps the cheapest free place; the result is
// empty if no place is free. Room, taken boxes and earlier leader lines are firm limits, while
// covering the curve only costs extra. The caller must add each placed box and leader to its lists
// before placing the next label, or later ones may cover it.
std::optional<PlacedLabel> placeBeside(VectorPoint mark, double markRadius, std::string text,
                                       double letterSize, bool leftFirst, const ViewBox& room,
                                       const std::vector<ViewBox>& taken,
                                       const std::vector<std::array<VectorPoint, 2>>& lines,
                                       const std::vector<VectorPoint>& curve) {
    // Gaps between the disc and the box, the first without a leader line.
    constexpr std::array<double, 7> kGaps{3, 12, 22, 34, 48, 66, 90};
    constexpr double kCurvePenalty = 1.5; // rings further out a label goes not to cover the curve
    struct Direction {
        int x, y; // -1 left or up, 0 centred, +1 right or down
    };
    // Above first, on the side away from the view's middle, so that two marks side by side keep
    // their labels apart.
    const int away = leftFirst ? -1 : 1;
    const std::array<Direction, 8> directions{
        {{away, -1}, {away, 1}, {away, 0}, {0, -1}, {0, 1}, {-away, -1}, {-away, 1}, {-away, 0}}};
    // Laid out once at the origin for its size; each better place copies this label and moves it.
    const ViewLabel text0 = labelAt({0, 0}, TextAnchor::Start, std::move(text), letterSize);
    const double width = text0.box.right - text0.box.left;
    const double height = text0.box.bottom - text0.box.top;

    std::optional<PlacedLabel> best;
    double bestCost = INFINITY;
    for (std::size_t ring = 0; ring < kGaps.size(); ++ring) {
        // A place's cost is at least its ring number. If ring 0 offers only a place over the
        // curve, at 1.5, ring 1 is still searched, where a clear place costs at most 1.07; ring 2
        // is not.
        if (static_cast<double>(ring) >= bestCost)
            break; // nothing further out can be cheaper
        for (std::size_t k = 0; k < directions.size(); ++k) {
            const Direction d = directions[k];
            // Diagonal places keep the gap to the disc along both axes less far.
            const double offset = markRadius + kGaps[ring] * (d.x != 0 && d.y != 0 ? 0.75 : 1);
            const double left = d.x > 0   ? mark.x + offset
                                : d.x < 0 ? mark.x - offset - width
                                          : mark.x - width / 2;
            const double top = d.y > 0   ? mark.y + offset
                               : d.y < 0 ? mark.y - offset - height
                                         : mark.y - height / 2;
            const ViewBox box{left, top, left + width, top + height};
            if (!box.within(room))
                continue;
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const ViewBox& other) { return other.overlaps(box); }) ||
                std::any_of(lines.begin(), lines.end(),
                            [&](const auto& line) { return crosses(line, box); }))
                continue;
            std::optional<std::array<VectorPoint, 2>> leader;
            // With the mark at (100, 100), radius 3 and the box straight to the right on ring 1,
            // the box begins at 115 and the leader runs from 104 to 114.
            if (ring > 0) {
                // From the disc's edge to the box's nearest point, a pixel short of both.
                const VectorPoint nearest{std::clamp(mark.x, box.left, box.right),
                                          std::clamp(mark.y, box.top, box.bottom)};
                const double dx = nearest.x - mark.x, dy = nearest.y - mark.y;
                const double length = std::hypot(dx, dy);
                const double from = markRadius + 1, to = length - 1;
                if (!(to > from))
                    continue;
                leader = {{{mark.x + dx / length * from, mark.y + dy / length * from},
                           {mark.x + dx / length * to, mark.y + dy / length * to}}};
                const bool blocked =
                    std::any_of(taken.begin(), taken.end(), [&](const ViewBox& other) {
                        // The mark's own disc is among the taken boxes, and a slanting leader
                        // starts inside that square's corner. Without this exception the disc
                        // would block its own leader.
                        const bool ownDisc = mark.x > other.left && mark.x < other.right &&
                                             mark.y > other.top && mark.y < other.bottom;
                        return !ownDisc && crosses(*leader, other);
                    });
                if (blocked)
                    continue;
            }
            const ViewBox padded = box.grown(1);
            const bool onCurve = std::any_of(curve.begin(), curve.end(), [&](VectorPoint p) {
                return p.x > padded.left && p.x < padded.right && p.y > padded.top &&
                       p.y < padded.bottom;
            });
            // The direction adds at most 0.07, so it only settles ties between places alike in
            // ring and curve, in the order of preference above.
            const double cost = static_cast<double>(ring) + (onCurve ? kCurvePenalty : 0) +
                                static_cast<double>(k) / 100;
            if (cost < bestCost) {
                bestCost = cost;
                ViewLabel label = text0;
                label.box = box;
                label.anchor = TextAnchor::Start;
                // The baseline is set back from the box's top by the same ascent labelAt uses, so
                // the text fills the box that was tested.
                label.at = {box.left, box.top + kLetterAscent * letterSize};
                best = PlacedLabel{std::move(label), leader};
            }
        }
    }
    return best;
}

std::vector<std::string> wrappedLines(const std::vector<std::string>& lines, double width,
                                      double letterSize) {
    // As many pieces on a line as fit, joined again by the separator they were cut at.
    const auto pack = [&](std::string_view text, std::string_view separator) {
        std::vector<std::string> packed;
        std::string line;
        // The bound includes the text's end, so an empty text still gives one empty line; after
        // the last piece, from passes the end and the loop stops.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t to = std::min(text.find(separator, from), text.size());
            const std::string piece(text.substr(from, to - from));
            const std::string joined = line.empty() ? piece : line + std::string(separator) + piece;
            // The first piece on a line is accepted whatever its width, so a piece that is too
            // wide stands alone instead of being lost.
            if (line.empty() || textWidth(joined, letterSize) <= width) {
                line = joined;
            } else {
                packed.push_back(line);
                line = piece;
            }
            from = to + separator.size();
        }
        packed.push_back(line);
        return packed;
    };
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        for (const std::string& part : pack(line, " ")) {
            if (textWidth(part, letterSize) <= width) {
                wrapped.push_back(part);
                continue;
            }
            // Only a part that is too wide is cut at its no-break spaces, which otherwise hold. A
            // piece still too wide after that is kept whole.
            for (std::string& piece : pack(part, "\u00A0")) // a word wider than the line
                wrapped.push_back(std::move(piece));
        }
    }
    return wrapped;
}

} // namespace saddleplot
