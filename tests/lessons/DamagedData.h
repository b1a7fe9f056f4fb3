#pragma once

// What the lesson-window tests share for a lesson walked on damaged data: a
// copy of the program's sample data folder with every picture damaged, the
// ways it is damaged, what the windows show of the damaged pictures, and the
// final test taken through to its result.

#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "shell/PageWindows.h"
#include "shell/PictureViewer.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Startup.h"

#include "support/TestData.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace damaged {

// Whether a file's bytes begin as a BMP or a JPEG does.  The question bank
// and the time-limit file are text named ".jpg", and no pictures.
inline bool isPicture(const QByteArray& bytes) {
    return bytes.startsWith("BM") || bytes.startsWith("\xFF\xD8");
}

// The picture that every page of a damaged copy names, beside the page.
inline const QString PagePicture = QStringLiteral("damaged.jpg");

// Copies the data folder of the program folder `from` into the program
// folder `to`, every picture replaced by `replacement`, or cut to half its
// length when `replacement` is empty; sounds, clips and the test's text files
// as they are.  The sample pages name no pictures, so every page also names
// PagePicture, a JPEG damaged the same way, at the start of its body.
// Returns how many pictures it damaged, or -1 when a file cannot be read or
// written.
inline int copyDataFolder(const QString& from, const QString& to, const QByteArray& replacement) {
    int pictures = 0;
    QByteArray pagePicture = replacement;
    QStringList pages;
    QDirIterator it(from + "/data", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QByteArray bytes = file.readAll();
        if (isPicture(bytes)) {
            bytes = replacement.isEmpty() ? bytes.left(bytes.size() / 2) : replacement;
            if (pagePicture.isEmpty() && bytes.startsWith("\xFF\xD8"))
                pagePicture = bytes;
            ++pictures;
        }
        const QString relative = QDir(from).relativeFilePath(file.fileName());
        if (relative.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
            const qsizetype body = bytes.indexOf('>', bytes.toLower().indexOf("<body")) + 1;
            bytes.insert(body, "<img src=\"" + PagePicture.toLatin1() + "\">");
            pages << QFileInfo(relative).path();
        }
        if (testdata::write(to, relative, bytes).isEmpty())
            return -1;
    }
    for (const QString& folder : pages)
        if (testdata::write(to, folder + "/" + PagePicture, pagePicture).isEmpty())
            return -1;
    return pictures;
}

// The ways the pictures are damaged, and the size Qt's reader reports of a
// replacement before decoding it: none for a cut, whose decoder may still show
// what the half holds.  The JPEGs cut where their picture data begins claim
// more than a picture box or a page may hold (46341 x 46341 so much that a
// signed 32-bit count of its pixels wraps, and any 32-bit count of its bytes),
// so every damaged picture is weighed on its claim and refused before it is
// decoded: it shows as missing, and Qt's image reading, which would refuse it
// by its own allocation limit with a warning or decode it and complain, says
// nothing of it (see Watch).
inline void addDamageRows() {
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QSize>("claim");
    QTest::newRow("cut in half") << QByteArray() << QSize();
    for (const QSize claim : {QSize(8000, 8000), QSize(46341, 46341)})
        QTest::addRow("JPEG claiming %d x %d, no scan data", claim.width(), claim.height())
            << testdata::jpegWithoutScanData(quint16(claim.width()), quint16(claim.height()))
            << claim;
}

// The pictures of the data folder that the picture boxes of every window
// show, as "box file", and the page panes that show PagePicture, as
// "pane page", once they have laid their pages out.
inline QStringList dataPicturesShown() {
    QStringList out;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QtPagePane* pane : window->findChildren<QtPagePane*>()) {
            pane->document()->documentLayout()->documentSize();
            if (pane->document()
                    ->resource(QTextDocument::ImageResource, QUrl(PagePicture))
                    .userType() == QMetaType::QPixmap)
                out << pane->objectName() + " " + pane->CurrentPage();
        }
        QList<PictureBox*> boxes = window->findChildren<PictureBox*>();
        if (auto* box = qobject_cast<PictureBox*>(window))
            boxes << box;
        for (const PictureBox* box : boxes)
            if (box->hasPicture() && box->pictureFile().startsWith(shell::AppPath))
                out << box->objectName() + " " + box->pictureFile();
    }
    return out;
}

// Keeps what Qt's image reading says, thousands of complaints of damaged
// pictures in a walk, out of the test's output while it lives, and counts it.
struct ImageReading {
    static inline int said = 0;
    static inline QString last; // the last thing said
    static inline QtMessageHandler previous = nullptr;

    ImageReading() { previous = qInstallMessageHandler(keep); }
    ~ImageReading() { qInstallMessageHandler(previous); }
    ImageReading(const ImageReading&) = delete;
    ImageReading& operator=(const ImageReading&) = delete;

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!QByteArrayView(context.category).startsWith("qt.gui.imageio")) {
            previous(type, context, text);
            return;
        }
        ++said;
        last = text;
    }
};

// What the windows show of damaged pictures that must all be refused on
// their headers: the data pictures shown ("box file"), any bytes the picture
// boxes hold beyond what they held when the watch began, and anything Qt's
// image reading said since then, which a refused picture never reaches.
// Empty when all is as it should be, and always when the pictures need not
// be refused.
struct Watch {
    bool refused;
    qint64 held = PictureBox::heldBytes();
    int said = ImageReading::said;

    QString shown() const {
        if (!refused)
            return {};
        QStringList out = dataPicturesShown();
        if (PictureBox::heldBytes() != held)
            out << QStringLiteral("%1 bytes held").arg(PictureBox::heldBytes() - held);
        if (ImageReading::said != said)
            out << QStringLiteral("Qt's image reading said %1 things, the last: %2")
                       .arg(ImageReading::said - said)
                       .arg(ImageReading::last);
        return out.join(QStringLiteral("; "));
    }
};

// A program folder holding a damaged copy of a program's sample data, made
// the program folder with shell::Main, with what Qt's image reading says kept
// and counted while it lives.
struct Program {
    QTemporaryDir folder;
    int pictures; // damaged, or -1 when the copy failed
    ImageReading reading;

    Program(const QString& sample, const QByteArray& replacement)
        : pictures(copyDataFolder(sample, folder.path(), replacement)) {
        shell::Main(folder.path(), {});
    }
};

// What a walk through the final test met.
struct TestWalk {
    int questions = 0;
    int withPicture = 0; // questions shown with the picture viewer
    QString shown;       // what `watch` saw on the screens, each sight once
};

// Takes the final test from a lesson window whose test panel is shown:
// "Начать тест", the intro's start, every question answered by OK, the
// result screen's exit.  The pointer goes over the skinned buttons first, so
// that their pointer-over pictures load as well, and the picture viewer is
// enlarged once for each question picture, which loads it again.  False when
// a screen does not come.
inline bool takeTheTest(QPushButton* startTest, const Watch& watch, TestWalk& walk) {
    const auto look = [&] {
        const QString seen = watch.shown();
        if (!seen.isEmpty() && !walk.shown.contains(seen))
            walk.shown += (walk.shown.isEmpty() ? "" : "; ") + seen;
    };
    // The pointer onto a window first: offscreen, a move onto the button
    // alone reaches no one.
    const auto pointAt = [](QWidget* window, PictureButton* button) {
        QTest::mouseMove(window, QPoint(5, 5));
        QTest::mouseMove(button, QPoint(3, 3));
        return button->pictureFile() == button->pointerOverFile();
    };
    QTest::mouseClick(startTest, Qt::LeftButton);
    shell::FrmFullTest* intro = shell::frmFullTest().loaded();
    if (!intro || !intro->isVisible() || !pointAt(intro, intro->cmdSTART))
        return false;
    look();
    QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
    shell::FullTST* q = shell::fullTST().loaded();
    if (!q)
        return false;
    while (shell::fullTST().loaded() && q->isVisible() && walk.questions < 250) {
        ++walk.questions;
        if (shell::PICview* viewer = shell::picView().loaded()) {
            ++walk.withPicture;
            QTest::mouseClick(viewer->comm2, Qt::LeftButton);
        }
        look();
        QTest::mouseClick(q->OKKEY, Qt::LeftButton);
    }
    shell::FrmFULLtestEND* end = shell::frmFULLtestEND().loaded();
    if (!end || !end->isVisible() || !pointAt(end, end->cmdEXIT))
        return false;
    look();
    QTest::mouseClick(end->cmdEXIT, Qt::LeftButton);
    return true;
}

// The help and plan pages, the about box (`about` its slot) and the final
// test, from a lesson window `m` walked on damaged data whose test panel is
// not shown: the first thing that did not come as it should, or nothing.
template <class Window, class AboutSlot>
QString walkPagesAboutAndTest(Window* m, AboutSlot& about, const Watch& watch) {
    shell::frmPlan().unload();
    QTest::mouseClick(m->btnHELP, Qt::LeftButton);
    if (shell::frmHelp().get()->WB2()->CurrentPage() != shell::AppPath + "\\data\\htm\\help.htm")
        return QStringLiteral("help page not shown");
    QTest::mouseClick(m->btnPLAN, Qt::LeftButton);
    if (shell::frmPlan().get()->WB2()->CurrentPage() != shell::AppPath + "\\data\\htm\\plan.htm")
        return QStringLiteral("plan page not shown");
    QTest::mouseClick(m->about, Qt::LeftButton);
    if (!about.loaded())
        return QStringLiteral("no about box");
    if (const QString seen = watch.shown(); !seen.isEmpty())
        return seen;
    about.unload();
    shell::frmHelp().unload();
    shell::frmPlan().unload();

    QTest::mouseClick(m->btnTEST, Qt::LeftButton);
    TestWalk test;
    if (!takeTheTest(m->btnSTARTtest, watch, test))
        return QStringLiteral("the final test did not run to its end");
    if (test.withPicture == 0)
        return QStringLiteral("no question with a picture");
    if (!test.shown.isEmpty())
        return test.shown;
    if (!m->isVisible())
        return QStringLiteral("the lesson window did not come back");
    return {};
}

} // namespace damaged
