#pragma once

#include <functional>

namespace bazis {

// Told true when an export starts waiting for the spreadsheet application
// and false when it is done, also when it fails; the window shows a busy
// cursor in between. Nothing is told until one is set.
void SetOfficeWaitIndicator(std::function<void(bool waiting)> indicator);

// The indicator told true for as long as this lives.
class OfficeWait {
public:
    OfficeWait();
    ~OfficeWait();
    OfficeWait(const OfficeWait&) = delete;
    OfficeWait& operator=(const OfficeWait&) = delete;
};

}  // namespace bazis
