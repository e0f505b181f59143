// The dialog that sets when the financial year begins.

#include "app/res/ids/company.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/companies.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Postings have been entered in the periods of the year as it stands.
bool isYearFixed() {
    // With the debug switch on, the year stays open to change even after postings.
    return books().control.lastPosting != 0 && !debugSwitchOn();
}

// A fixed year returns done() before anything is read or written, so it is not reported as a
// refusal.
Outcome saveYear(Form dialog) {
    if (isYearFixed()) return done();
    const long long year = leadingInteger(dialog.text(id::Year));
    // The range is tested on the wide integer, before the cast to a single byte below could cut it
    // down.
    if (year < kEarliestStartYear || year > kLatestStartYear) return refused(msg::YearOutOfRange);
    return changeSettings([&] {
        books().company.firstMonth = static_cast<Byte>(dialog.number(id::Month));
        // The record holds the year as its distance from kBaseYear, and FINANCIALYEAR_INIT adds
        // the base back to show it.
        books().company.startYear = static_cast<Byte>(year - CompanyRecord::kBaseYear);
    });
}

int FINANCIALYEAR_INIT(const Event& event) {
    const CompanyRecord& company = books().company;
    event.dialog.set(id::Month, int{company.firstMonth});
    event.dialog.set(id::Year, std::to_string(CompanyRecord::kBaseYear + company.startYear));
    event.dialog.enable(id::Month, !isYearFixed());
    event.dialog.enable(id::Year, !isYearFixed());
    return 1;
}

int FINANCIALYEAR_COMMAND(const Event& event) {
    // saveYear runs for OK alone, and only if the first test has not already decided to close.
    // When showOutcome gives false, the dialog stays open.
    if (closesWithoutStaying(event.dialog, event.id()) ||
        (event.id() == id::Ok && showOutcome(event.dialog, saveYear(event.dialog))))
        ENDENTRY(event);
    return 1;
}

const Handlers kHandlers{{Fn::FINANCIALYEAR_INIT, FINANCIALYEAR_INIT},
                         {Fn::FINANCIALYEAR_COMMAND, FINANCIALYEAR_COMMAND}};

}  // namespace
}  // namespace app
