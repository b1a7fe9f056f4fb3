#include "sampledata/common/LessonPages.h"

#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Html.h"

#include <QRegularExpression>

namespace sampledata {

QString helpBody(const QList<HelpRow>& rows) {
    QString body = QStringLiteral(
        "<p class=\"title\">Помощь</p>\n<p>Что делают кнопки и надписи окна урока:</p>\n<table>\n");
    for (const HelpRow& r : rows)
        body += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(esc(r.control), esc(r.what));
    body += QStringLiteral(
        "</table>\n<p class=\"section\">Тест</p>\n<p>Выберите ответ и нажмите «ОК» или сделайте "
        "двойной щелчок по "
        "ответу. Когда время на вопрос кончается, принимается выбранный ответ. Кнопка паузы "
        "даёт передышку после ответа на текущий вопрос (не больше трёх раз). Рисунок к вопросу "
        "открывается в отдельном окне; двойной щелчок по рисунку увеличивает его.</p>\n");
    return body;
}

QString elementName(const QString& picture) {
    static const QList<std::pair<const char*, const char*>> names{
        {"NPS", "НПС"},
        {"PPS", "ППС"},
        {"OK_n", "ОК (нейтральный)"},
        {"OK_p", "ОК (поляризованный)"},
        {"P", "Р"},
        {"PK", "ПК"},
        {"MK", "МК"},
        {"Z", "З"},
        {"SP", "СП"},
        {"Ap", "Ап"},
        {"Handl", "рукоятка стрелки"},
        {"L_green", "зелёная лампа"},
        {"L_yellow", "жёлтая лампа"},
        {"L_red", "красная лампа"},
    };
    static const QRegularExpression numbered(QStringLiteral("^([A-Za-z_]+?)(\\d)$"));
    const QRegularExpressionMatch m = numbered.match(picture);
    const QString base = m.hasMatch() ? m.captured(1) : picture;
    for (const auto& [design, russian] : names) {
        if (base != QLatin1String(design))
            continue;
        // One-of-a-kind elements drop their number.
        if (!m.hasMatch() || base == QLatin1String("Handl") || base == QLatin1String("P") ||
            base == QLatin1String("PK") || base == QLatin1String("MK") ||
            base == QLatin1String("Z") || base == QLatin1String("SP"))
            return QString::fromUtf8(russian);
        return QString::fromUtf8(russian) + m.captured(2);
    }
    throw Failure(QStringLiteral("no name for the element %1").arg(picture));
}

namespace {

QString chainName(int direction) {
    return direction == 2 ? QStringLiteral("Перевод стрелки из минуса в плюс")
                          : QStringLiteral("Перевод стрелки из плюса в минус");
}

QString currentList(const QStringList& pictures, const QString& prefix) {
    QStringList out;
    for (const QString& p : pictures)
        if (p.startsWith(prefix))
            out << QStringLiteral("<span class=\"current\">%1</span>").arg(esc(elementName(p)));
    return out.join(QStringLiteral(", "));
}

QString stageBody(const StageView& s, const QList<StageView>& stages) {
    QString body = QStringLiteral("<p class=\"title\">%1. Шаг %2: %3</p>\n")
                       .arg(esc(chainName(s.direction)))
                       .arg(s.stage)
                       .arg(esc(s.title.trimmed()));
    // The current path, contacts first, then the handle and the lamps.
    QStringList contacts, others;
    for (const QString& p : s.current)
        (p.startsWith(QLatin1String("L_")) || p.startsWith(QLatin1String("Handl")) ? others
                                                                                   : contacts)
            << p;
    if (s.current.isEmpty()) {
        body += QStringLiteral("<p>В этом шаге ни один элемент схемы не выделен.</p>\n");
    } else {
        body += QStringLiteral("<p>Ток проходит через:</p>\n<ul>\n");
        QStringList relayContacts, switchContacts;
        for (const QString& p : contacts)
            (p.startsWith(QLatin1String("Ap")) ? switchContacts : relayContacts) << p;
        if (!relayContacts.isEmpty())
            body += QStringLiteral("<li>контакты реле: %1;</li>\n")
                        .arg(currentList(relayContacts, QString()));
        if (!switchContacts.isEmpty())
            body += QStringLiteral("<li>контакты автопереключателя: %1;</li>\n")
                        .arg(currentList(switchContacts, QString()));
        if (others.contains(QStringLiteral("Handl1")))
            body += QStringLiteral("<li>%1;</li>\n").arg(currentList(others, "Handl"));
        const QString lamps = currentList(others, QStringLiteral("L_"));
        if (!lamps.isEmpty())
            body += QStringLiteral("<li>на пульте: %1.</li>\n").arg(lamps);
        body += QStringLiteral("</ul>\n");
    }
    QStringList lit;
    for (const QString& l : s.litLamps)
        lit << esc(elementName(l));
    body +=
        lit.isEmpty()
            ? QStringLiteral("<p>На пульте не горит ни одна лампа.</p>\n")
            : QStringLiteral("<p>На пульте горит %1.</p>\n").arg(lit.join(QStringLiteral(" и ")));
    if (!s.clip.isEmpty())
        body += QStringLiteral("<p class=\"note\">Видеоролик справа показывает, как "
                               "электропривод переводит стрелку %1.</p>\n")
                    .arg(s.clip.contains(QLatin1String("plus to minus"))
                             ? QStringLiteral("из плюса в минус")
                             : QStringLiteral("из минуса в плюс"));
    if (s.haltsClip)
        body += QStringLiteral("<p class=\"note\">Видеоролик останавливается: стрелка "
                               "переведена.</p>\n");
    QString next;
    for (const StageView& o : stages)
        if (o.direction == s.direction && o.stage > s.stage && next.isEmpty())
            next = o.title.trimmed();
    body += next.isEmpty()
                ? QStringLiteral("<p class=\"note\">Это последний шаг перевода.</p>\n")
                : QStringLiteral("<p class=\"note\">Следующий шаг: «%1».</p>\n").arg(esc(next));
    return body;
}

} // namespace

void writeStagePages(DataFolder& folder, const QList<StageView>& stages) {
    for (const StageView& s : stages)
        folder.writeText1251(s.page,
                             htmlPage(QStringLiteral("Шаг %1").arg(s.key()), stageBody(s, stages)));
}

} // namespace sampledata
