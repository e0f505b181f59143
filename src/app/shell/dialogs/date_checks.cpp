/*
 * Turns typed dates into date numbers and shows accepted ones in full, with 0 standing for no date
 * throughout. Dialog fields go through CHECKACTUALDATE, which reads with dateIn, completing short
 * forms, and writes back with setDate. Grid cells go through CHECKFEFDATE, which converts the text
 * as it stands and adds a check of the financial year in the recurring dialog.
 */
#include "app/shell/dialogs/date_checks.h"

#include "app/res/ids/money.h"
#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "dentry/grid/grid.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// A day alone is of this month, and a day and month are of this year.
DateNumber dateFromTyping(std::string_view text) {
    constexpr std::size_t kDayLength = 2;
    constexpr std::size_t kDayAndMonthLength = 4;
    // Short forms are split by position, so a day below ten needs its zero when a month follows:
    // "7" is the 7th of this month, and "0712" is 7 December of this year.
    if (text.empty() || text.size() > kDayAndMonthLength) return utils::DATESTRINGTONUMBER(text);

    utils::DateComponents date = utils::DATENUMBERTOCOMPONENTS(utils::GETSYSTEMDATE());
    date.day = static_cast<int>(leadingInteger(text.substr(0, kDayLength)));
    if (text.size() > kDayLength) date.month = static_cast<int>(leadingInteger(text.substr(kDayLength)));
    // A zero day or month ends here as no date. Other values go through the full conversion, which
    // has the last word on them.
    return date.day > 0 && date.month > 0 ? utils::DATESTRINGTONUMBER(utils::DATESTRINGFROMCOMPONENTS(date)) : 0;
}

// The field is a template argument, so each row of the table gets a function that needs nothing
// but the event.
template <int kField>
int checkDateField(const Event& event) {
    return CHECKACTUALDATE(event.dialog, kField);
}

// A date outside the year is refused before the day of the month is reset. A date after today
// brings a warning but is still accepted.
bool checkRecurringDate(HWND dialog, HWND grid, DateNumber date) {
    if (utils::ISDATEOUTSIDEFYEAR(books().company, date)) {
        WarningBox(dialog, msg::DateOutsideYear);
        return false;
    }
    dentry::FEFSETEDITTEXT(grid, utils::DATENUMBERTOFULLSTRING(date));
    dentry::FEFSETCELL(grid, id::recurring::DayOfMonth, "0");
    if (date > utils::GETSYSTEMDATE()) WarningBox(dialog, msg::RecurringNotDue);
    return true;
}

const Handlers kHandlers{
    {Fn::CHECKDATE, checkDateField<id::Date>},
    {Fn::CHECKDATE1, checkDateField<id::OtherDate>},
    {Fn::CHECKFROMDATE, checkDateField<id::FromDate>},
    {Fn::CHECKTODATE, checkDateField<id::ToDate>},
    {Fn::CHECKFIELD1DATE, checkDateField<id::FirstValue + 1>},
    {Fn::CHECKFIELD2DATE, checkDateField<id::FirstSecondValue + 1>},
    {Fn::CHECKCRITERIA1DATE, checkDateField<id::FirstValue + 3>},
    {Fn::CHECKCRITERIA2DATE, checkDateField<id::FirstSecondValue + 3>},
    {Fn::CHECKDUEDATE, checkDateField<id::DueDate>},
    {Fn::CHECKFEFDATE, CHECKFEFDATE},
};

}  // namespace

bool CHECKACTUALDATE(Form dialog, int field) {
    if (trimmed(dialog.text(field)).empty()) return true;
    const DateNumber date = dateIn(dialog, field);
    if (date == 0) {
        DeferredWarningBox(dialog, msg::DateIncorrect, msg::DateWanted.text);
        return false;
    }
    // Writing the date back shows the user how a short form was completed.
    setDate(dialog, field, date);
    return true;
}

DateNumber dateIn(Form dialog, int field) {
    return dateFromTyping(trimmed(dialog.text(field)));
}

void setDate(Form dialog, int field, DateNumber date) {
    dialog.set(field, date == 0 ? "" : utils::DATENUMBERTOFULLSTRING(date));
}

bool CHECKFEFDATE(HWND dialog, HWND grid, int column, dentry::TypedText text) {
    const DateNumber date =
        utils::DATESTRINGTONUMBER(text ? std::string(*text) : dentry::FEFGETPTR(grid, column).text());
    const bool recurring = dentry::GETDLGENTRY(dialog) == dlg::Recurring;
    if (date == 0) {
        WarningBox(dialog, msg::DateIncorrect, (recurring ? msg::DateWantedInYear : msg::DateWanted).text);
        return false;
    }
    if (text) dentry::FEFSETEDITTEXT(grid, utils::DATENUMBERTOFULLSTRING(date));
    return !recurring || checkRecurringDate(dialog, grid, date);
}

}  // namespace app
