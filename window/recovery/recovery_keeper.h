#pragma once

#include <QObject>
#include <QTimer>

#include <string>

#include "window/recovery/copy_writer.h"
#include "window/recovery/work_snapshot.h"

class TForm1;

// Keeps the recovery copy of the window's work up to date: a change of the
// work (see WorkChanges) writes it within a second, at most once a second,
// the work taken on the window's thread (its new steps copied ahead while
// the window is idle) and written on the writer's; the copy goes once the
// window lets the work go. The first failed write says why, once; later ones
// say nothing, and the program works on. Owned by the form.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    RecoveryKeeper(TForm1& form, OwnedCopy copy);

    // Writes what has changed now rather than when the second is up.
    void WriteNow();
    // Until the writer has done what it was given.
    void WaitForWriter() { writer_.Wait(); }

    // Coalescing changes for this long, counted from the first of them.
    static constexpr int kDelayMs = 1000;
    // Steps copied ahead in one pass of the idle window: about 0.1 ms of
    // 15 × 15 tables.
    static constexpr int kStepsAhead = 10;

private:
    void Changed();
    void CopyAhead();
    void LetGo();
    void Failed(const std::string& reason);

    TForm1& form_;
    const QString folder_;
    const QByteArray blankText_;
    QTimer delay_;
    QTimer ahead_;
    bool failedOnce_ = false;
    SnapshotTaker snapshots_;
    CopyWriter writer_;
};
