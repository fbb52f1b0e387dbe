#pragma once

#include "controls.h"

#include <deque>
#include <utility>
#include <variant>
#include <vector>

namespace runtime {

using Control = std::variant<Frame, CommandButton, Label, Image, Timer, Line>;

// A fixed-size window and its controls, in description order. Frames and buttons lie above labels
// and images; within each of these two layers, an earlier control lies above a later one.
class Form {
public:
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    Color BackColor;
    std::string Icon;
    std::string MouseIcon; // The pointer over the window. It points with its top-left pixel.
    Handler Load;

    Form() = default;
    // Handlers and controls refer to the controls of this very form.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The returned reference stays valid for as long as the form exists.
    template <typename Kind>
    Kind& add(Kind control) {
        return std::get<Kind>(controls_.emplace_back(std::move(control)));
    }

    template <typename Kind>
    std::vector<Kind*> all() {
        std::vector<Kind*> found;
        for (Control& control : controls_) {
            if (auto* match = std::get_if<Kind>(&control)) {
                found.push_back(match);
            }
        }
        return found;
    }

    const std::deque<Control>& controls() const { return controls_; }

private:
    std::deque<Control> controls_;
};

} // namespace runtime
