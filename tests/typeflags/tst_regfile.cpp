#include "typeflags/RegFile.h"

#include "TypeFlagsTestData.h"

#include <QTest>

using namespace regfile;

Q_DECLARE_METATYPE(regfile::RegFile)

using namespace typeflagstest;

namespace {

Value str(const QString& name, const QString& text) {
    return {name, Kind::String, text, {}, 0};
}
Value bin(const QString& name, const QByteArray& bytes) {
    return {name, Kind::Binary, {}, bytes, 0};
}
Value dword(const QString& name, quint32 n) {
    return {name, Kind::Dword, {}, {}, n};
}
RegFile file(std::vector<Key> keys) {
    return RegFile{std::move(keys)};
}

const RegFile ToolKeys = file({
    {"HKEY_CLASSES_ROOT\\ZunFile", {bin("EditFlags", QByteArray("\x00\x00\x01\x00", 4))}},
    {"HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open",
     {bin("EditFlags", QByteArray("\x01\x00\x00\x00", 4))}},
});

} // namespace

class TestRegFile : public QObject {
    Q_OBJECT
private slots:
    void readsValidText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<RegFile>("expected");

        QTest::newRow("the tool's text") << ToolText << ToolKeys;
        QByteArray lf = ToolText;
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends, no final line end") << lf.chopped(1) << ToolKeys;
        QTest::newRow("header only") << QByteArray("REGEDIT4") << RegFile{};
        QTest::newRow("every kind of value")
            << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft]\r\n"
                          "@=\"default\"\r\n"
                          "\"Path\"=\"C:\\\\Program Files\\\\\"\r\n"
                          "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
                          "\"Empty\"=\"\"\r\n"
                          "\"Flags\"=dword:00010000\r\n"
                          "\"Short\"=DWORD:1f\r\n"
                          "\"None\"=hex:\r\n"
                          "\"Mixed\"=HEX:0a,FF, 7 ,00\r\n")
            << file({{"HKEY_CURRENT_USER\\Soft",
                      {str("", "default"), str("Path", "C:\\Program Files\\"),
                       str("Quote", "say \"hi\""), str("Empty", ""), dword("Flags", 0x10000),
                       dword("Short", 0x1f), bin("None", {}),
                       bin("Mixed", QByteArray("\x0a\xff\x07\x00", 4))}}});
        QTest::newRow("hex list going on in the next lines")
            << QByteArray(
                   "REGEDIT4\n[HKEY_USERS\\u]\n\"B\"=hex:00,01,\\\n  02,\\\n\t03\n\"C\"=\"x\"\n")
            << file({{"HKEY_USERS\\u",
                      {bin("B", QByteArray("\x00\x01\x02\x03", 4)), str("C", "x")}}});
        QTest::newRow("comments, blank lines and spaces around lines")
            << QByteArray("REGEDIT4  \r\n; a comment\r\n\r\n   [HKEY_LOCAL_MACHINE\\a b]  \r\n"
                          "  ; another\r\n\t\"v\"=dword:00000002 \r\n")
            << file({{"HKEY_LOCAL_MACHINE\\a b", {dword("v", 2)}}});
        QTest::newRow("root written in any case")
            << QByteArray("REGEDIT4\n[hkey_Classes_Root\\ZunFile]\n")
            << file({{"HKEY_CLASSES_ROOT\\ZunFile", {}}});
        QTest::newRow("a key twice stays twice")
            << QByteArray("REGEDIT4\n[HKEY_USERS\\a]\n\"x\"=\"1\"\n[HKEY_USERS\\a]\n\"x\"=\"2\"\n")
            << file({{"HKEY_USERS\\a", {str("x", "1")}}, {"HKEY_USERS\\a", {str("x", "2")}}});
        QTest::newRow("Windows-1251 names and text")
            << testdata::cp1251("REGEDIT4\r\n[HKEY_CURRENT_USER\\Уроки]\r\n\"Имя\"=\"Стрелка\"\r\n")
            << file({{"HKEY_CURRENT_USER\\Уроки", {str("Имя", "Стрелка")}}});
    }
    void readsValidText() {
        QFETCH(QByteArray, text);
        QFETCH(RegFile, expected);
        const ParseResult r = parse(text);
        QVERIFY2(r.ok(), qPrintable(QString("line %1: %2").arg(r.line).arg(r.error)));
        QCOMPARE(r.file, expected);
    }

    void rejectsBadText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        const QByteArray key = "REGEDIT4\n[HKEY_USERS\\a]\n";
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("other header") << QByteArray("REGEDIT5\n") << 1;
        QTest::newRow("version 5 header")
            << QByteArray("Windows Registry Editor Version 5.00\n") << 1;
        QTest::newRow("header not first") << QByteArray("\nREGEDIT4\n") << 1;
        QTest::newRow("value before any key") << QByteArray("REGEDIT4\n\n\"a\"=\"b\"\n") << 3;
        QTest::newRow("key without ]") << QByteArray("REGEDIT4\n[HKEY_USERS\\a\n") << 2;
        QTest::newRow("unknown root") << QByteArray("REGEDIT4\n[HKEY_NOWHERE\\a]\n") << 2;
        QTest::newRow("no root") << QByteArray("REGEDIT4\n[]\n") << 2;
        QTest::newRow("empty component") << QByteArray("REGEDIT4\n[HKEY_USERS\\\\a]\n") << 2;
        QTest::newRow("trailing backslash") << QByteArray("REGEDIT4\n[HKEY_USERS\\a\\]\n") << 2;
        QTest::newRow("key deletion") << QByteArray("REGEDIT4\n[-HKEY_USERS\\a]\n") << 2;
        QTest::newRow("stray line") << key + "junk\n" << 3;
        QTest::newRow("name not closed") << key + "\"a=\"b\"\n" << 3;
        QTest::newRow("string not closed") << key + "\"a\"=\"b\n" << 3;
        QTest::newRow("unknown escape") << key + "\"a\"=\"b\\n\"\n" << 3;
        QTest::newRow("backslash at end") << key + "\"a\\\n" << 3;
        QTest::newRow("no equals sign") << key + "\"a\" \"b\"\n" << 3;
        QTest::newRow("bare @") << key + "@\n" << 3;
        QTest::newRow("text after the string") << key + "\"a\"=\"b\" c\n" << 3;
        QTest::newRow("value deletion") << key + "\"a\"=-\n" << 3;
        QTest::newRow("typed hex") << key + "\"a\"=hex(2):41,00\n" << 3;
        QTest::newRow("not a hex digit") << key + "\"a\"=hex:0g\n" << 3;
        QTest::newRow("byte of three digits") << key + "\"a\"=hex:100\n" << 3;
        QTest::newRow("empty byte") << key + "\"a\"=hex:00,,01\n" << 3;
        QTest::newRow("comma at the end") << key + "\"a\"=hex:00,\n" << 3;
        QTest::newRow("continued past the end") << key + "\"a\"=hex:00,\\" << 3;
        QTest::newRow("bad byte in a continuation") << key + "\"a\"=hex:00,\\\n zz\n" << 4;
        QTest::newRow("dword of nine digits") << key + "\"a\"=dword:000000001\n" << 3;
        QTest::newRow("empty dword") << key + "\"a\"=dword:\n" << 3;
        QTest::newRow("dword with 0x") << key + "\"a\"=dword:0x10\n" << 3;
        QTest::newRow("bad line after good ones") << key + "\"a\"=\"b\"\n\n\"c\"=?\n" << 5;
    }
    void rejectsBadText() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        const ParseResult r = parse(text);
        QVERIFY(!r.ok());
        QCOMPARE(r.line, line);
    }

    void writesTheFormatAndReadsItBack() {
        const RegFile f = file({
            {"HKEY_CLASSES_ROOT\\ZunFile", {bin("EditFlags", QByteArray("\x00\x00\x01\x00", 4))}},
            {"HKEY_CURRENT_USER\\Уроки",
             {str("", "по \"умолчанию\""), str("Путь", "C:\\x\\"), dword("N", 0xdeadbeef),
              bin("Пусто", {}), bin("B", "\xff\x10")}},
            {"HKEY_USERS\\empty", {}},
        });
        const QByteArray expected = testdata::cp1251("REGEDIT4\r\n"
                                                     "\r\n"
                                                     "[HKEY_CLASSES_ROOT\\ZunFile]\r\n"
                                                     "\"EditFlags\"=hex:00,00,01,00\r\n"
                                                     "\r\n"
                                                     "[HKEY_CURRENT_USER\\Уроки]\r\n"
                                                     "@=\"по \\\"умолчанию\\\"\"\r\n"
                                                     "\"Путь\"=\"C:\\\\x\\\\\"\r\n"
                                                     "\"N\"=dword:deadbeef\r\n"
                                                     "\"Пусто\"=hex:\r\n"
                                                     "\"B\"=hex:ff,10\r\n"
                                                     "\r\n"
                                                     "[HKEY_USERS\\empty]\r\n"
                                                     "\r\n");
        QCOMPARE(write(f), expected);
        const ParseResult back = parse(expected);
        QVERIFY(back.ok());
        QCOMPARE(back.file, f);
    }

    void normalizesKeyPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("as written") << "HKEY_CLASSES_ROOT\\ZunFile"
                                    << "HKEY_CLASSES_ROOT\\ZunFile";
        QTest::newRow("root in lower case") << "hkey_current_config\\A\\b"
                                            << "HKEY_CURRENT_CONFIG\\A\\b";
        QTest::newRow("root alone") << "HKEY_USERS"
                                    << "HKEY_USERS";
        QTest::newRow("short root name") << "HKCR\\ZunFile"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("leading backslash") << "\\HKEY_USERS\\a"
                                           << "";
    }
    void normalizesKeyPaths() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(normalizeKeyPath(path).value_or(QString()), expected);
    }
};

QTEST_GUILESS_MAIN(TestRegFile)
#include "tst_regfile.moc"
