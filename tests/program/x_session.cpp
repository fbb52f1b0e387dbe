/*
 * Runs a private X server and window manager as child processes, and lets tests watch and work a
 * program's window there through Xlib and XTest. The constructor starts the server, reads its
 * display number, starts the manager and then connects. waitForWindow stores the window that later
 * looks, clicks and size queries refer to, so it must succeed before them. Key presses go to
 * whichever window has the focus.
 */
#include "x_session.h"

#include <QRect>

#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>

// After Qt's headers, which Xlib's macros would break.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr std::chrono::milliseconds patience = std::chrono::minutes(1);

// Waits for a whole line, so a number that arrives in pieces is not cut short. Each new piece of
// output restarts the minute. If the process ends first, the wait fails and this throws.
QString firstLineOf(Process& process) {
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(patience.count())) {
            throw std::runtime_error(process.program().toStdString() + " did not start: " +
                                     process.readAllStandardError().toStdString());
        }
    }
    return process.readLine().trimmed();
}

} // namespace

Process::Process(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
    setProcessEnvironment(environment);
    // Runs in the child before the program is loaded. The kernel then ends the child when its
    // parent dies, even in a crash, where no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    // A failed start is not reported here. It shows later, as -1 from waitForStatus or as an
    // exception from firstLineOf.
    waitForStarted(patience.count());
}

Process::~Process() {
    terminate();
    if (!waitForFinished(5000)) {
        kill();
        waitForFinished();
    }
}

int Process::waitForStatus() {
    waitForFinished(patience.count());
    // A crash, a failed start or a timeout changes error() from UnknownError, so the exit code
    // counts only after a normal end.
    const bool ended = state() == NotRunning && error() == UnknownError;
    return ended ? exitCode() : -1;
}

bool eventually(const std::function<bool()>& condition, std::chrono::microseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tried before the clock is read, so it gets at least one try, and a slow try
    // that succeeds still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

bool hasBlackText(const QImage& piece) {
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            // qGray runs from 0 for black to 255 for white, so a mid-grey pixel of 128 does not
            // count. One dark pixel is enough, and an empty piece gives false.
            if (qGray(piece.pixel(x, y)) < 100) {
                return true;
            }
        }
    }
    return false;
}

struct XSession::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
    Window window = None;

    // The items of a property that lists windows, atoms or numbers.
    std::vector<XID> list(Window owner, const char* property) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long bytesLeft = 0;
        unsigned char* data = nullptr;
        // Reads at most 64 items. Xlib hands over 32-bit items as an array of longs, which is why
        // the cast to XID fits. If the window or the property does not exist, count stays 0 and
        // the list is empty.
        XGetWindowProperty(display.get(), owner, XInternAtom(display.get(), property, False), 0, 64,
                           False, AnyPropertyType, &type, &format, &count, &bytesLeft, &data);
        const auto* first = reinterpret_cast<const XID*>(data);
        std::vector<XID> items(first, first + count);
        XFree(data);
        return items;
    }

    XWindowAttributes attributes() const {
        // Zeroed first, so a window that has gone reads as unmapped.
        XWindowAttributes found{};
        XGetWindowAttributes(display.get(), window, &found);
        return found;
    }

    void key(unsigned code, bool down) const {
        XTestFakeKeyEvent(display.get(), code, down, CurrentTime);
    }
};

XSession::XSession() : x_(std::make_unique<Connection>()) {
    // The server picks a free display number, and prints it when it is ready.
    server_ = std::make_unique<Process>(
        "Xvfb", QProcess::splitCommand(u"-displayfd 1 -noreset -r -screen 0 800x600x24"),
        environment());
    // Output of "99" gives ":99". The environments made from here on carry this name, so the
    // manager must start after this line.
    displayName_ = ':' + firstLineOf(*server_);

    // With a home of its own, the manager leaves no files in the home folder that tests expect to
    // stay empty.
    QProcessEnvironment forManager = environment();
    forManager.insert("HOME", managerHome_.path());
    manager_ = std::make_unique<Process>(
        "openbox", QStringList{"--config-file", OPENBOX_CONFIG, "--startup", "echo ready"},
        forManager);
    while (firstLineOf(*manager_) != "ready") {
    }

    x_->display.reset(XOpenDisplay(displayName_.toUtf8().constData()));
    if (!x_->display) {
        throw std::runtime_error("cannot connect to Xvfb");
    }
    // A window may close while we look at it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// Must be defined here, where Connection is complete. Members go in reverse order of declaration:
// the connection closes first, then the manager ends, then the server.
XSession::~XSession() = default;

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home_.path());
    environment.insert("TMPDIR", home_.path());
    environment.insert("DISPLAY", displayName_);
    // Or D-Bus may start a daemon of its own, which would outlive the session.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return environment;
}

bool XSession::waitForWindow(const Process& owner, std::chrono::microseconds pause) {
    const std::vector pid{static_cast<XID>(owner.processId())};
    return eventually(
        [&] {
            const auto active =
                x_->list(DefaultRootWindow(x_->display.get()), "_NET_ACTIVE_WINDOW");
            x_->window = active.empty() ? None : active.front();
            // The whole lists are compared, so a window that names no process does not match. It
            // must also be viewable, or XGetImage would fail in look.
            return x_->window != None && x_->list(x_->window, "_NET_WM_PID") == pid &&
                   x_->attributes().map_state == IsViewable;
        },
        pause);
}

QSize XSession::windowSize() const {
    const XWindowAttributes attributes = x_->attributes();
    return {attributes.width, attributes.height};
}

bool XSession::hasWindowState(const char* state) const {
    const Atom wanted = XInternAtom(x_->display.get(), state, False);
    return std::ranges::count(x_->list(x_->window, "_NET_WM_STATE"), wanted) > 0;
}

QImage XSession::look(QRect area) const {
    XImage* pixels = XGetImage(x_->display.get(), x_->window, area.x(), area.y(),
                               static_cast<unsigned>(area.width()),
                               static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!pixels) {
        throw std::runtime_error("the window is gone");
    }
    // The first QImage only borrows the pixels of the XImage. Converting to another format copies
    // them, so it must come before XDestroyImage.
    QImage image = QImage(reinterpret_cast<const uchar*>(pixels->data), area.width(), area.height(),
                          pixels->bytes_per_line, QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_RGB888);
    XDestroyImage(pixels);
    return image;
}

void XSession::click(QPoint point) {
    Display* display = x_->display.get();
    XWarpPointer(display, None, x_->window, 0, 0, 0, 0, point.x(), point.y());
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    // Waits until the server has handled the requests, not until the program has reacted. Callers
    // still have to poll for the effect.
    XSync(display, False);
}

void XSession::press(Key key) {
    x_->key(key, true);
    x_->key(key, false);
    XSync(x_->display.get(), False);
}

void XSession::pressWithAlt(std::initializer_list<Key> keys) {
    // Alt stays down across all the keys, which follow each other without a pause.
    x_->key(Alt, true);
    for (const Key key : keys) {
        x_->key(key, true);
        x_->key(key, false);
    }
    x_->key(Alt, false);
    XSync(x_->display.get(), False);
}
