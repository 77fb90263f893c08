#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>

#include <string>
#include <vector>

#include "window/solution/solution_document.h"

class QPaintDevice;

// The look of the worked solution on paper, in the device units of the
// device it is laid out for.
struct SolutionStyle {
    explicit SolutionStyle(const QPaintDevice& device);

    // Device units per point.
    double point;
    QFont title;
    QFont heading;
    QFont body;
    QFont cell;
    QFont pivotCell;
    QFont footer;
};

// Where the lines of one table lie before it is scaled to the page: column
// edges from the left, row edges from the top, one more than the columns and
// the rows. A text wider than its column's widest width wraps.
struct TableLayout {
    std::vector<double> colX;
    std::vector<double> rowY;
    std::vector<bool> wraps;  // row by row
    double scale = 1;

    double Width() const { return colX.back(); }
    double Height() const { return rowY.back(); }
    bool Wraps(int col, int row) const { return wraps[static_cast<std::size_t>(row) * (colX.size() - 1) + col]; }
};

// One part of the document on its page: the title with the date, a table
// with its heading and its first sentences, one more sentence of a table, the
// analysis under its heading, or one more line of an analysis longer than a
// page. A part is never split. Its places are from the top of the page's
// printable area.
struct PlacedPart {
    enum Kind { Title, Table, Sentence, Analysis, AnalysisLine };
    Kind kind;
    int table;  // the index of the table, for a table and its sentences
    int line;   // the first sentence or line of the analysis of the part
    int lines;  // how many sentences or lines of the analysis it holds
    int page = 0;  // from 0
    double top = 0;       // the title, the heading or the sentence
    double bodyTop = 0;   // the date, the table or the analysis's lines
    double linesTop = 0;  // the sentences under a table
};

// The document laid out on pages of the given printable size: every part
// whole on one page, as many per page as fit in order, a table scaled down
// to the page's width or height where it must be, the page number at the
// foot. A table keeps the sentences of its first step with it; those of the
// steps taken next on it, after failed ones, may go on to the next page, and
// so may the lines of an analysis longer than a page.
class SolutionLayout {
public:
    SolutionLayout(const SolutionDocument& document, const QPaintDevice& device, QSizeF page);

    const SolutionStyle& Style() const { return style_; }
    QSizeF Page() const { return page_; }
    int PageCount() const { return pages_; }
    // In the document's order, so pages ascending.
    const std::vector<PlacedPart>& Parts() const { return parts_; }
    const TableLayout& Table(int index) const { return tables_[static_cast<std::size_t>(index)]; }
    // The analysis' lines broken to the page's width: at blanks, and inside
    // a word only where it is wider than the page.
    const std::vector<std::string>& AnalysisLines() const { return analysisLines_; }

    // Between a cell's lines and its text, in device units.
    double CellPadding() const;
    // The height of the page left for the parts, above the page number.
    double BodyHeight() const;

private:
    // Where the pieces of a part lie from its top: a heading (or title) line,
    // a body the given number of units high, lines of body text, with a gap
    // between each two.
    struct Shape {
        double bodyTop;
        double linesTop;
        double height;
    };
    Shape ShapeOf(const QFont& headingFont, double body, int lines) const;
    QFontMetricsF Metrics(const QFont& font) const;
    TableLayout MeasureTable(const SolutionTable& table) const;
    std::vector<std::string> WrappedLines(const std::vector<std::string>& lines) const;
    void Place(PlacedPart part, const Shape& shape, double gapBefore);

    const QPaintDevice& device_;
    SolutionStyle style_;
    QSizeF page_;
    std::vector<TableLayout> tables_;
    std::vector<std::string> analysisLines_;
    std::vector<PlacedPart> parts_;
    int pages_ = 1;
    // Where the last part placed ends on its page.
    double top_ = 0;
};
