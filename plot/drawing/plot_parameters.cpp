// The first stage of the drawing command: fill in, convert, write back and check the nine
// fields, stopping at the first bad value with its message. Core, standard C++ only.
#include "plot_parameters.h"

#include "number_text.h"
#include "plot_errors.h"
#include "plot_window.h"
#include "stored_double.h"

#include <array>
#include <initializer_list>
#include <string>

namespace saddleplot {

namespace {

struct FillIn {
    Field field;
    std::initializer_list<const char*> unfinished; // whole texts that count as not typed yet
    const char* text;
};

// A lone decimal mark is never a number, nor a lone minus in the signed fields.
const std::array<FillIn, 9> kFillIns{{
    {Field::Edit1, {"", ".", ","}, "1"},
    {Field::Edit2, {"", ".", ","}, "1"},
    {Field::Edit3, {"", ".", ",", "-"}, "0"},
    {Field::Edit4, {"", ".", ",", "-"}, "0"},
    {Field::Edit5, {"", ".", ",", "-"}, "0"},
    {Field::Edit6, {"", ".", ",", "-"}, "1"},
    {Field::Edit7, {"", ".", ",", "-"}, "-1"},
    {Field::Edit8, {""}, "41"},
    {Field::Edit9, {""}, "40"},
}};

void fillIn(PlotWindow& window) {
    for (const FillIn& row : kFillIns) {
        const std::string text = window.fieldText(row.field);
        for (const char* unfinished : row.unfinished) {
            if (text == unfinished) {
                window.setFieldText(row.field, row.text);
                break;
            }
        }
    }
}

} // namespace

std::optional<PlotParameters> readPlotParameters(PlotWindow& window, char decimalSeparator) {
    fillIn(window);

    const auto real = [&](Field field) {
        return parseRealField(window.fieldText(field), decimalSeparator);
    };
    PlotParameters p;
    p.A = real(Field::Edit1);
    p.B = real(Field::Edit2);
    p.X0 = real(Field::Edit3);
    p.Y0 = real(Field::Edit4);
    p.Z0 = real(Field::Edit5);
    p.P = stored(WideDouble(real(Field::Edit6)) - p.X0);
    p.Q = stored(WideDouble(real(Field::Edit7)) - p.Z0);
    const std::int64_t acrossOx = parseCountField(window.fieldText(Field::Edit8));
    const std::int64_t acrossOz = parseCountField(window.fieldText(Field::Edit9));

    // 64-bit so that n - 1 of the smallest count does not wrap; "/" truncates toward zero.
    p.NX = static_cast<std::int32_t>((acrossOx - 1) / 2);
    p.NZ = static_cast<std::int32_t>(acrossOz / 2);

    // The counts are written back before any check, so the user sees how many planes are
    // drawn even when another field stops the command.
    window.setFieldText(Field::Edit8, std::to_string(2 * std::int64_t{p.NX} + 1));
    window.setFieldText(Field::Edit9, std::to_string(2 * std::int64_t{p.NZ}));

    struct Check {
        bool fails;
        std::string message;
        Field field;
    };
    const Check checks[] = {
        {p.A <= 0, "Введите a>0 ", Field::Edit1},
        {p.B <= 0, "Введите b>0 ", Field::Edit2},
        {p.P <= 0,
         "Введите уравнение сечения x=p:  p > " + formatMessageNumber(p.X0, decimalSeparator),
         Field::Edit6},
        {p.Q >= 0,
         "Введите уравнение сечения z=q:  q < " + formatMessageNumber(p.Z0, decimalSeparator),
         Field::Edit7},
        {p.NX <= 0, "Введите целое число не меньше 3 ", Field::Edit8},
        {p.NX > kMaxNX, "Введите целое число не больше " + std::to_string(2 * kMaxNX + 1) + " ",
         Field::Edit8},
        {p.NZ <= 0, "Введите целое число не меньше 2  ", Field::Edit9},
        {p.NZ > kMaxNZ, "Введите целое число не больше " + std::to_string(2 * kMaxNZ) + " ",
         Field::Edit9},
    };
    for (const Check& check : checks) {
        if (check.fails) {
            window.showMessage(check.message);
            window.setFieldText(check.field, "");
            window.focusField(check.field);
            return std::nullopt;
        }
    }
    return p;
}

} // namespace saddleplot
