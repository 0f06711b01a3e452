// An SVG path's data read back as an editor would, for the vector picture's tests and the
// whole-command fuzzer.
#pragma once

#include "section_arcs.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the data of an SVG path back as an editor would, for tests and the fuzzer: the commands
// M, L, H, V, Q and C, absolute or relative, numbers as SVG writes them. None for data an
// editor would refuse: an unknown command, a missing or malformed number, no M first.
namespace saddleplot::testing {

class PathDataReader {
public:
    explicit PathDataReader(std::string_view data) : data_(data) {}

    std::optional<std::vector<VectorPath>> read() {
        std::vector<VectorPath> paths;
        VectorPoint at;
        char command = 0;
        while (skipSeparators(), position_ < data_.size()) {
            if (std::isalpha(static_cast<unsigned char>(data_[position_])))
                command = data_[position_++];
            else if (command == 0)
                return std::nullopt;
            const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
            const VectorPoint origin = relative ? at : VectorPoint{};
            const auto point = [&]() -> std::optional<VectorPoint> {
                const auto x = number(), y = number();
                if (!x || !y)
                    return std::nullopt;
                return VectorPoint{origin.x + *x, origin.y + *y};
            };
            PathSegment segment;
            switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M': {
                const auto start = point();
                if (!start)
                    return std::nullopt;
                paths.push_back({*start, {}});
                at = *start;
                command = relative ? 'l' : 'L'; // pairs after a move are lines
                continue;
            }
            case 'L':
            case 'H':
            case 'V': {
                const char axis =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
                if (axis == 'L') {
                    const auto end = point();
                    if (!end)
                        return std::nullopt;
                    segment.points[0] = *end;
                } else {
                    const auto value = number();
                    if (!value)
                        return std::nullopt;
                    segment.points[0] = at;
                    (axis == 'H' ? segment.points[0].x : segment.points[0].y) =
                        (axis == 'H' ? origin.x : origin.y) + *value;
                }
                break;
            }
            case 'Q':
            case 'C': {
                segment.kind = std::toupper(static_cast<unsigned char>(command)) == 'Q'
                                   ? PathSegment::Kind::Quadratic
                                   : PathSegment::Kind::Cubic;
                for (int i = 0; i <= static_cast<int>(segment.kind); ++i) {
                    const auto p = point();
                    if (!p)
                        return std::nullopt;
                    segment.points[static_cast<std::size_t>(i)] = *p;
                }
                break;
            }
            default:
                return std::nullopt;
            }
            if (paths.empty())
                return std::nullopt;
            paths.back().segments.push_back(segment);
            at = segment.end();
        }
        return paths;
    }

private:
    void skipSeparators() {
        while (position_ < data_.size() &&
               (data_[position_] == ' ' || data_[position_] == ',' || data_[position_] == '\n'))
            ++position_;
    }

    std::optional<double> number() {
        skipSeparators();
        const std::size_t begin = position_;
        if (position_ < data_.size() && (data_[position_] == '-' || data_[position_] == '+'))
            ++position_;
        std::size_t digits = 0;
        const auto takeDigits = [&] {
            while (position_ < data_.size() &&
                   std::isdigit(static_cast<unsigned char>(data_[position_])))
                ++position_, ++digits;
        };
        takeDigits();
        if (position_ < data_.size() && data_[position_] == '.') {
            ++position_;
            takeDigits();
        }
        if (digits == 0)
            return std::nullopt;
        if (position_ < data_.size() && (data_[position_] == 'e' || data_[position_] == 'E'))
            return std::nullopt; // we never write exponents, and a path's letter e is no command
        // from_chars takes no leading plus
        const std::string text(data_.substr(begin, position_ - begin));
        const char* first = text.c_str() + (text[0] == '+' ? 1 : 0);
        double value = 0;
        const auto [end, error] = std::from_chars(first, text.c_str() + text.size(), value);
        if (error != std::errc() || end != text.c_str() + text.size())
            return std::nullopt;
        return value;
    }

    std::string_view data_;
    std::size_t position_ = 0;
};

// Every path's data in an SVG document, in order.
inline std::vector<std::string_view> pathDataOf(std::string_view svg) {
    std::vector<std::string_view> data;
    for (std::size_t at = svg.find("<path "); at != std::string_view::npos;
         at = svg.find("<path ", at + 1)) {
        const std::size_t begin = svg.find(" d=\"", at);
        if (begin == std::string_view::npos)
            break;
        const std::size_t end = svg.find('"', begin + 4);
        if (end == std::string_view::npos)
            break;
        data.push_back(svg.substr(begin + 4, end - begin - 4));
    }
    return data;
}

} // namespace saddleplot::testing
