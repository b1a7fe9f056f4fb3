#include "lessons/humpswitch/Lesson.h"

#include "platform/core/PagePane.h"
#include "platform/core/PictureTarget.h"
#include "platform/core/VideoPlayer.h"
#include "shell/core/Startup.h"

namespace humpswitch {

Word SwitchState = InPlus;
LessonState CircuitState = StartState;

namespace {

QString dataFile(const char* literal) {
    return shell::AppPath + QLatin1String(literal);
}

QString dataFile(const QString& literal) {
    return shell::AppPath + literal;
}

} // namespace

QList<PictureLoad> SchemePictures(const LessonState& state) {
    QList<PictureLoad> loads;
    loads.reserve(2 * BoxCount);
    int first = 0;
    for (const ElementRow& element : Elements) {
        const bool state1 = state.state(element.element) == 1;
        const int end = first + element.boxes;
        for (int b = first; b < end; ++b)
            loads.append(
                {b, dataFile(ContactLiteral(state1 ? Boxes[b].state1 : Boxes[b].stateNot1))});
        for (int b = first; b < end; ++b) {
            const char* lit = state1 ? Boxes[b].highlighted1 : Boxes[b].highlightedNot1;
            if (state.boxHighlight(b) == 1 && lit != nullptr)
                loads.append({b, dataFile(ContactLiteral(lit))});
        }
        first = end;
    }
    return loads;
}

QString ClipFor(Word switchState) {
    return dataFile(switchState == InPlus ? PlusToMinusClip : MinusToPlusClip);
}

void CheckClip(VideoPlayer& MP1, Word switchState, bool videoBig) {
    const QString wanted = ClipFor(switchState);
    if (MP1.ClipFile() == wanted)
        return;
    MP1.setClipFile(wanted);
    MP1.StopClip();
    const PlayerPlace& place = videoBig ? EnlargedPlayerPlace : NormalPlayerPlace;
    MP1.setLeft(place.left);
    MP1.setTop(place.top);
    MP1.setHeight(place.height);
    MP1.setWidth(place.width);
}

Lesson::Lesson(const LessonControls& controls) : c_(controls) {
    for (PictureTarget* box : c_.boxes)
        Q_ASSERT(box != nullptr);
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
    for (const PictureLoad& load : SchemePictures(CircuitState))
        c_.boxes[load.box]->loadPicture(load.file);
}

void Lesson::ModeStep(int mode, int step) {
    const int i = stepIndex(mode, step);
    if (i < 0)
        return;
    const SnapshotRow& row = StepSnapshots[i];
    CircuitState = row.snapshot;
    c_.All_pic.loadPicture(dataFile(BackgroundLiteral(mode, step)));
    c_.WB1.ShowPage(dataFile(PageLiteral(mode, step)));
    RedrawScheme();
    if (row.clip.load != nullptr)
        c_.MP1.setClipFile(dataFile(row.clip.load));
    if (row.clip.play)
        c_.MP1.PlayClip();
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
