#include "keyboard.h"

#include "x11.h"

#include <array>
#include <string_view>

namespace desktop {
namespace {

struct KeyRow {
    quint32 firstScanCode = 0; // As X11 and Wayland number the keys.
    std::string_view letters;
};
constexpr std::array<KeyRow, 3> qwerty{{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};

QString letterAtPlace(quint32 scanCode) {
    for (const auto& [first, letters] : qwerty) {
        if (scanCode >= first && scanCode - first < letters.size()) {
            return QChar(letters[scanCode - first]);
        }
    }
    return {};
}

Qt::KeyboardModifiers commandModifiers(const QKeyEvent& press) {
    return press.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}

} // namespace

bool pressesFocusedButton(const QKeyEvent& press) {
    const int key = press.key();
    return !commandModifiers(press) &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

QString accessKeysOf(const QKeyEvent& press) {
    if (commandModifiers(press) != Qt::AltModifier) {
        return {};
    }
    // A character's key code is its capital form, whatever Shift and Caps Lock say.
    const QChar character = press.key() <= 0xFFFF ? QChar(press.key()) : QChar();
    const QString place = letterAtPlace(press.nativeScanCode());
    if (place.isEmpty() || character.script() == QChar::Script_Latin) {
        return character;
    }
    // Punctuation does not tell the layout: both Greek and Dvorak have some in Q's place.
    return character.isLetter() || x11::isInNonLatinLayout(press) ? place + character : character;
}

} // namespace desktop
