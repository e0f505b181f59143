/*
 * Fills the combo boxes of the dialogs with rows from the company's lists, tax codes, months and
 * plain numbers. Each handler builds its rows and passes them to fillAtStart, which acts only
 * while the field is initialising. A choice is known by its row number, so the order of the rows
 * carries meaning. When a list changes, the refresh functions fill the combos again in those
 * record windows that are open.
 */
#include "app/shell/dialogs/choices.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/rules/labels.h"
#include "dentry/fields.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"
#include "platform/controls/combo_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using Rows = std::vector<std::string>;

constexpr int kRecordWindows[] = {dlg::CustomerRecord, dlg::SupplierRecord, dlg::BankRecord, dlg::ProductRecord};
constexpr int kMostDays = 90;

void fill(Form dialog, int combo, const Rows& rows, int chosen) {
    const ComboBox box{dialog.control(combo)};
    box.clear();
    for (const std::string& row : rows) box.add(row);
    box.setCurrent(chosen);
}

// A field bound to a record already holds its choice; one of the dialog's own starts with the given row.
int fillAtStart(const Event& event, const Rows& rows, int chosen = 0) {
    // Later events leave the box alone, so the user's choice isn't reset.
    if (!event.initialising) return 1;
    fill(event.dialog, event.id(), rows, chosen);
    // Filling sets just the box. A field with storage of its own needs the row stored as well, or
    // its value would differ from what is shown.
    if (dentry::GETDENTRYINFO(event.dialog, event.id(), dentry::FieldInfo::OwnStorage) > 0) {
        event.dialog.store(event.id(), chosen);
    }
    return 1;
}

// A list that can't be read gives no rows. Numbers are padded to three places, so 7 and 12 have
// their names start in the same column.
Rows rowsOf(CodeList list) {
    Rows rows;
    for (const CodeEntry& entry : readCodeList(books(), list).value_or(std::vector<CodeEntry>())) {
        rows.push_back(format("%-3d %s", entry.number, entry.name.c_str()));
    }
    return rows;
}

// Row numbers equal tax codes, as the loop starts at 0 and skips none.
Rows taxCodeRows() {
    Rows rows;
    for (int code = 0; code < kTaxCodeCount; ++code) {
        rows.push_back(TaxCodeLabel(code) + " " + utils::amountText(utils::ROUND(books().control.taxCode(code).rate)));
    }
    return rows;
}

// With a prefix, numbers take two places, so "I" gives "I 1" and "I12". Without one they are not
// padded.
Rows numberRows(const char* prefix, int first, int last) {
    Rows rows;
    for (int number = first; number <= last; ++number) rows.push_back(format("%s%*d", prefix, *prefix ? 2 : 1, number));
    return rows;
}

// The chosen row is read before fill clears the box, and is set again by its number.
void refill(int combo, const Rows& rows) {
    for (const int number : kRecordWindows) {
        const Form window = findDialog(number);
        if (window && window.has(combo)) fill(window, combo, rows, ComboBox{window.control(combo)}.current());
    }
}

int COMMONCBLIST(const Event& event, CodeList list) {
    return fillAtStart(event, rowsOf(list));
}

int CURRENCYCBLIST(const Event& event) {
    return COMMONCBLIST(event, CodeList::Currencies);
}

// The product category combo shares this handler and is told apart by its id.
int DEPTCBLIST(const Event& event) {
    const bool isCategory = event.id() == id::ProductCategory;
    return COMMONCBLIST(event, isCategory ? CodeList::ProductCategories : CodeList::Departments);
}

// Dialogs of the customers' ledger start with the standard rate, and all others with the code for
// outside VAT.
int TAXCBLIST(const Event& event) {
    const bool isCustomers = static_cast<LedgerType>(event.dialog.type()) == LedgerType::Customers;
    return fillAtStart(event, taxCodeRows(), isCustomers ? kStandardTaxCode : kOutsideVatTaxCode);
}

int MONTHCBLIST(const Event& event) {
    const int thisMonth = utils::DATENUMBERTOCOMPONENTS(utils::GETSYSTEMDATE()).month;
    Rows rows;
    int chosen = 0;
    for (int period = 1; period <= kMonthsInYear; ++period) {
        // Rows count from 0 and periods from 1: if period 3 falls in the current month, row 2 is
        // chosen.
        if (monthOfPeriod(books().company, period) == thisMonth) chosen = period - 1;
        rows.push_back(periodTitle(books().company, period));
    }
    return fillAtStart(event, rows, chosen);
}

int FINANCIALYEARCBLIST(const Event& event) {
    Rows rows;
    for (int month = 1; month <= kMonthsInYear; ++month) rows.emplace_back(utils::monthName(month));
    // firstMonth is used directly as a row, so 0 selects the first month and 3 the fourth.
    return fillAtStart(event, rows, books().company.firstMonth);
}

const Handlers kHandlers{
    {Fn::CURRENCYCBLIST, CURRENCYCBLIST},
    {Fn::DEPTCBLIST, DEPTCBLIST},
    {Fn::TAXCBLIST, TAXCBLIST},
    {Fn::MONTHCBLIST, MONTHCBLIST},
    {Fn::FINANCIALYEARCBLIST, FINANCIALYEARCBLIST},
};

}  // namespace

void refreshChoices(CodeList list) {
    // Any list other than departments and currencies is taken for the product categories.
    const int combo = list == CodeList::Departments  ? id::Department
                      : list == CodeList::Currencies ? id::Currency
                                                     : id::ProductCategory;
    refill(combo, rowsOf(list));
}

void refreshTaxCodeChoices() {
    refill(id::TaxCode, taxCodeRows());
}

// These rows begin at 1, so row 0 is "I 1" and row 98 is "I99".
int INVDISCOUNTLIST(const Event& event) {
    return fillAtStart(event, numberRows("I", 1, 99));
}

// Begins at 0, so the row number is the number of days itself, up to kMostDays.
int INVDAYSLIST(const Event& event) {
    return fillAtStart(event, numberRows("", 0, kMostDays));
}

// Whole numbers from 0 to 100, which makes 101 rows, each numbered as it reads.
int SETTDISCOUNTLIST(const Event& event) {
    return fillAtStart(event, numberRows("", 0, 100));
}

int SETTDAYSLIST(const Event& event) {
    return INVDAYSLIST(event);
}

int INVCRDCBLIST(const Event& event) {
    for (const char* kind : {"Invoice", "N/A", "Service", "Credit Note"}) event.dialog.addChoice(event.id(), kind);
    return 1;
}

}  // namespace app
