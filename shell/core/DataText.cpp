#include "shell/core/DataText.h"

#include "platform/core/DataPath.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace shell::datatext {

QString decodeCp1251(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QStringView LineReader::next() {
    const qsizetype start = at_;
    const qsizetype n = text_.size();
    while (at_ < n && text_[at_] != QLatin1Char('\r') && text_[at_] != QLatin1Char('\n'))
        ++at_;
    const QStringView line = text_.sliced(start, at_ - start);
    if (at_ < n) {
        if (text_[at_] == QLatin1Char('\r') && at_ + 1 < n && text_[at_ + 1] == QLatin1Char('\n'))
            ++at_;
        ++at_;
    }
    return line;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    for (LineReader reader(text); !reader.atEnd();)
        lines << reader.next().toString();
    return lines;
}

QString firstLine(QByteArrayView bytes) {
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return decodeCp1251(bytes.first(end));
}

std::optional<qint16> leadingWholeNumber(QStringView value) {
    const QStringView s = value.trimmed();
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype at) {
        return at < s.size() && s[at] >= QLatin1Char('0') && s[at] <= QLatin1Char('9');
    };

    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    // The whole part saturates well above the 16-bit range; the clamp at
    // the end gives the same result for any longer run of digits.
    constexpr long Saturated = 1'000'000;
    long whole = 0;
    bool anyDigit = false;
    while (isDigit(i)) {
        whole = std::min(Saturated, whole * 10 + (s[i].unicode() - '0'));
        anyDigit = true;
        ++i;
    }

    // Round on the decimal digits themselves, so that 2.5 is exactly a half.
    int firstDecimal = 0;
    bool moreAfterFirst = false;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        if (isDigit(i)) {
            firstDecimal = s[i].unicode() - '0';
            anyDigit = true;
            ++i;
        }
        while (isDigit(i)) {
            moreAfterFirst = moreAfterFirst || s[i] != QLatin1Char('0');
            ++i;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    const bool half = firstDecimal == 5 && !moreAfterFirst;
    if (firstDecimal > 5 || (firstDecimal == 5 && moreAfterFirst) || (half && whole % 2 == 1))
        ++whole;
    const long result = negative ? -whole : whole;
    return static_cast<qint16>(std::clamp<long>(result, -32768, 32767));
}

std::optional<QByteArray> readDataFile(const QString& literal) {
    return datapath::readRegularFile(datapath::resolveFile(literal), datapath::MaxTextFileBytes);
}

std::optional<QByteArray> readFirstLineOf(const QString& literal) {
    const QString path = datapath::resolveFile(literal);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > datapath::MaxTextFileBytes)
        return std::nullopt;
    constexpr qint64 Chunk = 4096;
    QByteArray bytes;
    while (bytes.size() < datapath::MaxTextFileBytes) {
        const QByteArray more = file.read(Chunk);
        bytes += more;
        if (more.size() < Chunk || more.contains('\r') || more.contains('\n'))
            break;
    }
    return bytes;
}

} // namespace shell::datatext
