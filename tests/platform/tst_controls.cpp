// The control builders: names, places in twips, colours and the looks they
// give.
#include "platform/Controls.h"
#include "platform/WrapButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void designColoursAreBlueGreenRed() {
        QCOMPARE(controls::designColour(0xC00000), QColor(0, 0, 192));
        QCOMPARE(controls::designColour(0x0040C0), QColor(192, 64, 0));
    }

    void placesInTwips_data() {
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("placed and sized") << QRectF(150, 300, 1500, 450) << QRect(10, 20, 100, 30);
        QTest::newRow("rounded to the pixel") << QRectF(8, 22, 1455, 615) << QRect(1, 1, 97, 41);
    }
    void placesInTwips() {
        QFETCH(QRectF, place);
        QFETCH(QRect, geometry);
        QWidget parent;
        QPushButton* b =
            controls::button(&parent, QStringLiteral("btnPLAN"), QStringLiteral("План работы"),
                             QStringLiteral("Показать план работы"), place);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->objectName(), QString("btnPLAN"));
        QCOMPARE(b->accessibleName(), QString("План работы"));
        QCOMPARE(b->toolTip(), QString("Показать план работы"));
        QVERIFY(qobject_cast<WrapButton*>(b));
        QCOMPARE(b->cursor().shape(), Qt::BitmapCursor);
    }

    void aPlaceWithoutSizeOnlyMoves() {
        QWidget parent;
        QLabel* l = controls::label(&parent, QStringLiteral("Метка5"), QStringLiteral("Размер"),
                                    {12840, 6840, 0, 0});
        l->adjustSize();
        QCOMPARE(l->pos(), QPoint(856, 456));
        QVERIFY(l->width() > 0);
        QCOMPARE(l->accessibleName(), QString("Размер"));
    }

    void framesAndPanels() {
        QWidget parent;
        QGroupBox* f = controls::frame(&parent, QStringLiteral("Frame1"), QStringLiteral("Bыбеpи"),
                                       {0, 0, 1500, 1500}, QStringLiteral("Выбери"));
        QCOMPARE(f->title(), QString("Bыбеpи"));
        QCOMPARE(f->accessibleName(), QString("Выбери"));
        QGroupBox* p = controls::panel(&parent, QStringLiteral("Frame2"), QStringLiteral("Тест"));
        QCOMPARE(p->accessibleName(), QString("Тест"));
        QVERIFY(p->font().bold());
        QVERIFY(p->styleSheet().contains("#0000c0"));
    }

    void colours() {
        QLabel l;
        controls::setColours(&l, Qt::blue, Qt::white);
        QCOMPARE(l.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(l.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::blue));
        // A disabled control keeps the toolkit's grey text.
        QCOMPARE(l.palette().color(QPalette::Disabled, QPalette::WindowText),
                 QLabel().palette().color(QPalette::Disabled, QPalette::WindowText));
        QVERIFY(l.autoFillBackground());
        QCOMPARE(l.palette().color(QPalette::Window), QColor(Qt::white));

        QPushButton b;
        controls::setTextColour(&b, QColor(128, 0, 0));
        for (auto group : {QPalette::Active, QPalette::Disabled})
            for (auto role : {QPalette::WindowText, QPalette::ButtonText})
                QCOMPARE(b.palette().color(group, role), QColor(128, 0, 0));
    }

    void pictureButtonsDrawForTheirSize() {
        QWidget parent;
        QSize asked;
        QPushButton* b =
            controls::pictureButton(&parent, QStringLiteral("OKKEY"), QStringLiteral("Ответить"),
                                    {0, 0, 1455, 615}, [&asked](const QSize& s) {
                                        asked = s;
                                        QPixmap pm(s);
                                        pm.fill(Qt::green);
                                        return pm;
                                    });
        QCOMPARE(asked, QSize(97, 41));
        QCOMPARE(b->iconSize(), QSize(93, 37));
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->accessibleName(), QString("Ответить"));
    }

    // A data text longer than a control is given is cut to its beginning,
    // never between the halves of a character written as a surrogate pair.
    void longDataTextsAreCutToTheirBeginning_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full(controls::MaxShownText, u'а');
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        QTest::newRow("as long as given") << full << full;
        QTest::newRow("one longer") << full + u'б' << full;
        QTest::newRow("pair across the cut") << full.chopped(1) + clef + u'б' << full.chopped(1);
        QTest::newRow("pair before the cut")
            << full.chopped(2) + clef + u'б' << full.chopped(2) + clef;
    }
    void longDataTextsAreCutToTheirBeginning() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString cut = controls::shownText(text);
        QCOMPARE(cut.size(), shown.size());
        QCOMPARE(cut, shown);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
