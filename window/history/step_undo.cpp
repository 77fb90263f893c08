#include "window/history/step_undo.h"

#include <QAction>
#include <QPointer>

#include <optional>

#include "platform/boxes/message_box.h"
#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"
#include "window/practice/practice_step.h"
#include "window/shown_count.h"
#include "window/window_commands.h"

namespace {

const char kDiscardQuestion[] =
    "A táblázat a legutóbbi lépés óta megváltozott, a visszavonással ezek a változtatások elvesznek.\n"
    "Visszavonja a lépést?";

// A removed control that had the window's focus leaves it to no control, not
// even once the window is active again (after the question, say): the main
// grid takes it first.
void KeepFocusFrom(TForm1& form, const QWidget* going) {
    const QWidget* focus = form.focusWidget();
    if (focus && (focus == going || going->isAncestorOf(focus))) form.StringGrid1->setFocus();
}

void UndoLastStep(TForm1& form) {
    // What was typed into a table being filled goes with its step, unasked.
    const bool changed = !PracticeFilling() && !Steps.HoldsNewestResult(form.StringGrid1->Table());
    if (changed && !ui::AskYesNo(kDiscardQuestion)) return;
    const std::optional<ui::GridCell> cellBefore = LeavePractice(form);
    const bazis::Tableau before = Steps.Newest().TableBefore();
    KeepFocusFrom(form, Steps.Newest().grid);
    // The grid goes before the table changes, so that the window can move the
    // rest of the history as pixels.
    RemoveNewestHistoryGrid();
    form.StringGrid1->EditTable([&before](bazis::Tableau& table) { table = before; });
    ShowCount(form.SpinEdit1, before.RowCount() - 1);
    ShowCount(form.SpinEdit2, before.ColCount() - 1);
    if (cellBefore) form.StringGrid1->SetCurrentCell(cellBefore->col, cellBefore->row);
}

}  // namespace

void InstallStepUndo(TForm1& form) {
    QAction* command = AddMenuBarCommand(form, QStringLiteral("Visszavonás"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                         [&form] { UndoLastStep(form); }, MenuEntry::kUndo);
    command->setEnabled(!Steps.Empty());
    // The history outlives the window.
    Steps.OnChange = [command = QPointer<QAction>(command)] {
        if (command) command->setEnabled(!Steps.Empty());
    };
}
