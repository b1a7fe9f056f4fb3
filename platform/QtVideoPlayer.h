#pragma once

#include "platform/core/VideoPlayer.h"

#include <QImage>
#include <QVideoFrame>
#include <QWidget>

#include <vector>

class QMediaPlayer;
class QVideoSink;

// The lesson windows' video player on Qt Multimedia: the clip is decoded by
// QMediaPlayer (GStreamer) into a video sink and painted, scaled to the
// player's size, by this widget.  Place and size are kept in twips exactly
// as set and applied to the widget's geometry.
//
// Tearing down a media pipeline that has played holds the thread for about a
// third of a second, and a lesson changes between its two clips all the
// time.  So the player keeps a pipeline ready for each clip file it has
// loaded (up to MaxPipelines) and only switches between them: a clip that
// is unloaded or replaced is paused and kept.  To the lessons nothing of
// this shows: loading a clip, a kept one included, shows it from its start.
// A pipeline that has failed is not kept: the next load of its clip makes a
// fresh one.
//
// A frame is only taken when the decoder hands it over and turned into a
// picture when it is painted.  The decoder waits for that hand-over at most
// 300 ms and fails the stream for good when it takes longer, so nothing slow
// may happen inside it.
class QtVideoPlayer : public QWidget, public VideoPlayer {
    Q_OBJECT
public:
    explicit QtVideoPlayer(QWidget* parent = nullptr);
    ~QtVideoPlayer() override;

    QString ClipFile() const override { return clip_; }
    void setClipFile(const QString& file) override;
    double ClipPosition() const override;
    void setClipPosition(double seconds) override;
    void PlayClip() override;
    void StopClip() override;
    void HaltClip() override;

    int PlayerMode1032() const override { return mode1032_; }
    void setPlayerMode1032(int mode) override { mode1032_ = mode; }
    bool PlayerFlag1025() const override { return flag1025_; }
    void setPlayerFlag1025(bool on) override { flag1025_ = on; }
    bool PlayerFlag23() const override { return flag23_; }
    void setPlayerFlag23(bool on) override { flag23_ = on; }

    bool Enabled() const override { return isEnabled(); }
    void setEnabled(bool on) override { QWidget::setEnabled(on); }

    double Left() const override { return left_; }
    double Top() const override { return top_; }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void setLeft(double tw) override;
    void setTop(double tw) override;
    void setWidth(double tw) override;
    void setHeight(double tw) override;

    // Clip files with a pipeline kept ready: the lessons use two.
    static constexpr std::size_t MaxPipelines = 2;

    // For tests and diagnostics: the pipeline of the loaded clip, or one
    // that holds nothing while no clip is loaded.
    QMediaPlayer* mediaPlayer() const;
    std::size_t pipelines() const { return pipelines_.size(); }
    // Playing, or about to play when the current handler returns.
    bool isPlaying() const;
    // The picture of the frame last handed over; framesShown() counts the
    // frames handed over since the player was made.
    QImage lastFrame() const;
    int framesShown() const { return frames_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    struct Pipeline {
        QString path; // the real path of the clip file
        QMediaPlayer* player;
        QVideoSink* sink;
    };

    void applyGeometry();
    void onFrame(const QVideoSink* sink, const QVideoFrame& frame);
    void showFrame(const QVideoFrame& frame);
    // Ends a kept pipeline at once, whether it has settled or not.
    void drop(std::vector<Pipeline>::iterator at);
    // The pipeline for a clip file, made when there is none yet.
    Pipeline& pipelineFor(const QString& path);
    // Pauses the loaded clip's pipeline and keeps it.
    void leaveCurrent();

    std::vector<Pipeline> pipelines_; // the most recently used last
    QMediaPlayer* player_ = nullptr;  // the loaded clip's; null while none is loaded
    mutable QMediaPlayer* idle_ = nullptr;
    QString clip_;
    QVideoFrame frame_;           // the frame to show; null: black
    mutable QImage picture_;      // frame_ as a picture, made when first needed
    mutable bool pictureDue_ = false;
    int frames_ = 0;
    enum class Pending { None, Play, FirstFrame };
    void schedule(Pending what);
    Pending pending_ = Pending::None;
    int mode1032_ = 0;
    bool flag1025_ = true;
    bool flag23_ = true;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
