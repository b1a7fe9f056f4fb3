#include "sampledata/common/Stages.h"

namespace sampledata {

QList<StageView> stageViews(std::span<const lessons::StageRow> stages,
                            std::span<const lessons::RenderRow> boxes) {
    QList<StageView> out;
    for (const lessons::StageRow& r : stages) {
        StageView s;
        s.direction = r.direction;
        s.stage = r.stage;
        s.title = QString::fromUtf8(r.caption);
        s.background = QString::fromLatin1(r.background);
        s.page = QString::fromLatin1(r.page);
        const lessons::ClipAction& clip = r.after.clip;
        s.clip = clip.play && clip.load ? QString::fromLatin1(clip.load) : QString();
        s.haltsClip = clip.halt;
        const lessons::ContactLayout& words = r.snapshot.words;
        for (const lessons::RenderRow& box : boxes) {
            const QString name = QString::fromLatin1(box.name);
            if (lessons::highlightWord(words, box.words) == 1)
                s.current << name;
            if (box.drawing == lessons::Drawing::Lamp &&
                lessons::positionWord(words, box.words) == 1)
                s.litLamps << name;
        }
        out << s;
    }
    return out;
}

} // namespace sampledata
