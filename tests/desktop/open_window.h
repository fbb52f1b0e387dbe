#pragma once

#include "game.h"
#include "window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace desktop {

// The game's window, open on a desktop with a dark theme.
struct OpenWindow : testing::Test {
    struct DarkDesktop : QApplication {
        static inline int argumentCount = 0;
        DarkDesktop() : QApplication(argumentCount, nullptr) { setPalette(QColor(40, 40, 40)); }
    };

    DarkDesktop application;
    game::Game form{[] { return std::chrono::system_clock::time_point(); }};
    Window window{form};

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Through the platform's window, so that Qt's own shortcuts and focus keys get their turn.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    // Shows what a test wrote to the controls, by a press that changes nothing more.
    void showChanges() {
        const runtime::Handler newGame = std::exchange(form.Command1.Click, {});
        key(Qt::Key_Q, Qt::AltModifier);
        form.Command1.Click = newGame;
    }

    ButtonView& viewOf(const runtime::CommandButton& button) const {
        for (QPushButton* widget : window.findChildren<QPushButton*>()) {
            if (auto& view = dynamic_cast<ButtonView&>(*widget); &view.control() == &button) {
                return view;
            }
        }
        throw std::logic_error("no view of " + button.Caption);
    }
};

} // namespace desktop
