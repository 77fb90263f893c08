#pragma once

#include <array>
#include <string>

namespace bazis {

// Cell texts as the user types them and as pivot steps write them, with "."
// as the separator so that the C library reads the same texts.
inline const std::array<std::string, 9> kTypicalTexts = {
    "2",  "-0.5", "0.333333343267441", "0.100000001490116", "-0.666666686534882", "9.99999974737875E-5",
    "123456792", "12.5", "0"};

}  // namespace bazis
