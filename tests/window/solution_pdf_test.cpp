// The worked solution as a PDF, read back as a reader of it would: through
// pdftotext, which gives the texts in the order they were written, and
// pdfinfo.
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/exact_cells.h"
#include "engine/exact_text.h"
#include "tests/window/long_session.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/history/step_history.h"
#include "window/solution/solution_commands.h"
#include "window/solution/solution_document.h"
#include "window/solution/solution_pdf.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::LongSession;
using testing_support::Texts;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

const QDate kDay(2025, 3, 14);

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF, each as its lines of text in the order written.
std::vector<QStringList> Pages(const QString& path) {
    std::vector<QStringList> pages;
    QStringList all = Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
                          .split(QChar(u'\f'));
    // pdftotext ends every page with a form feed.
    all.removeLast();
    for (const QString& page : all) pages.push_back(page.split(u'\n', Qt::SkipEmptyParts));
    return pages;
}

// Every word of a PDF lies on its page inside margins of 15 mm.
void ExpectEveryWordInsideTheMargins(const QString& path) {
    const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    const double margin = 15 / 25.4 * 72 - 0.5;
    const QRegularExpressionMatch size = page.match(boxes);
    ASSERT_TRUE(size.hasMatch());
    const QRectF inside(margin, margin, size.captured(1).toDouble() - 2 * margin,
                        size.captured(2).toDouble() - 2 * margin);
    int words = 0;
    QStringList outside;
    for (const QRegularExpressionMatch& box : word.globalMatch(boxes)) {
        const QRectF at(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                        QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
        if (!inside.contains(at)) outside << box.captured(5);
        ++words;
    }
    EXPECT_GT(words, 0);
    EXPECT_THAT(outside, IsEmpty()) << "words outside the margins";
}

int PageCount(const QString& path) {
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

class SolutionPdf : public testing_support::PivotWindowTest {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QTemporaryDir folder;
};

TEST_F(SolutionPdf, ASessionReadsBackInOrderWithItsPivotsItsFailureAndTheAnalysisLast) {
    // The first pivot fails (1E30 / 1E-30 overflows a single), the next two
    // are taken on the unchanged table and after it.
    TypeTable({{"1E-30", "1E30", "1"}, {"1", "1", "2"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), ElementsAre("Floating point overflow."));
    ASSERT_THAT(BoxesOfClick(1, 2), IsEmpty());
    ASSERT_THAT(BoxesOfClick(2, 1), IsEmpty());
    ASSERT_EQ(Steps.Count(), 3);

    const QString path = Path("megoldas.pdf");
    SaveSolutionPdf(BuildSolution(Steps, *Grid(), kDay), path);

    // pdftotext joins the cells of a row, and the two spaces of the report, with one space.
    const std::vector<QStringList> pages = Pages(path);
    ASSERT_THAT(pages, SizeIs(1));
    ASSERT_GT(pages[0].size(), 23);
    EXPECT_THAT(pages[0].mid(0, 23), ElementsAre(
                                 "Elemi bázistranszformáció", "2025. március 14.",
                                 "Kiinduló tábla", "a b c", "e1 1E-30 1E30 1", "e2 1 1 2",
                                 "Főelem: a oszlop, e1 sor", "A transzformáció nem sikerült.",
                                 "Főelem: a oszlop, e2 sor",
                                 "2. lépés után", "a b c", "e1 0 1,00000001504747E30 1", "a 1 1 2",
                                 "Főelem: b oszlop, e1 sor",
                                 "3. lépés után", "a b c", "b 0 1 1,00000000317108E-30", "a 1 0 2",
                                 "Elemzés", "A bázisba vitt vektor(ok): b a (Lin. független(ek))",
                                 "Generátor rendszer", "A rendszer rangja: 2",
                                 "Az egyenletrendszernek egy megoldása van:"));
    // The exact solution, a = (2·10^60 − 10^30) / (10^60 − 1) and
    // b = (10^30 − 2) / (10^60 − 1), wraps inside the page.
    const QString nines = QStringLiteral("9").repeated(60);
    EXPECT_EQ(pages[0].mid(23, pages[0].size() - 24).join(QString()).remove(u' '),
              QStringLiteral("a=1") + QStringLiteral("9").repeated(30) + QStringLiteral("0").repeated(30) + u'/' +
                  nines + QStringLiteral("b=") + QStringLiteral("9").repeated(29) + u'8' + u'/' + nines);
    EXPECT_EQ(pages[0].back(), QStringLiteral("1/1"));
    ExpectEveryWordInsideTheMargins(path);
    EXPECT_EQ(PageCount(path), 1);
}

TEST_F(SolutionPdf, InTheExactViewTheTablesShowTheirFractions) {
    TypeTable({{"3", "1"}, {"1", "1"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);

    const QString path = Path("pontos.pdf");
    SaveSolutionPdf(BuildSolution(Steps, *Grid(), kDay), path);

    EXPECT_THAT(Pages(path), ElementsAre(ElementsAre(
                                 "Elemi bázistranszformáció", "2025. március 14.",
                                 "Kiinduló tábla", "a b", "e1 3 1", "e2 1 1", "Főelem: a oszlop, e1 sor",
                                 "1. lépés után", "a b", "a 1 1/3", "e2 0 2/3",
                                 "Elemzés", "A bázisba vitt vektor(ok): a (Lin. független(ek))",
                                 "Nem generátor rendszer", "A rendszer rangja: 1",
                                 "Az egyenletrendszer nem oldható meg: az e2 sorban 0 = 2/3.", "1/1")));
}

TEST_F(SolutionPdf, AFileThatCannotBeWrittenGivesABoxNamingItAndChangesNothing) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    const Texts table = TextsOf(Grid());

    const QString path = Path("nincs/megoldas.pdf");
    const QStringList shown =
        boxes.TextsDuring([&] { ui::RunHandler([&] { ExportTo(*form, path, ExportKind::Pdf); }); });

    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_THAT(shown.front().toStdString(), StartsWith("A fájl nem írható: " + path.toStdString() + "\n"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(TextsOf(Grid()), table);
    EXPECT_EQ(Steps.Count(), 1);
}

// 200 steps of full 15 × 15 tables of long texts: each table is scaled to
// the page's width and never split, several to a page, and the pages are
// numbered.
TEST(SolutionPdfPages, TwoHundredStepsOfFifteenByFifteenSplitNoTable) {
    constexpr int kSteps = 200;
    const LongSession session(kSteps);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hosszu.pdf"));
    SaveSolutionPdf(BuildSolution(session.History(), session.Current(), kDay), path);

    ExpectEveryWordInsideTheMargins(path);
    const std::vector<QStringList> pages = Pages(path);
    const int count = PageCount(path);
    ASSERT_EQ(static_cast<int>(pages.size()), count);
    const QRegularExpression heading(QStringLiteral("^(Kiinduló tábla|(\\d+)\\. lépés után)$"));
    int table = 0;
    for (int page = 0; page < count; ++page) {
        const QStringList& lines = pages[static_cast<std::size_t>(page)];
        EXPECT_EQ(lines.back(), QStringLiteral("%1/%2").arg(page + 1).arg(count));
        int tablesHere = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = heading.match(lines[i]);
            if (!match.hasMatch()) continue;
            EXPECT_EQ(match.captured(2).toInt(), table) << lines[i].toStdString();
            // The heading, then the labels, then the first to the last row.
            ASSERT_LT(i + 16, lines.size()) << "table " << table << " split at page " << page + 1;
            EXPECT_EQ(lines[i + 1], QStringLiteral("a b c d e f g h i j k l m n o"));
            for (const int row : {1, LongSession::kSize}) {
                QString expected = QStringLiteral("e%1").arg(row);
                for (int col = 1; col <= LongSession::kSize; ++col)
                    expected += u' ' + QString::fromStdString(LongSession::Text(table, col, row));
                EXPECT_EQ(lines[i + 1 + row], expected) << "table " << table;
            }
            ++table;
            ++tablesHere;
        }
        if (page + 1 < count) {
            EXPECT_GE(tablesHere, 2) << "page " << page + 1;
        }
    }
    EXPECT_EQ(table, kSteps + 1);
}

// 40 failed steps on one table: it comes once with its first pivot and that
// failure under it, and the other 78 sentences go on, on the pages after.
TEST(SolutionPdfPages, ManyFailedStepsOnOneTableGoOnOverThePagesAfterIt) {
    constexpr int kSteps = 40;
    const LongSession session(kSteps, LongSession::Failed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hibak.pdf"));
    SaveSolutionPdf(BuildSolution(session.History(), session.Current(), kDay), path);

    ExpectEveryWordInsideTheMargins(path);
    const std::vector<QStringList> pages = Pages(path);
    ASSERT_GE(pages.size(), 2u);
    const QStringList& first = pages.front();
    ASSERT_GT(first.size(), 2 + 1 + 16 + 2);
    EXPECT_EQ(first[2], QStringLiteral("Kiinduló tábla"));
    EXPECT_EQ(first[3 + 15].left(4), QStringLiteral("e15 "));
    QStringList sentences;
    for (const QStringList& page : pages) sentences += page.mid(&page == &first ? 3 + 16 : 0);
    QStringList expected;
    for (int step = 0; step < kSteps; ++step) {
        expected << QStringLiteral("Főelem: %1 oszlop, e%2 sor")
                        .arg(QChar(u'a' + step % LongSession::kSize))
                        .arg(1 + step / LongSession::kSize)
                 << QString::fromUtf8("A transzformáció nem sikerült.");
    }
    // Each page ends with its number; the analysis comes last.
    sentences.removeIf([](const QString& line) { return line.contains(u'/'); });
    EXPECT_EQ(sentences.mid(0, 2 * kSteps), expected);
    EXPECT_EQ(sentences.value(2 * kSteps), QStringLiteral("Elemzés"));
}

// A cell text of 3,000 digits wraps within its column, and the table, too
// tall to follow the title, shrinks to a page's height to stay whole on the
// next one.
TEST(SolutionPdfPages, AVeryLongCellTextWrapsInsideThePage) {
    ui::TStringGrid grid;
    const std::string digits = QStringLiteral("1234567890").repeated(300).toStdString();
    grid.EditTable([&digits](bazis::Tableau& table) {
        table.SetRowCount(3);
        table.SetColCount(3);
        table.SetCell(1, 1, digits);
        table.SetCell(2, 1, "2");
        table.SetCell(1, 2, "3");
        table.SetCell(2, 2, "4");
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hosszu.pdf"));
    SaveSolutionPdf(BuildSolution(StepHistory(), grid, kDay), path);

    ExpectEveryWordInsideTheMargins(path);
    const std::vector<QStringList> pages = Pages(path);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_THAT(pages[0], ElementsAre("Elemi bázistranszformáció", "2025. március 14.", "1/3"));
    EXPECT_EQ(pages[1].front(), QStringLiteral("Kiinduló tábla"));
    EXPECT_TRUE(pages[1].join(QString()).contains(QString::fromStdString(digits)));
    EXPECT_EQ(pages[2].front(), QStringLiteral("Elemzés"));
}

}  // namespace

// A system of ten basic and four free unknowns whose values are fractions of
// 80 digits over 80: each of its lines wraps inside the page, and the
// analysis goes on over the next page, its text whole.
TEST(SolutionPdfPages, AnAnalysisLongerThanAPageWrapsInsideThePagesItGoesOnOver) {
    constexpr int kBasic = 10;
    constexpr int kColumns = 15;
    ui::TStringGrid grid;
    grid.EditTable([](bazis::Tableau& table) {
        table.SetRowCount(kBasic + 1);
        table.SetColCount(kColumns + 1);
        for (int col = 1; col <= kColumns; ++col) table.SetCell(col, 0, bazis::ColumnLabel(col));
        for (int row = 1; row <= kBasic; ++row) {
            table.SetCell(0, row, bazis::ColumnLabel(row));
            for (int col = 1; col <= kBasic; ++col) table.SetCell(col, row, col == row ? "1" : "0");
            for (int col = kBasic + 1; col <= kColumns; ++col) {
                const std::string fraction = "7" + std::string(79, static_cast<char>('0' + (3 * row + col) % 10)) +
                                             "/3" + std::string(79, static_cast<char>('0' + (row + 7 * col) % 10));
                bazis::SetCellFraction(table, col, row, *bazis::ReadFraction(fraction));
            }
        }
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hosszu-elemzes.pdf"));
    const SolutionDocument document = BuildSolution(StepHistory(), grid, kDay);
    ASSERT_THAT(document.analysis, SizeIs(3 + 1 + kColumns - 1));
    SaveSolutionPdf(document, path);

    ExpectEveryWordInsideTheMargins(path);
    const std::vector<QStringList> pages = Pages(path);
    QStringList analysis;
    int pagesOfAnalysis = 0;
    for (const QStringList& page : pages) {
        // Each page ends with its number.
        const QStringList lines = page.mid(0, page.size() - 1);
        const auto heading = lines.indexOf(QString::fromUtf8("Elemzés"));
        if (heading < 0 && analysis.isEmpty()) continue;
        analysis += lines.mid(heading + 1);
        ++pagesOfAnalysis;
    }
    EXPECT_GE(pagesOfAnalysis, 2);
    QString expected;
    for (const std::string& line : document.analysis) expected += QString::fromStdString(line);
    EXPECT_EQ(analysis.join(QString()).remove(u' '), expected.remove(u' '));
}
