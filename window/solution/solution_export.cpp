// Ctrl+E "Exportálás…": the worked solution as a PDF, or the current table as
// text, to the file named in a save dialog.
#include <QDir>
#include <QFileInfo>

#include "platform/boxes/file_dialog.h"
#include "window/form1.h"
#include "window/recent/recent_files.h"
#include "window/solution/busy_while_writing.h"
#include "window/solution/solution_commands.h"
#include "window/solution/solution_pdf.h"
#include "window/solution/table_text_file.h"

namespace {

// The folder of the last export, where the next save dialog opens.
QString lastFolder;

}  // namespace

void ExportTo(TForm1& form, const QString& path, ExportKind kind) {
    const BusyWhileWriting busy;
    if (kind == ExportKind::Pdf) {
        SaveSolutionPdf(WindowSolution(form), path);
    } else {
        form.StringGrid1->SetEditorMode(false);
        SaveTableText(ShownCells(*form.StringGrid1), kind == ExportKind::Csv ? TableText::Csv : TableText::TabSeparated,
                      path);
        RememberRecentFile(path);
    }
}

void ExportSolution(TForm1& form) {
    form.StringGrid1->SetEditorMode(false);
    ui::FileDialog dialog(&form, QStringLiteral("Exportálás"), lastFolder.isEmpty() ? QDir::homePath() : lastFolder,
                          QFileDialog::AcceptSave);
    dialog.setNameFilters(ExportFilters());
    // The name is offered without an extension, so that the type chosen gives
    // it one; a name typed with one of the types' extensions keeps it.
    dialog.setDefaultSuffix(ExtensionOf(ExportKind::Pdf));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(KindOfFilter(filter))); });
    dialog.selectFile(QStringLiteral("megoldas"));
    const QString path = dialog.Choose();
    if (path.isEmpty()) return;
    ExportTo(form, path, KindOfExport(path, dialog.selectedNameFilter()));
    lastFolder = QFileInfo(path).absolutePath();
}
