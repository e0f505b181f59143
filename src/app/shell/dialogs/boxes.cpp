#include "app/shell/dialogs/boxes.h"

#include <cstdarg>
#include <cstdlib>
#include <utility>

#include "app/res/texts/books_in_use.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "dentry/services.h"
#include "dentry/widgets/meter.h"
#include "kit/recfile/rollback.h"
#include "platform/base/text.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

std::string composed(Msg message, std::string_view extra) {
    return extra.empty() ? message.text : std::string(message.text) + "\n" + std::string(extra);
}

// A rule knows only that a file failed it. Where the user can do something about that, the box says what. An action
// that fails leaves the books as they were, which the user of a full disk needs to be told above all.
std::string causeOf(const Outcome& outcome) {
    const auto obstacle = outcome.kind == Outcome::Kind::Failed ? obstacleToWriting(books()) : std::nullopt;
    if (!obstacle) return "";
    if (*obstacle == msg::DiskIsFull)
        return "\n\n" +
               formatted(msg::DiskFullAt, textFromPath(companyFolder(books().folder(), FolderKind::Data)).c_str());
    return std::string("\n\n") + obstacle->text;
}

HWND activeWindow() {
    return dentry::GETTHEACTIVEWINDOW(frame());
}

HWND ownerOrFocus(HWND owner) {
    if (IsWindow(owner)) return owner;
    return GetFocus() ? GetFocus() : activeWindow();
}

// The framework's box keeps fields from being checked as it takes the focus, but there is none before its start.
int box(HWND owner, std::string_view text, std::string_view caption, UINT style) {
    if (!application().client) return MessageBox(owner, text, caption, style);
    return dentry::DENTRYMESSAGEBOX(ownerOrFocus(owner), text, caption, style, frame());
}

void warn(HWND owner, std::string_view text) {
    MessageBeep();
    box(owner, text, msg::WarningCaption.text, MB_ICONSTOP);
}

}  // namespace

void ErrorBox(Msg message, std::string_view extra) {
    const HWND focus = GetFocus();
    MessageBeep();
    box(activeWindow(), composed(message, extra), msg::ErrorCaption.text, MB_ICONSTOP);
    if (IsWindow(focus)) SetFocus(focus);
}

void WarningBox(HWND owner, Msg message, std::string_view extra) {
    warn(owner, composed(message, extra));
}

void DeferredWarningBox(HWND owner, Msg message, std::string_view extra) {
    if (application().hosted || dentry::GETAPPLICATIONWINDOW(GetActiveWindow()) == frame()) {
        return WarningBox(owner, message, extra);
    }
    application().deferredWarning = {ownerOrFocus(owner), composed(message, extra)};
    BringWindowToTop(frame());
    ShowOwnedPopups(frame(), true);
    PostMessage(frame(), kDeferredWarning);
}

void showDeferredWarning() {
    if (const auto warning = std::exchange(application().deferredWarning, {})) warn(warning->owner, warning->text);
}

void FatalErrorBox(Msg message, std::string_view extra) {
    ErrorBox(message, extra);
    // The program ends here, after the error has been shown: there is nobody left to tell.
    (void)flushFiles(books().files);
    std::_Exit(EXIT_FAILURE);
}

bool AskYesNo(std::string_view caption, std::string_view question) {
    return box(activeWindow(), question, caption, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

bool AskYesNoById(HWND owner, Msg question, Msg caption) {
    return showBox(owner, question.text, caption, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

int showBox(HWND owner, std::string_view text, Msg caption, UINT style) {
    return box(owner, text, caption.text, style);
}

std::string formatted(Msg pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    std::string text = vformat(pattern.text, values);
    va_end(values);
    return text;
}

void tellOfChangeCutOff(HWND owner) {
    if (recfile::takeCutOffNotice()) showBox(owner, msg::CutOffUndone.text);
}

bool showOutcome(HWND owner, const Outcome& outcome) {
    const bool isOnDisk = flushFiles(books().files);
    announceChanges();
    tellOfChangeCutOff(owner);
    if (outcome.kind == Outcome::Kind::Refused || outcome.kind == Outcome::Kind::Failed) {
        dentry::ENDMETERDIALOG();
        warn(owner, composed(outcome.message, outcome.detail) + causeOf(outcome));
    } else if (!isOnDisk) {
        // The files do hold the change, so the user must not be led to enter it again.
        WarningBox(owner, msg::NotSafelyStored);
    }
    return static_cast<bool>(outcome);
}

MeterProgress::MeterProgress(HWND owner, std::string_view title, Cancel cancel)
    : owner_(owner), title_(title), cancel_(cancel) {}

MeterProgress::~MeterProgress() {
    if (shown_) dentry::ENDMETERDIALOG();
}

void MeterProgress::stage(std::string_view title) {
    title_ = title;
    if (shown_) dentry::SETMETERWINDOWTEXT(title);
}

bool MeterProgress::step(std::int64_t done, std::int64_t total) {
    if (!std::exchange(shown_, true)) {
        dentry::STARTMETERDIALOG(title_, total, cancel_ == Cancel::Yes, owner_);
    } else if (total != total_) {
        dentry::SETMETERMAXPARTS(total);
    }
    total_ = total;
    return !dentry::USERCANCELLEDMETER(done);
}

}  // namespace app
