// Draws a set of inputs, from a classroom's to the extremes the wide numbers exist for, and
// prints one line for each: the picture's digest, or the message or error it ended with.
#include "grafic.h"
#include "plot_errors.h"
#include "test_window.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace saddleplot;

// A field missing from texts keeps what a new TestWindow holds, and the defaulted members let a
// row end early: {"defaults", {}} draws without axes and without straight lines.
struct Inputs {
    const char* name;
    std::map<Field, std::string> texts;
    bool axes = false;
    std::int32_t rulings = 0; // «Прямолинейные образующие»
};

const Inputs kInputs[] = {
    {"defaults", {}},
    {"defaults with axes", {}, true},
    {"typed values",
     {{Field::Edit1, "2"}, {Field::Edit2, "1.5"}, {Field::Edit6, "3"}, {Field::Edit7, "-4"}},
     true},
    {"off-centre saddle",
     {{Field::Edit3, "-1.25"},
      {Field::Edit4, "0.7"},
      {Field::Edit5, "2"},
      {Field::Edit6, "0.5"},
      {Field::Edit7, "1"}},
     true},
    {"wide strip", {{Field::Edit6, "10"}}},
    {"large b", {{Field::Edit2, "20"}}},
    {"thin a", {{Field::Edit1, "0.01"}, {Field::Edit9, "12"}}},
    {"odd counts", {{Field::Edit8, "7"}, {Field::Edit9, "3"}}},
    {"largest counts", {{Field::Edit8, "1001"}, {Field::Edit9, "1000"}}},
    {"huge a and p", {{Field::Edit1, "1e200"}, {Field::Edit6, "1e200"}}},
    {"huge p against a", {{Field::Edit6, "1e150"}}},
    {"tiny a and p", {{Field::Edit1, "1e-300"}, {Field::Edit6, "1e-300"}}},
    {"subnormal p", {{Field::Edit6, "1e-320"}}},
    {"subnormal everything",
     {{Field::Edit1, "5e-324"},
      {Field::Edit2, "5e-324"},
      {Field::Edit6, "5e-324"},
      {Field::Edit7, "-5e-324"}}},
    {"subnormal b", {{Field::Edit2, "1e-321"}}},
    {"huge b", {{Field::Edit2, "7e154"}}},
    {"very deep q", {{Field::Edit7, "-1e300"}}},
    {"far origin with axes", {{Field::Edit3, "-1e15"}, {Field::Edit4, "3e15"}}, true},
    {"huge saddle point with axes",
     {{Field::Edit1, "1e200"},
      {Field::Edit3, "1e300"},
      {Field::Edit6, "1.0000000001e300"},
      {Field::Edit5, "-1e300"},
      {Field::Edit7, "-1.0000001e300"}},
     true},
    {"axes beyond 64 bits", {{Field::Edit4, "1e20"}}, true},
    {"frame overflow", {{Field::Edit6, "1e155"}}},
    {"straight lines", {}, true, 10},
    {"straight lines, huge a and p", {{Field::Edit1, "1e200"}, {Field::Edit6, "1e200"}}, false, 10},
    {"straight lines, subnormal b", {{Field::Edit2, "1e-321"}}, false, 7},
};

// FNV-1a over the colours, row by row.
std::uint64_t digest(const PlotSurface& surface) {
    // The 64-bit FNV offset basis. The products below wrap modulo 2^64, which is well defined
    // because the type is unsigned.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (Rgb colour : surface.pixels()) {
        // Shifting takes the low byte first on any machine, so the digest does not depend on byte
        // order in memory. Bits above the low 24 are left out.
        for (int byte = 0; byte < 3; ++byte) {
            hash ^= (colour >> (8 * byte)) & 0xFF;
            hash *= 0x100000001b3u;
        }
    }
    return hash;
}

} // namespace

int main() {
    for (const Inputs& input : kInputs) {
        // A fresh window for each row, since the command writes texts back into the fields and
        // leaves a raster behind.
        testing::TestWindow window;
        window.options[0] = input.axes;
        window.rulingCount = input.rulings;
        for (const auto& [field, text] : input.texts)
            window.text(field) = text;
        std::string outcome;
        try {
            // The point matches the way the texts in the table write their fractions.
            GRAFIC(window, '.');
        } catch (const PlotError& error) {
            // The error is kept as text so that the remaining rows still run; an exception of
            // another type would end the program.
            outcome = "error \"" + error.message() + "\"";
        }
        // A raster can exist even after an error: axes too far away raise part way through the
        // drawing. Such a row prints both, as: picture, digest, then error "…".
        if (window.raster) {
            // Sixteen hexadecimal digits for 64 bits, and the terminating zero.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx",
                          static_cast<unsigned long long>(digest(*window.raster)));
            outcome = "picture " + std::string(hex) + (outcome.empty() ? "" : " then " + outcome);
        } else if (outcome.empty()) {
            // back() needs a non-empty log, so this relies on a run without picture or error
            // having logged something.
            outcome = "message " + window.log.back();
        }
        // The longest name in the table has exactly 28 characters, so the outcomes line up.
        std::printf("%-28s %s\n", input.name, outcome.c_str());
    }
    // Zero even when rows ended in errors: the result is in the printed lines.
    return 0;
}
