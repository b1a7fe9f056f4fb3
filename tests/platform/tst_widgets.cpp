// The picture box, the page pane and the Yes/No box.
#include "platform/Application.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/YesNoBox.h"

#include "platform/core/DataPath.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

class TestWidgets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString picture(const QString& relative, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString path = dir.path() + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        img.save(path, "BMP");
        return path;
    }

private slots:
    void pictureBoxSizesToPictureAndKeepsCorner() {
        picture("data/Kont/1.bmp", {40, 30});
        picture("data/Kont/2.bmp", {10, 70});
        PictureBox box;
        box.move(33, 44);
        const QString first = dir.path() + "\\Data\\kont\\1.bmp";
        box.loadPicture(first);
        QCOMPARE(box.size(), QSize(40, 30));
        QCOMPARE(box.pos(), QPoint(33, 44));
        QCOMPARE(box.pictureFile(), first);
        box.loadPicture(dir.path() + "\\data\\KONT\\2.bmp");
        QCOMPARE(box.size(), QSize(10, 70));
        QCOMPARE(box.pos(), QPoint(33, 44));
    }

    // A picture loads by its content when its name says another format.
    void pictureBoxReadsWhateverTheNameSays() {
        QImage img(24, 16, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QDir().mkpath(dir.path() + "/named");
        QVERIFY(img.save(dir.path() + "/named/jpeg.bmp", "JPEG"));
        QVERIFY(img.save(dir.path() + "/named/bitmap.jpg", "BMP"));
        for (const char* name : {"\\named\\jpeg.bmp", "\\named\\bitmap.jpg"}) {
            PictureBox box;
            box.loadPicture(dir.path() + name);
            QCOMPARE(box.naturalSize(), QSize(24, 16));
        }
    }

    void pictureBoxWithMissingFileIsEmptyAndRemembersName() {
        PictureBox box;
        box.resize(20, 20);
        box.loadPicture(dir.path() + "\\none.bmp");
        QVERIFY(!box.hasPicture());
        QCOMPARE(box.pictureFile(), dir.path() + "\\none.bmp");
        QCOMPARE(box.size(), QSize(20, 20));
    }

    // A picture button without its picture shows its caption, large enough
    // to be seen and clicked; with its picture back it is the picture again.
    void pictureButtonWithoutItsPictureShowsItsCaption_data() {
        QTest::addColumn<QString>("kind"); // how the picture is missing
        QTest::newRow("no file") << "";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("too large") << "large";
    }
    void pictureButtonWithoutItsPictureShowsItsCaption() {
        QFETCH(QString, kind);
        if (kind == "empty") {
            testdata::write(dir.path(), "skin/ok.bmp", QByteArray());
        } else if (kind == "large") {
            // A sound picture, with more after it than any picture holds.
            picture("skin/ok.bmp", {30, 10});
            QVERIFY(QFile(dir.path() + "/skin/ok.bmp").resize(datapath::MaxPictureFileBytes + 1));
        } else if (!kind.isEmpty())
            QVERIFY(testdata::plant(dir.path(), "skin/ok.bmp", kind));
        PictureButton button;
        button.setCaption(QStringLiteral("Начать тест"));
        button.loadPicture(dir.path() + "\\skin\\ok.bmp");
        QVERIFY(!button.hasPicture());
        QCOMPARE(button.text(), QStringLiteral("Начать тест"));
        QVERIFY(button.width() > button.fontMetrics().horizontalAdvance(button.text()));
        QVERIFY(button.height() > button.fontMetrics().height());

        QFile::remove(dir.path() + "/skin/ok.bmp");
        picture("skin/ok.bmp", {30, 10});
        button.loadPicture(dir.path() + "\\skin\\ok.bmp");
        QVERIFY(button.text().isEmpty());
        QCOMPARE(button.size(), QSize(30, 10));
        QFile::remove(dir.path() + "/skin/ok.bmp");
    }

    // Presses and pointer movement over a picture stay with the picture: the
    // window behind it (whose background drags the window and resets the
    // skin) never sees them.
    void pictureBoxKeepsItsMouseEvents() {
        struct Background : QWidget {
            int moves = 0, presses = 0;
            void mouseMoveEvent(QMouseEvent*) override { ++moves; }
            void mousePressEvent(QMouseEvent*) override { ++presses; }
        } window;
        window.setMouseTracking(true);
        window.resize(200, 200);
        PictureBox box(&window);
        box.setGeometry(10, 10, 50, 50);
        int clicks = 0, moved = 0;
        connect(&box, &PictureBox::clicked, [&] { ++clicks; });
        connect(&box, &PictureBox::mouseMoved, [&] { ++moved; });
        window.show();
        QTest::mouseMove(&box, QPoint(5, 5));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);
        QVERIFY(moved >= 1);
        QCOMPARE(window.presses, 0);
        QCOMPARE(window.moves, 0);
        QTest::mouseMove(&window, QPoint(150, 150));
        QCOMPARE(window.moves, 1);
    }

    void pagePaneDecodesWindows1251() {
        const QString text = QStringLiteral("Схема управления стрелкой");
        testdata::write(dir.path(), "htm/meta.htm",
                        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                        "charset=windows-1251\"></head><body><p>" +
                            testdata::cp1251(text) + "</p></body></html>");
        testdata::write(dir.path(), "htm/bare.htm",
                        "<html><body><p>" + testdata::cp1251(text) + "</p></body></html>");
        testdata::write(dir.path(), "htm/utf8.htm",
                        "<html><head><meta charset=\"utf-8\"></head><body>" + text.toUtf8() +
                            "</body></html>");
        QtPagePane pane;
        for (const char* page : {"\\HTM\\meta.htm", "\\htm\\bare.htm", "\\htm\\utf8.htm"}) {
            pane.ShowPage(dir.path() + page);
            QVERIFY2(pane.toPlainText().contains(text), page);
            QCOMPARE(pane.CurrentPage(), dir.path() + page);
        }
    }

    // A page, or a picture of a page, that is not a regular file shows as a
    // missing one instead of holding the program.
    void pagePaneOpensOnlyRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
    }
    void pagePaneOpensOnlyRegularFiles() {
        QFETCH(QString, kind);
        QVERIFY(testdata::plant(dir.path(), "htm/odd/pic.bmp", kind));
        QVERIFY(testdata::plant(dir.path(), "htm/odd/odd.htm", kind));
        testdata::write(dir.path(), "htm/odd/page.htm",
                        "<html><body><p>text</p><img src=\"pic.bmp\"></body></html>");
        QtPagePane pane;
        pane.ShowPage(dir.path() + "\\htm\\odd\\page.htm");
        QVERIFY(pane.toPlainText().contains("text"));
        pane.ShowPage(dir.path() + "\\htm\\odd\\odd.htm");
        QVERIFY(pane.toPlainText().trimmed().isEmpty());
    }

    void pagePaneLinksStayInside() {
        testdata::write(dir.path(), "htm/a.htm",
                        "<html><body><a href=\"b.htm\">next</a> <a "
                        "href=\"http://example.com/\">out</a></body></html>");
        testdata::write(dir.path(), "htm/b.htm", "<html><body>second page</body></html>");
        QtPagePane pane;
        pane.ShowPage(dir.path() + "\\htm\\a.htm");
        emit pane.anchorClicked(QUrl("http://example.com/"));
        QVERIFY(pane.toPlainText().contains("next"));
        emit pane.anchorClicked(QUrl("b.htm"));
        QVERIFY(pane.toPlainText().contains("second page"));
    }

    void yesNoBoxAsksWithItsTexts() {
        QString seenPrompt, seenTitle;
        yesnobox::setAnswerer([&](const QString& p, const QString& t) {
            seenPrompt = p;
            seenTitle = t;
            return false;
        });
        QVERIFY(!yesnobox::ask(nullptr, "Вопрос?", "Подтвердите"));
        QCOMPARE(seenPrompt, QString("Вопрос?"));
        QCOMPARE(seenTitle, QString("Подтвердите"));
        yesnobox::setAnswerer({});
    }

    void messageBoxButtonsReadInRussian() {
        ApplicationSetup setup(*qApp);
        QMessageBox box(QMessageBox::Question, "Подтвердите", "?",
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Нет"));
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
