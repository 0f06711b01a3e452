// Exact dyadic numbers: schoolbook arithmetic on 32-bit words, and the one rounding at the end.
// Core, standard C++ only.
#include "exact_dyadic.h"

#include <algorithm>
#include <cstring>

namespace saddleplot {

namespace {

using Words = std::vector<std::uint32_t>;

// A 64-bit intermediate has room for the product of two such words plus two more words, since
// (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1. The multiplication below relies on this.
constexpr int kWordBits = 32;

// The magnitude moved up by `bits`: whole words of zeros below, then the rest bit by bit.
Words shiftedUp(const Words& words, std::int64_t bits) {
    // `bits` must not be negative; operator+ ensures it by subtracting the lower of the two
    // exponents.
    const auto wholeWords = static_cast<std::size_t>(bits / kWordBits);
    const int rest = static_cast<int>(bits % kWordBits);
    Words out(wholeWords, 0);
    out.reserve(wholeWords + words.size() + 1);
    std::uint32_t carry = 0;
    for (std::uint32_t word : words) {
        // A rest of 0 is handled apart because shifting a 32-bit word by 32 is undefined. For a
        // shift of 36 the word 0xF0000001 becomes 0x00000010 with carry 0xF, so the result is {0,
        // 0x10, 0xF}.
        out.push_back(rest == 0 ? word : (word << rest) | carry);
        carry = rest == 0 ? 0 : word >> (kWordBits - rest);
    }
    if (carry != 0)
        out.push_back(carry);
    return out;
}

// Comparing sizes first is right only when neither top word is zero. Trimmed words keep that
// property through shiftedUp, which appends a carry only when it is nonzero.
int compareMagnitudes(const Words& a, const Words& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t at = a.size(); at-- > 0;) {
        if (a[at] != b[at])
            return a[at] < b[at] ? -1 : 1;
    }
    return 0;
}

Words sumOf(const Words& a, const Words& b) {
    // One word more than the longer operand takes the last carry; when that is zero, trim()
    // removes it.
    Words out(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t at = 0; at + 1 < out.size(); ++at) {
        const std::uint64_t sum = carry + (at < a.size() ? a[at] : 0) + (at < b.size() ? b[at] : 0);
        out[at] = static_cast<std::uint32_t>(sum);
        carry = sum >> kWordBits;
    }
    out.back() = static_cast<std::uint32_t>(carry);
    return out;
}

// larger - smaller, the first not below the second.
Words differenceOf(const Words& larger, const Words& smaller) {
    Words out(larger.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t at = 0; at < larger.size(); ++at) {
        std::int64_t difference =
            std::int64_t{larger[at]} - (at < smaller.size() ? smaller[at] : 0) - borrow;
        // A negative difference borrows 2^32 from the next word: {0, 1} - {1} gives 0xFFFFFFFF
        // with borrow 1, then 1 - 0 - 1 = 0. The zero left on top is for trim() to drop.
        borrow = difference < 0 ? 1 : 0;
        out[at] = static_cast<std::uint32_t>(difference + (borrow << kWordBits));
    }
    return out;
}

// How many bits a nonzero word takes (std::bit_width, which Emscripten 3.1.6's library lacks).
int bitLength(std::uint32_t word) {
    int length = 0;
    for (; word != 0; word >>= 1)
        ++length;
    return length;
}

// The bit at a place of the magnitude, from its lowest.
bool bitAt(const Words& words, std::int64_t place) {
    const auto word = static_cast<std::size_t>(place / kWordBits);
    // Places above the top word read as zero.
    return word < words.size() && ((words[word] >> (place % kWordBits)) & 1) != 0;
}

// Looks strictly below `place`: whole words first, then the low bits of the word that holds it.
bool anyBitBelow(const Words& words, std::int64_t place) {
    const auto wholeWords = static_cast<std::size_t>(place / kWordBits);
    for (std::size_t at = 0; at < wholeWords && at < words.size(); ++at) {
        if (words[at] != 0)
            return true;
    }
    const int rest = static_cast<int>(place % kWordBits);
    return rest != 0 && wholeWords < words.size() &&
           (words[wholeWords] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

} // namespace

ExactDyadic::ExactDyadic(double value) {
    // Both zeros keep the default empty state, so the sign of -0 is not preserved.
    if (value == 0)
        return;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
    std::uint64_t whole = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) { // subnormal: no hidden bit, the smallest exponent
        exponent_ = -1074;
    } else {
        whole |= std::uint64_t{1} << 52;
        // 1075 is the bias 1023 plus the 52 fraction bits, because the significand is held as a
        // whole number. 1.0 starts as 2^52 * 2^-52; trim() then drops its zero low word, leaving
        // 2^20 * 2^-20.
        exponent_ = biased - 1075;
    }
    words_ = {static_cast<std::uint32_t>(whole), static_cast<std::uint32_t>(whole >> kWordBits)};
    trim();
}

// Every operation that builds a magnitude ends here. Zero must be the empty vector, as sign() and
// the operators test only for that, and rounded() needs a nonzero top word.
void ExactDyadic::trim() {
    while (!words_.empty() && words_.back() == 0)
        words_.pop_back();
    // Whole zero words at the bottom only lengthen every later operation.
    const auto zeros =
        std::find_if(words_.begin(), words_.end(), [](std::uint32_t word) { return word != 0; });
    // Each dropped low word is worth 32 in the exponent. This has to be counted before the erase,
    // which invalidates the iterators.
    exponent_ += kWordBits * (zeros - words_.begin());
    words_.erase(words_.begin(), zeros);
    if (words_.empty()) {
        negative_ = false;
        exponent_ = 0;
    }
}

ExactDyadic operator-(ExactDyadic a) {
    // Zero stays unsigned, so there is no negative zero.
    if (!a.words_.empty())
        a.negative_ = !a.negative_;
    return a;
}

ExactDyadic operator+(const ExactDyadic& a, const ExactDyadic& b) {
    if (a.words_.empty())
        return b;
    if (b.words_.empty())
        return a;
    // Both on the lower of the two exponents.
    const std::int64_t exponent = std::min(a.exponent_, b.exponent_);
    // At least one of the two shifts is by 0. For 3 * 2^5 + 1 * 2^3 the 3 becomes 12, and the sum
    // is 13 * 2^3 = 104.
    const Words one = shiftedUp(a.words_, a.exponent_ - exponent);
    const Words two = shiftedUp(b.words_, b.exponent_ - exponent);
    ExactDyadic sum;
    sum.exponent_ = exponent;
    if (a.negative_ == b.negative_) {
        sum.words_ = sumOf(one, two);
        sum.negative_ = a.negative_;
    } else if (compareMagnitudes(one, two) >= 0) {
        // With opposite signs the smaller magnitude is taken from the larger, whose sign wins.
        // Equal magnitudes leave only zero words, which trim() turns into a proper zero.
        sum.words_ = differenceOf(one, two);
        sum.negative_ = a.negative_;
    } else {
        sum.words_ = differenceOf(two, one);
        sum.negative_ = b.negative_;
    }
    sum.trim();
    return sum;
}

ExactDyadic operator-(const ExactDyadic& a, const ExactDyadic& b) {
    return a + -b;
}

ExactDyadic operator*(const ExactDyadic& a, const ExactDyadic& b) {
    ExactDyadic product;
    if (a.words_.empty() || b.words_.empty())
        return product;
    product.words_.assign(a.words_.size() + b.words_.size(), 0);
    for (std::size_t i = 0; i < a.words_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.words_.size(); ++j) {
            const std::uint64_t sum =
                std::uint64_t{a.words_[i]} * b.words_[j] + product.words_[i + j] + carry;
            product.words_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> kWordBits;
        }
        // Earlier rows reached at most the place below this one, so the carry is stored, not
        // added.
        product.words_[i + b.words_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.negative_ = a.negative_ != b.negative_;
    product.exponent_ = a.exponent_ + b.exponent_;
    product.trim();
    return product;
}

int ExactDyadic::sign() const {
    if (words_.empty())
        return 0;
    return negative_ ? -1 : 1;
}

WideDouble ExactDyadic::rounded() const {
    if (words_.empty())
        return WideDouble(0.0);
    // The top word is nonzero after trim(), so this is the exact bit count.
    const std::int64_t length =
        static_cast<std::int64_t>(words_.size() - 1) * kWordBits + bitLength(words_.back());
    // The top 53 bits as a whole number, then half to even on what lies below them.
    const std::int64_t dropped = std::max<std::int64_t>(0, length - 53);
    std::uint64_t top = 0;
    for (std::int64_t place = length - 1; place >= dropped; --place)
        top = (top << 1) | (bitAt(words_, place) ? 1 : 0);
    if (dropped > 0) {
        // 2^53 + 1 is a tie with an even top of 2^52 and goes down to 2^53; 2^53 + 3 is a tie with
        // an odd top and goes up to 2^53 + 4.
        const bool half = bitAt(words_, dropped - 1);
        const bool rest = anyBitBelow(words_, dropped - 1);
        if (half && (rest || (top & 1) != 0))
            ++top; // 2^53 at most: still exact in a double
    }
    const double significand = static_cast<double>(top) * (negative_ ? -1.0 : 1.0);
    return WideDouble::fromParts(significand, exponent_ + dropped);
}

} // namespace saddleplot
