#include "export/sheet_value.h"

#include "engine/errors.h"
#include "engine/number_text.h"

#include <cmath>

namespace bazis {

automation::Variant SheetValue(const std::string& text) {
    try {
        const double number = static_cast<double>(ParseNumber(text));
        if (std::isfinite(number)) return number;
    } catch (const ConversionError&) {
        // Not a number by the program's rules: it stays a text.
    }
    return text;
}

}  // namespace bazis
