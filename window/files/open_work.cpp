#include "window/files/open_work.h"

#include <QFileInfo>

#include <utility>

#include "files/open_file.h"
#include "files/work_file.h"
#include "window/files/file_dialogs.h"
#include "window/files/unsaved_changes.h"
#include "window/files/window_work.h"
#include "window/files/work_file_tie.h"
#include "window/form1.h"
#include "window/recent/recent_files.h"

void OpenWorkFile(TForm1& form, const QString& path) {
    bazis::Work work = bazis::ReadFileToOpen(path);
    if (!MayLeaveWork(form)) return;
    ShowWork(form, std::move(work));
    WorkFile.Tie(bazis::OpensAsTextTable(path) ? QString() : QFileInfo(path).absoluteFilePath(),
                 bazis::WorkFileText(WorkOfWindow(form)));
    RememberRecentFile(path);
}

void OpenChosenFile(TForm1& form) {
    const QString path = ChooseFileToOpen(&form, WorkFile.Path());
    if (!path.isEmpty()) OpenWorkFile(form, path);
}
