// Count field texts. Input: the field's text, raw bytes.
//
// Compared against a second, independent reading built on std::from_chars: blanks and tabs
// in front, a sign, then a prefix choosing the base and digits to the very end.
#include "fuzz_check.h"
#include "number_text.h"
#include "plot_errors.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace saddleplot;

// Returns the count the text must give, or nothing where parseCountField must raise
// ConversionError.
std::optional<std::int32_t> expectedCount(std::string_view text) {
    if (text.size() > 255)
        return std::nullopt;
    // For blanks alone the search gives npos; min cuts it to the length, since remove_prefix may
    // not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int base = 10;
    for (const auto& [prefix, prefixBase] :
         {std::pair{"0x", 16}, {"0X", 16}, {"$", 16}, {"x", 16}, {"X", 16}, {"&", 8}, {"%", 2}}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(std::string_view(prefix).size());
            base = prefixBase;
            break;
        }
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Reading into an unsigned type, from_chars takes no sign itself, so "--5" fails here, as do
    // missing digits, trailing characters and a magnitude beyond 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (base == 10) {
        if (magnitude > (negative ? 2147483648u : 2147483647u))
            return std::nullopt;
        // 64 bits hold 2147483648 before it is negated into the smallest int32.
        const auto value = static_cast<std::int64_t>(magnitude);
        return static_cast<std::int32_t>(negative ? -value : value);
    }
    // With a prefix the digits may fill all 32 bits, the top one becoming the sign: "$FFFFFFFF"
    // gives -1, and "-$FFFFFFFF" wraps round to 1.
    if (magnitude > 0xFFFFFFFFu)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = expectedCount(text);
    try {
        const std::int32_t count = parseCountField(text);
        // A count returned for a text that should be refused fails here too.
        FUZZ_CHECK(expected && *expected == count);
    } catch (const ConversionError& error) {
        FUZZ_CHECK(!expected);
        // The message quotes the whole input, blanks and NUL bytes included.
        FUZZ_CHECK(error.message() == "\"" + std::string(text) + "\" is an invalid integer");
    }
    return 0;
}
