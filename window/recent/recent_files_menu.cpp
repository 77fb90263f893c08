/*
 * Builds the recent-files submenu. InstallRecentFiles puts an empty menu in the bar, and Fill
 * rebuilds its entries from RecentFiles each time it is about to show, so changes made since the
 * last opening appear. An entry opens its file through OpenWorkFile inside ui::RunHandler.
 */
#include "window/recent/recent_files_menu.h"

#include <QFileInfo>
#include <QMenu>

#include "files/file_errors.h"
#include "platform/core/handler.h"
#include "window/files/open_work.h"
#include "window/form1.h"
#include "window/menus/menu_bar.h"
#include "window/recent/recent_files.h"

namespace {

void OpenRecentFile(TForm1& form, const QString& path) {
    try {
        OpenWorkFile(form, path);
    } catch (const bazis::FileError&) {
        // The entry is dropped only when the file is gone; a file that exists but fails to open
        // stays listed. The error is rethrown either way.
        if (!QFileInfo::exists(path)) ForgetRecentFile(path);
        throw;
    }
}

// "&1 feladat.bazis – /home/anna/munka": the number to choose it by, the
// name, and the folder, shortened in its middle where it is long.
QString EntryText(const QMenu& menu, int number, const QString& path) {
    const QFileInfo file(path);
    // The folder is cut in its middle to about 48 average characters of the menu's font.
    const QString folder = menu.fontMetrics().elidedText(file.absolutePath(), Qt::ElideMiddle,
                                                         menu.fontMetrics().averageCharWidth() * 48);
    // Each & in the name or folder is doubled so Qt shows it instead of taking it as a shortcut
    // marker; only the leading &number sets the shortcut.
    return QStringLiteral("&%1 %2 – %3").arg(number).arg(QString(file.fileName()).replace(u'&', QStringLiteral("&&")),
                                                         QString(folder).replace(u'&', QStringLiteral("&&")));
}

// The entries as the list stands when the menu opens.
void Fill(QMenu& menu, TForm1& form) {
    menu.clear();
    const QStringList paths = RecentFiles();
    int number = 0;
    for (const QString& path : paths) {
        menu.addAction(EntryText(menu, ++number, path), &form,
                       [&form, path] { ui::RunHandler([&form, &path] { OpenRecentFile(form, path); }); });
    }
    if (!paths.isEmpty()) menu.addSeparator();
    menu.addAction(QStringLiteral("Lista törlése"), &ForgetRecentFiles)->setEnabled(!paths.isEmpty());
}

}  // namespace

void InstallRecentFiles(TForm1& form) {
    auto* menu = new QMenu(QStringLiteral("Legutóbbi fájlok"), MenuOf(form, MenuEntry::kRecentFiles));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &form] { Fill(*menu, form); });
    PlaceInMenuBar(form, menu->menuAction(), MenuEntry::kRecentFiles);
}
