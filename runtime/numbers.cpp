/*
 * Does the checked addition and the conversions that let captions serve as counters.
 */
#include "numbers.h"

#include <array>
#include <charconv>
#include <utility>

namespace runtime {

std::int32_t checkedSum(std::int32_t a, std::int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the range is tested afterwards.
    const std::int64_t sum = std::int64_t{a} + b;
    if (!std::in_range<std::int32_t>(sum)) {
        throw FatalError("integer overflow");
    }
    return static_cast<std::int32_t>(sum);
}

double leadingNumber(std::string_view text) {
    double number = 0;
    // If no number is found, the 0 set above stays. Text after the number is ignored: "12ab" gives
    // 12.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec == std::errc::result_out_of_range) {
        throw FatalError("number out of range");
    }
    return number;
}

std::string decimalText(double number) {
    std::array<char, 400> text{}; // The longest double takes 327 characters.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return {text.data(), result.ptr};
}

} // namespace runtime
