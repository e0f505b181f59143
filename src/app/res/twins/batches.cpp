#include "app/res/twins/batches.h"

#include "dentry/widgets/pictures.h"
#include "platform/window/messages.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

constexpr int kReferenceLength = 6;
constexpr int kWordsLength = 200;

Dialog accountBatch(Side side, int number, const std::string& title, TransactionType type) {
    return batchDialog(number, title, type)
        .keeps({side.accountBuffer()})
        .add(titleBand())
        .form({{"A/&C", side.reference().check(Fn::ACCOUNTCHECK), side.shownName()},
               {"Dat&e", dateField(), gap(), "&Reference", referenceField()}})
        .add(taxedLines(Fn::TRANSACTIONAMOUNTTOTAL, true))
        .add(batchFooter({"Total", amount(id::GrossTotal).readOnly()}))
        .buttons({calculateNetButton()}, batchButtons());
}

}  // namespace

Dialog batchDialog(int number, std::string_view title, TransactionType type) {
    Dialog dialog(number, title, Kind::Mdi);
    return paintsSketchPads(dialog)
        .type(type)
        .handlers(Fn::TRANSACTION_INIT, Fn::TRANSACTION_COMMAND)
        .on(platform::WM_CTLCOLOR, Fn::TRANSACTION_COLOR);
}

Item titleBand() {
    return sketchPad(id::TitleBand, 400, 30).grows().fixed();
}

Dialog& paintsSketchPads(Dialog& dialog) {
    return dialog.on(dentry::kPaintSketchPad, Fn::TRANSACTIONPAINT).on(dentry::kLayOut, Fn::TRANSACTIONPAINT);
}

Item referenceField() {
    return text(id::Reference, kReferenceLength).card("Your own number for the document.");
}

Item batchFooter(const Items& figures) {
    Items footer{"Department", integer(id::Department, 2).readOnly(),
                 button(id::ChooseDepartment, "De&pt...").card("Chooses the department that every line is posted to."),
                 spring()};
    footer.insert(footer.end(), figures.begin(), figures.end());
    footer.push_back(gap());  // as wide as the grid's scroll bar
    return row(footer);
}

Item calculateNetButton() {
    return button(id::CalculateNet, "Ca&lculate Net")
        .readOnly()
        .card("Takes the amount in the Net column as including tax, and splits it into net and tax.");
}

Items batchButtons() {
    return {saveButton(id::Post).readOnly().card("Posts the lines, and empties the window for the next batch."),
            abandonButton(), close()};
}

std::vector<Column> lineColumns() {
    const Item nominal = code(id::NominalCode).lookup(LedgerType::Nominal).check(Fn::TRANSACTIONNOMCODECHECK);
    return {{"N/C", nominal},
            {"Name", shown(id::NominalName).width(20).upTo(kNameLength)},
            {"Details", text(id::Details, kNameLength)
                            .width(22)
                            .grows()
                            .card("What the line is for, as histories and reports will show it.")}};
}

Item taxedLines(Fn netCheck, bool withTotals) {
    const auto summed = [&](const Item& column, int total) {
        return withTotals ? column.total(amount(total)) : column;
    };
    std::vector<Column> columns = lineColumns();
    columns.insert(
        columns.end(),
        {{"Net", summed(amount(id::Net).check(netCheck), id::NetTotal).card("The amount without tax.")},
         {"T/C", taxCode(id::LineTaxCode)
                     .check(Fn::TRANSACTIONTAXCODECHANGE)
                     .card("The tax code: T1 for the standard rate, T0 for zero-rated, T9 for outside VAT.")},
         {"Tax", summed(amount(id::Tax).check(Fn::TRANSACTIONTAXAMOUNTCHANGE), id::TaxTotal)
                     .card("Worked out from the tax code. Type over it if the document says otherwise.")}});
    return grid(id::Grid, columns)
        .lines(8)
        .card(
            "One line for each nominal code. F4 lists the codes, and the one chosen moves you on to the next cell; "
            "F6 deletes a line.");
}

Items bankStorage() {
    return {bankBuffer(),
            storedText(id::BankCode, records::Code::kWidth),
            storedText(id::BankNominalName, kNameLength),
            storedText(id::BankAccountName, kNameLength),
            storedText(id::AmountInWords, kWordsLength),
            storedAmount(id::BalanceBefore),
            storedInteger(id::AmountFollows)};
}

Item chequePicture() {
    return sketchPad(id::Cheque, 400, 140);
}

Items amountFields(Fn check) {
    return {row({"A&mount", spring(), sketchPad(id::PoundSign, 10, 24)}),
            amount(id::Amount).check(check).card("Leave this empty, and it follows the total of the lines.")};
}

Dialog invoiceBatch(Side side) {
    return accountBatch(side, side.pick(dlg::CustomerInvoice, dlg::SupplierInvoice), side.title(" Invoice"),
                        side.traits().invoice)
        .icon("invoice")
        .card("Enters one invoice. Save posts it and leaves the window ready for the next.");
}

Dialog creditBatch(Side side) {
    return accountBatch(side, side.pick(dlg::CustomerCredit, dlg::SupplierCredit), side.title(" Credit Note"),
                        side.traits().credit)
        .icon("credit")
        .card("Enters one credit note. Save posts it and leaves the window ready for the next.");
}

}  // namespace app::res
