#include "engine/linear_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/analysis.h"
#include "engine/number_text.h"
#include "engine/pivot.h"
#include "engine/system_text.h"
#include "make_tableau.h"

namespace bazis {
namespace {

struct Pivot {
    int col;
    int row;
};

// The steps the window takes on a click in pivot mode.
void Step(Tableau& table, Pivot pivot) {
    ASSERT_EQ(CheckPivotCandidate(table, pivot.col, pivot.row), std::nullopt);
    TransformTable(table);
    RelabelPivotRow(table, pivot.col, pivot.row);
}

struct SystemCase {
    const char* name;
    Rows table;  // as typed, labels included
    std::vector<Pivot> steps;
    bool isWarning;
    std::string text;
    std::optional<SystemRanks> ranks;  // with an answer
};

class Systems : public ::testing::TestWithParam<SystemCase> {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(Systems, AreReadOffTheTableAfterTheirSteps) {
    const SystemCase& c = GetParam();
    Tableau table = MakeTableau(c.table);
    for (const Pivot pivot : c.steps) ASSERT_NO_FATAL_FAILURE(Step(table, pivot));
    const Tableau before = table;
    const SystemSolution solution = SolveSystem(table);
    const SystemReport report = SystemReportOf(table, solution);
    EXPECT_EQ(report.text, c.text);
    EXPECT_EQ(report.isWarning, c.isWarning);
    EXPECT_EQ(solution.ranks, c.ranks);
    EXPECT_EQ(table, before);
}

const char kOneSolution[] = "Az egyenletrendszernek egy megoldása van:";

INSTANTIATE_TEST_SUITE_P(
    Cases, Systems,
    ::testing::Values(
        SystemCase{"UniqueTwoByTwo",
                   {{"", "a", "b", "c"}, {"e1", "4", "4", "3"}, {"e2", "4", "-4", "7"}},
                   {{1, 1}, {2, 2}},
                   false,
                   std::string(kOneSolution) + "\na = 5/4\nb = -1/2",
                   SystemRanks{2, 2}},
        // The rows entered the basis out of column order; the lines keep it.
        SystemCase{"UniqueThreeByThreeWithFractions",
                   {{"", "a", "b", "c", "d"},
                    {"e1", "2", "1", "1", "1"},
                    {"e2", "1", "3", "2", "2"},
                    {"e3", "1", "1", "4", "3"}},
                   {{2, 2}, {3, 1}, {1, 3}},
                   false,
                   std::string(kOneSolution) + "\na = 1/16\nb = 3/16\nc = 11/16",
                   SystemRanks{3, 3}},
        SystemCase{"InfinitelyManyWithOneFreeUnknown",
                   {{"", "a", "b", "c", "d"}, {"e1", "1", "2", "3", "4"}, {"e2", "2", "4", "7", "9"}},
                   {{1, 1}, {3, 2}},
                   false,
                   "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlen: b.\n"
                   "a = 1 \u2212 2\u00b7b\nb tetszőleges\nc = 1",
                   SystemRanks{2, 2}},
        SystemCase{"InfinitelyManyWithTwoFreeUnknowns",
                   {{"", "a", "b", "c", "d", "e"},
                    {"a", "1", "0", "1,5", "-1", "1,25"},
                    {"b", "0", "1", "0", "-1", "-0,5"}},
                   {},
                   false,
                   "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlenek: c, d.\n"
                   "a = 5/4 \u2212 3/2\u00b7c + d\nb = -1/2 + d\nc tetszőleges\nd tetszőleges",
                   SystemRanks{2, 2}},
        // A constant 0 is left out, unless nothing else remains; the first
        // item keeps its own sign, a coefficient 1 goes.
        SystemCase{"SignsCoefficientsAndZeros",
                   {{"", "a", "b", "c", "d", "e", "f"},
                    {"a", "1", "0", "1,5", "0", "-1", "0"},
                    {"b", "0", "1", "0", "0", "0", "0"},
                    {"d", "0", "0", "1", "1", "1", "0"}},
                   {},
                   false,
                   "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlenek: c, e.\n"
                   "a = -3/2\u00b7c + e\nb = 0\nc tetszőleges\nd = -c \u2212 e\ne tetszőleges",
                   SystemRanks{3, 3}},
        SystemCase{"NoSolution",
                   {{"", "a", "b", "c"}, {"e1", "1", "1", "1"}, {"e2", "1", "-1", "0"}, {"e3", "2", "2", "4,5"}},
                   {{1, 1}, {2, 2}},
                   false,
                   "Az egyenletrendszer nem oldható meg: az e3 sorban 0 = 5/2.",
                   SystemRanks{2, 3}},
        SystemCase{"NotFinished",
                   {{"", "a", "b", "c", "d"},
                    {"e1", "1", "0", "0", "1"},
                    {"e2", "0", "1", "0", "2"},
                    {"e3", "0", "0", "3", "3"}},
                   {{1, 1}, {2, 2}},
                   true,
                   "A bázistranszformáció még nem ért véget: a(z) c oszlop e3 sorában még választható főelem.",
                   std::nullopt},
        // The first row from the top, and in it the first column from the
        // left; a zero pivot of the no-solution kind further down waits.
        SystemCase{"NotFinishedNamesTheFirstCellOfTheFirstRow",
                   {{"", "a", "b", "c"}, {"e1", "0", "2", "1"}, {"e2", "3", "1", "1"}, {"e3", "0", "0", "1"}},
                   {},
                   true,
                   "A bázistranszformáció még nem ért véget: a(z) b oszlop e1 sorában még választható főelem.",
                   std::nullopt},
        SystemCase{"ResultVectorInBasis",
                   {{"", "a", "b"}, {"e1", "2", "1"}, {"e2", "4", "3"}},
                   {{2, 1}},
                   true,
                   "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!\n\r"
                   "Az elemzést nem lehet elvégezni!",
                   std::nullopt},
        // The refusal comes before the values it would need.
        SystemCase{"ResultVectorInBasisWithoutExactValues",
                   {{"", "a", "b"}, {"b", "x", "1"}},
                   {},
                   true,
                   "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!\n\r"
                   "Az elemzést nem lehet elvégezni!",
                   std::nullopt},
        SystemCase{"OneByOneWithoutSolution", {{"", "a"}, {"e1", "5"}}, {}, false,
                   "Az egyenletrendszer nem oldható meg: az e1 sorban 0 = 5.", SystemRanks{0, 1}},
        // A row label of a text table need not take "az".
        SystemCase{"NoSolutionInARowOfAnotherName", {{"", "a", "b"}, {"s1", "0", "-3"}}, {}, false,
                   "Az egyenletrendszer nem oldható meg: a(z) s1 sorban 0 = -3.", SystemRanks{0, 1}},
        // No unknown, and 0 = 0 holds.
        SystemCase{"OneByOneOfZero", {{"", "a"}, {"e1", "0"}}, {}, false, kOneSolution, SystemRanks{0, 0}},
        SystemCase{"OneByOneInBasis",
                   {{"", "a"}, {"e1", "5"}},
                   {{1, 1}},
                   true,
                   "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!\n\r"
                   "Az elemzést nem lehet elvégezni!",
                   std::nullopt},
        // An empty cell or a text has no exact value; that comes before the
        // steps still to take.
        SystemCase{"ValuesNotExact",
                   {{"", "a", "b", "c"}, {"e1", "1", "2", "3"}, {"e2", "", "x", "1"}},
                   {},
                   true,
                   "Pontos értékek nélkül a megoldás nem olvasható ki.",
                   std::nullopt},
        // Its third row is three times the first plus three times the
        // second: e3 reads 0 = 0.
        SystemCase{"RankTwoExample",
                   {{"", "a", "b", "c"}, {"e1", "3", "3", "5"}, {"e2", "2", "6", "5"}, {"e3", "15", "27", "30"}},
                   {{1, 1}, {2, 2}},
                   false,
                   std::string(kOneSolution) + "\na = 5/4\nb = 5/12",
                   SystemRanks{2, 2}},
        // Labels of a text table name the unknowns whatever their length.
        SystemCase{"LongLabels",
                   {{"", "x1", "x2", "y"}, {"e1", "2", "0", "4"}, {"e2", "1", "1", "3"}},
                   {{1, 1}, {2, 2}},
                   false,
                   std::string(kOneSolution) + "\nx1 = 2\nx2 = 1",
                   SystemRanks{2, 2}},
        // A row's label says it is in the basis, but no column of A named so
        // is its unit vector: a table changed after its steps, or a row label
        // left empty, as before the row count was first set.
        SystemCase{"ExchangedRowWithoutItsUnitColumn",
                   {{"", "a", "b", "c"}, {"a", "1", "2", "3"}, {"e2", "1", "1", "1"}},
                   {},
                   true,
                   "A megoldás nem olvasható ki: a(z) a sor bázisban van, de nincs egységvektora a táblában.",
                   std::nullopt},
        SystemCase{"EmptyRowLabel",
                   {{"", "a", "b"}, {"", "1", "2"}},
                   {},
                   true,
                   "A megoldás nem olvasható ki: a(z)  sor bázisban van, de nincs egységvektora a táblában.",
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemSolutionValues, GiveEveryUnknownAsAConstantAndTheFreeOnesMultiples) {
    SetDecimalSeparator(',');
    const SystemSolution solution = SolveSystem(MakeTableau({{"", "a", "b", "c", "d", "e"},
                                                             {"a", "1", "0", "1,5", "-1", "1,25"},
                                                             {"b", "0", "1", "0", "-1", "-0,5"}}));
    const auto* solutions = std::get_if<Solutions>(&solution.outcome);
    ASSERT_NE(solutions, nullptr);
    EXPECT_EQ(solutions->freeCols, (std::vector<int>{3, 4}));
    ASSERT_EQ(solutions->values.size(), 4u);
    const UnknownValue& a = solutions->values[0];
    EXPECT_EQ(a.col, 1);
    EXPECT_FALSE(a.free);
    EXPECT_EQ(a.constant, Rational(5) / Rational(4));
    ASSERT_EQ(a.terms.size(), 2u);
    EXPECT_EQ(a.terms[0].col, 3);
    EXPECT_EQ(a.terms[0].coefficient, Rational(-3) / Rational(2));
    EXPECT_EQ(a.terms[1].col, 4);
    EXPECT_EQ(a.terms[1].coefficient, Rational(1));
    const UnknownValue& c = solutions->values[2];
    EXPECT_TRUE(c.free);
    EXPECT_TRUE(c.constant.IsZero());
    ASSERT_EQ(c.terms.size(), 1u);
    EXPECT_EQ(c.terms[0].col, 3);
    EXPECT_EQ(c.terms[0].coefficient, Rational(1));
}

TEST(SystemSolutionValues, ACellChangedAfterTheStepsIsReadAsItStandsNow) {
    SetDecimalSeparator(',');
    Tableau table = MakeTableau({{"", "a", "b", "c"}, {"e1", "4", "4", "3"}, {"e2", "4", "-4", "7"}});
    ASSERT_NO_FATAL_FAILURE(Step(table, {1, 1}));
    ASSERT_NO_FATAL_FAILURE(Step(table, {2, 2}));
    // Typed into the basis column of a: row a no longer solves for it.
    table.SetCell(1, 2, "1");
    EXPECT_TRUE(std::holds_alternative<RowWithoutUnitColumn>(SolveSystem(table).outcome));
    // Typed into a value of b: the same basis reads the new system.
    table.SetCell(1, 2, "0");
    table.SetCell(3, 2, "2");
    EXPECT_EQ(SystemReportOf(table, SolveSystem(table)).text, std::string(kOneSolution) + "\na = 5/4\nb = 2");
}

}  // namespace
}  // namespace bazis
