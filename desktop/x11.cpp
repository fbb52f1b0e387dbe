/*
 * Reaches past Qt to Xlib, over the connection that Qt already holds. Both functions ask for that
 * connection on each call, and without one they return early with no effect. A build without
 * HAVE_X11 gets stubs that give the same answers.
 */
#include "x11.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#ifdef HAVE_X11

// After Qt's headers, which Xlib's macros would break.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>

namespace desktop::x11 {
namespace {

Display* currentDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

void skipTaskbar(QWidget& window) {
    if (Display* display = currentDisplay()) {
        const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        // Appending keeps the states that the property already lists. winId() creates the native
        // window if there is none yet.
        XChangeProperty(display, window.winId(), XInternAtom(display, "_NET_WM_STATE", False),
                        XA_ATOM, 32, PropModeAppend, reinterpret_cast<const unsigned char*>(&skip),
                        1);
        XFlush(display);
    }
}

bool isInNonLatinLayout(const QKeyEvent& press) {
    Display* display = currentDisplay();
    XkbDescPtr keymap = display ? XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd) : nullptr;
    if (!keymap) {
        return false;
    }
    // Every Latin layout has a plain letter under the right index finger, at QWERTY's J.
    constexpr KeyCode homeKey = 44;
    // The active layout's number travels in the event's modifier bits, so this is the layout at
    // the key press, not the current one.
    const int layout = XkbGroupForCoreState(static_cast<int>(press.nativeModifiers()));
    // The bound comes first: a key with fewer groups has no symbol to read there. Latin-1 symbols
    // end at 0xFF, so "j" (0x6A) is Latin and the Cyrillic "о" (0x6CF) is not.
    const bool nonLatin = layout < XkbKeyNumGroups(keymap, homeKey) &&
                          XkbKeySymEntry(keymap, homeKey, 0, layout) > 0xFF;
    XkbFreeKeyboard(keymap, 0, True);
    return nonLatin;
}

} // namespace desktop::x11

#else

void desktop::x11::skipTaskbar(QWidget& /*window*/) {}

bool desktop::x11::isInNonLatinLayout(const QKeyEvent& /*press*/) {
    return false;
}

#endif
