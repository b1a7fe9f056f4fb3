#include "typeflags/RegFile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>

namespace regfile {

namespace {

const char* const Header = "REGEDIT4";

// Thrown inside the parser and turned into the result's error.
struct LineError {
    QString message;
};

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads 1 to maxDigits hexadecimal digits making up the whole token.
quint32 hexNumber(QStringView token, int maxDigits, const QString& what) {
    if (token.isEmpty() || token.size() > maxDigits)
        throw LineError{QStringLiteral("неверное %1: «%2»").arg(what, token.toString())};
    quint32 n = 0;
    for (QChar c : token) {
        const int d = hexDigit(c);
        if (d < 0)
            throw LineError{QStringLiteral("неверное %1: «%2»").arg(what, token.toString())};
        n = n * 16 + quint32(d);
    }
    return n;
}

// The quoted text that begins at line[i]; i moves past the closing quote.
QString readQuoted(const QString& line, qsizetype& i) {
    QString out;
    ++i; // opening quote
    while (i < line.size()) {
        const QChar c = line[i++];
        if (c == u'"')
            return out;
        if (c == u'\\') {
            if (i >= line.size() || (line[i] != u'\\' && line[i] != u'"'))
                throw LineError{QStringLiteral("в кавычках допустимы только \\\\ и \\\"")};
            out += line[i++];
        } else {
            out += c;
        }
    }
    throw LineError{QStringLiteral("нет закрывающей кавычки")};
}

QByteArray hexBytes(const QString& list) {
    QByteArray bytes;
    if (list.trimmed().isEmpty())
        return bytes;
    const QStringList tokens = list.split(u',');
    for (const QString& token : tokens)
        bytes.append(char(hexNumber(QStringView(token).trimmed(), 2, QStringLiteral("байт"))));
    return bytes;
}

class Parser {
public:
    explicit Parser(const QStringList& lines) : lines_(lines) {}

    RegFile run() {
        if (lines_.isEmpty() || lines_[0].trimmed() != QLatin1String(Header))
            throw LineError{QStringLiteral("первая строка не «REGEDIT4»")};
        for (next_ = 1; next_ < lines_.size();) {
            const QString line = lines_[next_++].trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'['))
                keyLine(line);
            else if (line.startsWith(u'"') || line.startsWith(u'@'))
                valueLine(line);
            else
                throw LineError{QStringLiteral("непонятная строка")};
        }
        return std::move(file_);
    }

    int currentLine() const { return int(next_); } // 1-based number of the last line taken

private:
    void keyLine(const QString& line) {
        if (!line.endsWith(u']') || line.size() < 2)
            throw LineError{QStringLiteral("нет закрывающей скобки «]»")};
        const QString inner = line.mid(1, line.size() - 2);
        if (inner.startsWith(u'-'))
            throw LineError{QStringLiteral("удаление ключей не поддерживается")};
        const std::optional<QString> path = normalizeKeyPath(inner);
        if (!path)
            throw LineError{QStringLiteral("неверный путь ключа: «%1»").arg(inner)};
        file_.keys.push_back(Key{*path, {}});
    }

    void valueLine(const QString& line) {
        if (file_.keys.empty())
            throw LineError{QStringLiteral("значение до первого ключа")};
        Value value;
        qsizetype i = 0;
        if (line[0] == u'@')
            i = 1;
        else
            value.name = readQuoted(line, i);
        if (i >= line.size() || line[i] != u'=')
            throw LineError{QStringLiteral("после имени значения нет «=»")};
        ++i;
        const QStringView data = QStringView(line).mid(i);
        if (data.startsWith(u'"')) {
            value.kind = Kind::String;
            value.text = readQuoted(line, i);
            if (i != line.size())
                throw LineError{QStringLiteral("лишний текст после строки")};
        } else if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
            value.kind = Kind::Binary;
            value.bytes = hexBytes(withContinuations(data.mid(4).toString()));
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            value.kind = Kind::Dword;
            value.dword = hexNumber(data.mid(6).trimmed(), 8, QStringLiteral("число dword"));
        } else {
            throw LineError{QStringLiteral("неподдерживаемый тип значения")};
        }
        file_.keys.back().values.push_back(std::move(value));
    }

    // A hex list ending in '\' goes on in the next line.
    QString withContinuations(QString text) {
        while (text.endsWith(u'\\')) {
            text.chop(1);
            if (next_ >= lines_.size())
                throw LineError{QStringLiteral("продолжение списка байтов после конца файла")};
            text += lines_[next_++].trimmed();
        }
        return text;
    }

    const QStringList& lines_;
    qsizetype next_ = 0;
    RegFile file_;
};

QString quoted(const QString& s) {
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

QString hexPair(uint b) {
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
}

} // namespace

ParseResult parse(QByteArrayView bytes) {
    QStringDecoder decode("windows-1251");
    const QString text = decode(bytes);
    const QStringList lines = text.split(u'\n');
    Parser parser(lines);
    ParseResult result;
    try {
        result.file = parser.run();
    } catch (const LineError& e) {
        result.error = e.message;
        result.line = std::max(parser.currentLine(), 1);
    }
    return result;
}

QByteArray write(const RegFile& file) {
    QString out = QLatin1String(Header) + QStringLiteral("\r\n\r\n");
    for (const Key& key : file.keys) {
        out += u'[' + key.path + QStringLiteral("]\r\n");
        for (const Value& v : key.values) {
            out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
            out += u'=';
            switch (v.kind) {
            case Kind::String:
                out += quoted(v.text);
                break;
            case Kind::Binary: {
                QStringList pairs;
                for (char b : v.bytes)
                    pairs << hexPair(uchar(b));
                out += QStringLiteral("hex:") + pairs.join(u',');
                break;
            }
            case Kind::Dword:
                out += QStringLiteral("dword:%1").arg(v.dword, 8, 16, QLatin1Char('0'));
                break;
            }
            out += QStringLiteral("\r\n");
        }
        out += QStringLiteral("\r\n");
    }
    QStringEncoder encode("windows-1251");
    return encode(out);
}

std::optional<QString> normalizeKeyPath(const QString& path) {
    QStringList parts = path.split(u'\\');
    if (std::any_of(parts.begin(), parts.end(), [](const QString& p) { return p.isEmpty(); }))
        return std::nullopt;
    for (const QString& root : rootKeys()) {
        if (parts[0].compare(root, Qt::CaseInsensitive) == 0) {
            parts[0] = root;
            return parts.join(u'\\');
        }
    }
    return std::nullopt;
}

const QStringList& rootKeys() {
    static const QStringList roots = {
        QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_CURRENT_CONFIG")};
    return roots;
}

} // namespace regfile
