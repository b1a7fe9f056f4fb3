#pragma once

// A program folder for the test windows: a small question bank, the
// time-limit file, the skin pictures (each a plain picture of its own size,
// so a test can tell them apart) and a question picture.

#include "shell/core/DataFiles.h"
#include "support/TestData.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

struct TestFolder {
    QTemporaryDir dir;
    QString appPath;

    struct Question {
        QString vop, right, tema, ris;
    };
    // Three questions; the second has a picture.
    static QList<Question> defaultQuestions() {
        return {
            {"Какое реле контролирует положение стрелки?", "НВС", "Реле", ""},
            {"Какой блок управляет горочной стрелкой?", "СГ-76М", "Блоки", "p1"},
            {"Сколько режимов показывает урок?", "Шесть", "Режимы", ""},
        };
    }
    QList<Question> questions = defaultQuestions();
    static QString defaultName() { return "Схема горочной стрелки"; }
    QString name = defaultName();

    TestFolder() {
        appPath = dir.path() + "/prog";
        writeBank();
        writeTimeLimit("1");
        int i = 0;
        for (const char* skin : {shell::files::IntroOk, shell::files::IntroOkMove,
                                 shell::files::IntroCancel, shell::files::IntroCancelMove,
                                 shell::files::IntroReturn, shell::files::IntroReturnMove,
                                 shell::files::ResultReturn, shell::files::ResultReturnMove,
                                 shell::files::PauseReturn, shell::files::PauseReturnMove})
            picture(QString("data/jpg/skin/") + QString(skin).replace('\\', '/'), 100 + i++, 20);
        picture("data/jpg/skin/fulltest/ok.bmp", 150, 21);
        picture("data/jpg/skin/fulltest/cancel.bmp", 151, 21);
        picture("data/jpg/skin/fulltest/return.bmp", 152, 21);
        picture("data/jpg/for test/p1.bmp", 300, 200);
    }

    void picture(const QString& relative, int w, int h) {
        testdata::writePicture(appPath, relative, {w, h},
                               QColor::fromHsv((w * 37) % 360, 200, 200));
    }

    void writeTimeLimit(const QByteArray& firstLine) {
        testdata::write(appPath, "data/jpg/16.jpg", firstLine + "\r\n");
    }

    void writeBank() {
        QString text = "Банк вопросов\r\nstart\r\nname\r\n" + name + "\r\n";
        for (const Question& q : questions) {
            text += "temaname\r\n" + q.tema + "\r\nvop\r\n" + q.vop + "\r\n";
            text += "otv1\r\n0Неверно А\r\notv2\r\n1" + q.right +
                    "\r\notv3\r\n0Неверно Б\r\notv4\r\n0Неверно В\r\notv5\r\n0Неверно Г\r\n";
            text += "good\r\n2\r\nris\r\n" + q.ris + "\r\n";
        }
        text += "end\r\n";
        testdata::write(appPath, "data/jpg/n5.jpg", testdata::cp1251(text));
    }

    QString rightAnswerFor(const QString& vop) const {
        for (const Question& q : questions)
            if (q.vop == vop)
                return q.right;
        return {};
    }
};
