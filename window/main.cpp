#include <QApplication>

#include "export/excel_export.h"
#include "platform/app/application.h"
#include "window/decimal_separator.h"
#include "window/export_wait.h"
#include "window/exercise/exercise_command_line.h"
#include "window/form1.h"
#include "window/recent/recent_files.h"
#include "window/recovery/recovery.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    NameTheProgramsSettings();
    ui::TApplication application;
    FollowLocaleDecimalSeparator();
    application.Initialize();
    application.CreateForm(Form1);
    ShowExportWaits(Form1);
    // A restored work is not replaced unseen.
    if (!StartRecovery(*Form1)) StartFromCommandLine(*Form1, QCoreApplication::arguments().mid(1));
    application.Run();
    // The spreadsheet references go before the automation runtime shuts down.
    bazis::ReleaseExcel();
}
