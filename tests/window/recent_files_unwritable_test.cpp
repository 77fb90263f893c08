// The user's configuration folder cannot be made (XDG_CONFIG_HOME lies under
// a plain file, as an unwritable home would leave it): the program works as
// it did before it kept recent files, without a list. A program of its own,
// as the settings' folder is read once per process.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/window/file_dialog_answer.h"
#include "tests/window/menu_bar_use.h"
#include "tests/window/pivot_window_fixture.h"
#include "tests/window/settings_folder.h"
#include "window/files/command_line.h"
#include "window/recent/recent_files.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UnwritableSettings : public testing_support::PivotWindowTest {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QFile plain(home.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        testing_support::KeepSettingsIn(home.filePath(QStringLiteral("plain/config")));
        homeFolder = home.path();
    }

    static inline QString homeFolder;
};

TEST_F(UnwritableSettings, FilesOpenAndSaveWithoutAListOrABox) {
    ASSERT_EQ(QSettings().fileName(), homeFolder + QStringLiteral("/plain/config/bazis/bazis.conf"));
    QTemporaryDir folder;
    QFile table(folder.filePath(QStringLiteral("tabla.tsv")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("1\t2\n");
    table.close();

    EXPECT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {table.fileName()}); }), IsEmpty());
    EXPECT_EQ(Grid()->Cells(2, 1), "2");
    {
        testing_support::FileDialogAnswer answer(folder.filePath(QStringLiteral("munka.bazis")));
        EXPECT_THAT(boxes.TextsDuring([&] { QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier); }), IsEmpty());
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("munka.bazis"))));

    EXPECT_THAT(RecentFiles(), IsEmpty());
    testing_support::OpenWithAlt(form, Qt::Key_F);
    testing_support::ChooseInOpenMenu(form, QStringLiteral("Legutóbbi fájlok"));
    EXPECT_THAT(testing_support::Entries(testing_support::OpenMenu()), ElementsAre("Lista törlése (tiltva)"));
    testing_support::CloseMenus(form);
}

}  // namespace
