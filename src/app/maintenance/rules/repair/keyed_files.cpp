/*
 * Carries the control record's links to nominal accounts across a rewriting of that ledger. The
 * record numbers in the slots are turned into codes beforehand, and the codes are looked up in the
 * new files afterwards, so the two steps must enclose the rewriting.
 */
#include "app/maintenance/rules/repair/keyed_files.h"

using namespace records;

namespace app::medic {

std::optional<RecordNo> recordsIn(recfile::FileControlBlock& file) {
    return platform::fileExists(file.path) ? countRecords(file) : 0;
}

bool RecordControlAccountCodes(Books& books, ControlAccountCodes& codes) {
    const auto controlRecords = recordsIn(books[DataFile::Control]);
    const auto accounts = recordsIn(books[DataFile::Nominal]);
    if (controlRecords == 0) return true;
    if (!accounts || !books.loadControl()) return false;

    for (const RecordNo number : books.control.slots) {
        NominalRecord account;
        // A slot that points at no record still adds an empty code, so that each code keeps the
        // position of its slot for the restoring.
        if (number > 0 && number <= *accounts && !READREC(books[DataFile::Nominal], number, account)) return false;
        codes.push_back(account.code);
    }
    return true;
}

bool RestoreControlAccountLinks(Books& books, const ControlAccountCodes& codes) {
    for (std::size_t slot = 0; slot < codes.size(); ++slot) {
        const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, codes[slot]);
        if (found.failed) return false;
        books.control.slots[slot] = found.record;
    }
    return codes.empty() || books.saveControl();
}

}  // namespace app::medic
