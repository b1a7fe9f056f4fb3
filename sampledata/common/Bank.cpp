#include "sampledata/common/Bank.h"

#include "sampledata/common/DataFolder.h"

#include <QMap>

namespace sampledata {

namespace {

QString fault(int record, const QString& what) {
    return QStringLiteral("question bank, record %1: %2").arg(record).arg(what);
}

void checkRecord(int number, const QMap<QString, QString>& r) {
    if (r.value(QStringLiteral("vop")).trimmed().isEmpty())
        throw Failure(fault(number, QStringLiteral("no question text")));
    int right = 0;
    for (int j = 1; j <= 5; ++j) {
        const QString key = QStringLiteral("otv%1").arg(j);
        const QString answer = r.value(key);
        if (answer.size() < 2 || (answer[0] != QLatin1Char('0') && answer[0] != QLatin1Char('1')))
            throw Failure(fault(number, key + QStringLiteral(" needs a flag 0 or 1 and a text")));
        if (answer[0] == QLatin1Char('1')) {
            if (right)
                throw Failure(fault(number, QStringLiteral("more than one right answer")));
            right = j;
        }
    }
    if (!right)
        throw Failure(fault(number, QStringLiteral("no right answer")));
    if (r.value(QStringLiteral("good")) != QString::number(right))
        throw Failure(fault(number, QStringLiteral("\"good\" does not name the flagged answer")));
    if (r.value(QStringLiteral("temaname")).isEmpty())
        throw Failure(fault(number, QStringLiteral("no topic")));
}

} // namespace

BankSummary checkBank(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    qsizetype i = lines.indexOf(QStringLiteral("start"));
    if (i < 0)
        throw Failure(QStringLiteral("question bank: no \"start\" line"));
    ++i;
    BankSummary bank;
    QMap<QString, QString> record;
    bool ended = false;
    static const QStringList keys{"temaname", "time", "number", "vop",  "otv1", "otv2",
                                  "otv3",     "otv4", "otv5",   "good", "ris"};
    while (i < lines.size()) {
        const QString key = lines[i++];
        if (key == QLatin1String("end")) {
            ended = true;
            break;
        }
        if (i >= lines.size())
            throw Failure(QStringLiteral("question bank: key \"%1\" without a value").arg(key));
        const QString value = lines[i++];
        if (key == QLatin1String("name")) {
            bank.testName = value;
            continue;
        }
        if (!keys.contains(key))
            throw Failure(fault(bank.questions + 1, QStringLiteral("unknown key \"%1\"").arg(key)));
        record.insert(key, value);
        if (key == QLatin1String("ris")) {
            checkRecord(++bank.questions, record);
            if (!value.isEmpty() && !bank.pictures.contains(value))
                bank.pictures << value;
            record.clear();
        }
    }
    if (!ended)
        throw Failure(QStringLiteral("question bank: no \"end\" line"));
    if (!record.isEmpty())
        throw Failure(fault(bank.questions + 1, QStringLiteral("not closed by \"ris\"")));
    if (bank.testName.isEmpty())
        throw Failure(QStringLiteral("question bank: no test name"));
    if (bank.questions == 0)
        throw Failure(QStringLiteral("question bank: no questions"));
    return bank;
}

} // namespace sampledata
