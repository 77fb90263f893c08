#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/exact_text.h"
#include "engine/number_text.h"
#include "files/work_file.h"

namespace bazis {

namespace {

constexpr int kMaxCount = Tableau::kMaxCount;

// The text is written by hand, not through QJsonDocument: its indented form
// puts every value on a line of its own, which made the file of 200 steps of
// 15 × 15 7.6 MB long and took 98–160 ms to write, where a line per row of a
// table takes a few milliseconds. QJsonDocument reads it back.
class WorkWriter {
public:
    QByteArray Write(const Work& work) {
        text_ += "{\n";
        Field(1, "format", kWorkFileFormat);
        Line(1, "\"version\": " + std::to_string(VersionFor(work)) + ",");
        Field(1, "decimalSeparator", std::string(1, DecimalSeparator()));
        Line(1, std::string("\"pivotMode\": ") + (work.pivotMode ? "true" : "false") + ",");
        if (work.exercise) Exercise(1, *work.exercise);
        Key(1, "table");
        Table(1, work.table);
        text_ += ",\n";
        Key(1, "steps");
        text_ += '[';
        for (std::size_t i = 0; i < work.steps.size(); ++i) {
            text_ += i > 0 ? ",\n" : "\n";
            Step(2, work.steps[i]);
        }
        if (!work.steps.empty()) {
            text_ += '\n';
            Indent(1);
        }
        text_ += ']';
        // What Ctrl+Z needs of the newest step, and only with one.
        if (!work.steps.empty()) {
            text_ += ",\n";
            Key(1, "newestResult");
            if (work.newestResult) {
                Table(1, *work.newestResult);
            } else {
                text_ += "null";
            }
        }
        text_ += "\n}\n";
        return QByteArray::fromStdString(text_);
    }

private:
    // Practice figures and the exercise came with version 2.
    static int VersionFor(const Work& work) {
        const bool practised =
            std::any_of(work.steps.begin(), work.steps.end(), [](const WorkStep& step) { return step.practice; });
        return practised || work.exercise ? 2 : 1;
    }

    void Indent(int level) { text_.append(static_cast<std::size_t>(4 * level), ' '); }

    void Line(int level, const std::string& line) {
        Indent(level);
        text_ += line;
        text_ += '\n';
    }

    void Key(int level, std::string_view key) {
        Indent(level);
        String(key);
        text_ += ": ";
    }

    void Field(int level, std::string_view key, std::string_view value) {
        Key(level, key);
        String(value);
        text_ += ",\n";
    }

    // A JSON string: quotes, backslashes and control characters escaped,
    // UTF-8 as it is. Every cell text is UTF-8, as all that writes one gives
    // it; anything else would make the file unreadable, so it is mended first.
    void String(std::string_view value) {
        if (!QByteArrayView(value.data(), static_cast<qsizetype>(value.size())).isValidUtf8()) {
            const std::string mended =
                QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())).toStdString();
            String(mended);
            return;
        }
        text_ += '"';
        for (const char c : value) {
            switch (c) {
                case '"': text_ += "\\\""; break;
                case '\\': text_ += "\\\\"; break;
                case '\n': text_ += "\\n"; break;
                case '\r': text_ += "\\r"; break;
                case '\t': text_ += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        static constexpr char kHex[] = "0123456789abcdef";
                        text_ += "\\u00";
                        text_ += kHex[(c >> 4) & 0xF];
                        text_ += kHex[c & 0xF];
                    } else {
                        text_ += c;
                    }
            }
        }
        text_ += '"';
    }

    void Exercise(int level, const ExerciseSettings& exercise) {
        const auto flag = [](bool value) { return value ? "true" : "false"; };
        Line(level, "\"exercise\": {\"number\": " + std::to_string(exercise.number) +
                        ", \"rows\": " + std::to_string(exercise.rows) +
                        ", \"columns\": " + std::to_string(exercise.columns) +
                        ", \"rank\": " + std::to_string(exercise.rank) +
                        ", \"largestEntry\": " + std::to_string(exercise.largestEntry) +
                        ", \"linearSystem\": " + flag(exercise.linearSystem) +
                        ", \"solvable\": " + flag(exercise.solvable) + "},");
    }

    void Step(int level, const WorkStep& step) {
        Line(level, "{");
        Line(level + 1, "\"pivot\": {\"col\": " + std::to_string(step.pivotCol) +
                            ", \"row\": " + std::to_string(step.pivotRow) + "},");
        Line(level + 1, std::string("\"followsStepBefore\": ") + (step.followsStepBefore ? "true" : "false") + ",");
        Line(level + 1, std::string("\"transformed\": ") + (step.transformed ? "true" : "false") + ",");
        if (const std::optional<PracticeFigures>& figures = step.practice) {
            Line(level + 1, "\"practice\": {\"cells\": " + std::to_string(figures->cells) +
                                ", \"firstRight\": " + std::to_string(figures->firstRight) +
                                ", \"helps\": " + std::to_string(figures->helps) +
                                ", \"shown\": " + std::to_string(figures->shown) + "},");
        }
        Key(level + 1, "tableBefore");
        Table(level + 1, step.tableBefore);
        text_ += '\n';
        Indent(level);
        text_ += '}';
    }

    // The whole store, without the empty cells at the end of each row and the
    // empty rows at the end, which a reader takes as empty again; the exact
    // values that are not their texts', a line for each row that has one.
    void Table(int level, const Tableau& table) {
        text_ += "{\n";
        Line(level + 1, "\"rows\": " + std::to_string(table.RowCount() - 1) + ",");
        Line(level + 1, "\"columns\": " + std::to_string(table.ColCount() - 1) + ",");
        std::array<int, kMaxCount> widths{};
        int rows = 0;
        for (int r = 0; r < kMaxCount; ++r) {
            for (int c = 0; c < kMaxCount; ++c)
                if (!table.Cell(c, r).empty()) widths[r] = c + 1;
            if (widths[r] > 0) rows = r + 1;
        }
        Key(level + 1, "cells");
        text_ += '[';
        for (int r = 0; r < rows; ++r) {
            text_ += r > 0 ? ",\n" : "\n";
            Indent(level + 2);
            text_ += '[';
            for (int c = 0; c < widths[r]; ++c) {
                if (c > 0) text_ += ", ";
                String(table.Cell(c, r));
            }
            text_ += ']';
        }
        if (rows > 0) {
            text_ += '\n';
            Indent(level + 1);
        }
        text_ += ']';
        Exact(level, table);
        text_ += '\n';
        Indent(level);
        text_ += '}';
    }

    void Exact(int level, const Tableau& table) {
        bool any = false;
        for (int r = 0; r < kMaxCount; ++r) {
            bool inRow = false;
            for (int c = 0; c < kMaxCount; ++c) {
                if (!table.HasOwnExact(c, r)) continue;
                const std::optional<Rational> exact = table.Exact(c, r);
                if (exact == ExactValueOfText(table.Cell(c, r))) continue;
                text_ += any ? (inRow ? ", " : ",\n") : ",\n";
                if (!any) {
                    Key(level + 1, "exact");
                    text_ += "[\n";
                }
                if (!inRow) Indent(level + 2);
                any = inRow = true;
                text_ += "[" + std::to_string(c) + ", " + std::to_string(r) + ", ";
                if (exact) {
                    String(FractionText(*exact));
                } else {
                    text_ += "null";
                }
                text_ += ']';
            }
        }
        if (!any) return;
        text_ += '\n';
        Indent(level + 1);
        text_ += ']';
    }

    std::string text_;
};

}  // namespace

QByteArray WorkFileText(const Work& work) { return WorkWriter().Write(work); }

}  // namespace bazis
