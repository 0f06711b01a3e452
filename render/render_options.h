#pragma once

#include "plot_window.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace saddleplot {

// The picture formats the renderer writes; the output name's extension chooses one.
enum class PictureFormat { Png };

// What the command line asks to draw: the texts typed into some fields, the options to change,
// the separator, and where the picture goes in which format.
struct RenderOptions {
    std::vector<std::pair<Field, std::string>> texts;
    std::vector<std::pair<Option, bool>> options;
    std::optional<char> decimalSeparator;
    QString outputFile; // kStandardOutput for standard output
    PictureFormat format = PictureFormat::Png;
};

inline const QString kStandardOutput = QStringLiteral("-");

// What the program prints instead of drawing: the help or the version on standard output
// (exit status 0), or a usage error followed by the help on standard error (exit status 2).
struct CommandLineReply {
    int exitStatus = 0;
    QString text;
};

// Parses the arguments after the program name. Values are taken as typed, even when they
// start with "-" ("--q -1", "--q=-1").
std::variant<RenderOptions, CommandLineReply> parseCommandLine(const QStringList& arguments);

} // namespace saddleplot
