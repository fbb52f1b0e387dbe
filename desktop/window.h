#pragma once

#include "dispatcher.h"
#include "views.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace desktop {

// A form on the screen. It tells the dispatcher of presses and of the time, and then shows what
// the handlers changed. A fatal error in a handler closes the window.
class Window : public QWidget {
public:
    // Raises the form's Load event. Throws FatalError if a picture cannot be read.
    explicit Window(runtime::Form& form);

    const std::optional<std::string>& failure() const { return dispatcher_.failure(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool forwards) override;

private:
    void dressAs(const runtime::Form& form);
    void addViews(const runtime::Form& form);
    template <typename View, typename... Arguments>
    View* addView(Arguments&&... arguments);
    Picture& pictureOf(const runtime::Image& image);

    ButtonView* buttonFor(const QKeyEvent& key) const;
    ButtonView* focusedButton() const;
    void focusNextUsable(const ButtonView* from, bool forwards);

    runtime::Time now() const;
    void press(ButtonView& button);
    void refresh();

    const std::chrono::steady_clock::time_point loadTime_ = std::chrono::steady_clock::now();
    runtime::Dispatcher dispatcher_;
    QTimer alarm_{this};
    std::map<std::tuple<std::string, int, int>, Picture> pictures_; // By name, width and height.
    std::vector<std::function<void()>> refreshers_;
    std::vector<ButtonView*> buttons_; // In tab order.
};

} // namespace desktop
