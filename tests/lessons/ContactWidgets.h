#pragma once

// A contact-layout lesson on real widgets over an empty data folder: every
// picture, page and clip it asks for is missing.

#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "shell/core/Startup.h"

#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace contactrig {

template <class Lesson, class Controls, int BoxCount> struct OnWidgets {
    QTemporaryDir dir;
    PictureBox allPic;
    QtPagePane wb1;
    QtVideoPlayer mp1;
    std::vector<std::unique_ptr<PictureBox>> boxes;
    Lesson lesson;

    OnWidgets() : lesson(controls()) {}

    Controls controls() {
        shell::AppPath = dir.path();
        std::array<PictureTarget*, BoxCount> targets{};
        for (int b = 0; b < BoxCount; ++b) {
            boxes.push_back(std::make_unique<PictureBox>(&allPic));
            targets[b] = boxes.back().get();
        }
        return Controls{allPic, wb1, mp1, targets};
    }

    // Nothing shows, yet the schematic, the last box and the player name
    // what the lesson asked for last.
    void verifyNothingShown(const QString& background, const QString& clip) {
        QVERIFY(dir.isValid());
        QVERIFY(!allPic.hasPicture());
        for (const auto& box : boxes)
            QVERIFY(!box->hasPicture());
        QCOMPARE(allPic.pictureFile(), dir.path() + background);
        QCOMPARE(boxes.back()->pictureFile(), dir.path() + "\\data\\jpg\\red_lamp.jpg");
        QCOMPARE(mp1.ClipFile(), dir.path() + clip);
    }
};

} // namespace contactrig
