// Starts a window in a fresh process, waits for its first paint and quits;
// reports the time from starting the process to the first paint and the peak
// resident memory, for the real main window and for the bare one.
//
//   window_first_paint            runs both kinds in turn and prints medians
//   window_first_paint form|bare  one run; prints "<peak RSS in KiB>" once painted
//   window_first_paint against OTHER
//                                 the main window of this build and of the
//                                 build whose window_first_paint is OTHER, in
//                                 turn, and the ratio of their medians
#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/window/bare_window.h"
#include "platform/app/application.h"
#include "window/decimal_separator.h"
#include "window/form1.h"

namespace {

constexpr int kRuns = 15;

// Reports once the first repaint of the window has been completed.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

int RunOnce(int argc, char** argv, bool realForm) {
    QApplication qt(argc, argv);
    FirstPaint watcher;
    qt.installEventFilter(&watcher);
    if (realForm) {
        ui::TApplication application;
        FollowLocaleDecimalSeparator();
        application.Initialize();
        application.CreateForm(Form1);
        application.Run();
        return 0;
    }
    auto window = MakeBareWindow();
    window->show();
    return QApplication::exec();
}

struct Sample {
    double milliseconds;
    long peakKiB;
};

Sample Measure(const std::string& program, const char* kind) {
    const auto start = std::chrono::steady_clock::now();
    FILE* child = popen((program + " " + kind).c_str(), "r");
    if (!child) std::exit(1);
    long peak = 0;
    if (std::fscanf(child, "%ld", &peak) != 1) std::exit(1);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    pclose(child);
    return {elapsed.count(), peak};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const bool against = argc == 3 && std::strcmp(argv[1], "against") == 0;
    if (argc > 1 && !against) return RunOnce(argc, argv, std::strcmp(argv[1], "form") == 0);

    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The yardstick: the bare window, or the other build's main window.
    const std::string other = against ? argv[2] : self;
    const char* otherKind = against ? "form" : "bare";
    std::vector<double> formTimes, otherTimes;
    std::vector<long> formPeaks, otherPeaks;
    for (int run = 0; run < kRuns; ++run) {
        const Sample form = Measure(self, "form");
        const Sample yardstick = Measure(other, otherKind);
        formTimes.push_back(form.milliseconds);
        formPeaks.push_back(form.peakKiB);
        otherTimes.push_back(yardstick.milliseconds);
        otherPeaks.push_back(yardstick.peakKiB);
    }
    const double formTime = Median(formTimes), otherTime = Median(otherTimes);
    const long formPeak = Median(formPeaks), otherPeak = Median(otherPeaks);
    std::printf("median of %d runs     first paint   peak RSS\n", kRuns);
    std::printf("main window         %8.1f ms  %7ld KiB\n", formTime, formPeak);
    std::printf("%-20s%8.1f ms  %7ld KiB\n", against ? "other build's window" : "bare Qt window", otherTime, otherPeak);
    std::printf("ratio               %8.2f     %7.2f\n", formTime / otherTime,
                static_cast<double>(formPeak) / static_cast<double>(otherPeak));
}
