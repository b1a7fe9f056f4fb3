#pragma once

#include "sampledata/common/Stages.h"

#include <QList>
#include <QString>

namespace sampledata {

class DataFolder;

// One row of a help page: a control of the lesson window and what it does.
struct HelpRow {
    QString control;
    QString what;
};

// The body of a lesson's help page: its controls, then how the test is
// answered (the same in every lesson).
QString helpBody(const QList<HelpRow>& rows);

// How the pages of the contact-layout lessons name an element picture:
// "НПС1", "Ап2", "рукоятка стрелки", "зелёная лампа".
QString elementName(const QString& picture);

// The page of each stage: its chain and title, the elements on the current
// path (named by elementName), the lamps lit, the clip it starts or halts,
// and the stage that follows it in its chain (the stages of a chain listed
// in their order).
void writeStagePages(DataFolder& folder, const QList<StageView>& stages);

} // namespace sampledata
