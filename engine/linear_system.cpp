#include "engine/linear_system.h"

#include <utility>

#include "engine/analysis.h"

namespace bazis {

namespace {

// The exact values of the data cells, addressed as the table addresses them.
class ExactData {
public:
    // std::nullopt when a data cell has no exact value.
    static std::optional<ExactData> Of(const Tableau& table) {
        ExactData data(table.ColCount() - 1, table.RowCount() - 1);
        for (int row = 1; row <= data.rows_; ++row) {
            for (int col = 1; col <= data.cols_; ++col) {
                std::optional<Rational> value = table.Exact(col, row);
                if (!value) return std::nullopt;
                data.values_.push_back(std::move(*value));
            }
        }
        return data;
    }

    int Rows() const { return rows_; }
    // The last is b's.
    int Cols() const { return cols_; }
    const Rational& At(int col, int row) const { return values_[Index(col, row)]; }

private:
    ExactData(int cols, int rows) : cols_(cols), rows_(rows) {
        values_.reserve(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    }
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col - 1);
    }

    int cols_;
    int rows_;
    std::vector<Rational> values_;
};

bool IsUnitColumn(const ExactData& data, int col, int unitRow) {
    for (int row = 1; row <= data.Rows(); ++row) {
        if (data.At(col, row) != (row == unitRow ? Rational(1) : Rational())) return false;
    }
    return true;
}

bool NamesColumnOfA(const Tableau& table, const std::string& label) {
    for (int col = 1; col < table.ColCount() - 1; ++col) {
        if (table.Cell(col, 0) == label) return true;
    }
    return false;
}

bool Exchanged(const Tableau& table, int row) {
    const std::string& label = table.Cell(0, row);
    return IsExchangedRowLabel(label) || NamesColumnOfA(table, label);
}

// The column of A named as the row whose values are the row's unit vector,
// or 0 where there is none.
int UnitColumnOf(const Tableau& table, const ExactData& data, int row) {
    for (int col = 1; col < data.Cols(); ++col) {
        if (table.Cell(col, 0) == table.Cell(0, row) && IsUnitColumn(data, col, row)) return col;
    }
    return 0;
}

// An answer tells the ranks: A's rows are its basic rows' unit rows and
// zeros, and a nonzero b beside zeros in A adds one to the rank of [A | b].
SystemSolution ReadSystem(const Tableau& table, const ExactData& data) {
    const int b = data.Cols();
    // Row by row the basic column (0 for a row not exchanged), and column by
    // column the basic row.
    std::vector<int> basicCol(static_cast<std::size_t>(data.Rows()) + 1, 0);
    std::vector<int> basicRow(static_cast<std::size_t>(b), 0);
    int rank = 0;
    for (int row = 1; row <= data.Rows(); ++row) {
        if (!Exchanged(table, row)) continue;
        basicCol[row] = UnitColumnOf(table, data, row);
        if (basicCol[row] == 0) return {RowWithoutUnitColumn{row}, std::nullopt};
        basicRow[basicCol[row]] = row;
        ++rank;
    }
    for (int row = 1; row <= data.Rows(); ++row) {
        if (basicCol[row] != 0) continue;
        for (int col = 1; col < b; ++col) {
            if (!data.At(col, row).IsZero()) return {StepsNotFinished{col, row}, std::nullopt};
        }
    }
    for (int row = 1; row <= data.Rows(); ++row) {
        if (basicCol[row] == 0 && !data.At(b, row).IsZero())
            return {NoSolution{row, data.At(b, row)}, SystemRanks{rank, rank + 1}};
    }

    Solutions solutions;
    for (int col = 1; col < b; ++col) {
        if (basicRow[col] == 0) solutions.freeCols.push_back(col);
    }
    solutions.values.reserve(static_cast<std::size_t>(b) - 1);
    for (int col = 1; col < b; ++col) {
        const int row = basicRow[col];
        if (row == 0) {
            solutions.values.push_back({col, true, Rational(), {{col, Rational(1)}}});
            continue;
        }
        // The row reads x + Σ t·f = b over the free unknowns f.
        UnknownValue& value = solutions.values.emplace_back(UnknownValue{col, false, data.At(b, row), {}});
        for (const int free : solutions.freeCols) {
            if (!data.At(free, row).IsZero()) value.terms.push_back({free, -data.At(free, row)});
        }
    }
    return {std::move(solutions), SystemRanks{rank, rank}};
}

}  // namespace

SystemSolution SolveSystem(const Tableau& table) {
    if (Analysis analysis = AnalyseSystem(table); analysis.isWarning)
        return {ResultVectorInBasis{std::move(analysis.text)}, std::nullopt};
    const std::optional<ExactData> data = ExactData::Of(table);
    if (!data) return {ValuesNotExact{}, std::nullopt};
    return ReadSystem(table, *data);
}

}  // namespace bazis
