// The dialogs for correcting a posting.

#include "app/res/ids/period.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::period;

// Describes the list from which a posting is chosen and the window in which it is corrected. The
// list allows one selection, and Edit is its default button, so Enter opens the chosen posting.
// editTransaction has one layout for every type of posting: codeLine lays the possible account
// fields over one another, to be shown as the type requires.
Dialog errorCorrection() {
    return Dialog(dlg::ErrorCorrection, "Error Correction")
        .handlers(Fn::ERRORCORRECT_INIT, Fn::ERRORCORRECT_COMMAND)
        .card("Lists every transaction. Choose one and press Edit to correct it.")
        .add(listView(id::List, Fn::GETERRORCORRECTITEM,
                      {{"No.", longInteger(id::Number, 7)},
                       {"Type", text(id::TransactionCode, 2)},
                       {"A/C", text(id::CustomerCode, 8)},
                       {"N/C", text(id::NominalCode, 6)},
                       {"Details", text(id::Details, 26).grows()},
                       {"Date", date(id::Date)},
                       {"Ref", text(id::Reference, 8)},
                       {"Amount", amount(ItemAmount)}})
                 .single()
                 .lines(14))
        .buttons({editButton().isDefault()}, {close()});
}

// One label and one field for each kind of code that a posting may have in that place.
Items codeLine(std::initializer_list<std::tuple<int, const char*, int>> kinds) {
    Items labels;
    Items fields;
    // Labels and fields are added in pairs, so the same position in both lists belongs to the same
    // kind. Both start hidden, and whoever shows a field must show its label too.
    for (const auto& [labelId, caption, field] : kinds) {
        labels.push_back(label(labelId, caption).hidden());
        fields.push_back(text(field, 6).upperCase().hidden());
    }
    // Each overlay puts its items in one place, so the line always has two parts, a label and a
    // field. The first code line below has three kinds, yet takes no more room than one.
    return {overlay(labels), overlay(fields)};
}

Dialog editTransaction() {
    // The second code line is either a nominal account or the bank that money is paid into. That
    // bank has SecondBankCode, so it does not clash with the BankCode of the line above.
    const Item transaction = table({
        {"Number", longInteger(id::Number).readOnly()},
        {"Type", shown(id::TransactionCode, 27)},
        codeLine({{CustomerLabel, "Customer", id::CustomerCode},
                  {SupplierLabel, "Supplier", id::SupplierCode},
                  {BankLabel, "Bank", id::BankCode}}),
        codeLine({{NominalLabel, "Nominal", id::NominalCode}, {PaidIntoLabel, "Bank", id::SecondBankCode}}),
        {"&Date", checkedDate(id::OtherDate, Fn::CHECKPDATE)},
        {"&Reference", text(id::Reference, 6)},
        {"D&etails", text(id::Details, kNameLength)},
        {"Depart&ment", departmentChoice()},
    });
    // Net and Tax come through the using directive above and are not the id::Net and id::Tax of
    // the recurring entries. Adding id:: here would name other fields.
    const Item amounts = form({{"&Net", amount(Net)}, {"&Tax", amount(Tax)}, {"Tax &Code", taxCodeChoice()}});
    const Item payment = form({{"Date &Paid", dateField()},
                               {"Pa&yment Ref", text(PaymentReference, 6)},
                               {"Che&que No.", text(ChequeNumber, 10)}});
    // Of the three ticks, only Bank Reconciled can be changed here. VAT Reconciled and Paid in
    // Full are read-only and just report the posting's state.
    return Dialog(dlg::EditTransaction, "Edit Transaction")
        .handlers(Fn::EDITTRANS_INIT, Fn::EDITTRANS_COMMAND)
        .card(
            "Changes of wording are made in place. A change of account, month or amount posts a reversal and a new "
            "entry.")
        .row({group("Transaction", transaction), column({group("Amounts", amounts), group("Payment", payment)})})
        .row({checkBox(BankReconciled, "&Bank Reconciled"), checkBox(VatReconciled, "VAT Reconciled").readOnly(),
              checkBox(Paid, "Paid in Full").readOnly()})
        .buttons({ok(), cancel()});
}

const Describe kDialogs{errorCorrection, editTransaction};

}  // namespace
}  // namespace app::res
