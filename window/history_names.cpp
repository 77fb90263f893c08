#include "window/history_names.h"

#include <QEvent>
#include <QTimer>

namespace {

// Names are given once control is back in the event loop: a grid being added
// is not a grid yet when its parent hears of it, and its step may still set its
// current cell.
class HistoryNamer : public QObject {
public:
    explicit HistoryNamer(QWidget* area) : QObject(area), area_(area) {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &HistoryNamer::NameAll);
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_ && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
            timer_.start();
        }
        return false;
    }

private:
    void NameAll() {
        int place = 0;
        for (QObject* child : area_->children()) {
            auto* grid = qobject_cast<ui::TStringGrid*>(child);
            if (!grid) continue;
            grid->setAccessibleName(QString::fromStdString(HistoryGridName(++place)));
            if (grid->accessibleDescription().isEmpty()) {
                grid->setAccessibleDescription(QString::fromStdString(PivotDescription(*grid)));
            }
        }
    }

    QWidget* area_;
    QTimer timer_;
};

std::string LineName(const std::string& label, int number, const char* line) {
    return (label.empty() ? std::to_string(number) + "." : label) + " " + line;
}

}  // namespace

std::string HistoryGridName(int place) { return std::to_string(place) + ". lépés előtti tábla"; }

std::string PivotDescription(const ui::TStringGrid& grid) {
    const int col = grid.Col();
    const int row = grid.Row();
    return "Főelem: " + LineName(grid.Cells(col, 0), col, "oszlop") + ", " + LineName(grid.Cells(0, row), row, "sor");
}

void NameHistoryGrids(QWidget* area) { new HistoryNamer(area); }
