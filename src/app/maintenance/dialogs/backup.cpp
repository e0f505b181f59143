// The Backup and Restore commands: their start dialogs, their progress, and the prompt for the next disk.

#include "app/maintenance/rules/backup/backup.h"

#include "app/maintenance/dialogs/working_dialog.h"
#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/backup/volume_format.h"
#include "app/res/ids/maintenance.h"
#include "app/res/texts/backup.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace backup;

// Kept by the start dialog.
struct BackupState {
    std::string file{kDefaultBackupFile};
    std::string description;
    bool mayOverwrite = false;  // the file dialog has already asked
};

// "1,234,567"
std::string withCommas(std::int64_t number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    for (auto place = std::ssize(text) - kGroup; place > 0; place -= kGroup) text.insert(place, ",");
    return text;
}

// A progress dialog, as the rules see it.
class AttendedDrive : public VolumeSource {
public:
    explicit AttendedDrive(Form dialog) : dialog_(dialog) {}

    void show(const TransferStatus& status) override {
        repaint_([&] {
            dialog_.setCaption(id::DiskNumber, std::to_string(status.disk));
            showText(dialog_, id::TransferredFile, status.file);
            dialog_.setCaption(id::TransferredSize, withCommas(status.size));
            dialog_.setCaption(id::TransferredTotal, withCommas(status.total));
        });
        last_ = status;
    }

    // Before a box holds everything up.
    void catchUp() {
        repaint_ = {};
        show(TransferStatus(last_));
    }

    bool askForDisk(const DiskRequest& request) override {
        catchUp();
        dialog_.state<DiskRequest>() = request;
        return openDialog(Module::Main, dlg::NextDisk, dialog_) == DialogResult::Accepted;
    }

    void tell(std::string_view text) override {
        catchUp();
        showBox(dialog_, text, msg::BackupRestoreTitle, MB_OK);
    }

    bool confirm(std::string_view text) override {
        return showBox(dialog_, text, msg::BackupRestoreTitle, MB_OKCANCEL) == IDOK;
    }

    Answer ask(std::string_view text) override {
        const int answer = showBox(dialog_, text, msg::RestoreTitle, MB_YESNOCANCEL | MB_ICONSTOP | MB_DEFBUTTON2);
        return answer == IDYES ? Answer::Yes : answer == IDNO ? Answer::No : Answer::Cancel;
    }

private:
    Form dialog_;
    Repainter repaint_;
    TransferStatus last_;
};

void showPlace(Form dialog) {
    const std::string& file = dialog.state<BackupState>().file;
    const bool removable = AttendedDrive(dialog).isRemovable();
    const char drive = upperCase(file.front());
    dialog.set(id::BackupPlace,
               removable ? formatted(msg::BackupDrive, drive) : textFromPath(parentFolder(fullPath(file))));
    dialog.setCaption(id::DiskDrive, formatted(msg::InBackupDrive, drive));
    dialog.show(id::DiskReminder, removable);
    dialog.show(id::DiskDrive, removable);
}

OPENFILENAME fileRequest(Form dialog, Msg title) {
    const std::string file = fullPath(dialog.state<BackupState>().file);
    // Only where the file dialog starts; without the folder, it starts elsewhere.
    (void)makeFolders(backupsFolder());
    return {.owner = dialog,
            .title = title.text,
            .filter = msg::AllFilesFilter.text,
            .file = std::string(fileName(file)),
            .initialFolder = parentFolder(file)};
}

void BACKUPHOOK(OPENFILENAME& request, const std::string& description) {
    request.note = {formatted(msg::BackupDescription, books().company.name.str().c_str()), description,
                    decltype(BackupVolumeHeader::description)::kWidth};
}

FileNote RESTOREHOOK(const std::string& path) {
    const auto header = readVolumeHeader(path);
    if (!header) return {msg::UnknownBackupCompany.text, msg::UnknownBackupDescription.text};
    return {formatted(msg::BackupDescription, header->company.str().c_str()), header->description.str()};
}

void chooseDestination(Form dialog) {
    BackupState& state = dialog.state<BackupState>();
    OPENFILENAME request = fileRequest(dialog, msg::BackupTitle);
    BACKUPHOOK(request, state.description);
    if (!GetSaveFileName(request)) return;

    state = {request.file, request.note->text, fileExists(request.file) && volumePath(request.file, 1) == request.file};
    showPlace(dialog);
}

void chooseSource(Form dialog) {
    OPENFILENAME request = fileRequest(dialog, msg::RestoreTitle);
    request.note = RESTOREHOOK(joinPath(request.initialFolder, request.file));
    request.note->describe = RESTOREHOOK;
    if (!GetOpenFileName(request)) return;

    dialog.state<BackupState>().file = request.file;
    showPlace(dialog);
}

void startBackup(Form dialog) {
    const BackupState& state = dialog.state<BackupState>();
    const bool exists = fileExists(volumePath(state.file, 1)) || fileExists(volumePath(state.file, 2));
    if (exists && !state.mayOverwrite &&
        showBox(dialog, msg::OverwriteBackup.text, msg::BackupTitle, MB_YESNO | MB_ICONSTOP) != IDYES)
        return;
    openDialog(Module::Main, dlg::BackupProgress, dialog);
    dialog.accept();
}

void startRestore(Form dialog) {
    const bool uncompressed = isUncompressedBackup(dialog.state<BackupState>().file);
    openDialog(Module::Main, uncompressed ? dlg::UncompressedRestore : dlg::BackupProgress, dialog);
    dialog.accept();
}

int startDialogInit(const Event& event) {
    showPlace(event.dialog);
    event.dialog.focus(id::Ok);
    return 1;
}

template <void (*SetUp)(Form), void (*Start)(Form)>
int startDialogCommand(const Event& event) {
    switch (event.id()) {
        case id::BackupSetup:
            SetUp(event.dialog);
            event.dialog.focus(id::Ok);  // so that Enter goes on to make the backup, as before Setup
            break;
        case id::Ok: Start(event.dialog); break;
        case id::Cancel:
        case id::CloseAll: ENDENTRY(event); break;
        default: return 0;
    }
    return 1;
}

bool isBackingUp(Form progress) {
    return progress.owner().dialogNumber() == dlg::BackupStart;
}

int RESTOREBACKUP_INIT(const Event& event) {
    event.dialog.setTitle((isBackingUp(event.dialog) ? msg::BackupTitle : msg::RestoreTitle).text);
    return announceWork(event.dialog, id::BeginTransfer);
}

// A failure, and a refusal, says why; the user who cancelled needs no telling.
bool isToldWhy(const Outcome& outcome) {
    return outcome.kind == Outcome::Kind::Failed || outcome.kind == Outcome::Kind::Refused;
}

// The progress dialog has nothing more to show, so it goes before the outcome is told, in front of the window that
// began the work.
void announce(Form dialog, const Outcome& outcome, Msg caption, Msg ifDone, Msg ifNot) {
    ShowWindow(dialog, SW_HIDE);
    const HWND owner = dialog.owner();
    if (isToldWhy(outcome)) showBox(owner, errorText(outcome), msg::ErrorCaption, MB_ICONSTOP);
    showBox(owner, (outcome ? ifDone : ifNot).text, caption, outcome ? MB_OK : MB_ICONSTOP);
}

Outcome backUpCompany(const BackupState& state, VolumeSource& drive) {
    // So that no other program posts between one file and the next. Damaged books are backed up all the same.
    const recfile::HeldFiles held = books().holdLedgers();
    return backUp({books().folder(), state.file, books().company.name.str(), state.description}, drive);
}

int RESTOREBACKUP_COMMAND(const Event& event) {
    return doWork(event, id::BeginTransfer, [dialog = event.dialog] {
        const BackupState& state = dialog.owner().state<BackupState>();
        AttendedDrive drive(dialog);
        const Outcome outcome =
            isBackingUp(dialog) ? backUpCompany(state, drive) : restore(state.file, books().folder(), drive);
        drive.catchUp();
        if (isBackingUp(dialog))
            announce(dialog, outcome, msg::BackupTitle, msg::BackupSucceeded, msg::BackupFailed);
        else
            announce(dialog, outcome, msg::RestoreTitle, msg::RestoreSucceeded, msg::RestoreFailed);
    });
}

int BACKUPRESTORE_INIT(const Event& event) {
    return announceWork(event.dialog, id::BeginTransfer);
}

int BACKUPRESTORE_COMMAND(const Event& event) {
    return doWork(event, id::BeginTransfer, [dialog = event.dialog] {
        AttendedDrive drive(dialog);
        const Outcome outcome = RestoreUncompressed(dialog.owner().state<BackupState>().file, books().folder(), drive);
        if (isToldWhy(outcome)) drive.tell(errorText(outcome));
        // A refusal read and wrote nothing, so it is no error of either.
        const bool refused = outcome.kind == Outcome::Kind::Refused;
        drive.tell((outcome ? msg::RestoreSucceeded : refused ? msg::RestoreFailed : msg::RestoreAborted).text);
    });
}

int NEXTDISK_INIT(const Event& event) {
    const DiskRequest& request = event.dialog.owner().state<DiskRequest>();
    event.dialog.setCaption(id::Status, request.reason);
    event.dialog.setCaption(id::DiskLabel, request.label);
    return 1;
}

int NEXTDISK_COMMAND(const Event& event) {
    if (event.id() != id::Ok && !isCancel(event.id())) return 0;
    ENDENTRY(event);
    return 1;
}

void BackupCommand(HWND window, int) {
    openDialog(Module::Main, dlg::BackupStart, window);
    // Should it not read, the copy in memory stays as it was, and whatever needs the file next fails and says so.
    (void)books().loadCompany();
    (void)books().loadControl();
}

// The file table lets go of the old files first, so that nothing goes on reading them afterwards.
void RestoreCommand(HWND window, int) {
    books().setFolder(std::string(books().folder()));
    openDialog(Module::Main, dlg::RestoreStart, window);
    // Should it not read, the copy in memory stays as it was, and whatever needs the file next fails and says so.
    (void)books().loadCompany();
    (void)books().loadControl();
}

const CommandHandler kBackup{cmd::Backup, BackupCommand};
const CommandHandler kRestore{cmd::Restore, RestoreCommand};
const Handlers kHandlers{{Fn::BACKUPSTART_INIT, startDialogInit},
                         {Fn::BACKUPSTART_COMMAND, startDialogCommand<chooseDestination, startBackup>},
                         {Fn::RESTORESTART_INIT, startDialogInit},
                         {Fn::RESTORESTART_COMMAND, startDialogCommand<chooseSource, startRestore>},
                         {Fn::RESTOREBACKUP_INIT, RESTOREBACKUP_INIT},
                         {Fn::RESTOREBACKUP_COMMAND, RESTOREBACKUP_COMMAND},
                         {Fn::BACKUPRESTORE_INIT, BACKUPRESTORE_INIT},
                         {Fn::BACKUPRESTORE_COMMAND, BACKUPRESTORE_COMMAND},
                         {Fn::NEXTDISK_INIT, NEXTDISK_INIT},
                         {Fn::NEXTDISK_COMMAND, NEXTDISK_COMMAND}};

}  // namespace
}  // namespace app
