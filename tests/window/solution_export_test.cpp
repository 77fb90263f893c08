// What Ctrl+E "Exportálás…" writes once its dialog has named the file: the
// type from the name's extension or the chosen filter, and the current table
// as tab-separated or CSV text.
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/window/pivot_window_fixture.h"
#include "window/solution/export_choice.h"
#include "window/solution/solution_commands.h"

namespace {

using ::testing::IsEmpty;

// One row of the table below: a file name as typed in the dialog, the filter chosen beside it
// (named by its kind), and the kind that must be written.
struct KindCase {
    const char* name;
    ExportKind chosen;
    ExportKind written;
};

// Only a last suffix naming a file type counts, in any letter case: ".txt" and the bare name "pdf"
// name none, so the filter decides, and "a.pdf.csv" is CSV.
TEST(ExportChoice, TheTypedExtensionWinsWhenItNamesAFileTypeElseTheChosenFilterDecides) {
    const QStringList filters = ExportFilters();
    ASSERT_EQ(filters.size(), 3);
    for (const KindCase& c : {KindCase{"megoldas.pdf", ExportKind::Csv, ExportKind::Pdf},
                              KindCase{"tabla.CSV", ExportKind::Pdf, ExportKind::Csv},
                              KindCase{"/home/diák/tábla.tsv", ExportKind::Csv, ExportKind::TabSeparated},
                              KindCase{"tabla.txt", ExportKind::TabSeparated, ExportKind::TabSeparated},
                              KindCase{"tabla.txt", ExportKind::Csv, ExportKind::Csv},
                              KindCase{"pdf", ExportKind::Csv, ExportKind::Csv},
                              KindCase{"a.pdf.csv", ExportKind::Pdf, ExportKind::Csv}}) {
        // The kind's number indexes the filter list, so ExportKind's order must follow the order
        // of ExportFilters().
        EXPECT_EQ(KindOfExport(QString::fromUtf8(c.name), filters[static_cast<int>(c.chosen)]), c.written) << c.name;
    }
    // KindOfFilter undoes that indexing for each of the three filters.
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(KindOfFilter(filters[kind]), ExportKind(kind));
    EXPECT_EQ(ExtensionOf(KindOfFilter(filters[1])), QStringLiteral("tsv"));
}

class SolutionExport : public testing_support::PivotWindowTest {
protected:
    // Exports to one extensionless name, so the kind comes only from the argument; each call
    // overwrites the same file, and no box may appear while it runs as a handler.
    std::string Written(ExportKind kind) {
        const QString path = folder.filePath(QStringLiteral("tabla"));
        EXPECT_THAT(boxes.TextsDuring([&] { ui::RunHandler([&] { ExportTo(*form, path, kind); }); }), IsEmpty());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }
    QTemporaryDir folder;
};

TEST_F(SolutionExport, TheCurrentTableGoesAsTextWithWhatIsBeingTyped) {
    TypeTable({{"2", "1,5"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    SwitchPivotMode();
    Enter(1, 2, "x;y");
    Enter(2, 1, "\"q\"");
    ClickCell(2, 2);
    Type("7");
    ASSERT_TRUE(Grid()->EditorMode());

    // The corner cell is empty, quotes pass as they are, and the 7 still in the editor is written.
    EXPECT_EQ(Written(ExportKind::TabSeparated), "\ta\tb\na\t1\t\"q\"\ne2\tx;y\t7\n");
    // Exporting commits the editor; in the CSV that follows, fields holding the separator or a
    // quote are quoted, with inner quotes doubled.
    EXPECT_FALSE(Grid()->EditorMode());
    // With a decimal comma the cells are separated by semicolons.
    EXPECT_EQ(Written(ExportKind::Csv), ";a;b\na;1;\"\"\"q\"\"\"\ne2;\"x;y\";7\n");
}

}  // namespace
