#pragma once

// A contact-layout lesson (fivewire, twowire) with every control a recording
// stand-in that writes into one journal, so a test sees the order of calls
// across the schematic, the page pane, the player and the element pictures.
// Journal lines carry the path literal without the program folder:
//   "All_pic \Data\JPG\all_Din+.bmp", "WB1 \data\htm\2_5.htm",
//   "MP1 ClipFile=\data\avi\minus to plus.avi", "NPS2 \Data\JPG\n2.bmp".

#include "lessons/common/ContactPictures.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QStringList>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace contactrig {

inline const QString App = QStringLiteral("C:\\kurs");

using Journal = QStringList;

struct JournalPicture : FakePicture {
    Journal& journal;
    QString name;
    JournalPicture(Journal& j, QString n) : journal(j), name(std::move(n)) {}
    void loadPicture(const QString& f) override {
        FakePicture::loadPicture(f);
        journal << name + " " + f.mid(App.size());
    }
};

struct JournalPage : FakePagePane {
    Journal& journal;
    explicit JournalPage(Journal& j) : journal(j) {}
    void ShowPage(const QString& f) override {
        FakePagePane::ShowPage(f);
        journal << "WB1 " + f.mid(App.size());
    }
};

// The player's own log line, copied into the journal after every call.
struct JournalPlayer : FakeVideoPlayer {
    Journal& journal;
    explicit JournalPlayer(Journal& j) : journal(j) {}
    void note() { journal << "MP1 " + QString(log.last()).replace(App, QString()); }
    void setClipFile(const QString& f) override {
        FakeVideoPlayer::setClipFile(f);
        note();
    }
    void setClipPosition(double s) override {
        FakeVideoPlayer::setClipPosition(s);
        note();
    }
    void PlayClip() override {
        FakeVideoPlayer::PlayClip();
        note();
    }
    void StopClip() override {
        FakeVideoPlayer::StopClip();
        note();
    }
    void HaltClip() override {
        FakeVideoPlayer::HaltClip();
        note();
    }
};

// The lesson of a namespace with its controls: Lesson, LessonControls,
// Boxes and BoxCount come from the lesson's headers.
template <class Lesson, class Controls, int BoxCount> struct Rig {
    Journal journal;
    JournalPicture allPic{journal, "All_pic"};
    JournalPage wb1{journal};
    JournalPlayer mp1{journal};
    std::vector<std::unique_ptr<JournalPicture>> boxes;
    std::unique_ptr<Lesson> lesson;

    explicit Rig(std::span<const lessons::RenderRow> rows) {
        shell::AppPath = App;
        std::array<PictureTarget*, BoxCount> targets{};
        for (int b = 0; b < BoxCount; ++b) {
            boxes.push_back(
                std::make_unique<JournalPicture>(journal, QString::fromLatin1(rows[b].name)));
            targets[b] = boxes.back().get();
        }
        lesson = std::make_unique<Lesson>(Controls{allPic, wb1, mp1, targets});
    }

    JournalPicture& box(const char* name) {
        for (auto& b : boxes)
            if (b->name == QLatin1String(name))
                return *b;
        qFatal("no box %s", name);
    }

    // What every box shows, "name=literal", in table order.
    QStringList screen() const {
        QStringList out;
        for (const auto& b : boxes)
            out << b->name + "=" + b->file.mid(App.size());
        return out;
    }

    // The journal with each run of box loads folded into one line.
    QStringList summary() const {
        QStringList out;
        int run = 0;
        auto flush = [&] {
            if (run > 0)
                out << QStringLiteral("%1 box loads").arg(run);
            run = 0;
        };
        for (const QString& line : journal) {
            if (line.startsWith("All_pic ") || line.startsWith("WB1 ") || line.startsWith("MP1 ")) {
                flush();
                out << line;
            } else {
                ++run;
            }
        }
        flush();
        return out;
    }

    // The box loads of the journal only, in order.
    QStringList boxLoads() const {
        QStringList out;
        for (const QString& line : journal)
            if (!line.startsWith("All_pic ") && !line.startsWith("WB1 ") &&
                !line.startsWith("MP1 "))
                out << line;
        return out;
    }

    void clear() {
        journal.clear();
        mp1.log.clear();
    }
};

} // namespace contactrig
