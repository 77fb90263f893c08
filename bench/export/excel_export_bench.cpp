// ExportToExcel of a 15 × 15 table into a real LibreOffice Calc: the first
// block (a new workbook), a later block (into the kept sheet), and the first
// export of a run that has to start the office.
#include "export/excel_export.h"

#include "platform/automation/calc/calc_server.h"
#include "tests/platform/automation/test_office.h"

#include <benchmark/benchmark.h>

namespace bazis {
namespace {

automation::testing::TestOffice* office = nullptr;

Tableau FullTable() {
    Tableau table;
    ChangeRowCount(table, 15);
    ChangeColCount(table, 15);
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c) table.SetCell(c, r, std::to_string(r) + "," + std::to_string(c));
    return table;
}

void Prepare() {
    automation::RegisterServer("Excel.Application", std::make_shared<automation::calc::CalcServer>(office->Settings()));
    ResetDumps();
}

void Finish() {
    ReleaseExcel();
    automation::Uninitialize();
}

void BM_FirstBlock(benchmark::State& state) {
    const Tableau table = FullTable();
    if (!office->Listening()) office->StartOffice();
    Prepare();
    for (auto _ : state) {
        ResetDumps();
        ExportToExcel(table);
    }
    Finish();
}
BENCHMARK(BM_FirstBlock)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LaterBlock(benchmark::State& state) {
    const Tableau table = FullTable();
    if (!office->Listening()) office->StartOffice();
    Prepare();
    ExportToExcel(table);
    CountDump();
    for (auto _ : state) {
        ExportToExcel(table);
        CountDump();
        if (DumpCount == 0) {
            state.PauseTiming();
            ExportToExcel(table);
            CountDump();
            state.ResumeTiming();
        }
    }
    Finish();
}
BENCHMARK(BM_LaterBlock)->Unit(benchmark::kMillisecond)->Iterations(200);

// The profile exists already (the runs above made it), as for a user who has
// used the office before.
void BM_FirstExportStartingTheOffice(benchmark::State& state) {
    const Tableau table = FullTable();
    for (auto _ : state) {
        state.PauseTiming();
        office->StopOffice();
        Prepare();
        state.ResumeTiming();
        ExportToExcel(table);
        state.PauseTiming();
        Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstExportStartingTheOffice)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bazis

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bazis::office = new automation::testing::TestOffice;
    benchmark::RunSpecifiedBenchmarks();
    delete bazis::office;
    benchmark::Shutdown();
}
