#include <QApplication>

#include "export/excel_export.h"
#include "platform/app/application.h"
#include "window/decimal_separator.h"
#include "window/export_wait.h"
#include "window/files/command_line.h"
#include "window/form1.h"
#include "window/recent/recent_files.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    NameTheProgramsSettings();
    ui::TApplication application;
    FollowLocaleDecimalSeparator();
    application.Initialize();
    application.CreateForm(Form1);
    ShowExportWaits(Form1);
    OpenFileOfCommandLine(*Form1, QCoreApplication::arguments().mid(1));
    application.Run();
    // The spreadsheet references go before the automation runtime shuts down.
    bazis::ReleaseExcel();
}
