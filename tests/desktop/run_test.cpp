/*
 * Runs the desktop program in a child process for each error and checks the exit code, the line on
 * standard error and the text of the message box. The box blocks the program, so its dismissal has
 * to be scheduled before the error happens.
 */
#include "desktop.h"
#include "numbers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace desktop {
namespace {

void overflow() {
    runtime::checkedSum(INT32_MAX, 1);
}

// Waits for a message box, copies its text to standard error and dismisses it.
void dismissMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        std::cerr << "box: " << box->text().toStdString();
        box->accept();
    } else {
        // No box is open yet, so it looks again a millisecond later, from the event loop.
        QTimer::singleShot(1, dismissMessageBox);
    }
}

struct RunDeathTest : testing::Test {
    runtime::Form form;

    void expectFatalError(
        const std::string& problem, const runtime::Handler& load = [] {}) {
        // Load runs inside run, where the application that timers need exists.
        form.Load = [&] {
            dismissMessageBox();
            load();
        };
        EXPECT_EXIT(std::_Exit(run("demo", form)), testing::ExitedWithCode(1),
                    "^demo: run-time error: " + problem + "\nbox: .*" + problem);
    }
};

TEST_F(RunDeathTest, AnErrorInLoadIsReported) {
    expectFatalError("integer overflow", overflow);
}

TEST_F(RunDeathTest, AnErrorInATickIsReported) {
    form.add(runtime::Timer{.Enabled = true, .Timer = overflow});
    expectFatalError("integer overflow");
}

TEST_F(RunDeathTest, AMissingPictureIsReported) {
    form.add(runtime::Image{.Picture = "lost.gif"});
    expectFatalError("cannot read the picture lost.gif");
}

} // namespace
} // namespace desktop
