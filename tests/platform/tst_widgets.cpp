// The picture box, the page pane and the Yes/No box.
#include "platform/Application.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/YesNoBox.h"

#include "platform/core/DataPath.h"
#include "platform/core/PageHtml.h"
#include "support/PageReading.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <limits>
#include <memory>
#include <vector>

class TestWidgets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString picture(const QString& relative, QSize size) {
        return testdata::writePicture(dir.path(), relative, size, Qt::red);
    }

    static int pixels(const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    // How many pictures the document holds.
    static int picturesOf(const QTextDocument& document) {
        return int(pagereading::pictureNames(document).size());
    }

    // Whether the page shown holds a picture for the name (asked after the
    // page is laid out, when the pane has read all it will).
    static bool isPicture(QtPagePane& pane, const QString& name) {
        return pane.document()->resource(QTextDocument::ImageResource, QUrl(name)).userType() ==
               QMetaType::QPixmap;
    }

    // The names of those shown as pictures.
    static QStringList shownOf(QtPagePane& pane, const QStringList& names) {
        QStringList shown;
        for (const QString& name : names)
            if (isPicture(pane, name))
                shown << name;
        return shown;
    }

    // The memory the pictures of the names hold in the page shown.
    static qint64 heldBy(QtPagePane& pane, const QStringList& names) {
        qint64 held = 0;
        for (const QString& name : names)
            held += pictureBytes(pane.document()
                                     ->resource(QTextDocument::ImageResource, QUrl(name))
                                     .value<QPixmap>());
        return held;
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

    // The pictures the boxes of a program load hold a bounded amount of
    // memory together, as they are shown: a one-bit picture of 5000 x 5000
    // (a 3 MB file) holds 100 MB.  A picture that does not fit shows as
    // missing; one that fits again once another box has let go of its own.
    void pictureBoxesTogetherHoldABoundedAmount() {
        const QString file = dir.path() + "/onebit/large.bmp";
        QVERIFY(!testdata::writePicture(dir.path(), "onebit/large.bmp", {5000, 5000}, Qt::red,
                                        QImage::Format_Mono)
                     .isEmpty());
        picture("onebit/small.bmp", {4, 4});
        const qint64 before = PictureBox::heldBytes();
        {
            std::vector<std::unique_ptr<PictureBox>> boxes;
            for (int i = 0; i < 4; ++i) {
                boxes.push_back(std::make_unique<PictureBox>());
                boxes.back()->loadPicture(file);
                QVERIFY(PictureBox::heldBytes() <= PictureBox::MaxHeldBytes);
            }
            const auto shown = [&] {
                QList<bool> on;
                for (const auto& box : boxes)
                    on << box->hasPicture();
                return on;
            };
            QCOMPARE(shown(), QList<bool>({true, true, false, false}));
            QCOMPARE(boxes[0]->grab(QRect(0, 0, 8, 8)).toImage().pixelColor(4, 4), QColor(Qt::red));

            boxes[0]->loadPicture(dir.path() + "/onebit/small.bmp");
            boxes[2]->loadPicture(file);
            QCOMPARE(shown(), QList<bool>({true, true, true, false}));
            QCOMPARE(boxes[2]->size(), QSize(5000, 5000));
            QVERIFY(PictureBox::heldBytes() <= PictureBox::MaxHeldBytes);
        }
        QCOMPARE(PictureBox::heldBytes(), before);
    }

    // A damaged picture reads as missing, or as much as its decoder makes of
    // it at the size its header gives, from a file and from memory alike:
    // whatever the header of a damaged file claims is weighed before anything
    // is decoded.  Every cut of a small real picture, and JPEGs cut where
    // their picture data begins that claim more than the budget.  Qt's reader
    // reports the size of such a JPEG, so it is the claim that is weighed;
    // refused, the file never reaches Qt's decoding, and Qt says nothing.
    // Were it not weighed, Qt would speak: its decoder takes 2000 x 2000 and
    // complains of the missing data, and refuses what passes its own
    // allocation limit (128 MB on Qt 6.4: the two larger claims) with a
    // warning.  46341 x 46341 pixels are past a signed 32-bit count, and
    // their bytes, at 4 a pixel, wrap a 32-bit count to 18532: a claim
    // weighed in 32 bits would pass.
    void damagedPicturesReadAsMissing_data() {
        QTest::addColumn<QByteArray>("whole"); // what the cuts are made of
        QTest::addColumn<bool>("everyCut");    // or the bytes as they stand
        QTest::addColumn<QSize>("claim");      // the size Qt's reader reports of them
        for (const QSize claim : {QSize(2000, 2000), QSize(8000, 8000), QSize(46341, 46341)})
            QTest::addRow("JPEG claiming %d x %d, no scan data", claim.width(), claim.height())
                << testdata::jpegWithoutScanData(quint16(claim.width()), quint16(claim.height()))
                << false << claim;
        // A picture with some detail, so that a JPEG has tables and scans.
        QImage real(24, 16, QImage::Format_RGB32);
        for (int y = 0; y < real.height(); ++y)
            for (int x = 0; x < real.width(); ++x)
                real.setPixelColor(x, y, QColor::fromHsv(x * 15, 255, 128 + y * 8));
        for (const char* format : {"JPEG", "BMP", "PNG"}) {
            QBuffer file;
            QVERIFY(file.open(QIODevice::WriteOnly) && real.save(&file, format));
            QTest::addRow("every cut of a %s", format) << file.data() << true << real.size();
        }
    }
    void damagedPicturesReadAsMissing() {
        QFETCH(QByteArray, whole);
        QFETCH(bool, everyCut);
        QFETCH(QSize, claim);
        QCOMPARE(testdata::readerSize(whole), claim);
        // The budget of a box once others hold most of theirs: well below what
        // Qt's decoder allows itself, so that a claim it would decode is weighed.
        const qint64 budget = 4 * 1024 * 1024;
        const QString path = dir.path() + "/damaged/picture.jpg";
        // The decoders' complaints about each cut are expected.
        static QStringList said;
        said.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { said << text; });
        const auto restore = qScopeGuard([&] { qInstallMessageHandler(previous); });
        const int reads = everyCut ? int(whole.size()) : 1;
        for (int i = 0; i < reads; ++i) {
            const QByteArray bytes = everyCut ? whole.left(i) : whole;
            testdata::write(dir.path(), "damaged/picture.jpg", bytes);
            const QPixmap fromFile = readPicture(path, budget);
            const QPixmap fromMemory = decodePicture(bytes, budget);
            QVERIFY2(fromFile.isNull() || (everyCut && fromFile.size() == claim),
                     qPrintable(QString::number(i)));
            QCOMPARE(fromMemory.size(), fromFile.size());
        }
        if (!everyCut)
            QCOMPARE(said.join(QStringLiteral("; ")), QString());
    }

    // The format a decoder reports is used only when it is one QImage knows.
    void pictureFormatBitsTakesOnlyKnownFormats_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("bits");
        QTest::newRow("invalid") << int(QImage::Format_Invalid) << 32;
        QTest::newRow("one bit") << int(QImage::Format_Mono) << 1;
        QTest::newRow("32 bits") << int(QImage::Format_ARGB32) << 32;
        QTest::newRow("64 bits") << int(QImage::Format_RGBA64) << 64;
        const auto last = QImage::Format(QImage::NImageFormats - 1);
        QTest::newRow("the last known")
            << int(last) << int(QImage::toPixelFormat(last).bitsPerPixel());
        QTest::newRow("one past the last") << int(QImage::NImageFormats) << 32;
        QTest::newRow("negative") << -1 << 32;
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << 32;
        // Values a damaged JPEG's header was seen to report.
        QTest::newRow("65536") << 65536 << 32;
        QTest::newRow("7274601") << 7274601 << 32;
        QTest::newRow("1239258528") << 1239258528 << 32;
    }
    void pictureFormatBitsTakesOnlyKnownFormats() {
        QFETCH(int, format);
        QFETCH(int, bits);
        QCOMPARE(pictureFormatBits(format), bits);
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

    // A page, or a picture or style sheet of a page, that is not a regular
    // file or is too large shows as a missing one instead of holding the
    // program or filling its memory: the page shows, with its background
    // colour and without the picture, and the text keeps its own colour.
    // Nothing reaches Qt's own loaders, which would read the file whole
    // (a sparse "large" file starts with a sound picture or style sheet).
    void pagePaneOpensOnlyRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("too large") << "large";
    }
    void pagePaneOpensOnlyRegularFiles() {
        QFETCH(QString, kind);
        if (kind == "large") {
            QFile::remove(dir.path() + "/htm/odd/pic.bmp");
            QFile::remove(dir.path() + "/htm/odd/odd.css");
            picture("htm/odd/pic.bmp", {40, 30});
            QVERIFY(
                QFile(dir.path() + "/htm/odd/pic.bmp").resize(datapath::MaxPictureFileBytes + 1));
            testdata::write(dir.path(), "htm/odd/odd.css", "p { color: #ff0000; }");
            QVERIFY(QFile(dir.path() + "/htm/odd/odd.css").resize(datapath::MaxTextFileBytes + 1));
        } else {
            QVERIFY(testdata::plant(dir.path(), "htm/odd/pic.bmp", kind));
            QVERIFY(testdata::plant(dir.path(), "htm/odd/odd.css", kind));
        }
        QVERIFY(testdata::plant(dir.path(), "htm/odd/odd.htm", kind == "large" ? "fifo" : kind));
        testdata::write(
            dir.path(), "htm/odd/page.htm",
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"odd.css\"></head>"
            "<body bgcolor=\"#00ff00\" background=\"pic.bmp\"><p>text</p>"
            "<img src=\"pic.bmp\"></body></html>");
        QtPagePane pane;
        pane.resize(300, 200);
        pane.ShowPage(dir.path() + "\\htm\\odd\\page.htm");
        pane.show();
        const QImage shot = pane.viewport()->grab().toImage();
        QVERIFY(pane.toPlainText().contains("text"));
        QCOMPARE(pixels(shot, Qt::red), 0);
        QVERIFY(pixels(shot, Qt::green) > 0);
        QVERIFY(pane.document()->find("text").charFormat().foreground().color() != Qt::red);
        pane.ShowPage(dir.path() + "\\htm\\odd\\odd.htm");
        QVERIFY(pane.toPlainText().trimmed().isEmpty());
    }

    // A page's pictures show from its own folder, their names matched
    // without regard to case, at their size or in proportion to the one
    // side the page gives; pictures and style sheets carried in the page
    // itself show too.  A picture found only by its name as written, from the
    // current folder, is not the page's: it shows as missing.
    void pagePaneShowsItsPictures() {
        picture("htm/pics/red.bmp", {40, 30});
        picture("cwd/here.bmp", {40, 30});
        QImage blue(20, 10, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QBuffer png;
        QVERIFY(png.open(QIODevice::WriteOnly) && blue.save(&png, "PNG"));
        testdata::write(dir.path(), "htm/pics/page.htm",
                        "<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                        "href=\"data:text/css,p%20%7Bcolor:%23ff00ff%7D\"></head>"
                        "<body><p>pictures</p><img src=\"RED.BMP\"> <img src=\"Red.bmp\" "
                        "width=\"80\"> <img src=\"data:image/png;base64," +
                            png.data().toBase64() + "\"> <img src=\"here.bmp\"></body></html>");
        const QString folder = QDir::currentPath();
        QDir::setCurrent(dir.path() + "/cwd");
        QtPagePane pane;
        pane.resize(600, 300);
        pane.ShowPage(dir.path() + "\\htm\\pics\\page.htm");
        pane.show();
        const QImage shot = pane.viewport()->grab().toImage();
        QDir::setCurrent(folder);
        QCOMPARE(pixels(shot, Qt::red), 40 * 30 + 80 * 60);
        QCOMPARE(pixels(shot, Qt::blue), 20 * 10);
        QVERIFY(pane.toPlainText().contains("pictures"));
        QCOMPARE(pane.document()->find("pictures").charFormat().foreground().color(),
                 QColor(Qt::magenta));
    }

    // However many pictures a page names, it shows a bounded number of them
    // and reads each name once; a repaint reads nothing again.  However
    // many backgrounds it names, it reads a bounded number of files, and
    // the rest show as missing.  The next page starts afresh.
    void pagePaneReadsABoundedNumberOfPictures() {
        struct CountingPane : QtPagePane {
            int loads = 0;
            QVariant loadResource(int type, const QUrl& name) override {
                ++loads;
                return QtPagePane::loadResource(type, name);
            }
        } pane;
        pane.resize(600, 300);
        pane.show();
        const auto show = [&](const QString& page) {
            pane.loads = 0;
            pane.ShowPage(dir.path() + "\\htm\\many\\" + page);
            pane.document()->documentLayout()->documentSize();
            pane.viewport()->grab();
        };

        picture("htm/many/same.bmp", {2, 2});
        QByteArray pictures = "<html><body><p>many</p>";
        for (int i = 0; i < 2000; ++i)
            pictures += "<img src=\"same.bmp\"><IMG SRC=\"gone.bmp\" alt=\"x\">";
        testdata::write(dir.path(), "htm/many/pictures.htm", pictures + "</body></html>");

        const int backgrounds = QtPagePane::MaxPageResources + 10;
        QByteArray table = "<html><body><table><tr>";
        for (int i = 0; i < backgrounds; ++i) {
            picture(QStringLiteral("htm/many/%1.bmp").arg(i), {2, 2});
            table += QStringLiteral("<td background=\"%1.bmp\">x</td>").arg(i).toLatin1();
        }
        testdata::write(dir.path(), "htm/many/table.htm", table + "</tr></table></body></html>");

        for (int round = 0; round < 2; ++round) {
            show("pictures.htm");
            QVERIFY(pane.toPlainText().contains("many"));
            QCOMPARE(picturesOf(*pane.document()), QtPagePane::MaxPagePictures);
            QCOMPARE(pane.loads, 2);
            QVERIFY(isPicture(pane, "same.bmp"));
            QVERIFY(!isPicture(pane, "gone.bmp"));
            pane.viewport()->grab();
            QCOMPARE(pane.loads, 2);

            show("table.htm");
            QCOMPARE(pane.loads, backgrounds);
            int read = 0;
            for (int i = 0; i < backgrounds; ++i)
                read += isPicture(pane, QStringLiteral("%1.bmp").arg(i));
            QCOMPARE(read, QtPagePane::MaxPageResources);
        }
    }

    // The pictures of one page together hold a bounded amount of memory, as
    // they are kept to be shown: a picture beyond it shows as missing.  A
    // one-bit picture takes 32 times its own memory once it is a pixmap, and
    // is counted so.
    void pagePaneBoundsThePicturesMemory_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("32 bits a pixel") << int(QImage::Format_RGB32) << "32";
        QTest::newRow("one bit a pixel") << int(QImage::Format_Mono) << "1";
    }
    void pagePaneBoundsThePicturesMemory() {
        QFETCH(int, format);
        QFETCH(QString, name);
        const QString folder = "htm/large" + name;
        // 3600 x 3600: 49.4 MB each as shown, 1.6 MB as a one-bit file.
        QVERIFY(!testdata::writePicture(dir.path(), folder + "/1.bmp", {3600, 3600}, Qt::red,
                                        QImage::Format(format))
                     .isEmpty());
        for (const char* copy : {"/2.bmp", "/3.bmp"})
            QVERIFY(QFile::copy(dir.path() + "/" + folder + "/1.bmp",
                                dir.path() + "/" + folder + copy));
        testdata::write(dir.path(), folder + "/page.htm",
                        "<html><body><img src=\"1.bmp\"><img src=\"2.bmp\"><img "
                        "src=\"3.bmp\"></body></html>");
        QtPagePane pane;
        pane.resize(300, 200);
        pane.ShowPage(dir.path() + "/" + folder + "/page.htm");
        pane.show();
        const QImage shot = pane.viewport()->grab().toImage();
        QVERIFY(pixels(shot, Qt::red) > 0);
        QCOMPARE(shownOf(pane, {"1.bmp", "2.bmp", "3.bmp"}), QStringList({"1.bmp", "2.bmp"}));
        QVERIFY(heldBy(pane, {"1.bmp", "2.bmp"}) <= QtPagePane::MaxPagePictureBytes);
    }

    // Opening a page reads what that page names, each name once, from its
    // own folder, and what it shows does not depend on the page shown
    // before: not on its pictures' names, nor on the memory they took.
    void pagePaneReadsOnlyItsOwnPictures() {
        struct RecordingPane : QtPagePane {
            QStringList read;
            QVariant loadResource(int type, const QUrl& name) override {
                read << name.toString();
                return QtPagePane::loadResource(type, name);
            }
        };
        // A page naming 40 pictures, and pages of another folder that holds
        // pictures of the same names.
        QByteArray forty = "<html><body><p>forty</p>";
        for (int i = 0; i < 40; ++i) {
            picture(QStringLiteral("htm/own/a/%1.bmp").arg(i), {2, 2});
            picture(QStringLiteral("htm/own/b/%1.bmp").arg(i), {2, 2});
            forty += QStringLiteral("<img src=\"%1.bmp\">").arg(i).toLatin1();
        }
        testdata::write(dir.path(), "htm/own/a/forty.htm", forty + "</body></html>");
        testdata::write(dir.path(), "htm/own/b/none.htm", "<html><body>none</body></html>");
        testdata::write(dir.path(), "htm/own/b/one.htm",
                        "<html><body><img src=\"7.bmp\"><img src=\"7.bmp\"></body></html>");
        // Pictures of 49.4 MB each as shown: two of them fit a page's budget.
        QImage large(3600, 3600, QImage::Format_RGB32);
        large.fill(Qt::red);
        QDir().mkpath(dir.path() + "/htm/own/big");
        QVERIFY(large.save(dir.path() + "/htm/own/big/1.png", "PNG"));
        large = QImage();
        for (const char* copy : {"/2.png", "/3.png"})
            QVERIFY(
                QFile::copy(dir.path() + "/htm/own/big/1.png", dir.path() + "/htm/own/big" + copy));
        QVERIFY(QFile::copy(dir.path() + "/htm/own/big/1.png", dir.path() + "/htm/own/a/3.png"));
        testdata::write(dir.path(), "htm/own/a/big.htm",
                        "<html><body><img src=\"3.png\"></body></html>");
        testdata::write(dir.path(), "htm/own/big/three.htm",
                        "<html><body><img src=\"3.png\"></body></html>");
        testdata::write(dir.path(), "htm/own/big/page.htm",
                        "<html><body><img src=\"1.png\"><img src=\"2.png\"><img "
                        "src=\"3.png\"></body></html>");

        const auto open = [&](RecordingPane& pane, const QString& page) {
            pane.read.clear();
            pane.ShowPage(dir.path() + "/htm/own/" + page);
            pane.document()->documentLayout()->documentSize();
            pane.viewport()->grab();
            return pane.read;
        };
        const QString b = QUrl::fromLocalFile(dir.path() + "/htm/own/b/").toString();
        {
            RecordingPane pane;
            pane.resize(300, 200);
            pane.show();
            QCOMPARE(open(pane, "a/forty.htm").size(), 40);
            QCOMPARE(open(pane, "b/none.htm"), QStringList());
            QCOMPARE(open(pane, "b/one.htm"), QStringList({b + "7.bmp"}));
            QVERIFY(isPicture(pane, "7.bmp"));
        }
        const QStringList all{"1.png", "2.png", "3.png"};
        QStringList fresh;
        {
            RecordingPane pane;
            open(pane, "big/page.htm");
            fresh = shownOf(pane, all);
        }
        QCOMPARE(fresh, QStringList({"1.png", "2.png"}));
        // After a page of another folder, and after one of the same folder,
        // that showed a picture of the same name.
        for (const char* before : {"a/big.htm", "big/three.htm"}) {
            RecordingPane pane;
            open(pane, before);
            QVERIFY2(isPicture(pane, "3.png"), before);
            QCOMPARE(open(pane, "big/page.htm").size(), 3);
            QCOMPARE(shownOf(pane, all), fresh);
        }
    }

    // However the page spells a picture, the reader takes no more of them
    // than the cap, and the page's text past them still shows; a page that
    // marks a clipboard fragment is read as the reader reads it, whatever
    // the order of its markers.  Past the cap the text after a picture shows
    // or hides as it did, wherever the picture stood.
    void pagePaneReadsPagesAsTheReaderAlone_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");  // text the page shows alone, and so the pane
        QTest::addColumn<QString>("hidden"); // text the page hides alone, and so the pane
        const auto row = [](const char* name, const QString& page, const QString& shown = {},
                            const QString& hidden = {}) {
            QTest::newRow(name) << page << shown << hidden;
        };
        const QString head = "<html><head><meta charset=\"utf-8\"></head><body>";
        const auto spelt = [&](const QString& spelling) {
            QString page = head + "<p>pictures</p><p>";
            for (int i = 0; i < QtPagePane::MaxPagePictures + 40; ++i)
                page += spelling;
            return page + "</p><p>after them</p></body></html>";
        };
        row("plain", spelt("<img src=\"p.bmp\">"), "after them");
        row("capitals", spelt("<IMG SRC=p.bmp>"), "after them");
        row("space before the name", spelt("< img src=p.bmp>"), "after them");
        row("line break and no-break space", spelt("<\n\u00a0\timg src=p.bmp>"), "after them");
        row("decimal entity", spelt("<im&#103; src=p.bmp>"), "after them");
        row("hex entity, leading zeros", spelt("<&#X0069;m&#x67; src=p.bmp>"), "after them");
        row("entity with a sign", spelt("<im&#+103; src=p.bmp>"), "after them");
        row("entities beyond 16 bits",
            spelt("<&#x10069;mg src=p.bmp><&#x110069;mg src=p.bmp><&#4294967401;mg>"),
            "after them");
        row("double quotes", spelt("<\"img\" src=p.bmp>"), "after them");
        row("double quotes, entity", spelt("<\"i&#109;g\" src=p.bmp>"), "after them");
        row("single quotes", spelt("<'iMg' src=p.bmp>"), "after them");
        row("self-closed", spelt("<img/>"), "after them");
        row("mixed", spelt("<img src=p.bmp>< IMG src=p.bmp><\"im&#103;\" src=p.bmp>"),
            "after them");
        row("'>' in a quoted attribute", spelt("<img alt=\"a > b\" src=p.bmp> c "), "after them");
        row("'>' in a single-quoted name", spelt("<img 'x>y'=z src=p.bmp>d"), "after them");
        row("one in an attribute", spelt("<img alt='<img src=p.bmp>' src=p.bmp>"), "after them");
        row("entity cut by a picture", spelt("&#10<img src=p.bmp>3;"), "after them");
        // The reader reads a number up to a NUL: "&#1\0<a;" is one entity.
        const QString nul(QChar(0));
        row("entity taking a '<'", spelt("&#1" + nul + "<a;<img src=p.bmp>"), "after them");
        row("entity that a cut would join",
            spelt("<img src=p.bmp>&#1" + nul + "<img src=p.bmp><x;<img src=p.bmp>"), "after them");
        // An entity that ran into the last picture by its tenth character.
        QString last = head + "<p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures; ++i)
            last += "<img src=p.bmp>";
        row("entity ended by the last picture", last + "&#1" + nul + "aaaaaa<img src=p.bmp>");
        row("entity across a tag, ended by the last picture",
            last + "&#1" + nul + "</p><img src=p.bmp>");
        // Within the cap, however many are spelt where the reader reads none.
        QString hidden = head + "<p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures + 40; ++i)
            hidden += "<!-- <img src=p.bmp> --><p title='<img src=p.bmp>'>x</p>";
        row("pictures in comments and attributes", hidden + "<img src=p.bmp></p>");
        // However the page's style sheets dress its pictures.
        const auto styled = [&](const QString& sheet) {
            return spelt("<img src=p.bmp>")
                .replace("</head>", "<style>" + sheet + "</style></head>");
        };
        row("style sheet giving pictures a background",
            styled("img { background-image: url(p.bmp) }"), "after them");
        row("style sheet of any weight taking their background",
            styled("* { background: white } p img" + QString(":enabled").repeated(600) +
                   " { background: none !important }"),
            "after them");

        // A picture and text around the two markers, in every order.
        const QString start = "<!--StartFragment-->", end = "<!--EndFragment-->";
        const QString picture = "<img src=p.bmp>";
        row("end before start", head + "<p>Intro</p>" + end + start + "<p>Part one</p>" + end +
                                    "<p>Part two</p><p>Part three</p>" + picture);
        row("start only",
            head + "<p>Intro</p>" + start + "<p>Part one</p>" + picture + "<p>Part two</p>");
        row("end only", head + "<p>Intro</p>" + picture + end + "<p>Part one</p>" + picture);
        row("start before end", head + "<p>Intro</p>" + start + "<p>Part one</p>" + picture + end +
                                    "<p>Part two</p>" + picture);
        row("two starts", head + "<p>Intro</p>" + start + "<p>Part one</p>" + start + picture +
                              end + "<p>Part two</p>");
        row("two ends", head + start + "<p>Part one</p>" + picture + end + "<p>Part two</p>" + end +
                            "<p>Part three</p>" + picture);
        row("two ends, then start", head + end + "<p>Intro</p>" + end + start + "<p>Part one</p>" +
                                        picture + end + "<p>Part two</p>" + picture);
        row("Qt 3 marker", head + "<meta name=\"qrichtext\" content=\"1\" />" + end + start +
                               "<p>Part   one</p>  <!-- x -->  " + picture + end +
                               "<p>Part two</p>");
        // The marker of Qt 3's rich text, only in a picture past the cap.
        QString qt3 = head + start + "<p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures; ++i)
            qt3 += picture;
        row("Qt 3 marker in a picture past the cap",
            qt3 + "<img alt='<meta name=\"qrichtext\" content=\"1\" />'>x<!-- c -->  y</p>");
        row("end before start, over the cap",
            spelt(end + start + "<p>x</p>" + picture).replace("</body>", end + "<p>end</p>"));

        // What follows as many pictures as the cap.  After a picture the
        // reader puts the text in a node of its own: text standing in a table
        // or a row outside its cells shows after a picture and is dropped
        // without one, and the node that a hidden part's last picture leaves
        // behind stays hidden after the part.
        const auto past = [&](const QString& rest) { return last + "</p>" + rest; };
        row("table outside its cells",
            past("<table><tr><img src=p.bmp>text after<td>cell</td></tr></table>"), "text after");
        row("table", past("<table><img src=p.bmp>in table<tr><td>cell</td></tr></table>"),
            "in table");
        row("row, text between pictures",
            past("<table><tr><img src=p.bmp>a<img src=p.bmp>in row<td>cell</td></tr></table>"),
            "in row");
        row("cell", past("<table><tr><td><img src=p.bmp>in cell</td></tr></table>"), "in cell");
        row("title",
            "<p>lead</p>" + last.mid(head.size()) + "<title><img src=t.bmp></title>secret</p>",
            "lead", "secret");
        row("head", past("<head><img src=p.bmp></head>after head<p>shown</p>"), "shown",
            "after head");
        row("style", past("<style><img src=p.bmp></style>after style<p>shown</p>"), "shown",
            "after style");
        row("script", past("<script><img src=p.bmp></script>after script<p>shown</p>"), "shown",
            "after script");
        row("title, text between pictures",
            past("<title><img src=p.bmp>a<img src=p.bmp>b<img src=p.bmp></title>after title"
                 "<p>shown</p>"),
            "shown", "after title");
        // A closing "</img>" closes the picture before the last node.
        row("picture closed in a title",
            past("<title><img src=p.bmp>a</img></title>after title<p>shown</p>"), "shown",
            "after title");
        row("picture closed in a title it stands before",
            past("<img src=p.bmp><title></img>after the picture</title>"), "after the picture");
        row("line break closed in a title, then the picture",
            past("<img src=p.bmp><title></br>in title</img>after the picture</title>"),
            "after the picture", "in title");
        // A style sheet may make a paragraph empty (Qt's own property): the
        // reader then leaves out as many nodes after it as it has elements.
        row("empty paragraph",
            past("<p style=\"-qt-paragraph-type:empty\"><img src=p.bmp>a<img src=p.bmp>b"
                 "<img src=p.bmp>c<img src=p.bmp>d</p>"),
            "c", "b");
        // A picture in a hidden part counts: of as many shown pictures as the
        // cap after it, the last is left out.
        row("hidden picture before as many as the cap",
            head + "<title><img src=t.bmp></title>" + last.mid(head.size()) + "</p><p>after</p>",
            "after");
    }
    // Each page as the reader alone reads it, and as the pane reads it: a
    // page within the cap reads the same, text, pictures and formatting; of
    // a page over the cap the pane shows no more pictures than the cap, of
    // those the reader shows, and the same text but for the white space and
    // line breaks beside the pictures it left out.
    void pagePaneReadsPagesAsTheReaderAlone() {
        QFETCH(QString, page);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        picture("htm/read/p.bmp", {2, 2});
        const QByteArray bytes = page.toUtf8();
        testdata::write(dir.path(), "htm/read/page.htm", bytes);
        QtPagePane pane;
        pane.ShowPage(dir.path() + "/htm/read/page.htm");
        const QString html = QtPagePane::decodePage(bytes);
        const QString broken =
            pagereading::brokenPromise(html, *pane.document(), QtPagePane::MaxPagePictures);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // What the row is about reaches the reader, and the pane.
        QTextDocument alone;
        alone.setHtml(html);
        QVERIFY(alone.toPlainText().contains(shown));
        QVERIFY(pane.toPlainText().contains(shown));
        if (!hidden.isEmpty()) {
            QVERIFY(html.contains(hidden));
            QVERIFY(!alone.toPlainText().contains(hidden));
            QVERIFY(!pane.toPlainText().contains(hidden));
        }
    }

    // A picture past the cap that a closing "</img>" follows right after
    // leaves nothing in the text, not even a line break: a page of such
    // pictures reads like one without them.
    void pagePaneLeavesNothingOfAPictureClosedRightAfter() {
        picture("htm/closed/p.bmp", {2, 2});
        QString html = "<p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures; ++i)
            html += "<img src=p.bmp></img>";
        testdata::write(dir.path(), "htm/closed/page.htm",
                        (html + "a<img src=p.bmp></img>b</p>").toUtf8());
        QtPagePane pane;
        pane.ShowPage(dir.path() + "/htm/closed/page.htm");
        QCOMPARE(picturesOf(*pane.document()), QtPagePane::MaxPagePictures);
        QCOMPARE(pane.toPlainText().remove(QChar::ObjectReplacementCharacter), QString("ab"));
    }

    // The reader keeps the space after a picture, even where nothing before
    // the picture on its line would let a space stand: a picture past the
    // cap keeps it too, and the word before the picture does not meet the
    // word after it.
    void pagePaneKeepsTheSpaceAfterAPicturePastTheCap_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("after an empty table") << "Name:<table></table><img src=p.bmp> Smith";
        QTest::newRow("after an empty list") << "Name:<ul></ul><img src=p.bmp> Smith";
        QTest::newRow("after a cell, in its row")
            << "<table><tr><td>Name:</td><img src=p.bmp> Smith</tr></table>";
        QTest::newRow("run of pictures after an empty table")
            << "Name:<table></table><img src=p.bmp><img src=p.bmp> Smith";
    }
    void pagePaneKeepsTheSpaceAfterAPicturePastTheCap() {
        QFETCH(QString, part);
        picture("htm/space/p.bmp", {2, 2});
        QString html = "<p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures; ++i)
            html += "<img src=p.bmp>";
        html += "</p>" + part;
        testdata::write(dir.path(), "htm/space/page.htm", html.toUtf8());
        QTextDocument alone;
        alone.setHtml(html);
        QVERIFY(
            alone.toPlainText().remove(QChar::ObjectReplacementCharacter).contains("Name: Smith"));
        QtPagePane pane;
        pane.ShowPage(dir.path() + "/htm/space/page.htm");
        QCOMPARE(picturesOf(*pane.document()), QtPagePane::MaxPagePictures);
        QVERIFY(
            pane.toPlainText().remove(QChar::ObjectReplacementCharacter).contains("Name: Smith"));
    }

    // The reader's cut-out of a clipboard fragment makes a picture of a tag
    // the whole page spells otherwise: the cap counts what is read.
    void pagePaneCapsPicturesOfAFragment() {
        QString html = "<html><body><!--StartFragment--><p>";
        for (int i = 0; i < QtPagePane::MaxPagePictures; ++i)
            html += "<img src=p.bmp>";
        html += "<\"img<!--EndFragment-->\"><im&#103<!--EndFragment--></body></html>";
        QTextDocument whole;
        whole.setHtml(html);
        QCOMPARE(picturesOf(whole), QtPagePane::MaxPagePictures + 1);
        whole.setHtml(pagehtml::withPicturesUpTo(html, QtPagePane::MaxPagePictures));
        QCOMPARE(picturesOf(whole), QtPagePane::MaxPagePictures);
    }

    // Pages made at random of the pieces that decide what the reader takes
    // for a tag and what it makes of the text after one, read alone and once
    // prepared for the cap: within the cap the two read the same; over it,
    // the prepared one shows no more pictures than the cap, of those the
    // reader shows, and the same text beside them.
    void pictureCapReadsAnyPageAsTheReaderAlone() {
        // clang-format off
        const QStringList pieces{
            "<", "<", "<", " ", "\u00a0", "\u2029", "\n", "img", "img", "IMG", "im", "g", "i",
            "mg", "&#103;", "&#x67", "&#1", "03;", "&", "&nbsp;", ";", "\"", "'", "\\", ">", "/",
            "=", "!", "!--", "-->", "x", "y", "<p>", "</p>", " src=a", " src=b", "<img src=c>",
            "<!--StartFragment-->", "<!--EndFragment-->",
            "<meta name=\"qrichtext\" content=\"1\" />",
            // What holds the text after a picture.
            "<table>", "</table>", "<tr>", "</tr>", "<td>", "</td>", "<tbody>", "<title>",
            "</title>", "<head>", "</head>", "<style>", "</style>", "<script>", "</script>",
            "<b>", "</b>", "<ul>", "<li>", "</", "</img>", "</ img>", "</br>", "<br>", "<meta>",
            "<hr>", "<span>", "</span>", "<p style=\"-qt-paragraph-type:empty\">"};
        // clang-format on
        QRandomGenerator random(20261217);
        constexpr int Cap = 1;
        for (int round = 0; round < 20000; ++round) {
            QString page;
            const int length = 4 + random.bounded(30);
            for (int i = 0; i < length; ++i)
                page += pieces[random.bounded(int(pieces.size()))];
            QTextDocument prepared;
            prepared.setHtml(pagehtml::withPicturesUpTo(page, Cap));
            const QString broken = pagereading::brokenPromise(page, prepared, Cap);
            QVERIFY2(broken.isEmpty(), qPrintable(broken + " of " + page));
        }
    }

    // A page that Qt's reader or layout could not take in bounded time
    // shows as one that cannot be read, empty, and the pane goes on to the
    // next page.  Each page holds Qt for good or for seconds to hours by a
    // cost of its own: a layout past Qt's unbounded page, nesting, style
    // rules matched on every ancestor, numbering, made cells, blocks of
    // preformatted text, a run without a break, binary bytes.
    void pagePaneRefusesWhatQtCannotTakeInTime_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("a margin past Qt's page")
            << QByteArray("<p>a</p><p style=\"margin-top:8388600px\">b</p>");
        QTest::newRow("a picture's height past Qt's page")
            << QByteArray("x<br><img src=\"n.png\" width=\"1\" height=\"8388590\">");
        QTest::newRow("a picture's height past what Qt's layout holds")
            << QByteArray("x<br><img src=\"n.png\" width=\"1\" height=\"83885988590\">");
        QTest::newRow("negative line heights past Qt's page")
            << "<p style=\"-qt-line-height-type:fixed;line-height:-20000px\">" +
                   QByteArray("x<br>").repeated(3000);
        QTest::newRow("line breaks past Qt's page") << QByteArray("x<br>").repeated(600000);
        QTest::newRow("tables nested twenty deep")
            << QByteArray("<table><tr><td>").repeated(20) + "x";
        QTest::newRow("nested elements") << QByteArray("<b>").repeated(100000);
        QTest::newRow("a rule walking nested elements")
            << "<style>div span {}</style>" + QByteArray("<span>").repeated(2000) + "x";
        QTest::newRow("closing tags of nothing open")
            << QByteArray("<b>").repeated(50000) + QByteArray("</i>").repeated(50000);
        QTest::newRow("a list numbered item by item")
            << "<ol>" + QByteArray("<li>x</li>").repeated(50000);
        QTest::newRow("rows of made cells") << "<table><tr><td colspan=20480>x</td></tr>" +
                                                   QByteArray("<tr><td>x</td></tr>").repeated(100);
        QTest::newRow("preformatted line breaks") << "<pre>" + QByteArray(1000000, '\n');
        QTest::newRow("a run without a break in a narrow cell")
            << "<table><tr><td width=1>" + QByteArray(20000, 'x') + "</td><td>y</td></tr></table>";
        QTest::newRow("a linked style sheet walking nested elements")
            << "<link rel=stylesheet type=text/css href=walk.css>" +
                   QByteArray("<span>").repeated(500) + "x";
        QTest::newRow("zero bytes") << QByteArray(1 << 20, '\0');
    }
    void pagePaneRefusesWhatQtCannotTakeInTime() {
        QFETCH(QByteArray, page);
        testdata::write(dir.path(), "htm/hold.htm", page);
        testdata::write(dir.path(), "htm/walk.css",
                        QByteArray("div span { color: red }\n").repeated(200));
        testdata::write(dir.path(), "htm/next.htm", "<html><body>next page</body></html>");
        QtPagePane pane;
        pane.resize(889, 497);
        pane.show();
        pane.ShowPage(dir.path() + "\\htm\\hold.htm");
        QVERIFY(pane.document()->isEmpty());
        pane.viewport()->grab();
        pane.ShowPage(dir.path() + "\\htm\\next.htm");
        QVERIFY(pane.toPlainText().contains("next page"));
    }

    // The pages of the programs' data folders show exactly as Qt's reader
    // alone reads them.
    void pagePaneShowsEverySamplePage() {
        const QString build = qEnvironmentVariable("LESSONS_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("LESSONS_BUILD_DIR names no build folder (ctest sets it)");
        int pages = 0;
        for (const char* program : {"humpswitch", "fivewire", "twowire"}) {
            QDirIterator it(build + "/bin/" + program + "/data/htm", {"*.htm"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                QtPagePane pane;
                pane.resize(889, 497);
                pane.ShowPage(file);
                QFile f(file);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QTextDocument alone;
                alone.setDefaultFont(pane.font());
                alone.setHtml(QtPagePane::decodePage(f.readAll()));
                QVERIFY2(!pane.document()->isEmpty(), qPrintable(file));
                QCOMPARE(pane.document()->toHtml(), alone.toHtml());
                ++pages;
            }
        }
        QVERIFY(pages > 50);
    }

    // Ctrl and the wheel zoom in only as far as the page stays within the
    // height it was shown for; a short page zooms as Qt zooms.
    void pagePaneZoomsOnlyAsFarAsThePageFits_data() {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("a short page") << 2000 << true;
        QTest::newRow("a page near the height") << 100000 << false;
    }
    void pagePaneZoomsOnlyAsFarAsThePageFits() {
        QFETCH(int, characters);
        QFETCH(bool, zooms);
        testdata::write(dir.path(), "htm/zoom.htm",
                        "<p>" + QByteArray("relay ").repeated(characters / 6) + "</p>");
        QtPagePane pane;
        pane.resize(889, 497);
        pane.show();
        pane.ShowPage(dir.path() + "\\htm\\zoom.htm");
        QVERIFY(!pane.document()->isEmpty());
        const auto wheel = [&](int steps) {
            QWheelEvent e(QPointF(10, 10), pane.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120 * steps), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(pane.viewport(), &e);
        };
        const qreal before = pane.font().pointSizeF();
        wheel(8);
        QCOMPARE(pane.font().pointSizeF(), zooms ? before + 8 : before);
        QVERIFY(pane.document()->documentLayout()->documentSize().height() <=
                QtPagePane::MaxPageHeight);
        wheel(-2);
        QCOMPARE(pane.font().pointSizeF(), (zooms ? before + 8 : before) - 2);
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
