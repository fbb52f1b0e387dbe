/*
 * Sends real key and mouse events to the open window and checks which button they click and where
 * the focus goes. Tests about clicks first swap the Click handlers for a counter, so nothing is
 * played and buttons stay as they are. Tests about focus let the game play, since its handlers
 * enable, disable and hide the buttons that the focus has to travel between. Focused buttons are
 * named by caption.
 */
#include "open_window.h"

namespace desktop {
namespace {

struct Input : OpenWindow {
    int clicks = 0;

    // Counts clicks on any button, in place of playing.
    void countClicks() {
        for (runtime::CommandButton* button : form.all<runtime::CommandButton>()) {
            button->Click = [this] { ++clicks; };
        }
    }

    std::string focused() const {
        const auto* view = dynamic_cast<ButtonView*>(QApplication::focusWidget());
        return view ? view->control().Caption : "nothing";
    }

    // Needs the focus on the first button of the round. Tab after each check wraps back to the
    // first; the reversed list then expects Shift+Tab to lead from there to the last button and
    // down again, so the focus ends where it began.
    void expectTabRound(std::vector<const runtime::CommandButton*> round) const {
        for (const runtime::CommandButton* button : round) {
            EXPECT_EQ(focused(), button->Caption);
            key(Qt::Key_Tab);
        }
        std::ranges::reverse(round);
        for (const runtime::CommandButton* button : round) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), button->Caption);
        }
    }
};

TEST_F(Input, EveryPressAndEveryRepeatIsOneClickAtOnce) {
    countClicks();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[]{
        {Qt::Key_Q, Qt::AltModifier},
        {Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Space, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [code, modifiers] : keys) {
        clicks = 0;
        QTest::keyPress(window.windowHandle(), code, modifiers);
        EXPECT_EQ(clicks, 1) << code;
        for (int repeat = 0; repeat < 9; ++repeat) {
            // The last argument marks the event as an auto-repeat: one press and nine repeats make
            // 10 clicks, and the release adds none.
            QKeyEvent held(QEvent::KeyPress, code, modifiers, {}, true);
            QApplication::sendEvent(window.windowHandle(), &held);
        }
        QTest::keyRelease(window.windowHandle(), code, modifiers);
        EXPECT_EQ(clicks, 10) << code;
    }
}

TEST_F(Input, OtherKeysDoNothing) {
    countClicks();
    for (const Qt::Key code : {Qt::Key_Q, Qt::Key_R, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Left}) {
        key(code);
    }
    key(Qt::Key_Q, Qt::AltModifier | Qt::ControlModifier);
    key(Qt::Key_Return, Qt::AltModifier);
    key(Qt::Key_A, Qt::AltModifier); // Its button is disabled.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(focused(), form.Command1.Caption);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Input, NoMouseClickIsLost) {
    countClicks();
    const QPoint button = viewOf(form.Command4).geometry().center();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, button);
    EXPECT_EQ(clicks, 2);

    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, button);
    // The double click gave 2. This key adds a third while the mouse button is still down, and the
    // release has to complete the fourth.
    key(Qt::Key_Q, Qt::AltModifier);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, button);
    EXPECT_EQ(clicks, 4);
}

TEST_F(Input, TabGoesRoundTheUsableButtons) {
    expectTabRound({&form.Command1, &form.Command2, &form.Command3, &form.Command4});
    key(Qt::Key_Return);
    expectTabRound({&form.Command1, &form.Commandstop, &form.Command3, &form.Command4,
                    &form.Commandup, &form.Commanddown});
    key(Qt::Key_W, Qt::AltModifier);
    key(Qt::Key_R, Qt::AltModifier);
    expectTabRound(
        {&form.Command2, &form.Commandcontinue, &form.Command3, &form.Command4, &form.Command5});
}

TEST_F(Input, TheFocusMovesOnOnceTheHandlerHasFinished) {
    key(Qt::Key_R, Qt::AltModifier);
    // The focus is on Command2 while the panel is open, so going back wraps round to the panel's
    // button.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Space); // "ОК!" hides itself, and only then enables new game.
    EXPECT_EQ(focused(), form.Command1.Caption);

    key(Qt::Key_Space);
    // The pause disables the focused stop button, and the next usable one is Commandcontinue. That
    // is disabled in its turn by continuing, and the focus goes forward to Command3, not back to
    // Commandstop.
    key(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(focused(), form.Commandcontinue.Caption);
    key(Qt::Key_Space);
    EXPECT_EQ(focused(), form.Command3.Caption);

    key(Qt::Key_Z, Qt::AltModifier);
    // The next check tick ends the game and disables the focused Commanddown, the last in the
    // round, so the focus wraps to Command1.
    form.Labellife.Caption = "0";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Timer1.Enabled; }));
    EXPECT_EQ(focused(), form.Command1.Caption);
}

} // namespace
} // namespace desktop
