#include "window/files/unsaved_changes.h"

#include "files/work_file.h"
#include "platform/boxes/message_box.h"
#include "window/files/save_work.h"
#include "window/files/window_work.h"
#include "window/files/work_file_tie.h"
#include "window/form1.h"
#include "window/practice/practice_step.h"

bool MayLeaveWork(TForm1& form) {
    // A table being filled is work no file holds.
    const bool filling = PracticeFilling();
    if (!WorkFile.Tied() && !filling) return true;
    // What is being typed is part of the work.
    form.StringGrid1->SetEditorMode(false);
    if (!filling && !WorkFile.ChangedSince(bazis::WorkFileText(WorkOfWindow(form)))) return true;
    switch (ui::AskYesNoCancel("Menti a változásokat?")) {
        case ui::Answer::Yes: return SaveWork(form);
        case ui::Answer::No: return true;
        case ui::Answer::Cancel: return false;
    }
    return false;
}
