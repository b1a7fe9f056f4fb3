#include "platform/QtVideoPlayer.h"

#include "platform/Twips.h"
#include "platform/core/DataPath.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

QtVideoPlayer::QtVideoPlayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt Multimedia turns a frame into a picture on an OpenGL context of its
    // own unless raster widgets are forced (which every widget here is
    // anyway).  Making that context holds the thread for up to half a second
    // on a software renderer, and the frames of the lessons' clips are small
    // enough that the processor converts them faster than the round trip.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

QtVideoPlayer::~QtVideoPlayer() {
    // The pipelines hand no frame to a sink that is going away; they are
    // ended with this widget, not stopped first (see drop()).
    for (const Pipeline& p : pipelines_)
        p.player->setVideoSink(nullptr);
}

QtVideoPlayer::Pipeline& QtVideoPlayer::pipelineFor(const QString& path) {
    const auto kept = std::find_if(pipelines_.begin(), pipelines_.end(),
                                   [&](const Pipeline& p) { return p.path == path; });
    if (kept != pipelines_.end()) {
        std::rotate(kept, kept + 1, pipelines_.end());
        // A pipeline whose stream has failed stays failed: it plays nothing
        // however often it is loaded.  It makes way for a fresh one.
        if (pipelines_.back().player->error() == QMediaPlayer::NoError)
            return pipelines_.back();
        drop(pipelines_.end() - 1);
    }
    if (pipelines_.size() >= MaxPipelines)
        drop(pipelines_.begin()); // the clip used longest ago; not the loaded one
    auto* player = new QMediaPlayer(this);
    auto* sink = new QVideoSink(this);
    player->setVideoSink(sink);
    connect(sink, &QVideoSink::videoFrameChanged, this,
            [this, sink](const QVideoFrame& frame) { onFrame(sink, frame); });
    player->setSource(QUrl::fromLocalFile(path));
    pipelines_.push_back({path, player, sink});
    return pipelines_.back();
}

void QtVideoPlayer::drop(std::vector<Pipeline>::iterator at) {
    const Pipeline old = *at;
    pipelines_.erase(at);
    // Not stopped first: stopping waits until the pipeline has settled in
    // pause, and one that was asked to pause and never settles (its stream
    // failed, or is failing) holds the thread for a second; meanwhile the
    // kept clip misses the frame of its start.  Destroyed, a pipeline ends
    // at once, settled or not.
    old.player->setVideoSink(nullptr);
    old.player->deleteLater();
    old.sink->deleteLater();
}

void QtVideoPlayer::leaveCurrent() {
    // Stopping a playing pipeline, or rewinding one that is still pausing,
    // waits for it to settle: a third of a second.  Rewound while it plays
    // and then paused, it waits for nothing.  A paused clip is rewound when
    // it is loaded again, long settled by then.
    if (player_ && player_->playbackState() == QMediaPlayer::PlayingState) {
        player_->setPosition(0);
        player_->pause();
    }
    player_ = nullptr;
}

QMediaPlayer* QtVideoPlayer::mediaPlayer() const {
    if (player_)
        return player_;
    if (!idle_)
        idle_ = new QMediaPlayer(const_cast<QtVideoPlayer*>(this));
    return idle_;
}

void QtVideoPlayer::setClipFile(const QString& file) {
    pending_ = Pending::None;
    clip_ = file;
    showFrame(QVideoFrame());
    leaveCurrent();
    // A clip that is missing (or not a regular file) loads nothing.
    const QString path = file.isEmpty() ? QString() : datapath::resolveFile(file);
    if (!path.isEmpty()) {
        const Pipeline& pipeline = pipelineFor(path);
        player_ = pipeline.player;
        // A loaded clip shows its first frame until it is played: a kept
        // clip that is already at its start shows the frame it holds.
        if (player_->position() != 0)
            player_->setPosition(0);
        else
            showFrame(pipeline.sink->videoFrame());
        schedule(Pending::FirstFrame);
    }
    update();
}

double QtVideoPlayer::ClipPosition() const {
    return player_ ? player_->position() / 1000.0 : 0.0;
}

void QtVideoPlayer::setClipPosition(double seconds) {
    if (player_)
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
            if (!player_)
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
    if (player_ && player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
}

void QtVideoPlayer::HaltClip() {
    StopClip();
}

bool QtVideoPlayer::isPlaying() const {
    return pending_ == Pending::Play ||
           (player_ && player_->playbackState() == QMediaPlayer::PlayingState);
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

void QtVideoPlayer::onFrame(const QVideoSink* sink, const QVideoFrame& frame) {
    // Frames of a clip that is no longer loaded are not shown.
    if (!frame.isValid() || !player_ || player_->videoSink() != sink)
        return;
    ++frames_;
    showFrame(frame);
}

void QtVideoPlayer::showFrame(const QVideoFrame& frame) {
    frame_ = frame;
    pictureDue_ = frame.isValid();
    picture_ = QImage();
    update();
}

QImage QtVideoPlayer::lastFrame() const {
    if (pictureDue_) {
        pictureDue_ = false;
        picture_ = frame_.toImage();
    }
    return picture_;
}

void QtVideoPlayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (const QImage picture = lastFrame(); !picture.isNull())
        p.drawImage(rect(), picture);
}

void QtVideoPlayer::mouseDoubleClickEvent(QMouseEvent* e) {
    if (PlayerEnlargeEvent) {
        const QPointF pos = e->position();
        PlayerEnlargeEvent(static_cast<int>(e->button()), static_cast<int>(e->modifiers() >> 25),
                           twips::fromPx(qRound(pos.x())), twips::fromPx(qRound(pos.y())));
    }
}
