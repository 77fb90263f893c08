#include "window/exercise/exercise_name_label.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

#include "window/exercise/exercise_model.h"
#include "window/form1.h"

namespace {

void ShowName(QLabel* label, const TForm1& form) {
    const std::optional<bazis::ExerciseSettings> exercise = ExerciseOfWork(form);
    label->setText(exercise ? QString::fromStdString(bazis::ExerciseName(*exercise)) : QString());
}

}  // namespace

void InstallExerciseNameLabel(TForm1& form) {
    auto* label = new QLabel;
    label->setAccessibleName(QStringLiteral("Feladat"));
    form.StatusBar()->addWidget(label);
    // The table the work started from is the main table, or was it before
    // the first step: a typed cell, a step and Ctrl+Z change the main table,
    // and other work put in starts the model again.
    const QAbstractItemModel* table = form.StringGrid1->model();
    const auto show = [label, &form] { ShowName(label, form); };
    QObject::connect(table, &QAbstractItemModel::dataChanged, label, show);
    QObject::connect(table, &QAbstractItemModel::rowsInserted, label, show);
    QObject::connect(table, &QAbstractItemModel::rowsRemoved, label, show);
    QObject::connect(table, &QAbstractItemModel::columnsInserted, label, show);
    QObject::connect(table, &QAbstractItemModel::columnsRemoved, label, show);
    QObject::connect(table, &QAbstractItemModel::modelReset, label, show);
    // The model outlives the window.
    Exercises.OnStart([label = QPointer<QLabel>(label), &form] {
        if (label) ShowName(label, form);
    });
    show();
}
