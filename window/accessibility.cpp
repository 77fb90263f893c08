#include "window/accessibility.h"

#include "window/form1.h"
#include "window/pivot_mode_command.h"

void MakeAccessible(TForm1& form) {
    form.StaticText1->SetFocusControl(form.SpinEdit1);
    form.StaticText2->SetFocusControl(form.SpinEdit2);
    form.StringGrid1->setAccessibleName(QStringLiteral("Tábla"));
    // The flat look is the only sign of the mode on screen; a screen reader
    // says it in words.
    form.SpeedButton1->SetFlatDescriptions("Főelem-választó mód: egy cella választása bázistranszformációt végez",
                                           "Szerkesztő mód: a cellák írhatók");
    InstallPivotModeCommand(form);
}
