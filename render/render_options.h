#pragma once

#include "plot_window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace saddleplot {

// What the command line asks for: the texts typed into some fields, the options to change,
// the separator and the file to write.
struct RenderOptions {
    std::vector<std::pair<Field, std::string>> texts;
    std::vector<std::pair<Option, bool>> options;
    std::optional<char> decimalSeparator;
    std::string outputFile;
    bool help = false;
};

// Parses the arguments after the program name. Values are taken as typed, even when they
// start with "-" ("--q -1"). On a usage error returns nullopt and says why in error.
std::optional<RenderOptions> parseRenderOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

extern const char* const kRenderUsage;

} // namespace saddleplot
