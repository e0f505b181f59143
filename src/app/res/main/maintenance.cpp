// The import, and backup and restore.
#include "app/res/ids/maintenance.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Describes the dialogs for importing a file, for backing up and restoring, and for the progress
// of each. Backup and restore ask the same questions and show the same figures, so startDialog and
// transferProgress build the common parts, and thin functions supply what differs. The dialogs
// hold no working code: they name handlers, which find the controls by their ids. kDialogs at the
// end gathers them all.
constexpr int kPathLength = 259;
constexpr int kPathWidth = 52;

Dialog fileImport() {
    // The place is added to the first option's id, so the four kinds have consecutive ids:
    // Transactions, at place 3, is FirstOption + 3. Changing the order of the places changes which
    // id each kind answers to.
    const auto kind = [](int place, const char* caption, const char* hint) {
        return radio(id::FirstOption + place, caption).card(hint);
    };
    return Dialog(dlg::Import, "File Import")
        .name("import")
        .handlers(Fn::IMPORT_INIT, Fn::IMPORT_COMMAND)
        .card("Brings in a file of comma-separated values. Nothing is imported unless every line is right.")
        .add(group(
            "Import type",
            column({kind(0, "C&ustomer Records", "Reference, name, five lines of address, contact, and so on."),
                    kind(1, "&Supplier Records", "Reference, name, five lines of address, contact, and so on."),
                    kind(2, "&Nominal Ledger Records", "Code, name, yearly budget, and the twelve monthly budgets."),
                    kind(3, "&Transactions",
                         "Type, account, nominal code, department, date, reference, details, net, tax code, tax.")})))
        .add(outputChoice())
        .form({{"Last File", shown(id::FileName, kPathLength).width(36).grows()}})
        .buttons({ok("&Run").card("Asks for the file, and imports it."), close()});
}

Dialog importStatus() {
    // There are no buttons, only a label that starts empty. Its fixed width keeps room for text
    // that is set later.
    return Dialog(dlg::ImportStatus, "File Import")
        .name("status")
        .handlers(Fn::IMPORTSTATUS_INIT, Fn::IMPORTSTATUS_COMMAND)
        .card("The first pass checks every line, and the second imports them.")
        .add(label(id::Status, "").width(32).centred());
}

// What differs in wording between backup and restore. The pointers are only borrowed, and the
// callers below pass string literals, which outlive any dialog. All four have one type, so two
// given in the wrong order would still compile.
struct StartTexts {
    const char* about;
    const char* reminder;
    // Only the first half of a sentence, ending in a comma: startDialog adds the rest.
    const char* change;
    const char* setupHint;
};

// Takes its own copy of a dialog that already has its number, name and handlers, and adds the body
// and buttons. Both callers therefore share the ids of the place, the reminder and the Setup
// button. The reminder and the drive beside it start hidden.
Dialog startDialog(Dialog dialog, const StartTexts& texts) {
    return dialog.add(label(texts.about))
        .add(shown(id::BackupPlace, kPathLength).width(kPathWidth))
        .row({label(id::DiskReminder, texts.reminder).hidden(), label(id::DiskDrive, "").width(10).hidden()})
        .add(paragraph(std::string(texts.change) + " then select the Setup button.", kPathWidth))
        .buttons({button(id::BackupSetup, "&Setup").card(texts.setupHint)}, {ok(), cancel()});
}

Dialog backupStart() {
    return startDialog(
        Dialog(dlg::BackupStart, "Backup Data Files")
            .name("backupstartdlg")
            .handlers(Fn::BACKUPSTART_INIT, Fn::BACKUPSTART_COMMAND)
            .card("Copies all of this company's files into one. Keep it on another disk."),
        {"About to backup your current data files to ", "Please ensure that you have a formatted floppy disk",
         "If you wish to change the destination of the Backup,",
         "Chooses the backup's folder and name, and lets you describe it."});
}

Dialog restoreStart() {
    return startDialog(Dialog(dlg::RestoreStart, "Restore Data Files")
                           .name("restorestartdlg")
                           .handlers(Fn::RESTORESTART_INIT, Fn::RESTORESTART_COMMAND)
                           .card("Replaces this company's files, its users and passwords too, by those in a backup."),
                       {"About to restore your data files from", "Please ensure that you have a floppy disk",
                        "If you wish to change the source of the Restore,", "Chooses the backup to restore."});
}

// The two progress dialogs differ only in number, name and handlers. Both handlers have the type
// Fn, so swapping init and command would go unnoticed by the compiler.
Dialog transferProgress(int number, const char* name, Fn init, Fn command) {
    // Right-aligned in one width, so that the size and the total line up digit under digit.
    const auto count = [](int id) { return label(id, "").width(14).right(); };
    return Dialog(number, "Restore")
        .name(name)
        .handlers(init, command)
        .card("The files are being copied.")
        .form({{"Disk:", label(id::DiskNumber, "").width(4)},
               {"File:", label(id::TransferredFile, "").width(28)},
               {"Size:", count(id::TransferredSize), "bytes"},
               {"Total:", count(id::TransferredTotal), "bytes"}});
}

Dialog backupProgress() {
    return transferProgress(dlg::BackupProgress, "restorebackup", Fn::RESTOREBACKUP_INIT, Fn::RESTOREBACKUP_COMMAND);
}

// The name and handlers here mirror those of backupProgress with the words the other way round, so
// change them as a set.
Dialog uncompressedRestore() {
    return transferProgress(dlg::UncompressedRestore, "backuprestore", Fn::BACKUPRESTORE_INIT,
                            Fn::BACKUPRESTORE_COMMAND);
}

Dialog nextDisk() {
    constexpr int kWidth = 40;
    return Dialog(dlg::NextDisk, "Backup/Restore")
        .name("nextdisk")
        .handlers(Fn::NEXTDISK_INIT, Fn::NEXTDISK_COMMAND)
        .card("A backup that does not fit on one disk goes on to the next.")
        .add(label(id::Status, "").width(kWidth))
        .add(label("Please put the next disk in the drive"))
        .add(label(id::DiskLabel, "").width(kWidth))
        .buttons({ok(), cancel()});
}

const Describe kDialogs{fileImport,     importStatus,        backupStart, restoreStart,
                        backupProgress, uncompressedRestore, nextDisk};

}  // namespace
}  // namespace app::res
