#include "picture.h"

#include "fatal_error.h"

#include <QWidget>
#include <QtMath>

namespace desktop {
namespace {

// Enlarges by whole pixels first and smooths only the rest, so that a small drawing stays crisp
// on a dense screen. With premultiplied alpha, the transparent colour leaves no fringe.
QImage scaled(QImage image, QSize size) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    const int zoom = qCeil(static_cast<qreal>(size.width()) / image.width());
    return image.scaled(image.size() * zoom)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString picturePath(const std::string& name) {
    QString path = ":/pictures/" + QString::fromStdString(name);
    if (!QImageReader(path).canRead()) {
        throw runtime::FatalError("cannot read the picture " + name);
    }
    return path;
}

Picture::Picture(const std::string& name, QSize size)
    : reader_(picturePath(name)), size_(size.isEmpty() ? reader_.size() : size),
      frameCount_(static_cast<std::size_t>(std::max(reader_.imageCount(), 1))) {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout([this] { ++framesPlayed_; });
}

const QPixmap& Picture::currentFrame(qreal pixelRatio) {
    if (!frames_.empty() && frames_.front().devicePixelRatio() != pixelRatio) {
        frames_.clear();
        reader_.setFileName(reader_.fileName()); // Rewinds.
    }
    const std::size_t current = framesPlayed_ % frameCount_;
    while (frames_.size() <= current) {
        frames_.push_back(QPixmap::fromImage(scaled(reader_.read(), size_ * pixelRatio)));
        frames_.back().setDevicePixelRatio(pixelRatio);
    }
    return frames_[current];
}

void Picture::setPlaying(bool playing) {
    if (!playing) {
        frameTimer_.stop();
    } else if (frameCount_ > 1 && !frames_.empty() && !frameTimer_.isActive()) {
        // The delay is known only once a frame has been read.
        frameTimer_.start(reader_.nextImageDelay());
    }
}

void Picture::repaintOnEveryFrame(QWidget& view) {
    frameTimer_.callOnTimeout(&view, qOverload<>(&QWidget::update));
}

} // namespace desktop
