#pragma once

#include <string>

namespace bazis {

// How a student filled in the table of one pivot step: the cells there were
// to fill, those whose first committed text was right, the requests for help,
// and the cells the program filled in when asked to ("A tábla kitöltése").
struct PracticeFigures {
    int cells = 0;
    int firstRight = 0;
    int helps = 0;
    int shown = 0;

    friend bool operator==(const PracticeFigures&, const PracticeFigures&) = default;
};

// "Gyakorlás: 9 cellából 7 elsőre jó, 1 segítség, 0 megmutatva."
std::string PracticeFiguresText(const PracticeFigures& figures);

// The same once the table is complete: "Gyakorlás: kész. 9 cellából …".
std::string PracticeDoneText(const PracticeFigures& figures);

}  // namespace bazis
