// What the stages of a check share: the run itself, and the way to report on one record.
#pragma once

#include <set>

#include "app/maintenance/rules/check/data_check.h"
#include "app/maintenance/rules/check/field_rules.h"

namespace app::medic {

struct Problem {
    DataFile file;
    Severity severity;
    Flag flag;
    std::string message;
};

// One run. It keeps every data file that exists open for reading.
class Check {
public:
    Check(Books& checked, ProblemSink& problems, CheckProgress& watcher, Findings& found);

    Books& books;
    CheckProgress& progress;
    Findings& findings;
    const records::DateNumber today;

    void LogProblem(DataFile file, Severity severity, Flag flag, std::string_view message);
    void LogProblem(const Problem& problem) {
        LogProblem(problem.file, problem.severity, problem.flag, problem.message);
    }
    // While kept, problems go into `kept` instead, to be logged later; null logs them again.
    void keepProblems(std::vector<Problem>* kept) { kept_ = kept; }

    // Reports a file that cannot be opened.
    bool exists(DataFile file, Flag ifMissing = Flag::None);

    // Empty when the file cannot be read.
    std::vector<recfile::IndexEntry> entriesOf(DataFile keys);

    recfile::Found QuickSearch(records::LedgerType ledger, std::string_view code);

    // Reports a key file and a data file that hold different numbers of records.
    void compareSizes(records::LedgerType ledger, Flag flag,
                      const char* complaint = "Index & record file size mismatch");

private:
    const recfile::FileHandle& handle(DataFile file) const { return open_[static_cast<std::size_t>(file)]; }

    ProblemSink& problems_;
    std::vector<Problem>* kept_ = nullptr;
    std::vector<recfile::FileHandle> open_;
    std::set<DataFile> announcedMissing_;
};

// Something that problems are reported about, such as "Account 'ACME  '". Its name begins every message.
class Subject : public FieldVisitor {
public:
    Subject(Check& check, DataFile file, std::string name = {}) : check_(check), file_(file), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Subject on(DataFile file) const { return {check_, file, name_}; }
    Subject part(std::string_view word, records::RecordNo number) const;

    [[gnu::format(printf, 3, 4)]] void error(Flag flag, const char* pattern, ...) const;
    [[gnu::format(printf, 3, 4)]] void warning(Flag flag, const char* pattern, ...) const;
    [[gnu::format(printf, 2, 3)]] void comment(const char* pattern, ...) const;

    enum class Required { No, Yes };

    // `stored` is the text up to its zero.
    void CheckString(std::string_view stored, std::size_t width, FieldName field) const;
    void CheckDouble(double value, FieldName field) const;
    // True when it found something wrong.
    bool CheckDate(records::DateNumber date, Required required, FieldName field = "") const;

    void storedText(std::span<char> bytes, FieldName field) override;
    void notNegative(double value, FieldName field) override { CheckDouble(value, field); }
    void percentage(double value, FieldName field) override;
    void pastDate(records::DateNumber date, FieldName field) override { CheckDate(date, Required::No, field); }
    void account(std::string_view code, const AccountRule& rule) override;

private:
    bool keepInvalidCode(const CodeRule& rule) override;
    void log(Severity severity, Flag flag, FieldName field, std::string_view complaint) const;

    Check& check_;
    DataFile file_;
    std::string name_;
};

// "Account 'ACME  '"
std::string quoted(std::string_view word, std::string_view code);

// The stages. Each is false when the user cancelled.
bool CheckControlFiles(Check& check);
bool CheckLedgerAccounts(Check& check);
bool CheckStockFiles(Check& check);
bool CheckDocumentFiles(Check& check);

void checkStockCategories(Check& check);

}  // namespace app::medic
