#include "sampledata/common/Stages.h"

#include "sampledata/common/DataFolder.h"

#include <QMap>

namespace sampledata {

void readSnapshot(StageView& stage, const QStringList& columns, const QStringList& cells,
                  const QStringList& drawingOrder) {
    const auto fault = [&](const QString& what) {
        return Failure(QStringLiteral("stage %1: %2").arg(stage.key(), what));
    };
    if (columns.size() != cells.size())
        throw fault(
            QStringLiteral("%1 cells for %2 columns").arg(cells.size()).arg(columns.size()));
    QMap<QString, std::pair<QChar, QChar>> words; // element picture -> (position, highlight)
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QStringList halves = cells[c].split(QLatin1Char('/'));
        if (halves.size() != 2 || halves[0].size() != halves[1].size() ||
            (halves[0].size() != 1 && halves[0].size() != 4))
            throw fault(QStringLiteral("bad cell %1 in column %2").arg(cells[c], columns[c]));
        const bool four = halves[0].size() == 4;
        for (int k = 0; k < halves[0].size(); ++k) {
            QString name = columns[c];
            if (four)
                name += QString::number(k + 1);
            else if (name == QLatin1String("Handl"))
                name = QStringLiteral("Handl1");
            words.insert(name, {halves[0][k], halves[1][k]});
        }
    }
    for (const QString& name : drawingOrder) {
        const auto w = words.constFind(name);
        if (w == words.constEnd())
            throw fault(QStringLiteral("no cell for %1").arg(name));
        if (w->second == QLatin1Char('1'))
            stage.current << name;
        if (name.startsWith(QLatin1String("L_")) && w->first == QLatin1Char('1'))
            stage.litLamps << name;
    }
}

QList<StageView> readStages(std::span<const StageRow> rows, const QStringList& columns,
                            const QStringList& drawingOrder) {
    QList<StageView> out;
    for (const StageRow& r : rows) {
        StageView s;
        s.direction = r.direction;
        s.stage = r.stage;
        s.title = QString::fromUtf8(r.title);
        s.background = QString::fromLatin1(r.background);
        s.page = QString::fromLatin1(r.page);
        const QString after = r.after ? QString::fromLatin1(r.after) : QString();
        s.haltsClip = after == QLatin1String("halt");
        s.clip = s.haltsClip ? QString() : after;
        readSnapshot(s, columns, QString::fromLatin1(r.cells).split(QLatin1Char(' ')),
                     drawingOrder);
        out << s;
    }
    return out;
}

} // namespace sampledata
