#include "window/solution/solution_document.h"

#include <QLocale>

#include <algorithm>
#include <string_view>

#include "engine/analysis.h"
#include "engine/system_text.h"
#include "window/history/history_names.h"

namespace {

const char kFailedStep[] = "A transzformáció nem sikerült.";

// "Kiinduló tábla" before the first step, "k. lépés után" after step k.
std::string HeadingAfter(int step) {
    return step == 0 ? "Kiinduló tábla" : std::to_string(step) + ". lépés után";
}

// A box text's lines, as its box breaks them.
void AppendLines(std::vector<std::string>& lines, const std::string& text, std::string_view lineBreak) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(lineBreak, start)) != std::string::npos; start = end + lineBreak.size())
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
}

// The analysis' box, then the system solution's; a refusal of the analysis
// is the system's too, and said once.
std::vector<std::string> AnalysisLines(const bazis::Tableau& table) {
    std::vector<std::string> lines;
    const bazis::Analysis analysis = bazis::AnalyseSystem(table);
    AppendLines(lines, analysis.text, "\n\r");
    if (!analysis.isWarning) AppendLines(lines, bazis::SystemReportOf(table).text, "\n");
    return lines;
}

class SolutionBuilder {
public:
    explicit SolutionBuilder(SolutionDocument& document) : document_(document) {}

    // The table as it stood after the given number of steps; the same cells
    // again after a failed step are that step's table still.
    SolutionTable& TableAfter(int step, bazis::CellBlock cells) {
        if (lastFailed_ && cells == document_.tables.back().cells) return document_.tables.back();
        return document_.tables.emplace_back(SolutionTable{HeadingAfter(step), std::move(cells), {}, {}});
    }

    void Add(const StepHistory::Step& step) {
        SolutionTable& table = TableAfter(step.place - 1, ShownCells(*step.grid));
        if (std::find(table.pivots.begin(), table.pivots.end(), step.pivot) == table.pivots.end())
            table.pivots.push_back(step.pivot);
        table.sentences.push_back(PivotDescription(step.TableBefore(), step.pivot));
        if (!step.transformed) table.sentences.emplace_back(kFailedStep);
        lastFailed_ = !step.transformed;
    }

private:
    SolutionDocument& document_;
    bool lastFailed_ = false;
};

}  // namespace

bazis::CellBlock ShownCells(const ui::TStringGrid& grid) {
    bazis::CellBlock cells(static_cast<std::size_t>(grid.RowCount()));
    for (int row = 0; row < grid.RowCount(); ++row) {
        cells[row].reserve(static_cast<std::size_t>(grid.ColCount()));
        for (int col = 0; col < grid.ColCount(); ++col) cells[row].push_back(grid.ShownText(col, row));
    }
    return cells;
}

bool SolutionTable::IsPivot(int col, int row) const {
    return std::find(pivots.begin(), pivots.end(), ui::GridCell{col, row}) != pivots.end();
}

SolutionDocument BuildSolution(const StepHistory& steps, const ui::TStringGrid& current, const QDate& date) {
    SolutionDocument document{"Elemi bázistranszformáció", SolutionDate(date), {}, "Elemzés", {}};
    document.tables.reserve(static_cast<std::size_t>(steps.Count()) + 1);
    SolutionBuilder builder(document);
    for (const StepHistory::Step& step : steps) builder.Add(step);
    builder.TableAfter(steps.Count(), ShownCells(current));
    document.analysis = AnalysisLines(current.Table());
    return document;
}

std::string SolutionDate(const QDate& date) {
    return QLocale(QLocale::Hungarian, QLocale::Hungary).toString(date, QStringLiteral("yyyy. MMMM d.")).toStdString();
}
