#pragma once

#include <string>

#include "engine/linear_system.h"
#include "engine/tableau.h"

namespace bazis {

struct SystemReport {
    bool isWarning = false;  // true: a refusal rather than an answer
    std::string text;        // lines joined by "\n"; the analysis' warning as it gives it
};

// What the solution of the table's system says, with the table's labels:
// "Az egyenletrendszernek egy megoldása van:", then one line per unknown in
// column order ("a = 5/4 − 3/2·c + d", "c tetszőleges"). In a value the
// constant comes first and is left out when 0 unless nothing else remains, a
// coefficient 1 is left out, and a coefficient is joined to its unknown by a
// middle dot; the first item carries its sign as FractionText writes it,
// every later one is joined by " + " or " − " (U+2212).
SystemReport SystemReportOf(const Tableau& table, const SystemSolution& solution);

// The same of the table's own solution (SolveSystem).
SystemReport SystemReportOf(const Tableau& table);

}  // namespace bazis
