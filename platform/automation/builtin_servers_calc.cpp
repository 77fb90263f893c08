#include "platform/automation/builtin_servers.h"

#include "platform/automation/calc/calc_server.h"

namespace automation {

// The spreadsheet application is the office's Calc, reached on a pipe of
// this user's own.
void RegisterBuiltinServers() {
    RegisterServer("Excel.Application",
                   std::make_shared<calc::CalcServer>(calc::OfficeSettings{
                       .program = BAZIS_OFFICE_PROGRAM,
                       .pipeName = "bazis_calc",
                   }));
}

}  // namespace automation
