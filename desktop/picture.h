#pragma once

#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <string>
#include <vector>

namespace desktop {

// Where a built-in picture lies. Throws FatalError if there is none of that name that Qt can read.
QString picturePath(const std::string& name);

// A built-in picture, shared by all the images that show it at one size. Each frame is decoded and
// scaled when first drawn, and again only on a screen of another density.
class Picture {
public:
    // With an empty size the picture keeps its own.
    Picture(const std::string& name, QSize size);

    const QPixmap& currentFrame(qreal pixelRatio);

    // Plays the frames in a loop, or holds the current one. A still picture never plays.
    void setPlaying(bool playing);
    void repaintOnEveryFrame(QWidget& view);

private:
    QImageReader reader_;
    const QSize size_;
    const std::size_t frameCount_;
    std::vector<QPixmap> frames_; // Those decoded so far.
    std::size_t framesPlayed_ = 0;
    QTimer frameTimer_;
};

} // namespace desktop
