#pragma once

class QKeyEvent;
class QWidget;

// The two things that Qt cannot do on X11. On other platforms both do nothing.
namespace desktop::x11 {

// Call this before the window is first shown.
void skipTaskbar(QWidget& window);

// Whether the key was pressed in a layout that is known to have no Latin letters.
bool isInNonLatinLayout(const QKeyEvent& press);

} // namespace desktop::x11
