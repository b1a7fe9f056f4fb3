#include "platform/QtVideoPlayer.h"

#include "platform/Twips.h"
#include "platform/core/DataPath.h"

#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

QtVideoPlayer::QtVideoPlayer(QWidget* parent)
    : QWidget(parent), player_(new QMediaPlayer(this)), sink_(new QVideoSink(this)) {
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &QtVideoPlayer::onFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QtVideoPlayer::~QtVideoPlayer() {
    // Stop decoding before the sink goes away.
    player_->stop();
    player_->setVideoSink(nullptr);
}

void QtVideoPlayer::setClipFile(const QString& file) {
    pending_ = Pending::None;
    clip_ = file;
    frame_ = QImage();
    if (file.isEmpty()) {
        player_->stop();
        player_->setSource(QUrl());
    } else {
        player_->setSource(QUrl::fromLocalFile(datapath::resolve(file)));
        // A loaded clip shows its first frame until it is played.
        schedule(Pending::FirstFrame);
    }
    update();
}

double QtVideoPlayer::ClipPosition() const {
    return player_->position() / 1000.0;
}

void QtVideoPlayer::setClipPosition(double seconds) {
    player_->setPosition(static_cast<qint64>(seconds * 1000.0));
}

// The decoder starts its video output through this thread's event loop.
// Started (or cued to its first frame) and then stopped or unloaded again
// within the same handler, as the lessons do when they load, play and stop a
// clip in one go, it would hold both threads for a second.  So the player
// acts when the handler has returned, on what was asked last.
void QtVideoPlayer::schedule(Pending what) {
    const bool queued = pending_ != Pending::None;
    pending_ = what;
    if (queued)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const Pending what = pending_;
            pending_ = Pending::None;
            if (clip_.isEmpty())
                return;
            if (what == Pending::Play)
                player_->play();
            else if (what == Pending::FirstFrame &&
                     player_->playbackState() == QMediaPlayer::StoppedState)
                player_->pause(); // paused at the start: the first frame shows
        },
        Qt::QueuedConnection);
}

void QtVideoPlayer::PlayClip() {
    if (!clip_.isEmpty())
        schedule(Pending::Play);
}

void QtVideoPlayer::StopClip() {
    if (pending_ == Pending::Play)
        pending_ = Pending::FirstFrame;
    if (player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
}

void QtVideoPlayer::HaltClip() {
    StopClip();
}

bool QtVideoPlayer::isPlaying() const {
    return pending_ == Pending::Play || player_->playbackState() == QMediaPlayer::PlayingState;
}

void QtVideoPlayer::setLeft(double tw) {
    left_ = tw;
    applyGeometry();
}
void QtVideoPlayer::setTop(double tw) {
    top_ = tw;
    applyGeometry();
}
void QtVideoPlayer::setWidth(double tw) {
    width_ = tw;
    applyGeometry();
}
void QtVideoPlayer::setHeight(double tw) {
    height_ = tw;
    applyGeometry();
}

void QtVideoPlayer::applyGeometry() {
    setGeometry(twips::toPx(left_), twips::toPx(top_), std::max(0, twips::toPx(width_)),
                std::max(0, twips::toPx(height_)));
}

void QtVideoPlayer::onFrame(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    frame_ = frame.toImage();
    ++frames_;
    update();
}

void QtVideoPlayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!frame_.isNull())
        p.drawImage(rect(), frame_);
}

void QtVideoPlayer::mouseDoubleClickEvent(QMouseEvent* e) {
    if (PlayerEnlargeEvent) {
        const QPointF pos = e->position();
        PlayerEnlargeEvent(static_cast<int>(e->button()), static_cast<int>(e->modifiers() >> 25),
                           twips::fromPx(qRound(pos.x())), twips::fromPx(qRound(pos.y())));
    }
}
