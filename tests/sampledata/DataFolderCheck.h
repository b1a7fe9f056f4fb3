#pragma once

// What the sample-data tests share: reading the data folder a program
// finds beside it, and the files the shell opens in every program.
#include "shell/core/DataFiles.h"
#include "shell/core/QuestionBank.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

namespace sampledatacheck {

inline QString lit(const char* literal) {
    return QString::fromLatin1(literal);
}

inline QString fromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file the shell opens, the pictures of the loaded bank included.
inline QStringList shellLiterals() {
    namespace f = shell::files;
    QStringList out;
    for (const char* w : {f::MoveWav, f::CloseWav, f::PickWav, f::LaughWav, f::ApplaudWav,
                          f::TickWav, f::ExitTestWav, f::PauseTuneWav, f::PauseEndWav})
        out << lit(w);
    out << lit(f::BankFolder) + lit(f::BankName) << lit(f::BankFolder) + lit(f::TimeLimitName)
        << lit(f::PlanPage) << lit(f::HelpPage) << lit(f::HandBackClip);
    for (const char* s : {f::IntroOk, f::IntroOkMove, f::IntroCancel, f::IntroCancelMove,
                          f::IntroReturn, f::IntroReturnMove, f::ResultReturn, f::ResultReturnMove,
                          f::PauseReturn, f::PauseReturnMove})
        out << lit(f::SkinFolder) + lit(s);
    out << lit(f::ActivationOk) << lit(f::ActivationCancel) << lit(f::ActivationReturn);
    for (int i = 0; i <= shell::Bank.LastQuestion; ++i)
        if (!shell::Bank.Slots[i].Ris.isEmpty())
            out << lit(f::QuestionPictureFolder) + shell::Bank.Slots[i].Ris +
                       lit(f::QuestionPictureExt);
    return out;
}

// The files under a folder, by their canonical paths.
inline QSet<QString> filesUnder(const QString& folder) {
    QSet<QString> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.insert(QFileInfo(it.next()).canonicalFilePath());
    return out;
}

} // namespace sampledatacheck
