#pragma once

#include "typeflags/RegFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

// The registry of the registry-editor stand-in: keys under the five root
// keys, each with its values.  Key and value names are matched without
// regard to case and keep the spelling they were first written with, as in
// the Windows registry.
namespace regedit {

class Registry {
public:
    Registry();

    // Writes every key and value of the file: a missing key is created with
    // the keys above it, and a value replaces the one of the same name.
    void import(const regfile::RegFile& file);

    // The key and all keys below it, parents before children, or nothing
    // when the key does not exist.
    std::optional<regfile::RegFile> exportKey(const QString& path) const;

    // Every key, for saving.
    regfile::RegFile all() const;

private:
    regfile::Key& key(const QString& path);

    // Lower-case components, so that a key sorts just before its subkeys.
    std::map<QStringList, regfile::Key> keys_;
};

// The file that holds the registry: "regedit/registry.reg" in the user's
// configuration folder.
QString storePath();

// Loads, changes and saves the registry under a lock, so that two editors
// running at once do not lose each other's values.  `change` returns an
// error text, or an empty string to have the registry saved.  The file is
// replaced as a whole, so a failure leaves it as it was.  Returns an error
// text, empty on success.
QString update(const QString& storeFile, const std::function<QString(Registry&)>& change);

// Loads the registry for reading; an error text, empty on success.
QString load(const QString& storeFile, Registry& registry);

} // namespace regedit
