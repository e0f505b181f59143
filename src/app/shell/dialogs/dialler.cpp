// The telephone dialler: has a modem ring the selected customer or supplier, then hands the line to the user.

#include "app/res/ids/dialler.h"

#include <algorithm>

#include "app/res/texts/dialler.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/programs.h"
#include "app/shell/dialogs/selection.h"
#include "dentry/fields.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/desktop/serial_port.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr UINT kDialTimer = 1;
constexpr UINT kPickUpTimer = 2;
// One tick a second is what lets countDown take one from SecondsLeft at each call.
constexpr UINT kSecond = 1000;
constexpr int kShortestDelay = 5;
constexpr int kLongestDelay = 9999;  // what its field can show
constexpr int kSecondsToPickUp = 30;

constexpr std::size_t kPrefixLength = 10;
constexpr std::string_view kToneDialling = "ATDT";
constexpr std::string_view kDiallable = "0123456789+*#,";
// The semicolon makes the modem return to command mode after dialling, so it can answer OK without
// waiting for a carrier. The carriage return ends the command.
constexpr std::string_view kStayInCommandMode = ";\r";
constexpr std::string_view kHangUp = "ATH0\r";
constexpr std::string_view kModemDone = "OK";

// Kept with the dialog from one timer tick to the next. It owns the port until hangUp moves it
// out.
struct Call {
    std::unique_ptr<SerialPort> port;
    bool dialling = false;
    bool byTone = false;  // only then is the modem's word waited for
    std::string heard;    // a reply may come in pieces
};

// Anything else in the telephone field could be a command to the modem.
std::string diallable(std::string number) {
    // "(012) 34-56;" becomes "0123456". A text with none of these characters becomes empty, which
    // dial reports as a missing number.
    std::erase_if(number, [](char c) { return kDiallable.find(c) == std::string_view::npos; });
    return number;
}

// Empty when there is no record to read.
std::string selectedNumber(Form dialog) {
    const bool customer = dialog.dialogNumber() == dlg::CustomerDialler;
    auto& account = dialog.record<CustomerSupplierRecord>(customer ? id::CustomerBuffer : id::SupplierBuffer);
    const bool read = GetSelectedRecord(customer ? dlg::Customers : dlg::Suppliers, Step::First, Wrap::Yes, account);
    return read ? diallable(account.telephone.str()) : std::string();
}

void hangUp(Form dialog) {
    Call& call = dialog.state<Call>();
    call.dialling = false;
    KillTimer(dialog, kDialTimer);
    // Moving the port out leaves null behind, so a second call stops at the next line. The local
    // owner also releases the port on every way out.
    const std::unique_ptr<SerialPort> port = std::move(call.port);
    if (!port) return;

    (void)port->WriteComm(kHangUp);
    // The old state has to be restored while the port is still open, and only when the setting
    // asks for it.
    if (GetPrivateProfileInt(kSettingsSection, "ResetPort", 0) != 0) port->restoreState();
    if (!port->CloseComm()) ErrorBox(msg::CantClosePort, msg::ErrorCaption.text);
}

// What went wrong, if anything.
std::optional<Msg> dial(Form dialog) {
    // The number is looked up first, so a missing one never touches the port. Later failures can
    // leave the port open and the timer running, and the caller must then call hangUp.
    const std::string number = selectedNumber(dialog);
    if (number.empty()) return msg::NoTelephoneNumber;

    Call& call = dialog.state<Call>();
    const std::string modem = kModemSetting.value();
    // The port is the part of the setting before the first comma: "COM2,x" opens COM2.
    call.port = SerialPort::OpenComm(trimmed(split(modem, ',').front()));
    if (!call.port) return msg::CantOpenPort;
    if (!call.port->SetCommState()) return msg::CantInitialisePort;
    // The timer starts before the number is sent, so if it fails the modem has not begun to dial.
    if (!SetTimer(dialog, kDialTimer, kSecond)) return msg::TimerError;

    const std::string prefix = kDialTypeSetting.value().substr(0, kPrefixLength);
    if (!call.port->WriteComm(prefix + number + std::string(kStayInCommandMode))) return msg::CantInitialisePort;
    call.byTone = prefix.find(kToneDialling) != std::string::npos;
    call.dialling = true;

    const long long delay = leadingInteger(kDialDelaySetting.value());
    // A delay of 2 becomes 5 and one of 20000 becomes 9999. The limits are applied before the
    // value is narrowed to int.
    dialog.store(id::SecondsLeft, static_cast<int>(std::clamp<long long>(delay, kShortestDelay, kLongestDelay)));
    return std::nullopt;
}

// False when the time is up.
bool countDown(Form dialog) {
    // From 1 the field goes to 0 and the result is still true. The next tick gives -1, which is
    // not shown, so a delay of 5 runs out on the sixth tick.
    const int left = dialog.number(id::SecondsLeft) - 1;
    if (left >= 0) dialog.set(id::SecondsLeft, left);
    return left >= 0;
}

void listenToModem(Form dialog) {
    Call& call = dialog.state<Call>();
    if (!call.dialling) return;

    const std::string reply = call.port->ReadComm();
    // An "O" on one tick and a "K" on the next are found as "OK" only because the pieces are
    // joined.
    call.heard += reply;
    if (!reply.empty() && GetPrivateProfileInt(kSettingsSection, "debug", 0) != 0) dialog.set(id::ModemReply, reply);

    const bool confirmed = call.byTone && call.heard.find(kModemDone) != std::string::npos;
    if (!confirmed && countDown(dialog)) return;
    // Cleared before the next dialog opens, so that ticks arriving meanwhile do nothing.
    call.dialling = false;
    // Without tone dialling the user is told to pick up once the delay is over. With it, only an
    // OK from the modem leads there, and silence just ends the call.
    if (confirmed || !call.byTone) openDialog(Module::Sal, dlg::PickUpPhone, dialog);
    dialog.postCommand(id::Cancel);
}

int DIALER_INIT(const Event& event) {
    if (const std::optional<Msg> failure = dial(event.dialog)) {
        // The port and timer are released before the warning waits for the user. EndDialler then
        // closes the dialog without hanging up again.
        hangUp(event.dialog);
        WarningBox(event.dialog, *failure);
        event.dialog.postCommand(id::EndDialler);
    }
    dentry::SHOWDIALOG(event.dialog);
    return 1;
}

int DIALER_COMMAND(const Event& event) {
    if (event.message == WM_TIMER) {
        listenToModem(event.dialog);
        return 1;
    }
    switch (event.id()) {
        // Cancel only posts HangUp, which hangs up and ends the dialog when its own message
        // arrives.
        case id::Cancel: event.dialog.postCommand(id::HangUp); break;
        case id::HangUp:
        case id::CloseAll: hangUp(event.dialog); [[fallthrough]];
        case id::EndDialler: ENDENTRY(event); break;
    }
    return 0;
}

int PICKUPPHONE_INIT(const Event& event) {
    event.dialog.set(id::SecondsLeft, kSecondsToPickUp);
    if (!SetTimer(event.dialog, kPickUpTimer, kSecond)) {
        WarningBox(event.dialog, msg::TimerError);
        event.dialog.cancel();
    }
    MessageBeep();
    return 1;
}

int PICKUPPHONE_COMMAND(const Event& event) {
    if (event.message == WM_TIMER) {
        // Running out of time takes the same way out as Cancel, so the timer is stopped in one
        // place.
        if (!countDown(event.dialog)) event.dialog.postCommand(id::Cancel);
        return 1;
    }
    if (event.id() == id::Ok || isCancel(event.id())) {
        KillTimer(event.dialog, kPickUpTimer);
        ENDENTRY(event);
    }
    return 0;
}

const Handlers kHandlers{
    {Fn::DIALER_INIT, DIALER_INIT},
    {Fn::DIALER_COMMAND, DIALER_COMMAND},
    {Fn::PICKUPPHONE_INIT, PICKUPPHONE_INIT},
    {Fn::PICKUPPHONE_COMMAND, PICKUPPHONE_COMMAND},
};

}  // namespace
}  // namespace app
