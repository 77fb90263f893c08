#pragma once

#include <QString>

class QWidget;

// Asks where to save the work, starting at the current work file's folder:
// a work file, ".bazis" added to a name that does not end in it, an existing
// file replaced only once the user agrees. Empty when the user cancels.
QString ChooseFileToSave(QWidget* parent, const QString& current);

// Asks which work file or text table to open, starting at the current work
// file's folder. Empty when the user cancels.
QString ChooseFileToOpen(QWidget* parent, const QString& current);
