// The VAT return, the breakdown of its boxes, and the choice of its reports.
#include "app/res/ids/vat.h"

#include "app/res/vocabulary.h"
#include "platform/window/messages.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::vat;

// Both breakdown() and transactions() allow the description this length. transactions() then sets
// a separate width for it, which does not alter the length.
constexpr int kDescriptionLength = 50;

// A box that is summed from postings is a button, which opens its breakdown.
Item boxes() {
    // Labels and buttons get the same width, so the figures line up whichever kind of control a
    // box has.
    constexpr int kValueWidth = 16;
    std::vector<Items> lines;
    for (int index = 0; index < std::ssize(BoxValues); ++index) {
        const int number = index + 1;
        // Boxes 3 and 5 are worked out from other boxes: 3 is the sum of 1 and 2, and 5 is the
        // difference between 3 and 4. They have no postings of their own to list, so index 2 and
        // index 4 get a plain label.
        const bool isDerived = number == 3 || number == 5;
        const Item value = isDerived ? label(BoxValues[index], "0.00").centred()
                                     : button(BoxValues[index], "0.00").card("Shows how this figure is made up.");
        // The label and number ids are found by adding the index, so each needs a consecutive run,
        // while the value ids come from a list and may be scattered. Index 4 gives FirstBoxLabel +
        // 4, the number 5 and BoxValues[4].
        lines.push_back({label(FirstBoxLabel + index, "").width(46),
                         label(FirstBoxNumber + index, std::to_string(number)).width(3).centred(),
                         value.width(kValueWidth)});
    }
    return table(lines);
}

Dialog vatReturn() {
    Items company;
    for (const int line : CompanyLines) company.push_back(label(line, "").width(kNameLength));
    const Item period =
        form({{"Fro&m", checkedDate(From, Fn::CHECKVATFROMDATE)}, {"T&ill", checkedDate(Till, Fn::CHECKVATTODATE)}});
    // This undoes the effect of Flag for one calculation: flagged transactions are otherwise left
    // out.
    const Item reconciled =
        checkBox(IncludeReconciled, "Include &Reconciled").card("Also counts what an earlier return has flagged.");
    // Calculate is built with ok(), so it has no id of its own in this file. WM_CTLCOLOR reaches a
    // window before a control is drawn, which lets VATRETURN_COLOR choose the colours.
    return Dialog(dlg::VatReturn, "VAT Return", Kind::Mdi)
        .icon("vat")
        .handlers(Fn::VATRETURN_INIT, Fn::VATRETURN_COMMAND)
        .on(platform::WM_CTLCOLOR, Fn::VATRETURN_COLOR)
        .card("Give the period and calculate. Check and print the figures, then flag the transactions.")
        .row({column(company), spring(), column({period, reconciled})})
        .add(boxes())
        .buttons({ok("&Calculate"), button(Print, "&Print"),
                  button(Flag, "F&lag").card("Keeps these transactions out of later returns."), close()});
}

Dialog breakdown() {
    // The captions go by position with Groups and GroupTotals. The loop below runs to the size of
    // Groups, so a further group needs a caption and a total as well.
    constexpr const char* kCaptions[] = {"&Invoices", "Cre&dits", "&Bank", "C&ash", "&Journals"};
    std::vector<Column> columns{{"Code", text(CodeColumn, 4)}};
    Items buttons;
    for (std::size_t group = 0; group < std::size(Groups); ++group) {
        // The column and its button share the number Groups[group], so a button identifies the
        // column it lists. For group 0 that is the second column, after the code, with
        // GroupTotals[0] below it and the button "Invoices".
        columns.push_back({"", signedAmount(Groups[group]).width(17).total(signedAmount(GroupTotals[group]))});
        buttons.push_back(
            button(Groups[group], kCaptions[group]).card("Lists the transactions of the selected tax code."));
    }
    return Dialog(dlg::VatBreakdown, "VAT Breakdown")
        .handlers(Fn::VATBREAK_INIT, Fn::VATBREAK_COMMAND)
        .card("One box of the return, by tax code and kind of transaction. Credits are shown without a sign.")
        .row({"Box", integer(BoxNumber, 1).readOnly(), shown(Description, kDescriptionLength), spring(), "Total",
              signedAmount(Total).readOnly()})
        .add(listView(id::List, Fn::GETVATBREAKITEM, columns).single().lines(8))
        .buttons(buttons, {close()});
}

// Total is the sum below the Amount column here, but a separate field beside the box number in
// breakdown(). The same id therefore stands for a different figure in each dialog.
Dialog transactions() {
    return Dialog(dlg::VatTransactions, "VAT Transactions")
        .handlers(Fn::VATTRANS_INIT, Fn::VATTRANS_COMMAND)
        .card("The transactions behind one figure of the breakdown.")
        .row({"Tax Code", shown(CellCode, 3), shown(Description, kDescriptionLength).width(kNameLength)})
        .add(listView(id::List, Fn::GETVATTRANSITEM,
                      {{"No.", longInteger(id::Number).width(7)},
                       {"A/C", text(id::HistoryAccount, 8)},
                       {"Date", date(id::Date)},
                       {"Details", text(id::Details, kNameLength).grows()},
                       {"Amount", amount(AmountColumn).total(signedAmount(Total))}})
                 .single()
                 .lines(10))
        .buttons({close()});
}

Dialog printChoice() {
    return Dialog(dlg::VatPrint, "Print VAT Return")
        .handlers(Fn::VATPRINT_INIT, Fn::VATPRINT_COMMAND)
        .card("The summary adds the breakdown of each box to the return; the detailed report adds every transaction.")
        .add(listBox(ReportKinds).lines(3))
        .add(outputChoice())
        .buttons({ok("&Run"), close()});
}

// boxes() is missing from this list because it builds only a part of vatReturn(), not a dialog.
const Describe kDialogs{vatReturn, breakdown, transactions, printChoice};

}  // namespace
}  // namespace app::res
