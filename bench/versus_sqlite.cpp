// Posting beside what a user of SQLite would write for the same books: one invoice an action on both sides, each made
// durable before the next begins, in the same folder.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/large_books.h"
#include "kit/post/post.h"
#include "kit/recfile/rollback.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace bench {
namespace {

using records::PostingRecord;

// Enough for the first and last actions to count for little; each is a wait on the disk or two.
constexpr int kOneByOne = 2'000;

// The nominal accounts that an invoice moves beside its sales account: the VAT owed, and the debtors' control.
constexpr const char* kTaxOwed = "2200";
constexpr const char* kDebtorsControl = "1100";

// A posting table with the indexes that reading an account's or a nominal account's postings needs, the customers
// and nominal accounts by their codes, and the count of postings, as the books keep them.
constexpr const char* kSchema = R"(
    CREATE TABLE posting (
        id INTEGER PRIMARY KEY, type INTEGER NOT NULL, account TEXT NOT NULL, nominal TEXT NOT NULL,
        details TEXT, reference TEXT, net REAL NOT NULL, tax REAL NOT NULL, tax_code INTEGER, date INTEGER NOT NULL);
    CREATE INDEX posting_by_account ON posting (account, id);
    CREATE INDEX posting_by_nominal ON posting (nominal, id);
    CREATE TABLE customer (code TEXT PRIMARY KEY, name TEXT, balance REAL NOT NULL, turnover REAL NOT NULL,
                           last_posting INTEGER);
    CREATE TABLE nominal (code TEXT PRIMARY KEY, name TEXT, balance REAL NOT NULL);
    CREATE TABLE counter (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

void check(int result, sqlite3* db, std::string_view what) {
    require(result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW,
            std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

void execute(sqlite3* db, const std::string& sql) {
    check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql);
}

struct Statement {
    Statement(sqlite3* db, const char* sql) : db(db) { check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db, sql); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s); }

    Statement& text(int at, const std::string& value) {
        sqlite3_bind_text(s, at, value.c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    Statement& number(int at, double value) {
        sqlite3_bind_double(s, at, value);
        return *this;
    }
    Statement& integer(int at, std::int64_t value) {
        sqlite3_bind_int64(s, at, value);
        return *this;
    }
    void run() {
        check(sqlite3_step(s), db, sqlite3_sql(s));
        sqlite3_reset(s);
    }

    sqlite3* db;
    sqlite3_stmt* s = nullptr;
};

// The books of kUsualCustomers customers and no postings, in a database of their own, written ahead in its log and
// flushed at every commit.
class SqliteBooks {
public:
    explicit SqliteBooks(const std::string& path) {
        platform::removeFile(path);
        for (const char* ending : {"-wal", "-shm"}) platform::removeFile(path + ending);
        check(sqlite3_open(path.c_str(), &db_), db_, "opening " + path);
        execute(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        execute(db_, kSchema);
        execute(db_, "BEGIN");
        Statement customer(db_, "INSERT INTO customer VALUES (?1, ?2, 0, 0, NULL)");
        for (int n = 0; n < kUsualCustomers; ++n) customer.text(1, customerCode(n)).text(2, "A customer").run();
        Statement nominal(db_, "INSERT INTO nominal VALUES (?1, ?1, 0)");
        for (const char* code : {"4000", "4001", "4002", kTaxOwed, kDebtorsControl}) nominal.text(1, code).run();
        execute(db_, "INSERT INTO counter VALUES ('postings', 0); COMMIT");
        statements_ = std::make_unique<Statements>(db_);
    }
    SqliteBooks(const SqliteBooks&) = delete;
    SqliteBooks& operator=(const SqliteBooks&) = delete;
    ~SqliteBooks() {
        statements_.reset();
        sqlite3_close(db_);
    }

    // One invoice as one transaction: the posting, the customer's balance, three nominal accounts and the count.
    void post(const PostingRecord& invoice) {
        Statements& s = *statements_;
        const double net = invoice.net, tax = invoice.tax, gross = net + tax;
        const std::string account = invoice.account.str();
        s.begin.run();
        s.posting.integer(1, static_cast<int>(invoice.type))
            .text(2, account)
            .text(3, invoice.nominal.str())
            .text(4, invoice.details.str())
            .text(5, invoice.reference.str())
            .number(6, net)
            .number(7, tax)
            .integer(8, invoice.taxCode)
            .integer(9, invoice.date)
            .run();
        s.customer.number(1, gross).number(2, net).integer(3, sqlite3_last_insert_rowid(db_)).text(4, account).run();
        s.nominal.number(1, -net).text(2, invoice.nominal.str()).run();
        s.nominal.number(1, -tax).text(2, kTaxOwed).run();
        s.nominal.number(1, gross).text(2, kDebtorsControl).run();
        s.count.run();
        s.commit.run();
    }

private:
    struct Statements {
        explicit Statements(sqlite3* db)
            : begin(db, "BEGIN"),
              posting(db,
                      "INSERT INTO posting (type, account, nominal, details, reference, net, tax, tax_code, date) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
              customer(db,
                       "UPDATE customer SET balance = balance + ?1, turnover = turnover + ?2, last_posting = ?3 "
                       "WHERE code = ?4"),
              nominal(db, "UPDATE nominal SET balance = balance + ?1 WHERE code = ?2"),
              count(db, "UPDATE counter SET value = value + 1 WHERE name = 'postings'"),
              commit(db, "COMMIT") {}
        Statement begin, posting, customer, nominal, count, commit;
    };

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

// Each invoice an action of its own, into fresh books made before each run.
Timed tolbaneOneByOne(const std::shared_ptr<std::unique_ptr<support::TempCompany>>& company) {
    const auto fresh = [company] {
        company->reset();
        *company = std::make_unique<support::TempCompany>();
        fill(**company, {kUsualCustomers, 0});
    };
    const auto work = [company, all = invoices(kOneByOne, kUsualCustomers)] {
        app::Books& books = **company;
        for (PostingRecord invoice : all) {
            recfile::Action action(books.files);
            require(action && bool(post::TRANSACTIONPOST(books.files, books.company, books.control, invoice)) &&
                        action.commit(),
                    "posting an invoice");
        }
    };
    return {work, fresh};
}

// The same invoices into fresh SQLite books in the same company's data folder, made before each run.
Timed sqliteOneByOne(const std::shared_ptr<std::unique_ptr<support::TempCompany>>& company) {
    const auto books = std::make_shared<std::unique_ptr<SqliteBooks>>();
    const auto fresh = [company, books] {
        books->reset();
        if (!*company) *company = std::make_unique<support::TempCompany>();
        *books = std::make_unique<SqliteBooks>(platform::joinPath((*company)->dataFolder(), "BESIDE.DB"));
    };
    const auto work = [books, all = invoices(kOneByOne, kUsualCustomers)] {
        for (const PostingRecord& invoice : all) (*books)->post(invoice);
    };
    return {work, fresh};
}

// The waits on the disk that posting one invoice as an action makes: flushes issued one after another, where flushes
// issued together count as one wait.
int waitsOfAnAction() {
    support::TempCompany company;
    fill(company, {kUsualCustomers, 0});
    int waits = 0;
    platform::setFileCallWatch([&](const platform::FileCallDetail& call) {
        waits += call.call == platform::FileCall::Flush && !call.together;
        return true;
    });
    PostingRecord invoice = nthInvoice(0, kUsualCustomers);
    const bool posted = bool(post::TRANSACTIONPOST(company.files, company.company, company.control, invoice));
    platform::setFileCallWatch(nullptr);
    require(posted, "posting an invoice");
    return waits;
}

// Both wait for the disk at each action, and the waits are the point, so the clock counts. SQLite's log waits once a
// transaction, and so does an action, whose batch in the journal holds its new bytes whole: the files it changes are
// flushed only at the end of the run of actions it joins, as SQLite's database is at a checkpoint.
const Figure kPostingVersusSqlite("posting-vs-sqlite", 2, [] {
    noteBeside("waits " + std::to_string(waitsOfAnAction()) + " an action");
    const auto company = std::make_shared<std::unique_ptr<support::TempCompany>>();
    return steadyRatio(tolbaneOneByOne(company), sqliteOneByOne(company), Clock::Run);
});

}  // namespace
}  // namespace bench
