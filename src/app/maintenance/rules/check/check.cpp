/*
 * Holds the state of one run and turns what the stages find into logged problems. A Subject puts
 * its name in front of a complaint and passes it to Check::LogProblem, which counts it and sends
 * it to the sink, or puts it aside while problems are being kept. Field rules reach a Subject
 * through the FieldVisitor calls, and the account codes among them go on to QuickSearch.
 */
#include "app/maintenance/rules/check/check.h"

#include <algorithm>

#include "app/res/texts/medic.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using platform::format;

// Slightly above 100, so that a value such as 100.004, which prints as 100.00, is not reported.
constexpr double kHighestPercentage = 100.005;

}  // namespace

Check::Check(Books& checked, ProblemSink& problems, CheckProgress& watcher, Findings& found)
    : books(checked), progress(watcher), findings(found), today(utils::GETSYSTEMDATE()), problems_(problems) {
    // Every block gets an entry, even a null one, because handle() uses the file's number as the
    // index into open_.
    for (recfile::FileControlBlock& file : books.files.blocks) open_.push_back(holdForReading(file));
}

void Check::LogProblem(DataFile file, Severity severity, Flag flag, std::string_view message) {
    // A kept problem touches neither the flags nor the counts. It is counted when it is logged
    // again, which must be after keepProblems(nullptr), or it would only be put aside once more.
    if (kept_) return kept_->push_back({file, severity, flag, std::string(message)});
    findings.flags.set(flag);
    ++findings.counts[static_cast<std::size_t>(severity)];
    problems_.add(severity, file, message);
}

bool Check::exists(DataFile file, Flag ifMissing) {
    // Goes by the handle taken when the run began, so a file that appears later still counts as
    // missing.
    if (!handle(file)) LogProblem(file, Severity::Error, ifMissing, "File does not exist");
    return handle(file) != nullptr;
}

std::vector<recfile::IndexEntry> Check::entriesOf(DataFile keys) {
    // An unreadable index looks the same to the caller as one without entries.
    return readEntries(books[keys]).value_or(std::vector<recfile::IndexEntry>());
}

recfile::Found Check::QuickSearch(LedgerType ledger, std::string_view code) {
    // Both files are needed for a search. The index is tried first, and a call stops at the first
    // one missing.
    for (const DataFile file : {recfile::GETINDEXFILENUMBER(ledger), recfile::GETDATAFILENUMBER(ledger)}) {
        if (handle(file)) continue;
        // Said once a file: with a ledger's file missing every posting that names the ledger looks here, and a box
        // for each would stand between the user and the end of the check thousands of times.
        if (announcedMissing_.insert(file).second)
            progress.alert(msg::ApplicationTitle, format(msg::NotOpenForSearch.text, pathOf(books, file).c_str()));
        return {};
    }
    return FINDACCOUNT(books.files, ledger, code);
}

void Check::compareSizes(LedgerType ledger, Flag flag, const char* complaint) {
    const DataFile data = recfile::GETDATAFILENUMBER(ledger);
    const RecordNo keys = RECCOUNT(books[recfile::GETINDEXFILENUMBER(ledger)]);
    const RecordNo records = RECCOUNT(books[data]);
    if (keys != records) Subject(*this, data).warning(flag, "%s, [%d][%d]", complaint, keys, records);
}

Subject Subject::part(std::string_view word, RecordNo number) const {
    return {check_, file_, name_ + ' ' + std::string(word) + ' ' + std::to_string(number)};
}

void Subject::log(Severity severity, Flag flag, FieldName field, std::string_view complaint) const {
    const std::string number = field.number != 0 ? std::to_string(field.number) : "";
    std::string message;
    for (const std::string_view word : {std::string_view(name_), field.text, std::string_view(number)})
        if (!word.empty()) message.append(word) += ' ';
    check_.LogProblem(file_, severity, flag, message.append(complaint));
}

void Subject::error(Flag flag, const char* pattern, ...) const {
    std::va_list values;
    va_start(values, pattern);
    log(Severity::Error, flag, "", platform::vformat(pattern, values));
    va_end(values);
}

void Subject::warning(Flag flag, const char* pattern, ...) const {
    std::va_list values;
    va_start(values, pattern);
    log(Severity::Warning, flag, "", platform::vformat(pattern, values));
    va_end(values);
}

void Subject::comment(const char* pattern, ...) const {
    std::va_list values;
    va_start(values, pattern);
    log(Severity::Comment, Flag::None, "", platform::vformat(pattern, values));
    va_end(values);
}

void Subject::CheckString(std::string_view stored, std::size_t width, FieldName field) const {
    // A text must fill its field exactly; a shorter one is reported with both its length and the
    // width.
    if (stored.empty())
        log(Severity::Comment, Flag::None, field, "field is null");
    else if (stored.size() != width)
        log(Severity::Comment, Flag::None, field, format("field is the wrong length [%zu][%zu]", stored.size(), width));
}

void Subject::CheckDouble(double value, FieldName field) const {
    // The slack lets through the tiny negative remainders that sums of doubles can leave.
    if (value < -kSlack) log(Severity::Comment, Flag::None, field, "is negative");
}

bool Subject::CheckDate(DateNumber date, Required required, FieldName field) const {
    // A date after today is reported whether or not the field is required, while a blank or
    // negative one matters only where it is.
    if (date > check_.today)
        log(Severity::Comment, Flag::None, field, "date is [" + utils::DATENUMBERTOSTRING(date) + "]");
    else if (required == Required::Yes && date <= 0)
        log(Severity::Warning, Flag::None, field, format("date field is %s", date == 0 ? "blank" : "negative"));
    else
        return false;
    return true;
}

void Subject::storedText(std::span<char> bytes, FieldName field) {
    // The last byte is for the closing zero, so the width is one less than the span. Without a
    // zero the text is the whole span: 9 full bytes are reported as [9][8]. A field without a name
    // is not checked.
    if (!field.text.empty()) CheckString({bytes.begin(), std::ranges::find(bytes, '\0')}, bytes.size() - 1, field);
}

void Subject::percentage(double value, FieldName field) {
    if (value > kHighestPercentage || value < -kSlack)
        log(Severity::Comment, Flag::None, field, format("is %.2f%%", value));
}

void Subject::account(std::string_view code, const AccountRule& rule) {
    const auto complain = [&](Severity severity, const char* pattern) {
        // Each pattern is given the subject's name and then the code, in that order.
        check_.LogProblem(file_, severity, Flag::None, format(pattern, name_.c_str(), std::string(code).c_str()));
    };
    // A blank code is never searched for, and is reported only where the rule has words for it.
    if (platform::trimmed(code).empty()) {
        if (rule.ifBlank) complain(rule.blankSeverity, rule.ifBlank);
    } else if (!check_.QuickSearch(rule.ledger, code)) {
        complain(Severity::Warning, rule.ifUnknown);
    }
}

bool Subject::keepInvalidCode(const CodeRule& rule) {
    // The rule may have the problem logged against another file than the subject's own. The code
    // itself is not changed.
    check_.LogProblem(rule.reportedOn.value_or(file_), rule.severity, rule.list.invalid,
                      format(rule.complaint, name_.c_str()));
    return true;
}

std::string quoted(std::string_view word, std::string_view code) {
    return std::string(word).append(" '").append(code).append("'");
}

}  // namespace app::medic
