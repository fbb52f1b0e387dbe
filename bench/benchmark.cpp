/*
 * Measures a game program from outside and compares its start and memory with those of a bare
 * window. Each sample of a start launches a fresh program as a Subject, while the figures on play
 * come from a single long-lived one that is sent keys and clicks and watched through its pixels
 * and its files in /proc. The steps on play follow each other in a fixed order, because each takes
 * over the state the last one left. Finally the rules run alone, with no window. A wait or reading
 * that fails throws, and main ends the run with that message.
 */
#include "dispatcher.h"
#include "game.h"
#include "x_session.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using enum XSession::Key;
using std::this_thread::sleep_for;

constexpr auto closely = 50us;

// Sorting and taking the middle keeps a few slow samples from shifting the result, as they would a
// mean. With 31 samples it returns the one at index 15, which has 15 on either side. There must be
// at least one sample.
double median(int samples, const std::function<double()>& measure) {
    std::vector<double> values(static_cast<std::size_t>(samples));
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void require(bool condition, const char* what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

// Skips word by word to the name, which includes its colon, and reads the number after it. If the
// file cannot be opened or the name is not there, the stream has already failed, so reading the
// number fails too and throws.
double statusField(const std::filesystem::path& folder, const std::string& name) {
    std::ifstream status(folder / "status");
    for (std::string word; status >> word && word != name;) {
    }
    double value = 0;
    require(!(status >> value).fail(), "the program is gone");
    return value;
}

// A program whose window has just shown its first picture.
struct Subject {
    XSession& session;
    Process process;
    // Needs the process number, so it has to stay declared after process: members are initialised
    // in that order.
    std::filesystem::path folder = "/proc/" + std::to_string(process.processId());

    Subject(XSession& xSession, const QString& path)
        : session(xSession), process(path, {}, session.environment()) {
        require(session.waitForWindow(process, closely), "no window opened");
        // A window can exist before anything is drawn in it, so this waits for the form's colour
        // to appear near the bottom left corner.
        waitFor([&] { return pixel({2, 270}) == qRgb(128, 0, 128); });
    }

    QRgb pixel(QPoint point) const { return session.look({point, point}).pixel(0, 0); }
    bool isRunning() const { return hasBlackText(session.look({20, 85, 32, 14})); } // On "A".
    static void waitFor(const std::function<bool()>& condition) {
        require(eventually(condition, closely), "the window did not answer");
    }

    // The kernel gives this field in kB, so 51200 becomes 50 MB.
    double megabytes() const { return statusField(folder, "VmRSS:") / 1024; }

    // A thread that goes to sleep of its own accord adds one to its counter, so the growth of the
    // sum over all threads tells how often the program woke. Each sample lasts one second, which
    // makes the difference a rate as it stands.
    double wakeUpsPerSecond() const {
        const auto wakeUps = [&] {
            double sum = 0;
            for (const auto& thread : std::filesystem::directory_iterator(folder / "task")) {
                sum += statusField(thread, "voluntary_ctxt_switches:");
            }
            return sum;
        };
        sleep_for(500ms);
        return median(3, [&] {
            const double before = wakeUps();
            sleep_for(1s);
            return wakeUps() - before;
        });
    }

    // Reads the processor time used by all threads of the program together: 2 s and 500,000,000 ns
    // give 2500.
    double processorMilliseconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double keyToPixels() const {
        const QPoint heroInSecondLane(100, 56);
        session.pressWithAlt({Q});
        sleep_for(30ms);
        // Read only after the pause, so that the picture Alt+Q leads to is already drawn.
        // Otherwise that change could be taken for the answer to Alt+Z.
        const QRgb before = pixel(heroInSecondLane);
        return millisecondsFor([&] {
            session.pressWithAlt({Z});
            waitFor([&] { return pixel(heroInSecondLane) != before; });
        });
    }

    // Done before the first check tick, which might end the game.
    double processorShareAtTopSpeed() const {
        session.pressWithAlt({Q});
        session.click({36, 248});
        sleep_for(50ms);
        const double before = processorMilliseconds();
        // The sleep may overrun, so the share is taken of the time that really passed: 40 ms of
        // work in 500 ms is 8 %.
        const double elapsed = millisecondsFor([] { sleep_for(500ms); });
        return 100 * (processorMilliseconds() - before) / elapsed;
    }

    void flood(int events) const {
        const std::array keys{Q, W, E, R, A, Z, A, Z, Tab, Space, Enter, Escape};
        // The fixed seed gives every flood the same inputs, so the memory figures after them can
        // be compared.
        std::mt19937 random(1);
        const auto below = [&](int limit) { return static_cast<int>(random() >> 1U) % limit; };
        for (int event = 0; event < events; ++event) {
            // There are 18 choices: 0 to 7 are letters with Alt, 8 to 11 plain keys, and 12 to 17
            // clicks anywhere in the window, a third of the total.
            const std::size_t choice = random() % (keys.size() + 6);
            if (choice < 8) {
                session.pressWithAlt({keys.at(choice)});
            } else if (choice < keys.size()) {
                session.press(keys.at(choice));
            } else {
                session.click({below(592), below(272)});
            }
        }
        // The game has to catch up, and then start and pause as ever.
        for (double spent = 0; processorMilliseconds() > spent + 20; sleep_for(200ms)) {
            // The loop ends once a pause of 200 ms has cost at most 20 ms of processor time. With
            // readings of 900, 1150 and 1165 it stops at the third.
            spent = processorMilliseconds();
        }
        session.click({432, 228});
        session.pressWithAlt({Q});
        waitFor([&] { return isRunning(); });
        session.pressWithAlt({W});
        waitFor([&] { return !isRunning(); });
    }
};

double timesRealTime() {
    game::Game game(std::chrono::system_clock::now);
    runtime::Dispatcher dispatcher(game);
    dispatcher.click(game.Command1, 0s);
    game.Labellife.Caption = "1000000";
    // An hour of game time is 3600e3 ms, so playing it through in 2 ms would count as 1,800,000
    // times real time.
    return 3600e3 / millisecondsFor([&] {
               while (*dispatcher.nextDue() < 1h) {
                   // Written before every step, so that the pace stays the same whatever the
                   // handlers do to the interval.
                   game.Timergame.Interval = 100;
                   dispatcher.advanceTo(*dispatcher.nextDue());
               }
           });
}

void compareStarts(XSession& session, const std::array<QString, 2>& paths) {
    std::array<double, 2> start{};
    std::array<double, 2> memory{};
    for (const std::size_t which : {0U, 1U}) {
        start.at(which) = median(31, [&] {
            sleep_for(50ms);
            // Declared outside the timed work, so that ending the program is not counted. The
            // Subject's constructor returns only at the first picture, which is where the timing
            // stops.
            std::optional<Subject> subject;
            return millisecondsFor([&] { subject.emplace(session, paths.at(which)); });
        });
        memory.at(which) = median(5, [&] {
            sleep_for(50ms);
            const Subject subject(session, paths.at(which));
            sleep_for(300ms);
            return subject.megabytes();
        });
    }
    std::printf("start to first picture   %.1f ms, bare window %.1f ms: %.2f x\n", start[0],
                start[1], start[0] / start[1]);
    std::printf("resident memory          %.1f MB, bare window %.1f MB: %.2f x\n", memory[0],
                memory[1], memory[0] / memory[1]);
}

void measurePlay(XSession& session, const QString& path) {
    const Subject game(session, path);
    // Taken before any key is sent, while the game has not been started yet.
    const double idle = game.wakeUpsPerSecond();
    std::printf("key press to pixels      %.2f ms\n",
                median(101, [&] { return game.keyToPixels(); }));
    std::printf("processor at top speed   %.2f %% of one core\n",
                median(15, [&] { return game.processorShareAtTopSpeed(); }));
    session.pressWithAlt({W});
    const double paused = game.wakeUpsPerSecond();
    session.pressWithAlt({E});
    // Without this wait, the loop below could find the game not yet resumed and take that for its
    // end.
    Subject::waitFor([&] { return game.isRunning(); });
    Subject::waitFor([&] {
        session.pressWithAlt({Z});
        sleep_for(20ms);
        return !game.isRunning();
    });
    std::printf("wake-ups a second        %.0f idle, %.0f paused, %.0f over\n", idle, paused,
                game.wakeUpsPerSecond());

    // The figure before the first flood is the base. Memory that went on growing from flood to
    // flood would point to a leak.
    std::printf("floods of 20,000 inputs  %.1f MB", game.megabytes());
    for (int flood = 0; flood < 3; ++flood) {
        game.flood(20000);
        std::printf(", then %.1f MB", game.megabytes());
    }
    std::printf("\n");
}

} // namespace

// The try covers the whole body, so the session is already destroyed when the handler prints the
// error.
int main(int argc, char** argv) try {
    require(argc == 3, "usage: benchmark GAME BARE_WINDOW");
    XSession session;
    compareStarts(session, {argv[1], argv[2]});
    measurePlay(session, argv[1]);
    std::printf("rules with no display    %.0f x real time\n", median(11, timesRealTime));
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
