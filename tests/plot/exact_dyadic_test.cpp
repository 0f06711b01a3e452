// Exact sums and products of doubles against MPFR carried at 20,000 bits, where they are exact
// too: the same sign always, and the same value once rounded to 53 bits with the widest
// exponent range.
#include "exact_dyadic.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

namespace saddleplot {
namespace {

constexpr mpfr_prec_t kExactBits = 20000; // more than any sum of products of four doubles

// a*b*c*... summed with signs: the form of every quantity the core decides on.
struct Term {
    int sign;
    std::vector<double> factors;
};

ExactDyadic exactSum(const std::vector<Term>& terms) {
    ExactDyadic sum;
    for (const Term& term : terms) {
        ExactDyadic product(1.0);
        for (double factor : term.factors)
            product = product * ExactDyadic(factor);
        sum = term.sign > 0 ? sum + product : sum - product;
    }
    return sum;
}

struct Reference {
    int sign;
    double significand; // in [1, 2), or 0
    long exponent;
};

Reference mpfrSum(const std::vector<Term>& terms) {
    mpfr_t sum, product, factor;
    mpfr_inits2(kExactBits, sum, product, factor, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_zero(sum, 1);
    for (const Term& term : terms) {
        mpfr_set_d(product, 1.0, MPFR_RNDN);
        for (double f : term.factors) {
            mpfr_set_d(factor, f, MPFR_RNDN);
            mpfr_mul(product, product, factor, MPFR_RNDN); // exact at this precision
        }
        if (term.sign > 0)
            mpfr_add(sum, sum, product, MPFR_RNDN);
        else
            mpfr_sub(sum, sum, product, MPFR_RNDN);
    }
    Reference reference{mpfr_sgn(sum), 0, 0};
    if (reference.sign != 0) {
        mpfr_prec_round(sum, 53, MPFR_RNDN);
        const double half = mpfr_get_d_2exp(&reference.exponent, sum, MPFR_RNDN); // [1/2, 1)
        reference.significand = 2 * half;
        reference.exponent -= 1;
    }
    mpfr_clears(sum, product, factor, static_cast<mpfr_ptr>(nullptr));
    return reference;
}

void expectAsMpfr(const std::vector<Term>& terms, const char* what) {
    const ExactDyadic exact = exactSum(terms);
    const Reference reference = mpfrSum(terms);
    EXPECT_EQ(exact.sign(), reference.sign) << what;
    const WideDouble rounded = exact.rounded();
    if (reference.sign == 0) {
        EXPECT_EQ(rounded.significand(), 0.0) << what;
        return;
    }
    EXPECT_EQ(rounded.significand(), reference.significand) << what;
    EXPECT_EQ(rounded.exponent(), reference.exponent) << what;
}

TEST(ExactDyadic, SumsOfProductsAgreeWithMpfr) {
    const double third = 1.0 / 3, tenth = 0.1;
    const struct {
        const char* name;
        std::vector<Term> terms;
    } cases[] = {
        {"zero", {}},
        {"one double", {{+1, {tenth}}}},
        {"a product that rounds in doubles", {{+1, {tenth, tenth}}, {-1, {0.01}}}},
        {"cancels exactly", {{+1, {third, 3.0}}, {-1, {third, 3.0}}}},
        // a product less its own rounding: zero in doubles, not exactly
        {"what doubles round away", {{+1, {tenth, tenth}}, {-1, {tenth * tenth}}}},
        {"a last bit far below the first", {{+1, {1e300, 1e300}}, {+1, {5e-324}}}},
        {"subnormal products", {{+1, {5e-324, 5e-324, 3.0}}, {-1, {1e-320, 1e-310}}}},
        {"beyond the double range", {{+1, {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX}}}},
        {"a tie rounded to even", {{+1, {1.0}}, {+1, {0x1p-53}}}}, // 1 + 2^-53: halfway, stays at 1
        {"above the tie", {{+1, {1.0}}, {+1, {0x1p-53}}, {+1, {0x1p-300}}}},
        {"a borrow through many words", {{+1, {0x1p200}}, {-1, {0x1p-200}}}},
        {"negative", {{-1, {7.0, 1e-5}}, {+1, {1e-300}}}},
    };
    for (const auto& c : cases)
        expectAsMpfr(c.terms, c.name);
}

TEST(ExactDyadic, RandomSumsOfProductsAgreeWithMpfr) {
    std::mt19937_64 random(26);
    std::uniform_int_distribution<int> exponents(-1080, 1023), counts(1, 4), signs(0, 1);
    std::uniform_real_distribution<double> significands(1.0, 2.0);
    const auto randomDouble = [&] {
        // often close to the others, so that sums cancel
        const int exponent = signs(random) ? exponents(random) : exponents(random) / 64;
        return (signs(random) ? -1 : 1) * std::ldexp(significands(random), exponent);
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<Term> terms(static_cast<std::size_t>(counts(random) + 1));
        for (Term& term : terms) {
            term.sign = signs(random) ? 1 : -1;
            term.factors.resize(static_cast<std::size_t>(counts(random)));
            for (double& factor : term.factors)
                factor = randomDouble();
        }
        if (round % 3 == 0) // the last term takes the first one away again
            terms.push_back({-terms.front().sign, terms.front().factors});
        expectAsMpfr(terms, "random");
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace saddleplot
