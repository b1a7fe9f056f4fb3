#include "platform/Form.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

QStringList journal;
bool keepOnQuery = false;

class Recorded : public Form {
public:
    Recorded() { journal << "construct"; }
    ~Recorded() override { journal << "destroy"; }
    int loads = 0;

protected:
    void onLoad() override {
        ++loads;
        journal << "load";
    }
    void onQueryUnload(bool& cancel) override {
        journal << "query";
        cancel = keepOnQuery;
    }
    void onUnload() override { journal << "unload"; }
    void onActivate() override { journal << "activate"; }
};

FormSlot<Recorded> slot;

// A window whose unload handler uses another window's slot, the way the
// test screens hand back to each other.
class Other : public Form {
protected:
    void onUnload() override {
        journal << "other unload";
        slot.unload();
        journal << "after nested unload";
    }
};
FormSlot<Other> other;

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void init() {
        journal.clear();
        keepOnQuery = false;
    }
    void cleanup() {
        slot.unload();
        other.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadsOnFirstUseOnly() {
        QVERIFY(!slot.isLoaded());
        Recorded* a = slot.get();
        Recorded* b = slot.get();
        QCOMPARE(a, b);
        QCOMPARE(a->loads, 1);
        QCOMPARE(journal, QStringList({"construct", "load"}));
    }

    void unloadRunsHandlersThenDestroys() {
        QPointer<Recorded> f = slot.get();
        journal.clear();
        QVERIFY(slot.unload());
        QVERIFY(!slot.isLoaded());
        QCOMPARE(journal, QStringList({"query", "unload"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QCOMPARE(journal.last(), QString("destroy"));

        // Using it again loads a fresh window.
        journal.clear();
        slot.get();
        QCOMPARE(journal, QStringList({"construct", "load"}));
    }

    void unloadingAnUnloadedFormDoesNothing() {
        QVERIFY(slot.unload());
        QVERIFY(journal.isEmpty());
        QVERIFY(!slot.isLoaded());
    }

    void queryUnloadCanKeepTheWindow() {
        slot.get();
        keepOnQuery = true;
        journal.clear();
        QVERIFY(!slot.unload());
        QVERIFY(slot.isLoaded());
        QCOMPARE(journal, QStringList({"query"}));
    }

    void closeBoxUnloads() {
        slot.show();
        QVERIFY(slot.get()->isVisible());
        journal.clear();
        slot.get()->close();
        QVERIFY(!slot.isLoaded());
        QCOMPARE(journal, QStringList({"query", "unload"}));
    }

    void nestedUnloadRunsInsideTheOuterHandler() {
        slot.get();
        other.get();
        journal.clear();
        other.unload();
        QCOMPARE(journal, QStringList({"other unload", "query", "unload", "after nested unload"}));
        QVERIFY(!slot.isLoaded());
        QVERIFY(!other.isLoaded());
    }

    void showActivatesTheWindow() {
        slot.show();
        QTRY_VERIFY(journal.contains("activate"));
        QCOMPARE(journal.mid(0, 2), QStringList({"construct", "load"}));
    }

    void modalShowReturnsWhenHidden() {
        QTimer::singleShot(0, [] { slot.hide(); });
        slot.showModal();
        QVERIFY(slot.isLoaded());
        QVERIFY(!slot.get()->isVisible());
        QTimer::singleShot(0, [] { slot.unload(); });
        slot.showModal();
        QVERIFY(!slot.isLoaded());
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
