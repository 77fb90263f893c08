// The grid paints its cells itself; here it is painted beside a Qt table view
// on the same model that paints them as the grid did before, through Qt's
// own item delegate and QPainter::drawText, and every pixel must agree.
#include "platform/grid/cell_painter.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/app/form.h"
#include "platform/grid/cell_mark.h"
#include "platform/grid/cell_view.h"
#include "platform/grid/grid_header.h"
#include "platform/grid/string_grid.h"

namespace {

constexpr int kSize = 15;
constexpr ui::GridCell kMarked{9, 9};

// Shows the stored texts, elided or cut off, and has a few cells stand out:
// a ground, a frame, both, and both under the selection.
class LookingView : public ui::CellView {
public:
    explicit LookingView(bool elides) : elides_(elides) {}
    std::string Shown(const bazis::Tableau& table, int col, int row) const override { return table.Cell(col, row); }
    std::string Note(const bazis::Tableau&, int, int) const override { return {}; }
    void Enter(bazis::Tableau& table, int col, int row, const std::string& text) const override {
        table.SetCell(col, row, text);
    }
    bool Elides() const override { return elides_; }
    ui::CellLook Look(const bazis::Tableau&, int col, int row) const override {
        const QColor ground(0xd8, 0xf0, 0xd8), frame(0xc0, 0x20, 0x20);
        if (col == 2 && row == 2) return {ground, {}};
        if (col == 3 && row == 3) return {{}, frame};
        if ((col == 8 && row == 2) || (col == 5 && row == 6)) return {ground, frame};
        return {};
    }

private:
    bool elides_;
};

// The grid's model, with each cell's ground as Qt's background role, through
// which the delegate painted it.
class GroundsAsBackground : public QIdentityProxyModel {
public:
    GroundsAsBackground(const ui::TStringGrid& grid, const ui::CellView& view) : grid_(grid), view_(view) {
        setSourceModel(grid.model());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::BackgroundRole) return QIdentityProxyModel::data(index, role);
        const QColor ground = view_.Look(grid_.Table(), index.column() + 1, index.row() + 1).ground;
        return ground.isValid() ? QVariant(QBrush(ground)) : QVariant();
    }

private:
    const ui::TStringGrid& grid_;
    const ui::CellView& view_;
};

// A fixed row or column whose labels are drawn with QPainter::drawText.
class DrawnTextHeader : public ui::GridHeader {
public:
    using GridHeader::GridHeader;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        painter->setFont(parentWidget()->font());
        painter->save();
        painter->setClipRect(rect);
        painter->fillRect(rect, palette().button());
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->setPen(palette().color(QPalette::Dark));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }
};

// The grid as Qt's table view painted it with the item delegate, the frames,
// the marked cell and the grid lines drawn over its cells.
class DelegatePaintedGrid : public QTableView {
public:
    DelegatePaintedGrid(const ui::TStringGrid& grid, const ui::CellView& view, QWidget* parent)
        : QTableView(parent), grid_(grid), view_(view), model_(grid, view) {
        auto* top = new DrawnTextHeader(Qt::Horizontal, 64, this);
        auto* left = new DrawnTextHeader(Qt::Vertical, 24, this);
        top->setFixedHeight(24);
        left->setFixedWidth(64);
        setHorizontalHeader(top);
        setVerticalHeader(left);
        setModel(&model_);
        setCornerButtonEnabled(false);
        setShowGrid(false);
        setSelectionMode(NoSelection);
        setWordWrap(false);
        setTextElideMode(view.Elides() ? Qt::ElideRight : Qt::ElideNone);
    }

    // The grid's selection and current cell.
    void SelectAsTheGrid() {
        selectionModel()->clear();
        for (const QModelIndex& index : grid_.selectionModel()->selectedIndexes()) {
            selectionModel()->select(model_.index(index.row(), index.column()), QItemSelectionModel::Select);
        }
        selectionModel()->setCurrentIndex(model_.index(grid_.currentIndex().row(), grid_.currentIndex().column()),
                                          QItemSelectionModel::NoUpdate);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        QPainter painter(viewport());
        for (int r = 0; r < model_.rowCount(); ++r) {
            for (int c = 0; c < model_.columnCount(); ++c) {
                const QColor frame = view_.Look(grid_.Table(), c + 1, r + 1).frame;
                if (frame.isValid()) ui::PaintCellFrame(painter, visualRect(model_.index(r, c)), frame);
            }
        }
        ui::PaintCellMark(painter, visualRect(model_.index(kMarked.row - 1, kMarked.col - 1)), palette());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        painter.setPen(QColor::fromRgba(
            static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
        const int right = columnViewportPosition(kSize - 1) + columnWidth(kSize - 1) - 1;
        const int bottom = rowViewportPosition(kSize - 1) + rowHeight(kSize - 1) - 1;
        for (int c = 0; c < kSize; ++c) {
            const int x = columnViewportPosition(c) + columnWidth(c) - 1;
            painter.drawLine(x, 0, x, bottom);
        }
        for (int r = 0; r < kSize; ++r) {
            const int y = rowViewportPosition(r) + rowHeight(r) - 1;
            painter.drawLine(0, y, right, y);
        }
    }

private:
    const ui::TStringGrid& grid_;
    const ui::CellView& view_;
    GroundsAsBackground model_;
};

// How many pixels differ, and where the first is.
std::string Differences(const QImage& painted, const QImage& reference) {
    if (painted.size() != reference.size()) return "sizes differ";
    const QImage a = painted.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (count++ == 0) first = {x, y};
        }
    }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first.x()) + ", " +
           std::to_string(first.y()) + ")";
}

// Texts of every kind a table holds: numbers that fit and that do not,
// fractions, words with accents, signs beyond ASCII, empty cells, and the
// lines and tabs a text file may bring.
const char* const kTexts[] = {"2",  "-0.5", "0.333333343267441",   "12.5", "",          "1/123456789012", "xy",
                              "Ő ű", "−3",  "9.99999974737875E-5", "0",    "123456792", "1\n2",          "a\tb"};

// Whether the view elides, whether the grids have the focus, and the pixel
// height of the window's font (0 for the default font): the program's font at
// 96 and 120 dots per inch, whose lines are an odd and an even number of
// pixels high.
class CellPainterTest : public ::testing::TestWithParam<std::tuple<bool, bool, int>> {
protected:
    void SetUp() override {
        if (const int pixels = std::get<2>(GetParam())) window.setFont(ui::ResourceFont("MS Sans Serif", pixels));
        window.resize(1060, 860);
        grid = new ui::TStringGrid(&window);
        grid->setGeometry(0, 0, 1040, 400);
        grid->SetCellView(&view);
        grid->EditTable([](bazis::Tableau& table) {
            table.SetColCount(kSize + 1);
            table.SetRowCount(kSize + 1);
            for (int r = 1; r <= kSize; ++r) {
                table.SetCell(0, r, "e" + std::to_string(r));
                for (int c = 1; c <= kSize; ++c) table.SetCell(c, r, kTexts[(5 * c + 7 * r) % std::size(kTexts)]);
            }
            for (int c = 1; c <= kSize; ++c) table.SetCell(c, 0, std::string(1, static_cast<char>('a' + c - 1)));
            table.SetCell(3, 0, "hosszú felirat");
            table.SetCell(0, 3, "hosszú felirat");
            table.SetCell(5, 0, "két\nsor");
            table.SetCell(0, 5, "\tf");
        });
        grid->SetMarkedCell(kMarked);
        reference = new DelegatePaintedGrid(*grid, view, &window);
        reference->setGeometry(0, 420, 1040, 400);
        elsewhere = new QPushButton("elsewhere", &window);
        elsewhere->move(0, 830);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // A block selected from (4, 5) to (6, 7), (4, 5) current.
        grid->setFocus();
        grid->SetCurrentCell(6, 7);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->IndexOf({4, 5})).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(grid->IndexOf({6, 7})).center());
        ASSERT_EQ(grid->selectionModel()->selectedIndexes().size(), 9);
    }

    void TearDown() override { grid->SetCellView(nullptr); }

    // The viewports of the data cells and of both fixed rows, as each grid
    // paints them with the focus as the test asks.
    std::vector<QImage> Painted(QTableView* view) {
        if (Focused()) view->setFocus();
        return {view->viewport()->grab().toImage(), view->horizontalHeader()->viewport()->grab().toImage(),
                view->verticalHeader()->viewport()->grab().toImage()};
    }

    static bool Focused() { return std::get<1>(GetParam()); }

    const LookingView view{std::get<0>(GetParam())};
    QWidget window;
    ui::TStringGrid* grid = nullptr;
    DelegatePaintedGrid* reference = nullptr;
    QPushButton* elsewhere = nullptr;
};

TEST_P(CellPainterTest, PaintsEveryPixelAsQtsItemDelegate) {
    if (!Focused()) elsewhere->setFocus();
    reference->SelectAsTheGrid();
    const std::vector<QImage> painted = Painted(grid);
    const std::vector<QImage> expected = Painted(reference);
    const char* const parts[] = {"data cells", "fixed row", "fixed column"};
    for (std::size_t part = 0; part < painted.size(); ++part) {
        EXPECT_EQ(Differences(painted[part], expected[part]), "") << parts[part];
    }
}

INSTANTIATE_TEST_SUITE_P(ElidedFocusedAndFonts, CellPainterTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Values(0, 11, 14)));

}  // namespace
