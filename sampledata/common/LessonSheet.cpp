#include "sampledata/common/LessonSheet.h"

#include "sampledata/common/DataFolder.h"

namespace sampledata {

namespace {

QStringList tokens(const QString& line) {
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int number(const QString& token, const QString& line) {
    bool ok = false;
    const int n = token.toInt(&ok);
    if (!ok)
        throw Failure(QStringLiteral("lesson text: not a number in \"%1\"").arg(line));
    return n;
}

// The numbers of a line after its keyword, exactly `count` of them, or at
// least `count` when `more` (the rest is text).
QList<int> numbers(const QStringList& t, int count, bool more, const QString& line) {
    if (t.size() - 1 < count || (!more && t.size() - 1 != count))
        throw Failure(
            QStringLiteral("lesson text: %1 numbers wanted in \"%2\"").arg(count).arg(line));
    QList<int> out;
    for (int i = 1; i <= count; ++i)
        out << number(t[i], line);
    return out;
}

LookRule lookRule(const QStringList& t, const QString& line) {
    const qsizetype eq = t.indexOf(QStringLiteral("="));
    if (eq < 2 || t.size() < eq + 3)
        throw Failure(QStringLiteral("lesson text: bad look \"%1\"").arg(line));
    LookRule r;
    r.names = t.mid(1, eq - 1);
    r.look.width = number(t[eq + 1], line);
    r.look.height = number(t[eq + 2], line);
    for (const QString& flag : t.mid(eq + 3)) {
        if (flag == QLatin1String("down"))
            r.look.orientation = draw::Orientation::Down;
        else if (flag == QLatin1String("own"))
            r.look.ownPictures = true;
        else if (flag == QLatin1String("open-at-1"))
            r.look.blades = {draw::Blade::Other, draw::Blade::Through, draw::Blade::Between};
        else
            throw Failure(QStringLiteral("lesson text: no look flag %1").arg(flag));
    }
    return r;
}

} // namespace

LessonSheet readLessonSheet(const QString& text) {
    LessonSheet s;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QStringList t = tokens(line);
        if (t.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString& key = t[0];
        if (key == QLatin1String("plan") || key == QLatin1String("start") ||
            key == QLatin1String("help")) {
            QStringList block;
            for (++i; i < lines.size() && lines[i] != QLatin1String("."); ++i)
                block << lines[i];
            if (i == lines.size())
                throw Failure(QStringLiteral("lesson text: block %1 not closed").arg(key));
            if (key == QLatin1String("help")) {
                for (const QString& row : block) {
                    const qsizetype bar = row.indexOf(QLatin1String(" | "));
                    if (bar < 0)
                        throw Failure(QStringLiteral("lesson text: bad help row \"%1\"").arg(row));
                    s.help.append({row.left(bar), row.mid(bar + 3)});
                }
            } else {
                (key == QLatin1String("plan") ? s.plan : s.start) =
                    block.join(QLatin1Char('\n')) + QLatin1Char('\n');
            }
        } else if (key == QLatin1String("size")) {
            const QList<int> n = numbers(t, 2, false, line);
            s.width = n[0];
            s.height = n[1];
        } else if (key == QLatin1String("coil")) {
            const QList<int> n = numbers(t, 4, false, line);
            s.coils.append({n[0], n[1], n[2], n[3]});
        } else if (key == QLatin1String("machine")) {
            const QList<int> n = numbers(t, 4, false, line);
            s.machine = QRect(n[0], n[1], n[2], n[3]);
        } else if (key == QLatin1String("motor")) {
            const QList<int> n = numbers(t, 3, false, line);
            s.motorX = n[0];
            s.motorY = n[1];
            s.motorRadius = n[2];
        } else if (key == QLatin1String("title")) {
            const QList<int> n = numbers(t, 4, true, line);
            s.titleBlock = QRect(n[0], n[1], n[2], n[3]);
            s.heading = t.mid(5).join(QLatin1Char(' '));
        } else if (key == QLatin1String("look")) {
            s.looks << lookRule(t, line);
        } else if (key == QLatin1String("wire")) {
            s.wires << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        } else if (key == QLatin1String("label") && t.size() == 4) {
            s.labels.append({t[1], number(t[2], line), number(t[3], line)});
        } else {
            throw Failure(QStringLiteral("lesson text: cannot read \"%1\"").arg(line));
        }
    }
    return s;
}

} // namespace sampledata
