#include "desktop.h"

#include "window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QThreadPool>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace desktop {
namespace {

void report(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()), problem.c_str());
}

// Qt's remarks on the user's desktop are of no use to a player, and it aborts if it finds none.
void reportOnlyFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) {
        const bool hasDisplay = QApplication::primaryScreen() != nullptr;
        report(hasDisplay ? text.simplified().toStdString()
                          : "cannot open a window: no usable display");
        std::_Exit(EXIT_FAILURE);
    }
}

void prepareQt(const char* programName) {
    qInstallMessageHandler(reportOnlyFatal);
    QApplication::setApplicationName(programName);
    // A form brings its own colours, which a desktop theme would clash with.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    QApplication::setDesktopSettingsAware(false);
    QApplication::setStyle("Fusion");
    // Where the user has no runtime folder, Qt would leave one of its own behind in /tmp.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("TMPDIR", "/dev/null");
    }
}

// Returns the fatal error that ended the window, if it was not the user who closed it.
std::optional<std::string> showUntilClosed(runtime::Form& form) {
    try {
        Window window(form);
        if (!window.failure()) {
            window.show();
            QApplication::exec();
        }
        return window.failure();
    } catch (const std::exception& error) {
        return error.what(); // From building the window: handlers' errors never get this far.
    }
}

} // namespace

int run(const char* programName, runtime::Form& form) {
    prepareQt(programName);

    // Qt never sees the real command line, so its own options have no effect either.
    std::string name = programName;
    std::array<char*, 2> arguments{name.data(), nullptr};
    int argumentCount = 1;
    const QApplication application(argumentCount, arguments.data());
    // Qt would wake an idle program just to retire its painting threads and to trim its cache.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QPixmapCache::setCacheLimit(0);

    const std::optional<std::string> failure = showUntilClosed(form);
    if (!failure) {
        return EXIT_SUCCESS;
    }
    report("run-time error: " + *failure);
    QMessageBox::critical(nullptr, QString::fromStdString(form.Caption),
                          QString("Ошибка выполнения: %1.\nПрограмма будет закрыта.")
                              .arg(QString::fromStdString(*failure)));
    return EXIT_FAILURE;
}

} // namespace desktop
