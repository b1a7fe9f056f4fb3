#pragma once

// What the lesson-window tests share: the close confirmation answered by the
// test, the end of the program stood in for, the sounds recorded, a journal
// of controls being disabled and enabled, and the checks that every control
// and every element picture carries its names.

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "platform/core/VideoPlayer.h"
#include "shell/LessonHost.h"
#include "shell/PageWindows.h"
#include "shell/PauseScreen.h"
#include "shell/PictureViewer.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/TestRun.h"

#include "support/Fakes.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace lessonrig {

inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the order in which controls are disabled and enabled, as
// "name-" and "name+".
struct EnabledJournal : QObject {
    QStringList log;
    explicit EnabledJournal(const QList<QWidget*>& widgets) {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    EnabledJournal(std::initializer_list<QWidget*> widgets)
        : EnabledJournal(QList<QWidget*>(widgets)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange)
            log << o->objectName() + (static_cast<QWidget*>(o)->isEnabled() ? "+" : "-");
        return false;
    }
};

inline QStringList withSign(const QStringList& names, const char* sign) {
    QStringList out;
    for (const QString& n : names)
        out << n + QLatin1String(sign);
    return out;
}

// The controls of `window` that lack a design name or an accessible name
// (the inner parts of lists, panes and the player are Qt's own); the names
// found go to `names`.
inline QStringList unnamedControls(QWidget* window, QSet<QString>& names) {
    QStringList unnamed;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        bool inner = false;
        for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractScrollArea*>(p);
        if (inner || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (c->objectName().isEmpty() || c->accessibleName().isEmpty())
            unnamed << QString::fromLatin1(c->metaObject()->className()) + " " + c->objectName();
        names << c->objectName();
    }
    return unnamed;
}

// The element picture `box` on `schematic` is called `name`; every element
// picture's name is Russian (no Latin letter) and no two are the same.
inline void verifyElementNames(QWidget* schematic, const QString& box, const QString& name) {
    auto* named = schematic->findChild<PictureBox*>(box);
    QVERIFY2(named, qPrintable(box));
    QCOMPARE(named->accessibleName(), name);
    QSet<QString> names;
    for (PictureBox* b : schematic->findChildren<PictureBox*>()) {
        const QString n = b->accessibleName();
        QVERIFY2(!n.contains(QRegularExpression("[A-Za-z]")), qPrintable(n));
        QVERIFY2(!names.contains(n), qPrintable(n));
        names << n;
    }
}

// A table of fonts: the control's design name, its size in points, bold,
// and for a label whether it is centred.
inline void addFontColumns() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
}

// The control of the current row of a table of fonts has the window's font
// family at the row's size, bold or not; a label is centred or not.
inline void verifyFont(QWidget* window) {
    QFETCH(QString, control);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    const QWidget* w = window->findChild<QWidget*>(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(QFontInfo(w->font()).family(), QFontInfo(window->font()).family());
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
    if (const auto* l = qobject_cast<const QLabel*>(w))
        QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), centred);
}

// The test's side of the close confirmation and of the end of the program,
// and the sounds.  `lesson` gives the lesson window when it is loaded.
struct Rig {
    InstalledSound<RecordingSoundDevice> sound;
    QStringList asked; // "title: prompt" of every Yes/No box
    bool answerYes = false;
    int ends = 0;
    QString clipAtEnd; // what the player held when the program was ended

    void install(std::function<LessonWindow*()> lesson) {
        yesnobox::setAnswerer([this](const QString& prompt, const QString& title) {
            asked << title + ": " + prompt;
            return answerYes;
        });
        programend::setEnder([this, lesson] {
            ++ends;
            LessonWindow* w = lesson();
            clipAtEnd = w ? w->MP1().ClipFile() : QStringLiteral("no window");
        });
    }
    void uninstall() {
        yesnobox::setAnswerer({});
        programend::setEnder({});
    }

    // Before each test: a fresh test engine, no answers, no sounds.
    void reset() {
        shell::ResetTestEngine();
        asked.clear();
        answerYes = false;
        ends = 0;
        sound.device.calls.clear();
    }

    // Unloads a lesson window as Yes to the close confirmation does, the end
    // of the program stood in for.
    void closeLesson(FormSlotBase& slot) {
        const bool yes = answerYes;
        answerYes = true;
        slot.unload();
        answerYes = yes;
        flushDeletes();
    }

    // The test screens, the plan and the help, unloaded.
    static void unloadShellWindows() {
        for (FormSlotBase* s : std::initializer_list<FormSlotBase*>{
                 &shell::frmFULLtestEND(), &shell::picView(), &shell::frmPAUSE(), &shell::fullTST(),
                 &shell::frmFullTest(), &shell::frmPlan(), &shell::frmHelp()})
            s->unload();
    }

    // Leaves a test whose intro screen is shown, one of three ways: "exit",
    // the intro screen's exit; "return", one question answered, the question
    // screen closed and the return button of the unfinished test; "result",
    // every question answered and the result screen's exit.  False when a
    // screen does not come.
    static bool leaveTheTest(const QString& way) {
        shell::FrmFullTest* intro = shell::frmFullTest().loaded();
        if (!intro)
            return false;
        if (way == QLatin1String("exit")) {
            QTest::mouseClick(intro->cmdEXIT, Qt::LeftButton);
        } else {
            QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
            shell::FullTST* q = shell::fullTST().loaded();
            if (!q)
                return false;
            if (way == QLatin1String("return")) {
                q->SubmitAnswer();
                q->close();
                QTest::mouseClick(intro->cmdRETurn, Qt::LeftButton);
            } else {
                for (int answered = 0; shell::fullTST().loaded() && answered < 250; ++answered)
                    q->SubmitAnswer();
                if (!shell::frmFULLtestEND().loaded())
                    return false;
                QTest::mouseClick(shell::frmFULLtestEND().get()->cmdEXIT, Qt::LeftButton);
            }
        }
        flushDeletes();
        return !shell::frmFullTest().isLoaded();
    }

    // The file names of the sounds played, without their folders.
    QStringList soundNames() const {
        QStringList out;
        for (const auto& c : sound.device.calls)
            out << c.file.section('\\', -1);
        return out;
    }
};

} // namespace lessonrig
