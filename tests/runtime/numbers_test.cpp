/*
 * Checks conversion between numbers and text, the checks that turn overflow into a FatalError, and
 * the spread of the random numbers.
 */
#include "numbers.h"
#include "random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace runtime {
namespace {

TEST(Numbers, WholeNumbersSurviveAsPlainText) {
    // The largest, 5e15, is still below 2^53 and so exact in a double, and must not come out in
    // exponent form.
    const std::pair<double, std::string> cases[]{
        {0, "0"}, {-1, "-1"}, {105, "105"}, {100000, "100000"}, {5e15, "5000000000000000"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(decimalText(number), text);
        EXPECT_EQ(leadingNumber(text), number);
    }
}

TEST(Numbers, OnlyTheLeadingNumberIsRead) {
    EXPECT_EQ(leadingNumber("2.5 жизни"), 2.5);
    EXPECT_EQ(leadingNumber("счёт 50"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_THROW(leadingNumber("1e999"), FatalError);
}

TEST(Numbers, SumsAreFatalJustBeyondThirtyTwoBits) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Each pair of checks lands on the limit and then one beyond it.
    EXPECT_EQ(checkedSum(Limits::max() - 10, 10), Limits::max());
    EXPECT_THROW(checkedSum(Limits::max() - 9, 10), FatalError);
    EXPECT_EQ(checkedSum(Limits::min() + 2, -2), Limits::min());
    EXPECT_THROW(checkedSum(Limits::min() + 1, -2), FatalError);
}

TEST(Numbers, OverflowAndInvalidOperationsAreFatalButUnderflowIsNot) {
    using Limits = std::numeric_limits<float>;
    EXPECT_THROW(checked(Limits::max() * 8), FatalError);
    // Infinity times zero gives NaN, not an overflow.
    EXPECT_THROW(checked(Limits::infinity() * 0), FatalError);
    EXPECT_EQ(checked(Limits::denorm_min() / 8), 0);
}

TEST(Random, IsUniformBelowOne) {
    // A fixed clock gives the same seed, so the counts do not vary between runs.
    Random random([] { return std::chrono::system_clock::time_point(); });
    random.seedFromClock();
    std::array<int, 8> eighths{};
    for (int draw = 0; draw < 80000; ++draw) {
        // A draw of 1 would give index 8, and at() would throw.
        ++eighths.at(static_cast<std::size_t>(std::floor(random.next() * 8)));
    }
    for (const int count : eighths) {
        // The standard deviation is about 94, so 400 leaves over four of them.
        EXPECT_NEAR(count, 10000, 400);
    }
}

} // namespace
} // namespace runtime
