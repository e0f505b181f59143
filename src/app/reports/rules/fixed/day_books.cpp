/*
 * Prints the postings of one day book, whose row in a table decides its title, file, text columns
 * and style of amounts. DayBookWriter works out the columns and headings in its constructor, so it
 * must exist before the ReportWriter that takes its form. Each posting then passes through lineOf,
 * which also adds to the totals that are printed after the walk.
 */
#include "app/reports/rules/fixed/day_books.h"

#include "app/res/texts/report_pages.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using namespace utils;

// WithTax shows net, tax code, tax and gross; Gross shows one sum; DebitOrCredit shows one amount
// in either of two columns. The constructor, lineOf and the totals each have a case for it, and
// the three must fill the same columns.
enum class Amounts { WithTax, Gross, DebitOrCredit };

struct DayBook {
    TransactionType kind;
    std::string_view title;
    std::string_view fileName;
    std::string_view key;
    Amounts amounts = Amounts::WithTax;

    bool ofBank() const { return kind == BP || kind == BR; }
    // True for types whose effect names a side. Such books show the account column, and those with
    // tax also leave out empty postings.
    bool ofLedger() const { return effectOf(kind).side.has_value(); }
};

constexpr DayBook kDayBooks[] = {
    {SI, msg::CustomerInvoicesTitle.text, "DAY_SI.RPT", "SalesInvoice"},
    {SC, msg::CustomerCreditsTitle.text, "DAY_SC.RPT", "SalesCredits"},
    {SD, msg::CustomerDiscountsTitle.text, "DAY_SD.RPT", "SalesDiscounts", Amounts::Gross},
    {PI, msg::SupplierInvoicesTitle.text, "DAY_PI.RPT", "PurchaseInvoice"},
    {PC, msg::SupplierCreditsTitle.text, "DAY_PC.RPT", "PurchaseCredit"},
    {PD, msg::SupplierDiscountsTitle.text, "DAY_PD.RPT", "PurchaseDiscount", Amounts::Gross},
    {BP, msg::PaymentsReportTitle.text, "DAY_BP.RPT", "Payments"},
    {BR, msg::DepositsReportTitle.text, "DAY_BR.RPT", "Deposits"},
    {CP, msg::CashPaymentsTitle.text, "DAY_CP.RPT", "CashPayments"},
    {CR, msg::CashReceiptsTitle.text, "DAY_CR.RPT", "CashReceipts"},
    {JD, msg::NominalEntriesTitle.text, "DAY_JR.RPT", "Journals", Amounts::DebitOrCredit},
};

// Gives null for a type without a book of its own. JC is one: its postings are found by asking for
// JD.
const DayBook* dayBookOf(TransactionType kind) {
    const auto found = std::ranges::find(kDayBooks, kind, &DayBook::kind);
    return found == std::end(kDayBooks) ? nullptr : found;
}

TransactionType kindOf(TransactionType type) {
    const TransactionEffect& effect = effectOf(type);
    // Comes before the type itself is looked at, so any type that keeps its bank in the nominal
    // field goes to BR or BP, by whether it raises the bank or not.
    if (effect.bankIn == BankIn::NominalField) return effect.bank > 0 ? BR : BP;
    return type == JC ? JD : type;
}

// A column of text: what it shows, and in which day books.
struct TextField {
    std::string_view heading;
    int width;
    int advance;  // to the next column
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    bool (*shownIn)(const DayBook& book);
    std::string (*value)(const PostingRecord& posting);
};

constexpr auto kAlways = [](const DayBook&) { return true; };

// bankCodeOf points into the posting itself, so comparing addresses tells which field holds the
// bank code. That field is left empty in the account or nominal column, as a bank book shows it
// under the bank heading. The bank column follows the pointer without a test, so it may only be
// shown in books whose postings have a bank code. The order of the rows is the order of the
// columns.
constexpr TextField kTextFields[] = {
    {msg::DayBookTypeHeading.text, 2, 3, kAlways,
     [](const PostingRecord& p) { return std::string(TransactionTypeCode(p.type)); }},
    {msg::DayBookBankHeading.text, 7, 7, [](const DayBook& book) { return book.ofBank(); },
     [](const PostingRecord& p) { return bankCodeOf(p)->str(); }},
    {msg::DayBookAccountHeading.text, 7, 9, [](const DayBook& book) { return book.ofBank() || book.ofLedger(); },
     [](const PostingRecord& p) { return bankCodeOf(p) == &p.account ? "" : p.account.str(); }},
    {msg::DayBookNominalHeading.text, 7, 7, kAlways,
     [](const PostingRecord& p) { return bankCodeOf(p) == &p.nominal ? "" : p.nominal.str(); }},
    {msg::DayBookChequeHeading.text, 11, 11, [](const DayBook& book) { return book.kind == BP; },
     [](const PostingRecord& p) { return p.chequeNumber.str(); }},
    {msg::DayBookDateHeading.text, 7, 7, kAlways,
     [](const PostingRecord& p) { return DATENUMBERTOSTRING(reportedDate(p)); }},
    {msg::DayBookReferenceHeading.text, 7, 7, [](const DayBook& book) { return book.kind != BP; },
     [](const PostingRecord& p) { return p.reference.str(); }},
    {msg::DayBookDetailsHeading.text, 31, 43, kAlways, [](const PostingRecord& p) { return p.details.str(); }},
};

class DayBookWriter {
public:
    // The number takes as many characters as the last posting's, so that a long one never runs into its type. Books
    // of fewer than 10,000 postings keep the usual places.
    DayBookWriter(const DayBook& book, RecordNo lastPosting) : book_(book) {
        constexpr int kLeastNumberWidth = 4;
        // A last posting of 950 gives the least width, 4, and the type starts at 5. With 12345 the
        // width is 5, and all later columns move one place to the right.
        const int numberWidth = std::max<int>(kLeastNumberWidth, std::ssize(std::to_string(lastPosting)));
        columns_.push_back(textColumn(0, numberWidth));
        headings_.text(msg::DayBookNumberHeading.text);

        int position = numberWidth + 1;
        // Fields, columns and headings are filled in one pass, so that they cannot get out of
        // step.
        for (const TextField& field : kTextFields) {
            if (!field.shownIn(book)) continue;
            fields_.push_back(&field);
            columns_.push_back(textColumn(position, field.width));
            headings_.text(field.heading);
            position += field.advance;
        }
        // The position is now the right edge of the first amount. The details advance by 43 but
        // are 31 wide, which leaves 12 characters for that amount.
        addAmountColumns(position);
    }

    ReportForm form() const { return {book_.key, book_.fileName, columns_}; }

    void WriteDayBookHeadings(const ReportJob& job, ReportWriter& report, const PostingRanges& ranges) const {
        beginReport(job, report, book_.title, ranges.fromDate, ranges.toDate).columnHeadings(headings_).blank();
    }

    // Adds it to the totals as well.
    ReportLine lineOf(RecordNo number, const PostingRecord& posting) {
        ReportLine line;
        line.number(number);
        for (const TextField* field : fields_) line.text(field->value(posting));

        if (book_.amounts == Amounts::DebitOrCredit) {
            // JC stands for the credit side, and its amount skips the debit column. Each call adds
            // to the totals, so call this once for a posting.
            accumulate(posting.type == JC ? journals_.credits : journals_.debits, posting.net);
            return line.skip(posting.type == JC ? 1 : 0).amount(posting.net);
        }
        accumulate(net_, posting.net);
        accumulate(tax_, posting.tax);
        if (book_.amounts == Amounts::WithTax) line.amount(posting.net).taxCode(posting.taxCode).amount(posting.tax);
        return line.amount(grossOf(posting));
    }

    // The words stand in the fifth column, whichever that is, and the totals under their own figures.
    void WriteDayBookTotals(ReportWriter& report) const {
        constexpr int kLabelColumn = 5;
        // Counted from 1: the number is column 1 and the text fields follow. With six fields the
        // first amount is column 8, so after the label in column 5 two columns are skipped. At
        // least five fields are shown in any book, the four that are always there and either
        // cheque or reference, so the count never goes below 1.
        const int firstAmountColumn = 2 + static_cast<int>(std::ssize(fields_));
        ReportLine line = ReportLine().skip(kLabelColumn - 1).text(kTotalsLabel);
        line.skip(firstAmountColumn - kLabelColumn - 1);
        switch (book_.amounts) {
            // The skip steps over the tax code, which has no total.
            case Amounts::WithTax: line.amount(net_).skip().amount(tax_).amount(net_ + tax_); break;
            case Amounts::Gross: line.amount(net_ + tax_); break;
            case Amounts::DebitOrCredit: line.amount(journals_.debits).amount(journals_.credits); break;
        }
        report.blank().total(line);
    }

private:
    // The last column of each takes the tab that ends every line.
    void addAmountColumns(int edge) {
        const auto add = [&](std::initializer_list<print::ReportColumn> more) {
            columns_.insert(columns_.end(), more);
        };
        // Amounts are placed by their right edge. With an edge of 81 the net ends at 81, the code
        // starts at 82, the tax ends at 97 and the gross at 109. Headings are given for each
        // column but the last.
        switch (book_.amounts) {
            case Amounts::WithTax:
                add({amountColumn(edge), textColumn(edge + 1, 3), amountColumn(edge + 16), amountColumn(edge + 28),
                     amountColumn(edge + 40)});
                headings_.text(msg::DayBookNetHeading.text)
                    .text(msg::DayBookTaxCodeHeading.text)
                    .text(msg::DayBookTaxHeading.text)
                    .text(msg::DayBookTotalHeading.text);
                break;
            case Amounts::Gross:
                add({amountColumn(edge), textColumn(edge + 1, 3)});
                headings_.text(msg::DayBookAmountHeading.text);
                break;
            case Amounts::DebitOrCredit:
                add({amountColumn(edge), amountColumn(edge + 12), amountColumn(edge + 24)});
                headings_.text(msg::DayBookDebitHeading.text).text(msg::DayBookCreditHeading.text);
                break;
        }
    }

    // Refers to a row of kDayBooks, as the pointers in `fields_` do to kTextFields. Both tables
    // last as long as the program.
    const DayBook& book_;
    std::vector<const TextField*> fields_;
    std::vector<print::ReportColumn> columns_;
    ReportLine headings_;
    double net_ = 0;
    double tax_ = 0;
    DebitsAndCredits journals_;
};

}  // namespace

Outcome WriteDayBookReport(const ReportJob& job, TransactionType kind, const PostingRanges& ranges) {
    const DayBook* book = dayBookOf(kind);
    if (!book) return refused(msg::InvalidTransactionType);

    DayBookWriter writer(*book, job.books.control.lastPosting);
    ReportWriter report(job.books, job.path, writer.form());
    if (!report) return report.finish();
    writer.WriteDayBookHeadings(job, report, ranges);

    // An invoice or credit note that has been corrected to nothing is left out.
    const bool hidesEmpty = book->ofLedger() && book->amounts == Amounts::WithTax;
    bool listed = false;
    const auto list = [&](RecordNo number, const PostingRecord& posting) {
        // The type is translated first, so that postings of other types that belong in this book
        // are kept.
        if (kindOf(posting.type) != kind || !ranges.selects(posting)) return;
        const ReportLine line = writer.lineOf(number, posting);
        if (hidesEmpty && !isPositive(grossOf(posting))) return;
        report.detail(line);
        listed = true;
    };
    const Outcome walked = forEachPosting(job, ranges.firstPosting, ranges.lastPosting, list);
    // Returns before the totals, so an empty book is not finished as a report. If the walk failed,
    // the totals are still written and finishReport is given the failure.
    if (walked && !listed) return refused(msg::NoInformation);
    writer.WriteDayBookTotals(report);
    return finishReport(report, walked);
}

}  // namespace app
