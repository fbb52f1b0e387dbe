#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

// A child process that never outlives this object, nor this program if it crashes.
class Process : public QProcess {
public:
    Process(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment);
    ~Process() override;

    // Waits for the process to end; -1 if it crashes or does not.
    int waitForStatus();
};

// Tries until the condition holds. Gives up only after far longer than a busy machine needs.
bool eventually(const std::function<bool()>& condition,
                std::chrono::microseconds pause = std::chrono::milliseconds(10));

// Whether a piece of a button shows that the button is enabled.
bool hasBlackText(const QImage& piece);

// A private X server with a window manager, and a user at its keyboard and mouse.
class XSession {
public:
    // The keys by their places, named as on a US keyboard.
    enum Key : unsigned {
        Escape = 9,
        Tab = 23,
        Q = 24,
        W = 25,
        E = 26,
        R = 27,
        Y = 29,
        Enter = 36,
        A = 38,
        Z = 52,
        X = 53,
        Comma = 59,
        Slash = 61,
        Alt = 64,
        Space = 65,
        CapsLock = 66,
        F4 = 70
    };

    XSession();
    ~XSession();

    // For programs that are to run in this session. They get one empty folder for all their files.
    QProcessEnvironment environment() const;
    QString home() const { return home_.path(); }

    // Waits for a program's window to take the focus. What follows is about that window.
    bool waitForWindow(const Process& owner,
                       std::chrono::microseconds pause = std::chrono::milliseconds(10));
    QSize windowSize() const;
    bool hasWindowState(const char* state) const;
    QImage look(QRect area) const;
    void click(QPoint point);

    void press(Key key);
    void pressWithAlt(std::initializer_list<Key> keys);

private:
    struct Connection;

    QTemporaryDir home_;
    QTemporaryDir managerHome_;
    QString displayName_;
    std::unique_ptr<Process> server_;
    std::unique_ptr<Process> manager_;
    std::unique_ptr<Connection> x_;
};
