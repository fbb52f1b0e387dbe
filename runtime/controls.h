#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The kinds of control that a window is made of. A control is plain data: handlers read and write
// its properties, and the desktop shows them once the handler has finished.
//
// Places and sizes are in twips (1/1440 inch) from the top-left corner of the control's container.
// Texts are UTF-8. A picture is named by its file among the program's built-in pictures.
namespace runtime {

using Handler = std::function<void()>;

struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

struct Typeface {
    std::string Name{};
    double Points = 0;
    bool Bold = false;
};

// A property that remembers having been written, even with the value it already had.
template <typename Value>
class Watched {
public:
    Watched(Value value) : value_(value) {}

    Watched& operator=(Value value) {
        value_ = value;
        written_ = true;
        return *this;
    }
    operator Value() const { return value_; }

    bool wasWritten() const { return written_; }
    void forgetWrite() { written_ = false; }

private:
    Value value_;
    bool written_ = false;
};

// A panel. Hiding it hides the controls on it.
struct Frame {
    Box Bounds{};
    std::optional<Color> BackColor{};
    std::optional<Color> ForeColor{};
    bool Visible = true;
    int TabIndex = 0;
};

// A push button. Each "&" in its caption marks the next letter as an access key.
struct CommandButton {
    const Frame* Container = nullptr;
    Box Bounds{};
    std::string Caption{};
    std::string Picture{}; // Held but never drawn: a push button shows its caption only.
    bool Enabled = true;
    int TabIndex = 0;
    Handler Click{};

    bool isUsable() const { return Enabled && (Container == nullptr || Container->Visible); }
};

// Opaque, left-aligned text that wraps at word boundaries.
struct Label {
    const Frame* Container = nullptr;
    Box Bounds{};
    std::string Caption{};
    std::optional<Color> BackColor{};
    std::optional<Color> ForeColor{};
    std::optional<Typeface> Font{};
    bool Visible = true;
    int TabIndex = 0;
};

struct Image {
    float Left = 0;
    float Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Picture{};
    bool Stretch = false;
    bool Visible = true;
};

struct Timer {
    Watched<bool> Enabled = false;
    Watched<std::int32_t> Interval = 0; // Milliseconds.
    Handler Timer{};
};

// A mark on the layout's grid, never drawn.
struct Line {
    static constexpr bool Visible = false;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

} // namespace runtime
