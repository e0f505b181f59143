/*
 * Makes companies of a chosen size from invoices worked out by number, so that the same size gives
 * the same postings each time. fill() posts a size once, keeps a copy of its data folder on the
 * shelf, and fills later companies from there. steadyGrowth() fills two companies that way and
 * compares the same work on both. Postings go in batches, each an action of its own that is
 * committed before the next begins.
 */
#include "bench/large_books.h"

#include <algorithm>
#include <cstdlib>

#include "bench/figure.h"
#include "kit/post/post.h"
#include "kit/recfile/rollback.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace bench {

using namespace records;

namespace {

using platform::joinPath;

// Where the books of each size wait to be copied.
class Shelf {
public:
    Shelf() : folder_(options().booksFolder.empty() ? temporaryFolderForBooks() : options().booksFolder) {}
    ~Shelf() {
        // Only a temporary folder goes; one given with --books stays for later runs and for the
        // other figures' processes. The shelf is made in fill(), after the options, so they still
        // exist when it is destroyed at exit.
        if (options().booksFolder.empty()) platform::removeTree(folder_);
    }

    std::string placeOf(BookSize size) const {
        return joinPath(folder_,
                        platform::format("%d-%d%s", size.customers, size.postings, size.receipts ? "-receipts" : ""));
    }

private:
    std::string folder_;
};

void copyFiles(const std::string& from, const std::string& to) {
    const auto entries = platform::listFolder(from);
    require(entries && platform::makeFolders(to), "copying the books");
    for (const platform::FolderEntry& entry : *entries)
        require(platform::copyFile(joinPath(from, entry.name), joinPath(to, entry.name)), "copying " + entry.name);
}

void addCustomers(support::TempCompany& company, int customers) {
    recfile::Action action(company.files);
    const auto held = company.holdLedgers();
    for (int n = 0; n < customers; ++n) company.addCustomer(customerCode(n), "Customer " + std::to_string(n));
    require(action && action.commit(), "adding customers");
}

// Keeps the account, date, reference and net: invoice 7, of 40 with 8 tax, becomes a receipt of 40
// with none.
PostingRecord asReceipt(PostingRecord posting) {
    posting.type = TransactionType::SA;
    posting.nominal = "1200";
    posting.details = "Payment on Account";
    posting.tax = 0;
    posting.taxCode = kOutsideVatTaxCode;
    return posting;
}

void postYear(app::Books& books, BookSize size) {
    constexpr int kPostingsToAReceipt = 7;
    for (int first = 0; first < size.postings; first += kPostingsToAnAction) {
        recfile::Action action(books.files);
        const auto held = books.holdLedgers();
        for (int n = first; n < std::min(size.postings, first + kPostingsToAnAction); ++n) {
            PostingRecord posting = nthInvoice(n, size.customers);
            // Counts over all the actions, not within each: postings 0, 7, 14 and so on, which
            // makes 715 receipts in 5,000 postings.
            if (size.receipts && n % kPostingsToAReceipt == 0) posting = asReceipt(posting);
            require(bool(post::TRANSACTIONPOST(books.files, books.company, books.control, posting)), "posting");
        }
        require(action && action.commit(), "committing the postings");
    }
}

}  // namespace

std::string temporaryFolderForBooks() {
    std::string folder = joinPath(platform::temporaryFolder(), "tolbane-bench-XXXXXX");
    // mkdtemp writes over the six X's in place, so the string then holds the name of the folder
    // made.
    require(mkdtemp(folder.data()) != nullptr, "making a folder for the books");
    return folder;
}

std::string customerCode(int number) {
    return platform::format("C%05d", number);
}

PostingRecord nthInvoice(int n, int customers) {
    static const DateNumber newYear = support::day("01/01/26");
    constexpr const char* kSales[] = {"4000", "4001", "4002"};
    constexpr int kStride = 7919;  // a prime, so that customers do not come in order

    PostingRecord invoice{.type = TransactionType::SI};
    // With 2,000 customers, invoices 0, 1 and 2 go to C00000, C01919 and C01838. Unless the number
    // of customers is a multiple of the stride, each gets one invoice before any gets a second.
    // The product no longer fits 32 bits from invoice 271,182 on, hence the wider type.
    invoice.account = customerCode(static_cast<int>(std::int64_t{n} * kStride % customers));
    invoice.nominal = kSales[n % std::size(kSales)];
    invoice.details = "Goods";
    invoice.reference = std::to_string(n % 1'000'000);
    // Runs from 5 to 500 in steps of 5, so that the fifth taken as tax comes out whole, from 1 to
    // 100.
    invoice.net = 5 + n % 100 * 5;
    invoice.tax = invoice.net / 5;
    invoice.taxCode = kStandardTaxCode;
    invoice.date = newYear + n % 360;
    return invoice;
}

void trade(app::Books& books, int postings, int customers) {
    postYear(books, {customers, postings});
}

std::vector<PostingRecord> invoices(int postings, int customers) {
    std::vector<PostingRecord> all;
    all.reserve(static_cast<std::size_t>(postings));
    for (int n = 0; n < postings; ++n) all.push_back(nthInvoice(n, customers));
    return all;
}

void post(app::Books& books, std::span<const PostingRecord> postings) {
    for (std::size_t first = 0; first < postings.size(); first += kPostingsToAnAction) {
        recfile::Action action(books.files);
        const auto held = books.holdLedgers();
        for (PostingRecord posting :
             postings.subspan(first, std::min<std::size_t>(kPostingsToAnAction, postings.size() - first)))
            require(bool(post::TRANSACTIONPOST(books.files, books.company, books.control, posting)), "posting");
        require(action && action.commit(), "committing the postings");
    }
}

void fill(support::TempCompany& company, BookSize size) {
    static const Shelf shelf;
    const std::string shelved = shelf.placeOf(size);
    const std::string data = joinPath(company.folder(), app::kDataFolder);
    if (platform::folderExists(shelved)) {
        copyFiles(shelved, data);
        require(company.open(std::string(company.folder())), "opening the books");
        return;
    }
    addCustomers(company, size.customers);
    postYear(company, size);
    require(flushFiles(company.files), "flushing the books");
    // Copied under another name and renamed when complete, since a folder with the size's own name
    // is taken above as finished books.
    copyFiles(data, shelved + ".part");
    require(platform::renameFile(shelved + ".part", shelved), "keeping the books");
}

double steadyGrowth(int smaller, int larger, const std::function<Timed(support::TempCompany&)>& workOn, Clock clock) {
    support::TempCompany small("smaller"), large("larger");
    fill(small, {kUsualCustomers, smaller});
    fill(large, {kUsualCustomers, larger});
    // workOn is called once for each company, before steadyRatio() times anything, so set-up done
    // in it is not counted. Work in proportion to the books gives 10 when they are ten times
    // larger.
    return steadyRatio(workOn(large), workOn(small), clock);
}

}  // namespace bench
