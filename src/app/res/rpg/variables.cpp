// The variables that each type of report offers.
//
// A saved definition names a variable by its place in its type's table. Never move or remove one, and add only at the
// very end of a table. A name has at most 20 characters.

#include "app/res/report_variables.h"
#include "platform/base/modules.h"

namespace app::res {
namespace {

using Table = std::vector<ReportVariable>;
using Type = ValueType;
using Code = ValueCode;
using enum Field;

// kCode is the width of account references, nominal codes, dates and flags alike, and kCode + 1
// that of computed numbers and the document number, so a change here resizes all of those columns.
constexpr int kCode = 6;
constexpr int kName = 30;
constexpr int kShortName = 25;
constexpr int kAmount = 11;
constexpr int kSmall = 4;
constexpr int kMonths = 12;

ReportVariable text(std::string name, std::string heading, Field field, int width = kName) {
    return {std::move(name), width, Type::Text, std::move(heading), field};
}
ReportVariable amount(std::string name, std::string heading, Field field) {
    return {std::move(name), kAmount, Type::Amount, std::move(heading), field};
}
ReportVariable date(std::string name, std::string heading, Field field) {
    return {std::move(name), kCode, Type::Date, std::move(heading), field};
}
ReportVariable number(std::string name, std::string heading, Field field) {
    return {std::move(name), kSmall, Type::Short, std::move(heading), field};
}
ReportVariable taxCode(std::string name, Field field) {
    return {std::move(name), 3, Type::TaxCode, "T/C", field};
}
// A flag needs both parts: the field that holds the state, and the code that tells this flag from
// the others, as Printed and Posted do in the documents table.
ReportVariable flag(std::string name, std::string heading, Field field, Code code) {
    return {std::move(name), kCode, Type::Flag, std::move(heading), field, code};
}
// The field stays None when the code is enough to find the value. Where one code serves several
// variables, the field tells them apart: Item Code and Item Description both use
// Code::ProductText, with ItemStockCode and ItemDescription.
ReportVariable computedText(std::string name, std::string heading, Code code, int width, Field field = None) {
    return {std::move(name), width, Type::ComputedText, std::move(heading), field, code};
}
ReportVariable computedAmount(std::string name, std::string heading, Code code, Field field = None) {
    return {std::move(name), kAmount, Type::ComputedAmount, std::move(heading), field, code};
}
ReportVariable computedNumber(std::string name, std::string heading, Code code, Field field = None) {
    return {std::move(name), kCode + 1, Type::ComputedNumber, std::move(heading), field, code};
}

// "Address 1", "Address 2" and so on, each its own heading.
template <class Maker>
Table numbered(Maker make, const std::string& name, Field first, int count) {
    Table run;
    for (int i = 0; i < count; ++i) {
        // Counting starts at 1 in the name but at 0 in the field, so Address 1 reads
        // CustomerAddress and Address 5 reads CustomerAddress + 4. The fields of a run must
        // therefore be consecutive, and the added number counts towards the length limit of the
        // name.
        const std::string full = name + " " + std::to_string(i + 1);
        run.push_back(make(full, full, first + i));
    }
    return run;
}

// A lambda wraps text because a default argument is lost when a function is passed as a value:
// numbered calls its maker with three arguments, and text has four parameters. The amount maker
// has exactly three and is passed directly.
Table textLines(const std::string& name, Field first, int count) {
    return numbered([](auto... parts) { return text(parts...); }, name, first, count);
}

// The mark goes on every variable of the part. It separates values that change from line to line
// from those of the account, product or document that the lines belong to.
Table perPosting(Table table) {
    for (ReportVariable& variable : table) variable.perPosting = true;
    return table;
}

// The order of the parts decides the place of each variable, so swapping two parts has the same
// effect on saved definitions as moving their variables.
Table joined(std::initializer_list<Table> parts) {
    Table all;
    for (const Table& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// These 19 variables stand at the start or in the middle of four tables. One more at the end of
// this list would still shift whatever follows it, such as postingExtras in the Sales table; an
// addition belongs in a part of its own, joined last.
Table postings() {
    return perPosting({
        computedNumber("Transaction Number", "No.", Code::RowNumber),
        computedText("Transaction Type", "Type", Code::TypeCode, kSmall),
        computedText("Type Description", "Type", Code::TypeName, 27),
        date("Transaction Date", "Date", PostingDate),
        text("Transaction Ref", "Ref", PostingReference, kCode),
        text("Details", "Details", PostingDetails),
        amount("Net Amount", "Net", PostingNet),
        amount("Tax Amount", "Tax", PostingTax),
        computedAmount("Gross Amount", "Gross", Code::Gross),
        amount("Amount Paid", "Paid", PostingAmountPaid),
        computedAmount("Amount Outstanding", "Outstanding", Code::Outstanding),
        flag("Paid in Full", "Paid", PostingPaid, Code::Paid),
        date("Date Paid", "Paid On", PostingDatePaid),
        text("Cheque Number", "Cheque", PostingChequeNumber, 10),
        number("Department", "Dept", PostingDepartment),
        computedText("Department Name", "Department", Code::DepartmentName, kShortName),
        taxCode("Tax Code", PostingTaxCode),
        computedText("Bank Reconciled", "Bank", Code::BankMark, kSmall),
        computedText("VAT Reconciled", "VAT", Code::VatMark, kSmall),
    });
}

Table postingExtras() {
    return perPosting({
        text("Nominal Code", "N/C", PostingNominal, kCode),
        text("Payment Reference", "Pay Ref", PostingPaymentReference, kCode),
        computedAmount("Tax Rate", "Tax Rate", Code::TaxRate),
    });
}

// Only the Nominal and Management tables use this part, as the Sales and Purchase tables already
// open with the account itself, under the same name Account Reference.
Table postingAccount() {
    return perPosting({
        text("Account Reference", "A/C", PostingAccount, kCode),
        computedText("Account Name", "Account Name", Code::AccountName, kName),
    });
}

// Holds 30 variables, so Transaction Number, the first of the postings, has place 30 counted from
// zero in the Sales table, and Nominal Code has place 30 + 19 = 49. An insertion here would move
// both, and would do the same to the Purchase table through supplier.
Table customer() {
    return joined({
        {text("Account Reference", "A/C", CustomerReference, kCode), text("Account Name", "Name", CustomerName)},
        textLines("Address", CustomerAddress, 5),
        {text("Contact", "Contact", CustomerContact), text("Telephone", "Telephone", CustomerTelephone),
         text("Fax", "Fax", CustomerFax)},
        textLines("Analysis", CustomerAnalysis, 3),
        {
            amount("Balance", "Balance", CustomerBalance),
            amount("Credit Limit", "Credit Limit", CustomerCreditLimit),
            amount("Turnover MTD", "Month", CustomerTurnoverMonth),
            amount("Turnover YTD", "Year", CustomerTurnoverYear),
            amount("Turnover Last Year", "Last Year", CustomerTurnoverLastYear),
            date("Last Active", "Active", CustomerLastActive),
            text("Terms", "Terms", CustomerTerms, 14),
            number("Due Days", "Days", CustomerDueDays),
            amount("Settlement Discount", "Discount %", CustomerDiscount),
            computedNumber("Currency Number", "Currency", Code::CurrencyNumber, CustomerCurrency),
            text("VAT Registration", "VAT Registration", CustomerTaxId),
            text("Default Nominal", "N/C", CustomerNominal, kCode),
            computedText("Default Nominal Name", "Nominal Name", Code::NominalName, kName),
            number("Default Department", "Dept", CustomerDepartment),
            computedText("Default Dept Name", "Department", Code::DepartmentName, kShortName),
            taxCode("Default Tax Code", CustomerTaxCode),
            computedAmount("Default Tax Rate", "Tax Rate", Code::TaxRate),
        },
    });
}

Table supplier() {
    Table table = customer();
    // Names, headings, widths and codes stay those of the customer, and only the field is
    // exchanged. The None of a computed variable goes through supplierTwin as well.
    for (ReportVariable& variable : table) variable.field = supplierTwin(variable.field);
    return table;
}

// NominalPeriod begins a run of 13 fields: the first is the amount brought forward and the months
// follow, so Month 1 reads NominalPeriod + 1 and Month 12 reads NominalPeriod + 12. Budgets and
// last year's figures have no such first entry and start at their own base field.
Table nominal() {
    return joined({
        {text("Nominal Code", "N/C", NominalCode, kCode), text("Nominal Name", "Name", NominalName),
         amount("Balance", "Balance", NominalBalance), amount("Brought Forward", "B/F", NominalPeriod),
         computedAmount("Budget for Year", "Budget", Code::YearBudget)},
        numbered(amount, "Month", NominalPeriod + 1, kMonths),
        numbered(amount, "Budget", NominalBudget, kMonths),
        numbered(amount, "Last Year", NominalLastYear, kMonths),
    });
}

Table nominalOfPosting() {
    return perPosting({computedText("Nominal Name", "Nominal Name", Code::NominalName, kName)});
}

Table stock() {
    return joined({
        {
            text("Product Code", "Code", ProductCode, 14),
            text("Description", "Description", ProductDescription),
            amount("Sales Price", "Price", ProductSalesPrice),
            amount("In Stock", "In Stock", ProductInStock),
            computedNumber("Category Number", "Category", Code::CategoryNumber, ProductCategory),
            computedText("Category Name", "Category", Code::CategoryName, kShortName),
            computedText("Supplier Name", "Supplier", Code::SupplierName, kName),
        },
        perPosting({
            date("Movement Date", "Date", MovementDate),
            text("Movement Details", "Details", MovementDetails),
            amount("Movement Quantity", "Quantity", MovementQuantity),
        }),
    });
}

// The document number is written out in full, in the order the makers use, because no maker builds
// a Long. Variables of the document come first, and those of its items follow, marked as
// repeating.
Table documents() {
    return joined({
        {
            {"Document Number", kCode + 1, Type::Long, "No.", DocumentNumber},
            date("Document Date", "Date", DocumentDate),
            computedText("Document Type", "Type", Code::DocumentKind, kSmall),
            computedText("Invoice or Credit", "Kind", Code::InvoiceOrCredit, kCode + 1),
            text("Account Reference", "A/C", DocumentAccount, kCode),
            text("Account Name", "Name", DocumentName),
            amount("Net Amount", "Net", DocumentNet),
            amount("Tax Amount", "Tax", DocumentTax),
            flag("Printed", "Printed", DocumentPrinted, Code::Printed),
            flag("Posted", "Posted", DocumentPosted, Code::Posted),
        },
        perPosting({
            computedText("Item Code", "Code", Code::ProductText, 14, ItemStockCode),
            computedText("Item Description", "Description", Code::ProductText, kName, ItemDescription),
            computedText("Service Text", "Service", Code::ServiceText, kName, ItemFreeText),
            computedAmount("Item Quantity", "Quantity", Code::ItemQuantity, ItemQuantity),
            computedAmount("Item Price", "Price", Code::ItemPrice, ItemUnitPrice),
            amount("Item Net", "Item Net", ItemNet),
        }),
    });
}

// Types without a case of their own get the documents table, so a change there reaches every one
// of them.
Table tableOf(ReportType type) {
    switch (type) {
        case ReportType::Sales: return joined({customer(), postings(), postingExtras()});
        case ReportType::Purchase: return joined({supplier(), postings(), postingExtras()});
        case ReportType::Nominal: return joined({nominal(), postings(), postingAccount()});
        case ReportType::Management: return joined({postings(), postingAccount(), postingExtras(), nominalOfPosting()});
        case ReportType::Stock: return stock();
        default: return documents();
    }
}

const platform::Publication kVariables("TolbRPG", [](platform::HINSTANCE module) {
    // Resources are named from 1 and types count from 0, so type 0 is published as "1". The cast
    // relies on the report types running without a gap from 0 to kReportTypeCount - 1.
    for (int type = 0; type < kReportTypeCount; ++type) {
        publishResource(module, std::to_string(type + 1), kReportVariablesType,
                        encodeReportVariables(tableOf(static_cast<ReportType>(type))));
    }
});

}  // namespace
}  // namespace app::res
