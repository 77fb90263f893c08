#include "window/work_changes.h"

#include "window/form1.h"

WorkChanges& TheWorkChanges() {
    static WorkChanges changes;
    return changes;
}

void NoteChangesOfMainTable(TForm1& form) {
    // The grid's model shows every change of its table, counts included, as
    // changed texts: EditTable announces all of them, a committed cell itself.
    const QAbstractItemModel* model = form.StringGrid1->model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, &TheWorkChanges(), &WorkChanges::Changed);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &TheWorkChanges(), &WorkChanges::Changed);
}
