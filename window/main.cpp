#include <QApplication>

#include "export/excel_export.h"
#include "export/office_wait.h"
#include "platform/busy_cursor.h"
#include "platform/application.h"
#include "window/decimal_separator.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    ui::TApplication application;
    FollowLocaleDecimalSeparator();
    bazis::SetOfficeWaitIndicator(ui::SetBusyCursor);
    application.Initialize();
    application.CreateForm(Form1);
    application.Run();
    // The spreadsheet references go before the automation runtime shuts down.
    bazis::ReleaseExcel();
}
