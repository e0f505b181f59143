// The fields and buttons that recur in the application's dialogs, so that they look and behave alike everywhere.
#pragma once

#include "app/res/describe.h"
#include "kit/records/ledgers.h"

namespace app::res {

constexpr int kNameLength = 30;
constexpr int kPathLength = 511;

// Buttons.
inline dentry::builder::Item saveButton(int id = id::Save) {
    return dentry::builder::button(id, "&Save");
}
inline dentry::builder::Item abandonButton() {
    return dentry::builder::button(id::Abandon, "&Abandon")
        .card("Throws away what you have typed since you last saved.");
}
inline dentry::builder::Item editButton() {
    return dentry::builder::button(id::Edit, "&Edit");
}
inline dentry::builder::Item newButton() {
    return dentry::builder::button(id::New, "&New");
}
inline dentry::builder::Item deleteButton() {
    return dentry::builder::button(id::Delete, "&Delete");
}

// An account's code, with the button that opens its finder. Add .check(Fn::ACCOUNTCHECK), or a check of your own.
inline dentry::builder::Item accountCode(int id, records::LedgerType ledger, int finderButton = 0) {
    return dentry::builder::code(id)
        .lookup(ledger, finderButton)
        .card("Type the code, or press F4 to choose it from the list.");
}

// Dates, each with the check that completes its short forms.
inline dentry::builder::Item checkedDate(int id, Fn check) {
    return dentry::builder::date(id).check(check).card(
        "Type a day, a day and month, or a whole date as DDMMYY. F5 gives today.");
}
inline dentry::builder::Item dateField() {
    return checkedDate(id::Date, Fn::CHECKDATE);
}
inline dentry::builder::Item fromDateField() {
    return checkedDate(id::FromDate, Fn::CHECKFROMDATE);
}
inline dentry::builder::Item toDateField() {
    return checkedDate(id::ToDate, Fn::CHECKTODATE);
}

// Choices from the company's lists. Each stores the row: the code, the department, or the currency less one.
inline dentry::builder::Item taxCodeChoice(int id = id::TaxCode) {
    return dentry::builder::combo(id, 12).sixteenBit().onChange(Fn::TAXCBLIST);
}
inline dentry::builder::Item departmentChoice(int id = id::Department) {
    return dentry::builder::combo(id, 28).sixteenBit().onChange(Fn::DEPTCBLIST);
}
inline dentry::builder::Item currencyChoice() {
    return dentry::builder::combo(id::Currency, 28).onChange(Fn::CURRENCYCBLIST);
}
// The twelve periods of the financial year.
inline dentry::builder::Item periodChoice() {
    return dentry::builder::combo(id::Month, 22).onChange(Fn::MONTHCBLIST);
}
// The twelve months of the calendar.
inline dentry::builder::Item monthChoice() {
    return dentry::builder::combo(id::Month, 14).onChange(Fn::FINANCIALYEARCBLIST);
}

// Where a report goes; for SetOutputButtons and SaveOutputButtons.
inline dentry::builder::Item outputChoice() {
    return dentry::builder::group("Output", dentry::builder::row({dentry::builder::radio(id::ToPreview, "Pre&view"),
                                                                  dentry::builder::radio(id::ToPrinter, "&Printer"),
                                                                  dentry::builder::radio(id::ToDisplay, "Displa&y"),
                                                                  dentry::builder::radio(id::ToFile, "Fi&le")}));
}

// Lays a list view over the hidden list box from which GETCOMMONITEM takes its rows. See TextList.
inline dentry::builder::Item withHiddenList(dentry::builder::Item list) {
    return dentry::builder::overlay({std::move(list), dentry::builder::listBox(id::HiddenList, 1).lines(1).hidden()});
}

}  // namespace app::res
