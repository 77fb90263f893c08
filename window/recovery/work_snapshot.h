#pragma once

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <vector>

#include "files/work.h"
#include "platform/grid/string_grid.h"
#include "window/files/work_file_tie.h"
#include "window/history/step_history.h"

class TForm1;

// The window's work as it stood, taken on the window's thread, with what the
// recovery copy keeps beside it; read on the writer's thread.
struct WorkSnapshot {
    // The work without its steps, and the steps, shared with other snapshots.
    bazis::Work rest;
    std::vector<std::shared_ptr<const bazis::WorkStep>> steps;
    WorkFileTie tie;
    bool exactView = false;
    // Whether the newest step's table was being filled in practice, which is
    // not the work's yet.
    bool filling = false;
    // The text of a new window's work, which is nothing to keep either.
    QByteArray blankText;

    // The whole work, copied out of the snapshot.
    bazis::Work WholeWork() const;
};

// Takes snapshots of the window's work. A step's table never changes while
// its grid lives, and of its facts only whether it transformed, once, right
// after it is added: a snapshot shares the steps that have not changed with
// the one before, and so copies the main table and the steps new since
// (about 0.1 ms on a work of 200 steps of 15 × 15, where copying every
// table takes 5–7 ms). The steps of a history shown at once, as by opening
// a file, are copied ahead in small batches while the window is idle.
class SnapshotTaker {
public:
    WorkSnapshot Take(const TForm1& form, const QByteArray& blankText);

    // Copies up to count steps the next snapshot would have to copy, so that
    // it copies fewer; false once there are none left.
    bool CopyAhead(int count);

private:
    // Drops what no longer stands as it was kept; how many steps, oldest
    // first, are still as kept.
    std::size_t KeptSteps();
    void Keep(const StepHistory::Step& step);

    struct Kept {
        // Null once the step's grid has gone, so a new grid at its address
        // is not taken for it.
        QPointer<ui::TStringGrid> grid;
        bool transformed = false;
        std::shared_ptr<const bazis::WorkStep> step;
    };
    std::vector<Kept> kept_;
};
