/*
 * Builds the dialogs in which an account's record is edited and its opening balance entered.
 * recordWindow makes the frame, with its handlers and buttons, and accountRecord fills it with
 * three groups whose controls are bound to the fields of a customer or supplier record. Those
 * groups name the customer's fields and pass them through Side, so that one body serves both
 * ledgers. The two opening dialogs stand apart from that frame and share a pair of handlers of
 * their own.
 */
#include "app/res/twins/record_windows.h"

#include "kit/records/company.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Address and analysis labels both take this width, which keeps the fields beside them in line.
constexpr int kLabelLength = records::Label::kWidth;
constexpr int kReferenceLength = 6;

Item accountDetails(Side side, RecordUse use) {
    // Takes the customer's field and binds the control to the side's own, so the lines below need
    // no test of the side.
    const auto words = [&](int id, Field field) { return text(id, kNameLength).bound(side.field(field)); };
    const Item key = text(side.codeId(), records::Code::kWidth).upperCase().bound(side.field(Field::CustomerReference));
    std::vector<Items> lines{{"&A/C", recordKey(key, side.ledger(), use), recordStatus()},
                             {"Name", words(id::Name, Field::CustomerName)}};
    // The address comes ready made from addressLines and goes in between the name and the contact;
    // the order of `lines` is the order of the form.
    for (const Items& line : addressLines(side.field(Field::CustomerAddress))) lines.push_back(line);
    lines.insert(lines.end(), {{"Contact", words(id::Contact, Field::CustomerContact)},
                               {"Telephone", words(id::Telephone, Field::CustomerTelephone)},
                               {"Fax", words(id::Fax, Field::CustomerFax)}});
    // Ids and fields are both counted on from the first, so the three analysis labels, the three
    // texts and the three fields must each be numbered in a run. The offset is added before the
    // change of side: for a supplier, index 2 binds to the twin of CustomerAnalysis + 2, so each
    // of the three needs a twin.
    for (int index = 0; index < 3; ++index)
        lines.push_back({label(id::FirstAnalysisLabel + index, "Analysis").width(kLabelLength),
                         words(id::FirstAnalysis + index, Field::CustomerAnalysis + index)});
    return form(lines);
}

Item accountTerms(Side side) {
    // The code is looked for in the nominal ledger whichever side the account is on; only the
    // field it is bound to changes with the side.
    const Item nominal = accountCode(id::NominalCode, LedgerType::Nominal).check(Fn::ACCOUNTCHECK);
    return form(
        {{"Credit &Limit", amount(id::CreditLimit).bound(side.field(Field::CustomerCreditLimit))},
         {"Discount", amount(id::Discount).bound(side.field(Field::CustomerDiscount)).check(Fn::CHECKPERCENTAGE), "%"},
         {"Due Days", integer(id::DueDays, 3).bound(side.field(Field::CustomerDueDays))},
         {"Terms", text(id::Terms, 14).bound(side.field(Field::CustomerTerms))},
         {"Nominal Code", nominal.bound(side.field(Field::CustomerNominal))},
         {"Tax Code", taxCodeChoice().bound(side.field(Field::CustomerTaxCode))},
         {"Tax ID", text(id::TaxId, kNameLength).bound(side.field(Field::CustomerTaxId))},
         {"Department", departmentChoice().bound(side.field(Field::CustomerDepartment))},
         {"Currency", currencyChoice().bound(side.field(Field::CustomerCurrency))}});
}

// The figures are signed, since a balance can fall on either side of zero, and read-only, so they
// can be seen here but not typed over.
Item accountFigures(Side side) {
    const auto figure = [&](int id, Field field) { return signedAmount(id).bound(side.field(field)).readOnly(); };
    return table({{"Balance", figure(id::Balance, Field::CustomerBalance), "This Year",
                   figure(id::Turnover, Field::CustomerTurnoverYear)},
                  {"This Month", figure(id::TurnoverMonth, Field::CustomerTurnoverMonth), "Last Year",
                   figure(id::TurnoverLastYear, Field::CustomerTurnoverLastYear)}});
}

}  // namespace

// Makes the frame without its body, which the caller adds to the dialog returned. Both uses have
// the same handlers and the same Save button, and differ in the kind of window and in the other
// buttons.
Dialog recordWindow(int number, std::string_view title, LedgerType ledger, RecordUse use, Items extras) {
    Dialog dialog(number, title, use == RecordUse::Browse ? Kind::Mdi : Kind::Modal);
    dialog.type(ledger).icon("record").handlers(Fn::MODIFY_INIT, Fn::MODIFY_COMMAND);
    const Item save = saveButton(id::Post).readOnly().isDefault();  // Enter saves the record
    // Adding ends here, so `extras` are dropped, and the stepping, opening balance, clear and
    // delete buttons and the stored id::OpeningPosted are never made. The handlers serve both uses
    // and so must manage without those controls.
    if (use == RecordUse::Add) return dialog.card("Adds an account to the list.").buttons({save, cancel()});

    Items left{button(id::PreviousRecord, "&Previous").card("Steps back through the accounts selected in the ledger."),
               button(id::NextRecord, "Ne&xt").card("Steps on through the accounts selected in the ledger."),
               button(id::OpeningBalances, "O/&Bal").card("Enters the balance that the account starts with.")};
    // The ledger's own buttons follow the three common ones in the left-hand group, in the order
    // given, and stay apart from Save, Clear, Delete and Close.
    left.insert(left.end(), extras.begin(), extras.end());
    return dialog.card("Type a code that exists to change that account, or a new code to add one.")
        .keeps({storedInteger(id::OpeningPosted)})
        .buttons(left,
                 {save, button(id::Abandon, "Clea&r").card("Empties the window without saving."),
                  button(id::Delete, "D&elete").card("Deletes an account that has never been posted to."), close()});
}

// Finishes a field that the caller has already given its id, length and binding. The same check
// runs in both uses; browsing adds the lookup, and the card mentions F4 only there.
Item recordKey(const Item& field, LedgerType ledger, RecordUse use) {
    if (use == RecordUse::Add) return field.check(Fn::ACCSEARCH).card("Type the code of the new account.");
    return field.check(Fn::ACCSEARCH).lookup(ledger).card("Type a code, or press F4 to choose one from the list.");
}

// Starts empty but 20 wide, so there is room for a text that is set while the window is open.
Item recordStatus() {
    return label(id::Status, "").width(20);
}

// Makes one line for each entry of id::Address. The text ids come from that table and may have
// gaps, but the label ids and the fields are counted on from the first and must be in runs.
// `first` must already be the side's own field, because the offset is added to it as it stands.
std::vector<Items> addressLines(Field first) {
    std::vector<Items> lines;
    for (int line = 0; line < std::ssize(id::Address); ++line)
        lines.push_back({label(id::FirstAddressLabel + line, "Address").width(kLabelLength),
                         text(id::Address[line], kNameLength).bound(first + line)});
    return lines;
}

// The use and the side together choose one of four dialog numbers: a supplier being added gets
// dlg::NewSupplier and the title "New Supplier", and one being browsed gets dlg::SupplierRecord
// and "Supplier Record". The rest of a title must bring its own leading space, and title("") gives
// the bare word.
Dialog accountRecord(Side side, RecordUse use) {
    const bool adding = use == RecordUse::Add;
    const int number =
        adding ? side.pick(dlg::NewCustomer, dlg::NewSupplier) : side.pick(dlg::CustomerRecord, dlg::SupplierRecord);
    // Passed in for both uses, but recordWindow leaves it out when adding.
    const Item memo = button(id::Memo, "&Memo").card("Opens your notes on this " + side.noun() + " in the editor.");
    return recordWindow(number, adding ? "New " + side.title("") : side.title(" Record"), side.ledger(), use, {memo})
        .keeps({side.accountBuffer(), nominalBuffer()})
        .row({group("Account", accountDetails(side, use)),
              column({group("Terms and defaults", accountTerms(side)),
                      group("Balance and turnover", accountFigures(side))})});
}

// Lists many items for one account, whose code is shown but can't be changed here. Invoices use
// id::Debit and credit notes id::Credit for either side, and one check serves both columns.
Dialog openingItems(Side side) {
    const Item items =
        grid(id::Grid, {{"Reference", text(id::Reference, kReferenceLength).width(10).check(Fn::ACCSETUPREF)},
                        {"Date", date(id::Date).check(Fn::CHECKFEFDATE)},
                        {"Invoice", amount(id::Debit).check(Fn::ACCSETUPDC)},
                        {"Credit", amount(id::Credit).check(Fn::ACCSETUPDC)}});
    return Dialog(side.pick(dlg::CustomerOpening, dlg::SupplierOpening), side.title(" Opening Balances"))
        .type(side.ledger())
        .handlers(Fn::ACCSETUP_INIT, Fn::ACCSETUP_COMMAND)
        .card("Enter each invoice or credit note that is still outstanding, with its tax included.")
        .form({{"A/C", shown(side.codeId(), records::Code::kWidth)}})
        .add(items.lines(8))
        .buttons({saveButton(id::Post), cancel()});
}

// Takes the place of the grid where an account starts with a single amount. It has the handlers of
// openingItems, so those must cope both with a grid and with these plain fields. Debit and credit
// each have a check of their own here.
Dialog openingBalance(int number, LedgerType ledger) {
    return Dialog(number, "Opening Balance")
        .type(ledger)
        .handlers(Fn::ACCSETUP_INIT, Fn::ACCSETUP_COMMAND)
        .card("The other side of the balance goes to the suspense account.")
        .form({{"&Reference", text(id::Reference, kReferenceLength)},
               {"Dat&e", dateField()},
               {"&Debit", amount(id::Debit).check(Fn::ACCSETUP_DEBIT)},
               {"&Credit", amount(id::Credit).check(Fn::ACCSETUP_CREDIT)}})
        .buttons({saveButton(id::Post).isDefault(), cancel()});
}

}  // namespace app::res
