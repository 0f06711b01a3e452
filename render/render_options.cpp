#include "render_options.h"

#include <map>

namespace saddleplot {

const char* const kRenderUsage =
    R"(Usage: saddleplot-render [options] -o FILE.png

Draws z = (x - x0)^2/a^2 - (y - y0)^2/b^2 + z0 as the saddleplot window does and
writes the 500 x 500 picture as PNG. Every value is the text typed into the field;
fields left out keep the window's start-up texts and empty ones are filled in.

  --a TEXT      field "a = "
  --b TEXT      field "b = "
  --x0 TEXT     field "x0 = "
  --y0 TEXT     field "y0 = "
  --z0 TEXT     field "z0 = "
  --p TEXT      field "x = " (the bounding plane x = p)
  --q TEXT      field "z = " (the lower plane z = q)
  --ox TEXT     planes across Ox (field "по оси Ox", start-up 41)
  --oz TEXT     planes across Oz (field "по оси Oz", start-up 40)
  --axes        check "Оси" (draw the unit axes)
  --no-z0       uncheck "z = z0" (the lines of z = z0 in green)
  --inv         check "inv" (the background becomes transparent)
  --sep C       decimal separator (default: the locale's)
  -o FILE.png   where to write the picture
  --help        show this text

Exit status: 0 picture written; 1 the values were rejected (the window's message is
printed) or the picture could not be written; 2 usage error.
)";

std::optional<RenderOptions> parseRenderOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    static const std::map<std::string, Field> fields{
        {"--a", Field::Edit1},  {"--b", Field::Edit2},  {"--x0", Field::Edit3},
        {"--y0", Field::Edit4}, {"--z0", Field::Edit5}, {"--p", Field::Edit6},
        {"--q", Field::Edit7},  {"--ox", Field::Edit8}, {"--oz", Field::Edit9}};
    static const std::map<std::string, std::pair<Option, bool>> flags{
        {"--axes", {Option::CheckBox1, true}},
        {"--no-z0", {Option::CheckBox2, false}},
        {"--inv", {Option::CheckBox3, true}}};

    RenderOptions result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            result.help = true;
            continue;
        }
        if (const auto flag = flags.find(argument); flag != flags.end()) {
            result.options.push_back(flag->second);
            continue;
        }
        const auto field = fields.find(argument);
        const bool takesValue = field != fields.end() || argument == "--sep" || argument == "-o";
        if (!takesValue) {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (field != fields.end()) {
            result.texts.emplace_back(field->second, value);
        } else if (argument == "--sep") {
            if (value.size() != 1) {
                error = "--sep takes a single character";
                return std::nullopt;
            }
            result.decimalSeparator = value[0];
        } else {
            result.outputFile = value;
        }
    }
    if (!result.help && result.outputFile.empty()) {
        error = "no output file: give -o FILE.png";
        return std::nullopt;
    }
    return result;
}

} // namespace saddleplot
