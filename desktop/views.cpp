#include "views.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace desktop {
namespace {

constexpr int buttonTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int labelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRect toPixels(const runtime::Box& box) {
    return {box.Left / twipsPerPixel, box.Top / twipsPerPixel, box.Width / twipsPerPixel,
            box.Height / twipsPerPixel};
}

QColor toColor(runtime::Color color) {
    return {color.Red, color.Green, color.Blue};
}

QPalette defaultPalette() {
    const QColor face(232, 232, 232);
    QPalette palette(face);
    palette.setColor(QPalette::Disabled, QPalette::Button, face.darker(118));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(136, 136, 136));
    palette.setColor(QPalette::Highlight, QColor(32, 96, 200));
    return palette;
}

QFont defaultFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

QFont toFont(const std::optional<runtime::Typeface>& typeface) {
    QFont font = defaultFont();
    if (typeface) {
        font.setFamilies({QString::fromStdString(typeface->Name), font.family()});
        font.setPixelSize(qRound(typeface->Points * 96 / 72));
        font.setBold(typeface->Bold);
    }
    return font;
}

// Where a wider font stands in for a missing one, a caption gets smaller rather than cut off.
QFont shrunkToFit(QFont font, const QString& caption, QSize room, int flags) {
    constexpr int smallestSize = 6;
    const auto fits = [&] {
        const QRect text = QFontMetrics(font).boundingRect(QRect({0, 0}, room), flags, caption);
        return text.width() <= room.width() && text.height() <= room.height();
    };
    while (font.pixelSize() > smallestSize && !fits()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace

void setColors(QWidget& widget, std::optional<runtime::Color> back,
               std::optional<runtime::Color> fore) {
    QPalette palette = defaultPalette();
    if (back) {
        palette.setColor(QPalette::Window, toColor(*back));
    }
    if (fore) {
        palette.setColor(QPalette::WindowText, toColor(*fore));
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

FrameView::FrameView(const runtime::Frame& control, QWidget* parent)
    : QFrame(parent), control_(control) {
    setGeometry(toPixels(control.Bounds));
    setColors(*this, control.BackColor, control.ForeColor);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void FrameView::refresh() {
    setVisible(control_.Visible);
}

ButtonView::ButtonView(const runtime::CommandButton& control, QWidget* parent)
    : QPushButton(QString::fromStdString(control.Caption), parent), control_(control) {
    setGeometry(toPixels(control.Bounds));
    setPalette(defaultPalette()); // Or its outline would take on the container's colour.
    setFont(shrunkToFit(defaultFont(), text(), captionArea().size(), buttonTextFlags));
    // Qt's own access keys click late, drop quick presses and know one layout only.
    setShortcut({});
    // For a screen reader Qt takes out only the first mark of a caption.
    setAccessibleName(text().remove('&'));
}

void ButtonView::refresh() {
    setEnabled(control_.Enabled);
}

bool ButtonView::hasAccessKey(QChar letter) const {
    return text().contains(QString('&') + letter, Qt::CaseInsensitive);
}

QRect ButtonView::captionArea() const {
    return rect().adjusted(5, 3, -5, -3);
}

// The style draws the button, but it wraps no caption, and its focus mark is too faint to find.
void ButtonView::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    painter.setPen(palette().buttonText().color());
    painter.drawText(captionArea(), buttonTextFlags, text());

    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().highlight(), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
    }
}

// Keys are the window's business. Left alone, a button would click only when Space is let go,
// and pass the focus on with the arrow keys.
void ButtonView::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void ButtonView::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

// A click under way still counts if an access key takes the focus before the mouse is let go.
void ButtonView::focusOutEvent(QFocusEvent* /*event*/) {
    update();
}

LabelView::LabelView(const runtime::Label& control, QWidget* parent)
    : QLabel(parent), control_(control) {
    setGeometry(toPixels(control.Bounds));
    setColors(*this, control.BackColor, control.ForeColor);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // The lines of a paragraph would run into whatever borders the label.
    const bool holdsParagraph = height() > 4 * defaultFont().pixelSize();
    setMargin(holdsParagraph ? 3 : 0);
}

void LabelView::refresh() {
    setVisible(control_.Visible);
    const QString caption = QString::fromStdString(control_.Caption);
    if (isVisibleTo(window()) && caption != text()) {
        setFont(shrunkToFit(toFont(control_.Font), caption, roomForCaption(), labelTextFlags));
        setText(caption);
    }
}

// The caption has to end above any button or label that covers the lower part of this one.
QSize LabelView::roomForCaption() const {
    QSize room = size();
    const QList<QWidget*> stack = parent()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* above : stack.sliced(stack.indexOf(this) + 1)) {
        const bool hasCaption = above->inherits("QLabel") || above->inherits("QPushButton");
        if (hasCaption && above->geometry().intersects(geometry()) && above->y() > y()) {
            room.setHeight(std::min(room.height(), above->y() - y()));
        }
    }
    return room - QSize(2 * margin(), 2 * margin());
}

ImageView::ImageView(const runtime::Image& control, Picture& picture, QWidget* parent)
    : QWidget(parent), control_(control), picture_(picture) {
    resize(control.Width / twipsPerPixel, control.Height / twipsPerPixel);
    picture.repaintOnEveryFrame(*this);
}

void ImageView::refresh() {
    move(qRound(control_.Left / twipsPerPixel), qRound(control_.Top / twipsPerPixel));
    setVisible(control_.Visible);
}

void ImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawPixmap(0, 0, picture_.currentFrame(devicePixelRatio()));
}

} // namespace desktop
