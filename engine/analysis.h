#pragma once

#include <string>

#include "engine/tableau.h"

namespace bazis {

struct Analysis {
    bool isWarning = false;  // true: the result vector is in the basis
    std::string text;        // the warning or the report, lines joined by "\n\r"
};

// Reads the labels only and changes nothing.
Analysis AnalyseSystem(const Tableau& table);

}  // namespace bazis
