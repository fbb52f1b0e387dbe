#pragma once

#include "fatal_error.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Checked arithmetic, and numbers as text. Nothing here depends on the user's locale.
namespace runtime {

// Throws FatalError if the sum does not fit in 32 bits.
std::int32_t checkedSum(std::int32_t a, std::int32_t b);

// Passes a floating-point result on, or throws FatalError if it came from an invalid operation,
// a division by zero or an overflow: those are the three that leave a NaN or an infinity.
template <std::floating_point Number>
Number checked(Number result) {
    if (!std::isfinite(result)) {
        throw FatalError("floating-point fault");
    }
    return result;
}

// The decimal number that the text begins with, or 0 if it begins with none.
double leadingNumber(std::string_view text);

// Plain digits, never with an exponent: "-1", "100000".
std::string decimalText(double number);

} // namespace runtime
