/*
 * Wires up recovery at start. It offers the left copies, creates the RecoveryKeeper on either the
 * chosen copy's path and lock or a fresh copy in the folder, and then shows any restored work.
 */
#include "window/recovery/recovery.h"

#include <utility>

#include "files/work_file.h"
#include "window/exact/exact_view.h"
#include "window/files/window_work.h"
#include "window/files/work_file_tie.h"
#include "window/form1.h"
#include "window/recovery/left_copies.h"
#include "window/recovery/recovery_folder.h"
#include "window/recovery/recovery_keeper.h"
#include "window/work_changes.h"

namespace {

void ShowRecoveredWork(TForm1& form, RecoveredWork recovered) {
    ShowWork(form, std::move(recovered.work));
    ShowExactView(form, recovered.facts.exactView);
    const std::optional<RecoveryFacts::TiedFile>& file = recovered.facts.file;
    if (!file) return;
    // A file changed since is tied as changed. Otherwise the tie records the text of the work just
    // shown, so that work counts as unchanged.
    if (file->changed) {
        WorkFile.TieChanged(file->path);
    } else {
        WorkFile.Tie(file->path, bazis::WorkFileText(WorkOfWindow(form)));
    }
}

}  // namespace

bool StartRecovery(TForm1& form) {
    const QString folder = RecoveryFolder();
    std::optional<LeftCopy> chosen = OfferLeftCopies(folder);
    NoteChangesOfMainTable(form);
    // Made before the work is restored, which is then a change to keep.
    new RecoveryKeeper(form, chosen ? OwnedCopy(chosen->path, std::move(chosen->lock)) : OwnedCopy(folder));
    if (!chosen) return false;
    ShowRecoveredWork(form, std::move(chosen->recovered));
    return true;
}
