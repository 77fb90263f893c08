#include <QApplication>

#include "platform/application.h"
#include "window/decimal_separator.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    ui::TApplication application;
    FollowLocaleDecimalSeparator();
    application.Initialize();
    application.CreateForm(Form1);
    application.Run();
}
