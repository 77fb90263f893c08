#include "window/solution/solution_commands.h"

#include <QDate>

#include "window/form1.h"
#include "window/history/step_history.h"
#include "window/window_commands.h"

SolutionDocument WindowSolution(TForm1& form) {
    form.StringGrid1->SetEditorMode(false);
    return BuildSolution(Steps, *form.StringGrid1, QDate::currentDate());
}

void InstallSolutionCommands(TForm1& form) {
    BeginWindowCommandGroup(form);
    AddWindowCommand(form, QStringLiteral("Nyomtatás…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                     [&form] { PrintSolution(form); }, MenuEntry::kPrint);
    AddWindowCommand(form, QStringLiteral("Exportálás…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                     [&form] { ExportSolution(form); }, MenuEntry::kExport);
    AddWindowCommand(form, QStringLiteral("Megoldás másolása"), QKeySequence(), [&form] { CopySolution(form); },
                     MenuEntry::kCopySolution);
}
