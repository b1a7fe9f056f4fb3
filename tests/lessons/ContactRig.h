#pragma once

// A contact-layout lesson (fivewire, twowire) with every control a recording
// stand-in that writes into one journal, so a test sees the order of calls
// across the schematic, the page pane, the player and the element pictures.
// Journal lines carry the path literal without the program folder:
//   "All_pic \Data\JPG\all_Din+.bmp", "WB1 \data\htm\2_5.htm",
//   "MP1 ClipFile=\data\avi\minus to plus.avi", "NPS2 \Data\JPG\n2.bmp".

#include "lessons/common/ContactPictures.h"
#include "lessons/common/PictureLoad.h"
#include "lessons/common/StageTable.h"
#include "lessons/common/Word.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace contactrig {

inline const QString App = QStringLiteral("C:\\kurs");

// The two clips of the throws, without the program folder.
inline const QString PlusClip = QStringLiteral("\\data\\avi\\plus to minus.avi");
inline const QString MinusClip = QStringLiteral("\\data\\avi\\minus to plus.avi");

// Before each test: the program folder, the switch in plus, every word 0.
template <class State> void resetLesson(lessons::Word& switchState, State& circuitState) {
    shell::AppPath = App;
    switchState = lessons::InPlus;
    circuitState = State{};
}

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

// "box picture" lines with the short names of the pictures spelled out:
// contacts (n1.., p1..) and handles in "\Data\JPG\", Ap pictures in
// "\data\jpg\", both with the lesson's `extension`; lamps in "\data\jpg\"
// as .jpg.
inline QStringList loads(const QString& extension, std::initializer_list<const char*> shortLoads) {
    QStringList out;
    for (const char* s : shortLoads) {
        const QStringList parts = QString::fromLatin1(s).split(' ');
        const QString& p = parts[1];
        QString file;
        if (p.contains("lamp"))
            file = "\\data\\jpg\\" + p + ".jpg";
        else if (p.startsWith("ap"))
            file = "\\data\\jpg\\" + p + extension;
        else
            file = "\\Data\\JPG\\" + p + extension;
        out << parts[0] + " " + file;
    }
    return out;
}

// The same lines for a list of picture loads.
inline QStringList journalOf(const lessons::PictureLoads& pictureLoads) {
    QStringList out;
    for (const lessons::PictureLoad& l : pictureLoads)
        out << l.boxName() + " " + l.file.mid(App.size());
    return out;
}

// Each word of the layout by its name ("PPS_pos1" is element 1 of PPS_pos),
// read straight from its field.
using ReadWord = std::function<lessons::Word(const lessons::ContactLayout&)>;
inline const std::map<QString, ReadWord>& layoutWords() {
    using L = lessons::ContactLayout;
    static const std::map<QString, ReadWord> r = [] {
        std::map<QString, ReadWord> m;
        for (int k = 0; k < 4; ++k) {
            const QString n = QString::number(k + 1);
            m["PPS_pos" + n] = [k](const L& s) { return s.PPS_pos[k]; };
            m["PPS_hl" + n] = [k](const L& s) { return s.PPS_hl[k]; };
            m["NPS_pos" + n] = [k](const L& s) { return s.NPS_pos[k]; };
            m["NPS_hl" + n] = [k](const L& s) { return s.NPS_hl[k]; };
            m["Ap_pos" + n] = [k](const L& s) { return s.Ap_pos[k]; };
            m["Ap_hl" + n] = [k](const L& s) { return s.Ap_hl[k]; };
        }
        m["P1_pos"] = [](const L& s) { return s.P1_pos; };
        m["P1_hl"] = [](const L& s) { return s.P1_hl; };
        m["OK_n_pos"] = [](const L& s) { return s.OK_n_pos; };
        m["OK_n_hl"] = [](const L& s) { return s.OK_n_hl; };
        m["OK_p_pos"] = [](const L& s) { return s.OK_p_pos; };
        m["OK_p_hl"] = [](const L& s) { return s.OK_p_hl; };
        m["PK1_pos"] = [](const L& s) { return s.PK1_pos; };
        m["PK1_hl"] = [](const L& s) { return s.PK1_hl; };
        m["MK1_pos"] = [](const L& s) { return s.MK1_pos; };
        m["MK1_hl"] = [](const L& s) { return s.MK1_hl; };
        m["Z1_pos"] = [](const L& s) { return s.Z1_pos; };
        m["Z1_hl"] = [](const L& s) { return s.Z1_hl; };
        m["SP1_pos"] = [](const L& s) { return s.SP1_pos; };
        m["SP1_hl"] = [](const L& s) { return s.SP1_hl; };
        m["L_red_on"] = [](const L& s) { return s.L_red_on; };
        m["L_red_hl"] = [](const L& s) { return s.L_red_hl; };
        m["L_yellow_on"] = [](const L& s) { return s.L_yellow_on; };
        m["L_yellow_hl"] = [](const L& s) { return s.L_yellow_hl; };
        m["L_green_on"] = [](const L& s) { return s.L_green_on; };
        m["L_green_hl"] = [](const L& s) { return s.L_green_hl; };
        m["Handl_pos"] = [](const L& s) { return s.Handl_pos; };
        m["Handl_hl"] = [](const L& s) { return s.Handl_hl; };
        return m;
    }();
    return r;
}

// A table's column read down its rows: the digits of one word, row by row.
inline QString readDown(std::span<const lessons::StageRow> rows, const QString& word) {
    QString got;
    for (const lessons::StageRow& row : rows)
        got += QString::number(layoutWords().at(word)(row.snapshot.words));
    return got;
}

// A word and its digits read down a stage table.
struct ColumnDown {
    const char* word;
    const char* digits;
};

// How the fourteen stages name their files and buttons: page
// "\data\htm\<d>_<s>.htm", background "\Data\JPG\all_<circuit>in<+|->" and
// the lesson's extension, where the circuit runs nps, pps, p, D, D, ok and
// then pk in the throw to plus, mk in the throw to minus; the captions of
// 1_1 and 1_3 begin with the Latin C, every other with the Cyrillic letter.
inline void verifyStageNaming(const lessons::StageRow& row, const QString& extension) {
    const char* const circuits[] = {"nps", "pps", "p", "D", "D", "ok"};
    const QString es = QString::fromUtf8("\u0421"); // the Cyrillic capital letter Es
    const QString titles[] = {es + "рабатывание НПС", es + "рабатывание ППС", es + "рабатывание Р",
                              "Цепь двигателя",       "Идет перевод",         "Контрольная цепь",
                              "Контроль на пульте"};
    QVERIFY(row.stage >= 1 && row.stage <= 7 && (row.direction == 1 || row.direction == 2));
    const QString name = QStringLiteral("%1_%2").arg(row.direction).arg(row.stage);
    const QString circuit = row.stage < 7        ? circuits[row.stage - 1]
                            : row.direction == 2 ? "pk"
                                                 : "mk";
    QCOMPARE(QString::fromLatin1(row.page), "\\data\\htm\\" + name + ".htm");
    QCOMPARE(QString::fromLatin1(row.background),
             "\\Data\\JPG\\all_" + circuit + "in" + (row.direction == 2 ? "+" : "-") + extension);
    QString title = titles[row.stage - 1];
    if (row.direction == 1 && (row.stage == 1 || row.stage == 3))
        title[0] = QLatin1Char('C');
    QCOMPARE(QString::fromUtf8(row.caption), title);
}

// The actions after the redraw of a table, "<d>_<s> <action>", for the
// rows that have one.
inline QStringList afterActions(std::span<const lessons::StageRow> rows) {
    QStringList out;
    for (const lessons::StageRow& row : rows) {
        const QString name = QStringLiteral("%1_%2 ").arg(row.direction).arg(row.stage);
        const lessons::ClipAction& clip = row.after.clip;
        if (clip.load != nullptr)
            out << name + (clip.play ? "play " : "load ") + QString::fromLatin1(clip.load);
        else if (clip.play)
            out << name + "play";
        if (clip.halt)
            out << name + "halt";
        if (row.after.switchState != 0)
            out << name + QStringLiteral("SwitchState %1").arg(row.after.switchState);
    }
    return out;
}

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

// A stage's box loads, in order: worked out from its snapshot, and drawn by
// the lesson's Step on a fresh rig `R`.
template <class R>
void verifyStageLoads(std::span<const lessons::StageRow> stages,
                      std::span<const lessons::RenderRow> rows, int direction, int stage,
                      const QStringList& expected) {
    const lessons::StageRow* row = lessons::findStage(stages, direction, stage);
    QVERIFY(row);
    QCOMPARE(journalOf(lessons::contactPictureLoads(row->snapshot.words, rows)), expected);
    R rig(rows);
    rig.lesson->Step(direction, stage);
    QCOMPARE(rig.boxLoads(), expected);
}

} // namespace contactrig
