#pragma once

#include <stdexcept>

namespace runtime {

// A run-time error that no handler catches: it ends the handler, and then the program.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace runtime
