// The fields and buttons that recur in the application's dialogs, so that they look and behave alike everywhere.
#pragma once

#include "app/res/describe.h"
#include "kit/records/ledgers.h"

namespace app::res {

constexpr int kNameLength = 30;
constexpr int kPathLength = 511;

// Buttons.
inline Item saveButton(int id = id::Save) {
    return button(id, "&Save");
}
inline Item abandonButton() {
    return button(id::Abandon, "&Abandon").card("Throws away what you have typed since you last saved.");
}
inline Item editButton() {
    return button(id::Edit, "&Edit");
}
inline Item newButton() {
    return button(id::New, "&New");
}
inline Item deleteButton() {
    return button(id::Delete, "&Delete");
}

// An account's code, with the button that opens its finder. Add .check(Fn::ACCOUNTCHECK), or a check of your own.
inline Item accountCode(int id, records::LedgerType ledger, int finderButton = 0) {
    return code(id).lookup(ledger, finderButton).card("Type the code, or press F4 to choose it from the list.");
}

// Dates, each with the check that completes its short forms.
inline Item checkedDate(int id, Fn check) {
    return date(id).check(check).card("Type a day, a day and month, or a whole date as DDMMYY. F5 gives today.");
}
inline Item dateField() {
    return checkedDate(id::Date, Fn::CHECKDATE);
}
inline Item fromDateField() {
    return checkedDate(id::FromDate, Fn::CHECKFROMDATE);
}
inline Item toDateField() {
    return checkedDate(id::ToDate, Fn::CHECKTODATE);
}

// Choices from the company's lists. Each stores the row: the code, the department, or the currency less one.
inline Item taxCodeChoice(int id = id::TaxCode) {
    return combo(id, 12).sixteenBit().onChange(Fn::TAXCBLIST);
}
inline Item departmentChoice(int id = id::Department) {
    return combo(id, 28).sixteenBit().onChange(Fn::DEPTCBLIST);
}
inline Item currencyChoice() {
    return combo(id::Currency, 28).onChange(Fn::CURRENCYCBLIST);
}
// The twelve periods of the financial year.
inline Item periodChoice() {
    return combo(id::Month, 22).onChange(Fn::MONTHCBLIST);
}
// The twelve months of the calendar.
inline Item monthChoice() {
    return combo(id::Month, 14).onChange(Fn::FINANCIALYEARCBLIST);
}

// Where a report goes; for SetOutputButtons and SaveOutputButtons.
inline Item outputChoice() {
    return group("Output", row({radio(id::ToPreview, "Pre&view"), radio(id::ToPrinter, "&Printer"),
                                radio(id::ToDisplay, "Displa&y"), radio(id::ToFile, "Fi&le")}));
}

// Lays a list view over the hidden list box from which GETCOMMONITEM takes its rows. See TextList.
inline Item withHiddenList(Item list) {
    return overlay({std::move(list), listBox(id::HiddenList, 1).lines(1).hidden()});
}

}  // namespace app::res
