#pragma once

#include <QKeyEvent>
#include <QString>

namespace desktop {

// Whether the key presses the button that has the focus.
bool pressesFocusedButton(const QKeyEvent& press);

// The access keys that a key press may stand for, the likeliest first; none without Alt. On a Latin
// layout that is the key's letter. On any other, the Latin letter of the key's place comes first.
QString accessKeysOf(const QKeyEvent& press);

} // namespace desktop
