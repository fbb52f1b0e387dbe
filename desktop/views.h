#pragma once

#include "controls.h"
#include "picture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// One widget for each kind of control that is drawn. A view only reads its control: refresh()
// catches up with the properties that handlers write, and Qt redraws what that changed.
namespace desktop {

// Qt's pixels are 1/96 inch; it scales them to the screen's own.
inline constexpr int twipsPerPixel = 15;

// What a control leaves open is light and fixed, whatever the desktop's theme.
void setColors(QWidget& widget, std::optional<runtime::Color> back,
               std::optional<runtime::Color> fore);

class FrameView : public QFrame {
public:
    FrameView(const runtime::Frame& control, QWidget* parent);
    void refresh();

private:
    const runtime::Frame& control_;
};

class ButtonView : public QPushButton {
public:
    ButtonView(const runtime::CommandButton& control, QWidget* parent);
    void refresh();

    const runtime::CommandButton& control() const { return control_; }
    bool hasAccessKey(QChar letter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect captionArea() const;

    const runtime::CommandButton& control_;
};

class LabelView : public QLabel {
public:
    LabelView(const runtime::Label& control, QWidget* parent);
    void refresh();

private:
    QSize roomForCaption() const;

    const runtime::Label& control_;
};

class ImageView : public QWidget {
public:
    ImageView(const runtime::Image& control, Picture& picture, QWidget* parent);
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const runtime::Image& control_;
    Picture& picture_;
};

} // namespace desktop
