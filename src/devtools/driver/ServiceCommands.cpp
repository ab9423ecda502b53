// The driver's commands for making the stand-in services fail.
#include "devtools/driver/Driver.h"
#include "platform/local/support/ServiceFault.h"

namespace {

// Without a MODE the service breaks in the usual way. `fail` and `mend` both look the fault up by
// name, so a script must use the same name in both.
void Fail(Driver&, const Arguments& arguments) {
    ServiceFault::Named(arguments.Text(0)).Break(arguments.Count() > 1 ? arguments.Text(1) : ServiceFault::kUsualMode);
}

// `offline` and `online` take no service name, as they set one static switch of ServiceFault and
// not the fault of a single service.
const Driver::Command kCommands[] = {
    {"fail", "SERVICE [MODE]", Fail},
    {"mend", "SERVICE", [](Driver&, const Arguments& arguments) { ServiceFault::Named(arguments.Text(0)).Mend(); }},
    {"offline", "", [](Driver&, const Arguments&) { ServiceFault::SetOffline(true); }},
    {"online", "", [](Driver&, const Arguments&) { ServiceFault::SetOffline(false); }},
};

}  // namespace
