#pragma once

class QApplication;

// Sets up a program of the course on Qt: the Russian translation of Qt's
// own texts (so message boxes read "Да"/"Нет"), the system beep and the
// sound device.  Call once, after the QApplication exists; the returned
// object keeps the installed pieces alive until the program ends.
class ApplicationSetup {
public:
    explicit ApplicationSetup(QApplication& app);
    ~ApplicationSetup();
    ApplicationSetup(const ApplicationSetup&) = delete;
    ApplicationSetup& operator=(const ApplicationSetup&) = delete;

private:
    struct Private;
    Private* d;
};
