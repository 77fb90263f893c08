#pragma once

#include <QObject>

class TForm1;

// Says when the window's work (its table, history, mode, and the file it is
// tied to) may have changed, and when the window lets it go, for whatever
// keeps a copy of it. The work's own models say it where they change, so a
// keeper listens here rather than to each control.
class WorkChanges : public QObject {
    Q_OBJECT
signals:
    // The work, or its tie to a file, may have changed since last said.
    void Changed();
    // The window closes, the question about unsaved work answered: the work
    // goes on only in its file, if anywhere.
    void LetGo();
};

// The one window's.
WorkChanges& TheWorkChanges();

inline void NoteWorkChange() { emit TheWorkChanges().Changed(); }
inline void NoteWorkLetGo() { emit TheWorkChanges().LetGo(); }

// Every change of the main table (typed, pasted or deleted cells, a count, a
// step, Ctrl+Z, an opened file, a switch of the view) is a change of the
// work. Installed once.
void NoteChangesOfMainTable(TForm1& form);
