#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "files/work.h"

// What a recovery copy keeps beside the work file's text: the file the work
// is tied to and whether it has changed since, and which view is on.
struct RecoveryFacts {
    struct TiedFile {
        // Empty for a text table, which Ctrl+S never writes over.
        QString path;
        bool changed = false;

        bool operator==(const TiedFile&) const = default;
    };
    // None while the work touched no file.
    std::optional<TiedFile> file;
    bool exactView = false;

    bool operator==(const RecoveryFacts&) const = default;
};

// A recovery copy is a work file (see bazis::WorkFileText) with one key more,
// "recovery", which a work file's reader passes over: the copy opens as a
// work file too.
QByteArray RecoveryCopyText(const QByteArray& workFileText, const RecoveryFacts& facts);

struct RecoveredWork {
    bazis::Work work;
    RecoveryFacts facts;
};

// The work and facts a copy's text holds. Anything that is not a whole copy
// of a version this program reads throws FileError saying what is wrong.
RecoveredWork ReadRecoveryCopy(const QByteArray& text);
