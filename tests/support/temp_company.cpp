/*
 * Builds a company on disk in the test's temporary home and works it through the program's own
 * book rules. An entry becomes a posting record and goes through `PostInYear`, and the balances
 * read back are those the books hold, in pence. The audit trail is read from the postings file, up
 * to the last number in the control record.
 */
#include "support/temp_company.h"

#include "app/shell/rules/company_files.h"
#include "app/shell/rules/folders.h"
#include "kit/recfile/walks.h"
#include "kit/recfile/writer_check.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "kit/utils/record_text.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

using namespace records;

namespace support {
namespace {

using namespace app;

// An account without a name takes its reference as its name. Terms, nominal code and tax code come
// from the company's defaults for that side, so the company must be loaded first.
void addAccount(Books& books, LedgerSide side, std::string_view reference, std::string_view name) {
    const AccountDefaults& defaults =
        side == LedgerSide::Customer ? books.company.customerDefaults : books.company.supplierDefaults;
    CustomerSupplierRecord account{.reference = Code(reference), .name = Name(name.empty() ? reference : name)};
    for (Name* text : {&account.contact, &account.telephone, &account.fax, &account.taxId}) text->pad();
    account.address.fill(Name(""));
    account.analysis.fill(Name(""));
    account.terms = defaults.terms;
    account.defaultNominal = defaults.nominal;
    account.taxCode = defaults.taxCode;
    EXPECT_TRUE(SAVERECORD(books.files, traitsOf(side).ledger, reference, account)) << reference;
}

}  // namespace

DateNumber day(std::string_view text) {
    return utils::DATESTRINGTONUMBER(text);
}

PostingRecord Entry::record() const {
    PostingRecord posting{.type = type, .account = Code(account), .nominal = Code(nominal), .details = Name(details)};
    posting.reference = reference;
    posting.net = net;
    posting.tax = tax;
    posting.date = day(date);
    // A code of 0 or more is used as given, since 0 can be a code too; hence -1 for none. Without
    // one, a tax of 20 gives the standard code and a tax of 0 the one outside VAT.
    posting.taxCode = taxCode >= 0 ? taxCode : tax != 0 ? kStandardTaxCode : kOutsideVatTaxCode;
    return posting;
}

// The home is the first base class, so it exists before the books do and is removed after they are
// gone.
TempCompany::TempCompany(std::string_view folderName) {
    // Has to live until the constructor ends, because the files and the control record are all
    // written outside an action.
    const recfile::WritingOutsideAnAction making(recfile::OutsideAnAction::NewBooks);
    setFolder(path(folderName));
    for (const std::string_view subfolder : kCompanySubfolders)
        EXPECT_TRUE(platform::makeFolders(platform::joinPath(folder(), subfolder)));
    // The order matters: the files must be created before the company and control records can be
    // loaded from them.
    EXPECT_TRUE(CreateCompanyFiles(files, "Test Company") && loadCompany() && loadControl());
    control.taxCodes[kStandardTaxCode].rate = 20;
    // Until this save the new rate is in memory alone, and other `Books` opened on the folder
    // would not see it.
    EXPECT_TRUE(saveControl());
}

// The month is stored from 0 and the year as a distance from the base year, each in one byte:
// April 2026 is stored as 3 and 2026 - kBaseYear.
void TempCompany::startYear(int month, int year) {
    company.firstMonth = static_cast<Byte>(month - 1);
    company.startYear = static_cast<Byte>(year - CompanyRecord::kBaseYear);
    EXPECT_TRUE(saveCompany());
}

void TempCompany::addCustomer(std::string_view reference, std::string_view name) {
    addAccount(*this, LedgerSide::Customer, reference, name);
}

void TempCompany::addSupplier(std::string_view reference, std::string_view name) {
    addAccount(*this, LedgerSide::Supplier, reference, name);
}

// A number of 0 means the entry was refused. The expectation does not stop the test, so callers
// may get that 0 back.
RecordNo TempCompany::enter(const Entry& entry) {
    const RecordNo number = PostInYear(entry.record()).number;
    EXPECT_NE(number, 0) << utils::TRANTYPE(entry.type) << ' ' << entry.account << ' ' << entry.nominal;
    return number;
}

// Makes two postings of the same amount without tax, the debit first. Between them the nominal
// ledger does not balance, so check the books after both.
void TempCompany::journal(std::string debit, std::string credit, double amount, std::string date) {
    enter({TransactionType::JD, "", std::move(debit), amount, 0, date});
    enter({TransactionType::JC, "", std::move(credit), amount, 0, date});
}

// The account must exist, as `value()` has nothing to give otherwise. The same holds for customers
// and suppliers below.
long long TempCompany::nominalPence(std::string_view code) {
    return pence(nominal(code).value().balance);
}

long long TempCompany::customerPence(std::string_view reference) {
    return pence(account(LedgerSide::Customer, reference).value().balance);
}

long long TempCompany::supplierPence(std::string_view reference) {
    return pence(account(LedgerSide::Supplier, reference).value().balance);
}

std::vector<std::string> TempCompany::auditTrail() {
    std::vector<std::string> lines;
    const auto describe = [&](RecordNo, const PostingRecord& posting) {
        std::string line(utils::TRANTYPE(posting.type));
        if (!posting.account.blank()) line += " " + posting.account.str();
        line += " " + posting.nominal.str() + " " + utils::amountText(posting.net);
        if (!utils::isZero(posting.tax)) line += " " + utils::amountText(posting.tax);
        lines.push_back(line);
    };
    // Reloaded first, so that postings made through other `Books` on the same folder are within
    // the range scanned.
    EXPECT_TRUE(loadControl());
    EXPECT_FALSE(
        isBroken(recfile::scanRecords<PostingRecord>(files[DataFile::Postings], 1, control.lastPosting, describe)));
    return lines;
}

}  // namespace support
