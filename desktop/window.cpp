/*
 * Puts a form on the screen and keeps it in step with the dispatcher. Clicks and keys both end in
 * press(), and the passing of time in the alarm; each hands the dispatcher the current time and
 * then calls refresh(). That updates the views, finds a place for the focus and sets the alarm for
 * the next due time, so the window sleeps in between. Views hold references to the form's controls
 * and to the shared pictures, so both must outlive them.
 */
#include "window.h"

#include "keyboard.h"
#include "x11.h"

#include <QIcon>

#include <algorithm>

namespace desktop {

Window::Window(runtime::Form& form)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      dispatcher_(form) {
    dressAs(form);
    addViews(form);

    // Every refresh works out the next wait afresh, so the alarm never repeats by itself. Qt's
    // default timers may be off by some 5 %.
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] {
        dispatcher_.advanceTo(now());
        refresh();
    });
    refresh();
}

void Window::dressAs(const runtime::Form& form) {
    setWindowTitle(QString::fromStdString(form.Caption));
    setFixedSize(form.ClientWidth / twipsPerPixel, form.ClientHeight / twipsPerPixel);
    setColors(*this, form.BackColor, std::nullopt);
    if (!form.Icon.empty()) {
        setWindowIcon(QPixmap(picturePath(form.Icon)));
    }
    if (!form.MouseIcon.empty()) {
        const QPixmap pointer(picturePath(form.MouseIcon));
        // Enlarged for the screen and then marked with its density, the pointer keeps its nominal
        // size: at a ratio of 2, 32 pixels become 64 and still count as 32.
        QPixmap scaled = pointer.scaled(pointer.size() * devicePixelRatio());
        scaled.setDevicePixelRatio(devicePixelRatio());
        setCursor(QCursor(scaled, 0, 0));
    }
    x11::skipTaskbar(*this);
}

// Each view goes under those made before it, so the upper layer is made first.
void Window::addViews(const runtime::Form& form) {
    // A control with no container goes straight on the window. A frame has to come before its
    // buttons in the form's list, or at() throws.
    std::map<const runtime::Frame*, QWidget*> containers{{nullptr, this}};
    for (const runtime::Control& control : form.controls()) {
        if (const auto* frame = std::get_if<runtime::Frame>(&control)) {
            containers[frame] = addView<FrameView>(*frame, this);
        } else if (const auto* button = std::get_if<runtime::CommandButton>(&control)) {
            auto* view = addView<ButtonView>(*button, containers.at(button->Container));
            connect(view, &QPushButton::clicked, this, [this, view] { press(*view); });
            buttons_.push_back(view);
        }
    }
    // A second pass, so that labels and images end up beneath all the frames and buttons.
    for (const runtime::Control& control : form.controls()) {
        if (const auto* label = std::get_if<runtime::Label>(&control)) {
            addView<LabelView>(*label, containers.at(label->Container));
        } else if (const auto* image = std::get_if<runtime::Image>(&control)) {
            addView<ImageView>(*image, pictureOf(*image), this);
        }
    }
    std::ranges::sort(buttons_, {},
                      [](const ButtonView* view) { return view->control().TabIndex; });
}

template <typename View, typename... Arguments>
View* Window::addView(Arguments&&... arguments) {
    auto* view = new View(std::forward<Arguments>(arguments)...); // Owned by its parent.
    view->lower();
    // The views share no base class with a refresh(), so each is wrapped in a function.
    refreshers_.emplace_back([view] { view->refresh(); });
    return view;
}

Picture& Window::pictureOf(const runtime::Image& image) {
    const QSize size = image.Stretch ? QSize(image.Width, image.Height) / twipsPerPixel : QSize();
    const std::tuple key{image.Picture, size.width(), size.height()};
    // Builds a picture only for a new key. Unstretched images of one name all have the size -1 by
    // -1 and so share one. Map entries stay put as others are added, which keeps the views'
    // references valid.
    return pictures_.try_emplace(key, image.Picture, size).first->second;
}

// Button views ignore their key events, so Qt passes them up to here.
void Window::keyPressEvent(QKeyEvent* event) {
    if (ButtonView* button = buttonFor(*event)) {
        press(*button);
    }
}

ButtonView* Window::buttonFor(const QKeyEvent& key) const {
    if (pressesFocusedButton(key)) {
        return focusedButton();
    }
    // The likelier letter is tried on all the buttons before the next one. Where two buttons share
    // a letter, the first in tab order wins, even if it is disabled, and press() then does
    // nothing.
    for (const QChar letter : accessKeysOf(key)) {
        for (ButtonView* button : buttons_) {
            if (button->hasAccessKey(letter)) {
                return button;
            }
        }
    }
    return nullptr;
}

bool Window::focusNextPrevChild(bool forwards) {
    focusNextUsable(focusedButton(), forwards);
    // True tells Qt that the focus is dealt with, even if no button was usable.
    return true;
}

ButtonView* Window::focusedButton() const {
    return dynamic_cast<ButtonView*>(focusWidget());
}

// Goes once round the tab order, starting after `from`, or at one end if that is no button.
void Window::focusNextUsable(const ButtonView* from, bool forwards) {
    std::vector<ButtonView*> round = buttons_;
    if (!forwards) {
        std::ranges::reverse(round);
    }
    if (const auto start = std::ranges::find(round, from); start != round.end()) {
        // With buttons 1 2 3 4 and a start at 2, the round is 3 4 1 2 forwards and 1 4 3 2
        // backwards. The start comes last, so it keeps the focus if no other is usable.
        std::rotate(round.begin(), start + 1, round.end());
    }
    for (ButtonView* button : round) {
        if (button->control().isUsable()) {
            button->setFocus();
            return;
        }
    }
}

runtime::Time Window::now() const {
    return std::chrono::steady_clock::now() - loadTime_;
}

void Window::press(ButtonView& button) {
    // An access key can pick a button that is disabled or hidden, so this has to be checked here.
    if (button.control().isUsable()) {
        button.setFocus(); // An access key takes the focus along, as the mouse does.
        dispatcher_.click(button.control(), now());
        refresh();
    }
}

void Window::refresh() {
    if (failure()) {
        alarm_.stop();
        close();
        return;
    }

    // Qt moves the focus off a button as it is disabled, before the next one may be enabled.
    const ButtonView* focused = focusedButton();
    for (const auto& refreshView : refreshers_) {
        refreshView();
    }
    // Uses the button remembered from before the update, so the search goes on from the one just
    // pressed.
    if (!focused || !focused->control().isUsable()) {
        focusNextUsable(focused, true);
    }

    // While no timer runs nothing moves, and nothing wakes the program.
    const std::optional<runtime::Time> due = dispatcher_.nextDue();
    // A picture starts only once a frame has been drawn, so one that has not been shown yet waits
    // for a later refresh.
    for (auto& [key, picture] : pictures_) {
        picture.setPlaying(due.has_value());
    }
    if (due) {
        const runtime::Time wait = std::max(*due - now(), runtime::Time::zero());
        // Rounded up, as 16 ms for a wait of 16.2 ms would wake the program before anything is
        // due. An overdue time gives 0 and fires at once.
        alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    } else {
        alarm_.stop();
    }
}

} // namespace desktop
