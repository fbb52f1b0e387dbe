#include "x_session.h"

#include <QDir>

#include <gtest/gtest.h>

// The installed program, seen and worked from outside as a player would.
namespace {

using enum XSession::Key;

const QString program = PREFIX "/bin/orbilune";
constexpr QRect window(0, 0, 592, 272);

// What a screenshot tells.
struct Sight {
    QImage screen;

    QImage score() const { return screen.copy(544, 160, 48, 16); }
    QImage lives() const { return screen.copy(544, 176, 48, 16); }
    QImage field() const { return screen.copy(72, 8, 385, 257); }
    bool showsBriefing() const { return screen.pixel(76, 130) == qRgb(255, 255, 0); }

    // The buttons with black text, by access key, and + and - for the bonuses.
    std::string enabledButtons() const {
        const std::pair<char, QPoint> centres[]{
            {'A', {36, 92}},  {'Z', {36, 180}},  {'Q', {524, 20}}, {'W', {524, 52}},
            {'E', {524, 84}}, {'R', {524, 120}}, {'+', {36, 248}}, {'-', {36, 24}}};
        std::string enabled;
        for (const auto& [name, centre] : centres) {
            if (hasBlackText(screen.copy({centre - QPoint(16, 7), QSize(32, 14)}))) {
                enabled += name;
            }
        }
        return enabled;
    }

    // The lane in which the hero's whole picture shows; -1 if in none.
    int heroLane() const {
        const QImage hero(":/pictures/hero.gif");
        for (int lane = 0; lane < 8; ++lane) {
            bool same = true;
            for (int pixel = 0; same && pixel < 40 * 40; ++pixel) {
                const QPoint point(pixel % 40, pixel / 40);
                same = qAlpha(hero.pixel(point)) == 0 ||
                       hero.pixel(point) == screen.pixel(point + QPoint(72, 8 + 32 * lane));
            }
            if (same) {
                return lane;
            }
        }
        return -1;
    }
};

struct Program : testing::Test {
    XSession session;
    std::unique_ptr<Process> game;
    Sight sight;

    void start(const QStringList& arguments = {}) {
        game = std::make_unique<Process>(program, arguments, session.environment());
        ASSERT_TRUE(session.waitForWindow(*game)) << game->readAllStandardError().toStdString();
        ASSERT_TRUE(shows("QR+-", -1));
    }

    bool sees(const std::function<bool()>& condition) {
        return eventually([&] {
            sight.screen = session.look(window);
            // A second look makes sure that the window was not caught half redrawn.
            return session.look(window) == sight.screen && condition();
        });
    }

    testing::AssertionResult shows(const std::string& buttons, int lane) {
        return testing::AssertionResult(sees(
                   [&] { return sight.enabledButtons() == buttons && sight.heroLane() == lane; }))
               << "enabled: " << sight.enabledButtons() << ", lane: " << sight.heroLane();
    }

    void close() {
        session.pressWithAlt({F4});
        EXPECT_EQ(game->waitForStatus(), 0);
        EXPECT_EQ((game->readAllStandardOutput() + game->readAllStandardError()).toStdString(), "");
    }
};

TEST_F(Program, PlaysAWholeGame) {
    ASSERT_NO_FATAL_FAILURE(start({"-platform", "none", "--help"}));
    EXPECT_EQ(session.windowSize(), window.size());
    EXPECT_TRUE(session.hasWindowState("_NET_WM_STATE_SKIP_TASKBAR"));
    const Sight idle = sight;

    // No robot comes down lane 6 in the first eight seconds, and a ring comes almost at once.
    session.press(Enter);
    session.pressWithAlt({A, A, A});
    session.click({36, 180});
    ASSERT_TRUE(shows("AZQW+-", 6));
    ASSERT_TRUE(sees([&] { return sight.score() != idle.score(); }));
    session.pressWithAlt({W});
    ASSERT_TRUE(shows("QER+-", 6));
    const Sight paused = sight;
    EXPECT_NE(paused.lives(), idle.lives());

    session.click({524, 124});
    ASSERT_TRUE(shows("ER+-", -1));
    EXPECT_TRUE(sight.showsBriefing());
    session.click({432, 228});
    ASSERT_TRUE(shows("QER+-", 6));
    EXPECT_EQ(sight.field(), paused.field());

    // One bonus takes a life, and the other gives it back.
    session.click({36, 24});
    ASSERT_TRUE(shows("QER+", 6));
    EXPECT_NE(sight.lives(), paused.lives());
    session.click({36, 248});
    ASSERT_TRUE(shows("QER", 6));
    EXPECT_EQ(sight.lives(), paused.lives());

    // Sweeping through all the lanes meets every robot. Each one puts the next check tick off by
    // 10 ms, so sweeps at a machine's pace could keep the game from ever ending.
    session.pressWithAlt({E});
    const auto sweepUntilOver = [&] {
        session.pressWithAlt({Z, Z, Z, Z, Z, Z, Z, Z});
        return Sight{session.look(window)}.enabledButtons() == "QR";
    };
    ASSERT_TRUE(eventually(sweepUntilOver, std::chrono::milliseconds(100)));
    ASSERT_TRUE(shows("QR", 0));
    EXPECT_EQ(sight.lives(), idle.lives());
    EXPECT_NE(sight.score(), idle.score());

    close();
    EXPECT_TRUE(
        QDir(session.home()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The places of the access keys in a layout, and one place that must do nothing.
struct Layout {
    const char* name;
    const char* options;
    XSession::Key newGame, up, down, pause, idle;
    bool capsLock = false;

    friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }
};

struct Keyboard : Program, testing::WithParamInterface<Layout> {};

TEST_P(Keyboard, TakesEveryQuickPress) {
    const auto& [name, options, newGame, up, down, pause, idle, capsLock] = GetParam();
    ASSERT_EQ(Process("setxkbmap", QProcess::splitCommand(QString(options)), session.environment())
                  .waitForStatus(),
              0);
    ASSERT_NO_FATAL_FAILURE(start());
    if (capsLock) {
        session.press(CapsLock);
    }
    session.pressWithAlt({newGame, down, down, down, down, up, down, down, down, idle});
    session.press(up);
    session.pressWithAlt({pause});
    EXPECT_TRUE(shows("QER+-", 6));
    close();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Keyboard,
    testing::Values(
        Layout{"Us", "us", Q, A, Z, W, Y}, Layout{"UsWithCapsLock", "us", Q, A, Z, W, Y, true},
        Layout{"Russian", "ru", Q, A, Z, W, X},
        Layout{"RussianLetterWithCapsLock", "ru", Y, A, Z, W, X, true},
        Layout{"RussianSwitchedTo", "us,ru -option grp:caps_toggle", Y, A, Z, W, X, true},
        Layout{"Azerty", "fr", A, Q, W, Z, Y}, Layout{"Dvorak", "us dvorak", X, A, Slash, Comma, Q},
        Layout{"GreekSwitchedTo", "us,gr -option grp:caps_toggle", Q, A, Z, W, Y, true}));

TEST(Installation, HasADesktopEntryAndAnIcon) {
    Process validator("desktop-file-validate", {PREFIX "/share/applications/orbilune.desktop"},
                      QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(validator.waitForStatus(), 0) << validator.readAll().toStdString();
    EXPECT_EQ(QImage(PREFIX "/share/icons/hicolor/48x48/apps/orbilune.png").size(), QSize(48, 48));
}

TEST(Installation, SaysInOneLineThatThereIsNoDisplay) {
    QProcessEnvironment noDisplay;
    noDisplay.insert("DISPLAY", "");
    Process game(program, {}, noDisplay);
    EXPECT_EQ(game.waitForStatus(), 1);
    EXPECT_EQ(game.readAllStandardError().toStdString(),
              "orbilune: cannot open a window: no usable display\n");
}

} // namespace
