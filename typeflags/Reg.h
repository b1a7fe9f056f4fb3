#pragma once

#include "typeflags/RegistryEditor.h"

#include <QWidget>

class QPlainTextEdit;

namespace typeflags {

// The one window of typeflags.  Its memo holds the registry text that gives
// the document class ZunFile and its "open" command their "EditFlags";
// the create handler has the registry editor import it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window and its memo as designed; the create handler is
    // run by whoever creates the window, once it is built.
    explicit TForm1(RegistryEditor& editor, QWidget* owner = nullptr);

    QPlainTextEdit* Memo1;

    // The create handler: saves the memo's lines to "1.reg" in the current
    // folder, has the registry editor import that file silently, deletes it
    // and asks the application to end.  Throws JobError when a step fails;
    // a failed save starts nothing and deletes nothing but a link or a name
    // this user may not write under "1.reg" (which a save replaces in any
    // case), and once the file has been saved it is deleted whatever the
    // editor did.
    void FormCreate(QObject* sender);

signals:
    // The job is done: the application is to end.
    void terminateRequested();

private:
    RegistryEditor& editor_;
};

// The one instance, while it exists.
extern TForm1* Form1;

} // namespace typeflags
