// Our exact decimal conversions against the standard library's, which they replace where it
// lacks them. Input: raw bytes, read as a text; its first eight bytes are also a double's bits
// and the ninth a precision, written in both formats.
#include "decimal_conversion.h"
#include "fuzz_check.h"
#include "standard_charconv.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace saddleplot;

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// "inf" and "nan" in any case, after an optional minus: numbers to the standard one only.
bool namesInfinityOrNan(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && std::strchr("iInN", text.front()) != nullptr;
}

void checkReading(std::string_view text) {
    if (namesInfinityOrNan(text))
        return;
    const char* first = text.data();
    const char* last = first + text.size();
    double ours = 42.0, theirs = 42.0;
    const auto [ourEnd, ourError] = decimal::fromChars(first, last, ours);
    const auto [standardEnd, standardError] = standard::fromChars(first, last, theirs);
    FUZZ_CHECK(ourEnd == standardEnd);
    FUZZ_CHECK(ourError == standardError);
    FUZZ_CHECK(sameBits(ours, theirs)); // the rounded value, or the untouched 42
}

using Writer = std::to_chars_result (*)(char*, char*, double, int);

// Writes into a buffer of `room` characters; returns the text, or "" when it did not fit.
std::string write(Writer writer, double value, int precision, std::size_t room) {
    std::string buffer(room, '\0');
    const auto [end, error] = writer(buffer.data(), buffer.data() + room, value, precision);
    if (error != std::errc()) {
        FUZZ_CHECK(error == std::errc::value_too_large && end == buffer.data() + room);
        return {};
    }
    return buffer.substr(0, static_cast<std::size_t>(end - buffer.data()));
}

void checkWriting(double value, int precision) {
    // Room for every text here (a fixed 1e308 with 127 decimals), and a room too small.
    for (const std::size_t room : {std::size_t{600}, std::size_t{20}}) {
        FUZZ_CHECK(write(decimal::toCharsFixed, value, precision, room) ==
                   write(standard::toCharsFixed, value, precision, room));
        FUZZ_CHECK(write(decimal::toCharsScientific, value, precision, room) ==
                   write(standard::toCharsScientific, value, precision, room));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= 9) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        // -1 to 126: the negative stands for "none given", as in printf
        checkWriting(value, static_cast<int>(data[8] & 0x7F) - 1);
    }
    return 0;
}
