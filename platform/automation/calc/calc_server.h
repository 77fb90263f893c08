#pragma once

#include "platform/automation/calc/office.h"
#include "platform/automation/registry.h"

namespace automation::calc {

// The spreadsheet application served by the office's Calc: attaches to the
// office listening on the pipe, or starts one.
class CalcServer final : public Server {
public:
    explicit CalcServer(OfficeSettings settings) : office_(std::move(settings)) {}

    ObjectRef Active() override;
    ObjectRef Create() override;

private:
    Office office_;
};

}  // namespace automation::calc
