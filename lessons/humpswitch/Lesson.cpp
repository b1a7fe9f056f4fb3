#include "lessons/humpswitch/Lesson.h"

#include "lessons/common/ClipCheck.h"
#include "platform/core/VideoPlayer.h"
#include "shell/core/Startup.h"

#include <algorithm>

namespace humpswitch {

Word SwitchState = InPlus;
LessonState CircuitState = StartState;

namespace {

QString dataFile(const QString& literal) {
    return shell::AppPath + literal;
}

} // namespace

QList<PictureLoad> SchemePictures(const LessonState& state) {
    QList<PictureLoad> loads;
    loads.reserve(qsizetype(2) * BoxCount);
    int first = 0;
    for (const ElementRow& element : Elements) {
        const bool state1 = state.state(element.element) == 1;
        const int end = first + element.boxes;
        for (int b = first; b < end; ++b)
            loads.append({b,
                          dataFile(ContactLiteral(state1 ? Boxes[b].state1 : Boxes[b].stateNot1)),
                          Boxes[b].box});
        for (int b = first; b < end; ++b) {
            const char* lit = state1 ? Boxes[b].highlighted1 : Boxes[b].highlightedNot1;
            if (state.boxHighlight(b) == 1 && lit != nullptr)
                loads.append({b, dataFile(ContactLiteral(lit)), Boxes[b].box});
        }
        first = end;
    }
    return loads;
}

QString ClipFor(Word switchState) {
    return lessons::clipFor(Clips, switchState);
}

void CheckClip(VideoPlayer& MP1, Word switchState, bool videoBig) {
    lessons::checkClip(MP1, Clips, switchState,
                       videoBig ? &EnlargedPlayerPlace : &NormalPlayerPlace);
}

Lesson::Lesson(const LessonControls& controls)
    : c_(controls), step_{c_.All_pic, c_.WB1, c_.MP1, SwitchState, [this] { RedrawScheme(); }} {
    Q_ASSERT(std::find(c_.boxes.begin(), c_.boxes.end(), nullptr) == c_.boxes.end());
    c_.CB1.Click = [this] { SelectMode(); };
    c_.CB2.Click = [this] { RunSelectedStep(); };
}

Lesson::~Lesson() {
    c_.CB1.Click = nullptr;
    c_.CB2.Click = nullptr;
}

void Lesson::InitLessonState() {
    CircuitState = StartState;
}

void Lesson::RedrawScheme() {
    CheckClip(c_.MP1, SwitchState, VideoBig);
    lessons::drawPictures(SchemePictures(CircuitState), c_.boxes);
}

void Lesson::ModeStep(int mode, int step) {
    const int i = stepIndex(mode, step);
    if (i < 0)
        return;
    const SnapshotRow& row = StepSnapshots[i];
    CircuitState = row.snapshot;
    lessons::showStep(step_, BackgroundLiteral(mode, step), PageLiteral(mode, step), {row.clip});
}

void Lesson::SelectMode() {
    const int index = c_.CB1.ListIndex();
    if (index < 0 || index >= ModeCount)
        return; // no mode chosen: the step list stays as it is
    const ModeRow& mode = Modes[index];
    c_.CB2.Clear();
    for (const QString& title : StepTitles(mode.mode))
        c_.CB2.AddItem(title);
    if (mode.reloadClip != nullptr) {
        if (mode.firstStepBeforeReload)
            c_.CB2.setListIndex(0);
        c_.MP1.setClipFile(QString());
        c_.MP1.setClipFile(dataFile(mode.reloadClip));
        c_.MP1.PlayClip();
        c_.MP1.StopClip();
    }
    c_.CB2.setListIndex(0);
    c_.CB2.SetFocus();
}

void Lesson::RunSelectedStep() {
    const int mode = c_.CB1.ListIndex() + 1;
    const int step = c_.CB2.ListIndex() + 1;
    const int i = stepIndex(mode, step);
    if (i < 0)
        return;
    SwitchState = StepList[i].switchState;
    ModeStep(mode, step);
    if (!StepSnapshots[i].clip.play)
        c_.MP1.setClipPosition(0.0);
}

} // namespace humpswitch
