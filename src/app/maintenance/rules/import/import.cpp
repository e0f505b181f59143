#include "app/maintenance/rules/import/import.h"

#include <cmath>
#include <optional>
#include <ranges>

#include "app/maintenance/rules/import/fields.h"
#include "app/reports/rules/report_writer.h"
#include "app/res/texts/import.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/utils/money.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace records;

namespace app::importing {
namespace {

using platform::format;

// By ImportKind.
constexpr const char* kLedgerWords[] = {msg::ImportedCustomers.text, msg::ImportedSuppliers.text,
                                        msg::ImportedNominals.text, msg::ImportedTransactions.text};

enum class Pass { Check = 1, Store };

ReportForm formFor(const std::vector<ImportFieldEntry>& fields) {
    ReportForm form{"Import", msg::ImportReportFile.text};
    int position = 0;
    for (const ImportFieldEntry& field : fields) {
        const bool isNumber = field.type == FieldType::WholeNumber || field.type == FieldType::Amount;
        form.columns.push_back(isNumber ? amountColumn(position + field.width, field.width + 1)
                                        : textColumn(position, field.width + 1));
        position += field.width + 1;
    }
    form.columns.push_back(textColumn(position, 0));
    return form;
}

class Import {
public:
    Import(Books& books, ImportKind kind, const platform::File& input, const ImportProgress& progress)
        : books_(books),
          input_(input),
          progress_(progress),
          draft_{books, kind},
          fields_(fieldsOf(draft_)),
          report_(std::in_place, books, importReportPath(books), formFor(fields_)) {}

    ImportResult run() {
        if (!report_->WriteReportHeading(msg::ImportReportTitle.text))
            return {failed(msg::UnableToOpenFile, msg::ImportReportFile.text)};

        // The whole file is one action: a line that cannot be stored, or books that cannot be put on the disk, take
        // back every line stored before.
        std::string complaint;
        bool begun = false;
        const std::uint64_t fullBefore = platform::writesRefusedForSpace();
        const Outcome imported = wholeOrNothing(books_, [&] {
            begun = true;
            return importFile(complaint);
        });
        if (imported || !complaint.empty()) return {report_->finish(), complaint};

        if (!begun) {
            complaint = imported.message.text;
        } else {
            const bool diskFull = platform::writesRefusedForSpace() != fullBefore;
            const std::string data = platform::textFromPath(books_.dataFolder());
            complaint =
                diskFull ? platform::format(msg::DiskHoldingIsFull.text, data.c_str()) : msg::ImportWriteError.text;
            complaint.append("\n").append(msg::ImportNothingStored.text);
        }
        return {reportWithout(complaint), complaint};
    }

private:
    Outcome importFile(std::string& complaint) {
        complaint = checkFile();
        if (!complaint.empty()) {
            writeMessage(complaint);
            writeMessage(msg::ImportCannotProceed.text);
            return refused(msg::ImportCannotProceed);
        }
        if (!storeFile()) return failed(msg::ImportWriteError);

        // The listing is on the disk before the books are, so that it cannot fail once they stand.
        for (const std::string& line : storedLines_) report_->detail(line);
        listed_ = true;
        return report_->writeOut() ? done() : failed(msg::ImportWriteError);
    }

    // Ends the report with what stopped the import. A listing written out already no longer holds, so a report of
    // the messages alone takes its place.
    Outcome reportWithout(const std::string& complaint) {
        if (listed_) {
            report_.emplace(books_, importReportPath(books_), formFor(fields_));
            report_->WriteReportHeading(msg::ImportReportTitle.text);
        }
        for (const auto line : std::views::split(complaint, '\n')) writeMessage(std::string(line.begin(), line.end()));
        return report_->finish();
    }

    bool importsTransactions() const { return draft_.kind == ImportKind::Transactions; }

    // Gives why the file cannot be imported, or nothing.
    std::string checkFile() {
        if (books_.control.dataCorrupt != 0 && !importsTransactions()) return msg::ImportDiskError.text;
        if (const Fault stopped = ImportPass(Pass::Check)) return stopped->text;
        if (!utils::isZero(journalBalance_))
            return format((journalBalance_ < 0 ? msg::ImportCreditsExceed : msg::ImportDebitsExceed).text,
                          std::abs(journalBalance_));
        return errors_ == 0 ? "" : format(msg::ImportErrorCount.text, errors_, errors_ == 1 ? "r" : "rs");
    }

    bool storeFile() {
        ReportLine headings;
        for (const ImportFieldEntry& field : fields_) headings.text(field.heading.empty() ? field.name : field.heading);
        report_->columnHeadings(headings);
        return !ImportPass(Pass::Store) && errors_ == 0;
    }

    Fault ImportPass(Pass pass) {
        return forEachLine(input_, [&](int number, std::string_view line) {
            progress_(static_cast<int>(pass), number);
            line_ = number;
            if (ImportLine(line) && pass == Pass::Store) store();
        });
    }

    // Fills the draft. True when nothing is wrong with the line.
    bool ImportLine(std::string_view line) {
        const int errorsBefore = errors_;
        draft_.posting = {};

        FieldSplitter splitter(line);
        int number = 0;
        while (number < std::ssize(fields_) ? !splitter.atEnd() : !splitter.onlyEmptyFieldLeft()) {
            std::string_view characters;
            Fault fault = splitter.next(characters);
            if (++number > std::ssize(fields_)) fault = msg::ImportTooManyFields;
            if (!fault) fault = fields_[number - 1].take(draft_, characters);
            if (fault) ReportImportError(*fault, number);
        }
        if (importsTransactions()) completeTransaction(number, errors_ == errorsBefore);
        return errors_ == errorsBefore;
    }

    // What posting would refuse must be refused in the first pass, or half a journal could be posted. It also names
    // the line, the field and the fault of every such line in one run, where the posting would say only that a line
    // was not posted, and only of the first.
    void completeTransaction(int fieldCount, bool soundSoFar) {
        PostingRecord& posting = draft_.posting;
        if (posting.type == TransactionType::JD || posting.type == TransactionType::JC) {
            utils::accumulate(journalBalance_, posting.type == TransactionType::JD ? +posting.net : -posting.net);
            posting.tax = 0;
        }
        if (!soundSoFar) return;
        if (fieldCount < kDateField)
            ReportImportError(msg::ImportIncomplete, fieldCount + 1);
        else if (!utils::isPositive(utils::grossOf(posting)))
            ReportImportError(msg::ImportOutOfRange, kNetField);
    }

    void store() {
        if (importsTransactions() ? bool(books_.PostInYear(draft_.posting)) : save())
            WriteImportDetailLine();
        else
            ReportImportError(importsTransactions() ? msg::ImportNotPosted : msg::ImportFileAccess);
    }

    bool save() {
        if (draft_.kind == ImportKind::Nominal)
            return static_cast<bool>(
                SAVERECORD(books_.files, LedgerType::Nominal, draft_.nominal.code, draft_.nominal));
        const LedgerType ledger = draft_.kind == ImportKind::Customers ? LedgerType::Customers : LedgerType::Suppliers;
        return static_cast<bool>(SAVERECORD(books_.files, ledger, draft_.account.reference, draft_.account));
    }

    // The lines are listed only once the whole file is stored.
    void WriteImportDetailLine() {
        ReportLine line;
        for (const ImportFieldEntry& field : fields_) line.text(field.shown(draft_));
        storedLines_.emplace_back(line);
    }

    // Field 0 is the line as a whole.
    void ReportImportError(Msg fault, int field = 0) {
        const char* name = field >= 1 && field <= std::ssize(fields_) ? fields_[field - 1].name.c_str() : "";
        writeMessage(format((field != 0 ? msg::ImportErrorPlace : msg::ImportErrorLine).text, line_, field));
        writeMessage(format(fault.text, kLedgerWords[static_cast<int>(draft_.kind)], name));
        ++errors_;
    }

    void writeMessage(const std::string& text) { report_->message('\t' + text); }

    Books& books_;
    const platform::File& input_;
    const ImportProgress& progress_;
    Draft draft_;
    const std::vector<ImportFieldEntry> fields_;
    std::optional<ReportWriter> report_;  // another takes its place when a listing no longer holds

    std::vector<std::string> storedLines_;
    bool listed_ = false;
    int line_ = 0;
    int errors_ = 0;
    double journalBalance_ = 0;
};

}  // namespace

ImportResult IMPORT(Books& books, ImportKind kind, std::string_view path, const ImportProgress& progress) {
    const platform::File input(path, platform::Access::Read);
    // Said, not passed over: the user chose the file, and an import that ends without a word looks like one that
    // found nothing to do.
    if (!input) return {failed(msg::UnableToOpenFile, platform::textFromPath(path))};
    // For the import's report only. Without the folder, writing the report fails and says so.
    (void)platform::makeFolders(companyFolder(books.folder(), FolderKind::Reports));
    return Import(books, kind, input, progress).run();
}

std::string importReportPath(const Books& books) {
    return CompanyFolderPath(books, msg::ImportReportFile.text, FolderKind::Reports);
}

}  // namespace app::importing
