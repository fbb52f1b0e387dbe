#pragma once

#include "form.h"

namespace desktop {

// Shows the form until the user closes it, and returns the program's exit status: 0, or 1 after
// reporting a fatal run-time error. With no usable display it says so and exits with status 1.
int run(const char* programName, runtime::Form& form);

} // namespace desktop
