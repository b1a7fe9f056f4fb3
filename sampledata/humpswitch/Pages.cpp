#include "sampledata/humpswitch/Pages.h"

#include "lessons/humpswitch/Tables.h"
#include "lessons/humpswitch/WindowFiles.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Html.h"
#include "sampledata/common/LessonPages.h"

#include <QMap>

namespace sampledata::humpswitch {

namespace hs = ::humpswitch;

namespace {

QString modeTitle(int mode) {
    return hs::ModeTitles().value(mode - 1).trimmed();
}

// How a page names an element: its label, or what the handle is.
QString elementName(const QString& label) {
    return label == QLatin1String("HANDL") ? QStringLiteral("рукоятка стрелки") : label;
}

QString position(hs::Word switchState) {
    return switchState == hs::InPlus ? QStringLiteral("в плюсе") : QStringLiteral("в минусе");
}

QString clipNote(const hs::ClipAction& clip, hs::Word switchState) {
    if (!clip.play)
        return {};
    const bool toMinus = clip.load ? QLatin1String(clip.load) == QLatin1String(hs::PlusToMinusClip)
                                   : switchState == hs::InPlus;
    return QStringLiteral("<p class=\"note\">Видеоролик справа показывает, как электропривод "
                          "переводит стрелку %1.</p>")
        .arg(toMinus ? QStringLiteral("из плюса в минус") : QStringLiteral("из минуса в плюс"));
}

QString stepBody(const hs::StepInfo& s, const QList<hs::StepInfo>& steps) {
    QString body = QStringLiteral("<p class=\"title\">Шаг %1.%2. %3</p>\n")
                       .arg(s.mode)
                       .arg(s.step)
                       .arg(esc(s.title.trimmed()));
    body += QStringLiteral("<p><b>Режим:</b> %1. <b>Стрелка</b> %2.</p>\n")
                .arg(esc(modeTitle(s.mode)), position(s.switchState));

    // The boxes on the current path, element by element in the lesson's order.
    const QStringList lit = hs::HighlightedBoxes(s.snapshot);
    QMap<int, QStringList> byElement;
    for (const hs::BoxInfo& b : hs::AllBoxes())
        if (lit.contains(b.name))
            byElement[hs::ElementLabels().indexOf(b.elementLabel)] << b.name;
    if (byElement.isEmpty()) {
        body += QStringLiteral("<p>В этом шаге ток не проходит ни через один контакт схемы.</p>\n");
    } else {
        QStringList parts;
        for (auto it = byElement.cbegin(); it != byElement.cend(); ++it) {
            // The handle is one picture; the other elements name their
            // contacts, since the schematic shows most of them more than once.
            const QString label = hs::ElementLabels().at(it.key());
            if (label == QLatin1String("HANDL"))
                parts << QStringLiteral("<span class=\"current\">%1</span>")
                             .arg(esc(elementName(label)));
            else
                parts << QStringLiteral("<span class=\"current\">%1</span> (%2)")
                             .arg(esc(elementName(label)),
                                  esc(it.value().join(QStringLiteral(", "))));
        }
        body += QStringLiteral("<p>Ток проходит через контакты: %1.</p>\n")
                    .arg(parts.join(QStringLiteral(", ")));
    }
    body += clipNote(s.clip, s.switchState);

    // Where the step stands in its mode.
    int count = 0;
    QString next;
    for (const hs::StepInfo& o : steps) {
        if (o.mode != s.mode)
            continue;
        ++count;
        if (o.step == s.step + 1)
            next = o.title.trimmed();
    }
    body += QStringLiteral("<p class=\"note\">Шаг %1 из %2.").arg(s.step).arg(count);
    body += next.isEmpty() ? QStringLiteral(" Это последний шаг режима.</p>\n")
                           : QStringLiteral(" Следующий шаг: «%1».</p>\n").arg(esc(next));
    return body;
}

QString modeList() {
    QString list = QStringLiteral("<ol>\n");
    for (const hs::ModeRow& m : hs::Modes)
        list += QStringLiteral("<li>%1 (шагов: %2)</li>\n")
                    .arg(esc(QString::fromUtf8(m.title).trimmed()))
                    .arg(m.steps);
    return list + QStringLiteral("</ol>\n");
}

} // namespace

void writeLessonPages(DataFolder& folder) {
    const QList<hs::StepInfo> steps = hs::AllSteps();
    for (const hs::StepInfo& s : steps)
        folder.writeText1251(s.page, htmlPage(QStringLiteral("Шаг %1.%2").arg(s.mode).arg(s.step),
                                              stepBody(s, steps)));

    folder.writeText1251(
        QString::fromLatin1(hs::files::AnalysisPage),
        htmlPage(
            QStringLiteral("Анализ работы схемы"),
            QStringLiteral("<p><b>Анализ работы схемы.</b> Выберите ниже режим работы стрелки, "
                           "затем цепь. Схема покажет выбранный шаг, а красным будут выделены "
                           "контакты, по которым проходит ток.</p>")));

    folder.writeText1251(
        QString::fromLatin1(hs::files::StudyPage),
        htmlPage(QStringLiteral("Изучение работы схемы"),
                 QStringLiteral(
                     "<p class=\"title\">Изучение работы схемы</p>\n"
                     "<p>В списке «Режим работы стрелки» выберите режим, в списке «Цепь» — шаг. "
                     "Для каждого шага схема показывает положение всех контактов, а контакты, по "
                     "которым проходит ток, выделены красным. Здесь же появляется пояснение к "
                     "шагу.</p>\n"
                     "<p>Кнопки «перевести в минус» и «перевести в плюс» показывают весь перевод "
                     "стрелки медленно, по шагу каждые пять секунд. Перевести стрелку можно и "
                     "щелчком по рукоятке на схеме.</p>\n"
                     "<p>Режимы урока:</p>\n") +
                     modeList()));
}

QString planBody(int questions, int minutesPerQuestion) {
    return QStringLiteral(
               "<p class=\"title\">План работы</p>\n"
               "<p>Урок посвящён схеме управления горочной стрелкой с блоком СГ-76М. Работайте "
               "по порядку:</p>\n"
               "<ol>\n"
               "<li>Рассмотрите схему: найдите реле ПК, МК, НУС, НВС, ПУС, АВ и ТД, тиристоры "
               "ПТ, МТ, ЗПТ и ЗМТ, конденсаторы С1 и С2 и стрелочный электропривод. Щелчок по "
               "надписи «СГ-76М» или «МЛ» покажет фотографии блока.</li>\n"
               "<li>На панели «Анализ работы схемы» выберите режим «Перевод из + в -» и пройдите "
               "все его шаги по списку «Цепь». Следите, какие контакты выделяются красным: по "
               "ним проходит ток. Читайте пояснение к каждому шагу под видеороликом.</li>\n"
               "<li>Так же пройдите остальные режимы:</li>\n") +
           modeList() +
           QStringLiteral(
               "<li>Посмотрите замедленный перевод стрелки кнопками «перевести в минус» и "
               "«перевести в плюс» или щелчком по рукоятке стрелки.</li>\n"
               "<li>Проверьте себя: кнопка «Пройти тест», затем «Начать тест». Вопросов в тесте: "
               "%1, "
               "на каждый отводится минут: %2; можно взять три паузы.</li>\n"
               "</ol>\n")
               .arg(questions)
               .arg(minutesPerQuestion);
}

QString helpBody() {
    static const QList<HelpRow> rows{
        {"План работы", "показывает план работы с уроком"},
        {"Изучение работы схемы", "открывает панель анализа работы схемы и пояснение к ней"},
        {"Пройти тест", "открывает панель теста"},
        {"Начать тест", "начинает итоговый тест; окно урока скрывается до конца теста"},
        {"Помощь", "показывает эту страницу"},
        {"Выход", "закрывает программу (после подтверждения)"},
        {"Режим работы стрелки", "список режимов; выбор режима показывает его первый шаг"},
        {"Цепь", "список шагов выбранного режима"},
        {"перевести в минус, перевести в плюс", "замедленный показ перевода стрелки, шаг за шагом"},
        {"Размер: «+» и «-»", "увеличивает и уменьшает видеоролик"},
        {"рукоятка на схеме", "щелчок переводит стрелку в другое положение"},
        {"надписи «СГ-76М» и «МЛ»", "открывают фотографии блока СГ-76М; щелчок по фото меняет его"},
        {"видеоролик", "двойной щелчок увеличивает ролик"},
    };
    return sampledata::helpBody(rows);
}

} // namespace sampledata::humpswitch
