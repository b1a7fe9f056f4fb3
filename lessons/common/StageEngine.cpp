#include "lessons/common/StageEngine.h"

#include "lessons/common/ClipCheck.h"
#include "platform/core/PagePane.h"
#include "platform/core/PictureTarget.h"
#include "shell/core/Startup.h"

namespace lessons {

void showStep(const StepTargets& t, const QString& background, const QString& page,
              const AfterRedraw& after) {
    t.All_pic.loadPicture(shell::AppPath + background);
    t.WB1.ShowPage(shell::AppPath + page);
    if (t.redrawScheme)
        t.redrawScheme();
    applyClipAction(t.MP1, after.clip);
    if (after.switchState != 0)
        t.switchState = after.switchState;
}

void applyStage(const StageRow& row, ContactLayout& layout, const StepTargets& t) {
    row.snapshot.writeTo(layout);
    showStep(t, QString::fromUtf8(row.background), QString::fromUtf8(row.page), row.after);
}

} // namespace lessons
