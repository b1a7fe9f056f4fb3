// typeflags: gives the document class ZunFile its "EditFlags" through the
// registry editor, then ends.  Exit code 0 when the values were imported;
// otherwise the failure is shown in an error box and on the standard error
// stream, and the exit code is 1.

#include "typeflags/Reg.h"
#include "typeflags/SignalGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

namespace {

// With no display (the offscreen or minimal platform) nobody could close
// the box, so the message goes to the standard error stream alone.
void showError(const QString& message) {
    QTextStream(stderr) << "typeflags: " << message << Qt::endl;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    typeflags::signalguard::install();
    typeflags::ProcessRegistryEditor editor(typeflags::ProcessRegistryEditor::standardPath());
    try {
        typeflags::TForm1 form(editor);
        typeflags::Form1 = &form;
        QObject::connect(&form, &typeflags::TForm1::terminateRequested, &app,
                         &QCoreApplication::quit, Qt::QueuedConnection);
        form.FormCreate(&form);
        form.show();
        const int code = QApplication::exec();
        typeflags::Form1 = nullptr;
        return code;
    } catch (const typeflags::JobError& e) {
        typeflags::Form1 = nullptr;
        showError(e.message);
        return 1;
    }
}
