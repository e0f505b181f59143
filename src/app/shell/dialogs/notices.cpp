/*
 * Tells the other stations of changes made here, and acts on the notices that arrive. A change
 * leaves as the bytes of a ChangeNotice; an arriving one is copied into an UpdateBlock, queued,
 * and handled when the frame receives kNoticeArrived. A hosted application skips the queue and
 * handles it inside the callback. Interlock requests are answered to the station that asked, while
 * other notices reread the shared records where needed and go on to the windows.
 */
#include "app/shell/dialogs/notices.h"

#include <cstring>

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/interlock.h"
#include "net/client.h"
#include "platform/window/messages.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

void followControlRecord() {
    if (!books().loadControl()) return;
    const Form reports = findDialog(dlg::Reports);
    if (reports && reports.has(id::LastPosting)) reports.set(id::LastPosting, books().control.lastPosting.get());
}

void answerInterlockRequest(const UpdateBlock& block) {
    net::CNET* network = application().network.get();
    if (!network) return;
    // The reply is the request itself with only its answer filled in.
    ChangeNotice notice = block.notice;
    InterlockRecord request{.noticeClass = static_cast<std::int16_t>(NoticeClass::Interlock),
                            .kind = static_cast<std::int16_t>(notice.kind.get()),
                            .operation = static_cast<std::int16_t>(notice.action.get()),
                            .key = notice.key,
                            .value = notice.position};
    request.logonName.setUnpadded(block.logonName);
    request.stationName.setUnpadded(block.stationName);

    const auto isConnected = [network](std::string_view station) { return network->DOESUSEREXIST(station); };
    notice.answer = GrantInterlock(books(), request, {network->GETNUMBEROFUSERS(), kMaxStations, isConnected});
    // A station on its own has no name, and would take the reply for another request.
    if (!block.stationName.empty()) network->SENDREPLY(block.stationName, bytesOf(notice));
}

void handleNotice(const UpdateBlock& block) {
    if (block.notice.noticeClass == NoticeClass::Interlock) return answerInterlockRequest(block);

    const LedgerType kind = block.notice.kind;
    if (kind == LedgerType::Company) (void)books().loadCompany();
    // A changed balance rereads the control record whatever its kind, and is still passed on below
    // when that kind is neither Company nor Control.
    if (kind == LedgerType::Control || block.notice.action == ChangeAction::BalanceChanged) followControlRecord();
    if (kind == LedgerType::Control) RefreshMainCaption();

    if (application().hosted || (kind != LedgerType::Company && kind != LedgerType::Control)) {
        // Only the block's address is passed, and changeOf reads through it. The block is gone
        // once the notice is handled, so a window must copy what it wants to keep.
        dentry::SENDGLOBALMESSAGE(frame(), WM_COMMAND, id::ChangeNotified, toParam(&block));
    }
}

}  // namespace

void NotifyChange(const Change& change) {
    if (!application().network) return;
    ChangeNotice notice{NoticeClass::Notice, change.kind, change.action, {}, change.position};
    notice.key.setUnpadded(change.key);
    application().network->SENDGLOBALMESSAGE(bytesOf(notice));

    for (MSG message; PeekMessage(message, frame(), kNoticeArrived, kNoticeArrived);) DispatchMessage(message);
}

void announceChanges() {
    for (const Change& change : books().takeChanges()) NotifyChange(change);
}

Change changeOf(const Event& event) {
    const ChangeNotice& notice = fromParam<const UpdateBlock>(event.lParam)->notice;
    return {notice.kind, notice.action, std::string(notice.key.view()), notice.position};
}

void __GLOBALUPDATECALLBACKPROC(std::string_view logonName, std::string_view stationName, std::string_view data) {
    UpdateBlock block{std::string(logonName), std::string(stationName)};
    // Anything shorter than the 27 bytes of a notice is dropped; of anything longer, the first 27
    // are read.
    if (data.size() < sizeof block.notice) return;
    std::memcpy(&block.notice, data.data(), sizeof block.notice);
    if (block.notice.noticeClass == NoticeClass::Reserved) return;

    if (application().hosted) return handleNotice(block);
    application().arrivedNotices.push_back(std::move(block));
    PostMessage(frame(), kNoticeArrived);
}

// Takes one notice for each posted message. It leaves the queue before it is handled, because a
// window that follows it may call NotifyChange, which dispatches further arrivals and so can enter
// here again; the inner call then finds the next notice, not this one.
void handleArrivedNotice() {
    auto& arrived = application().arrivedNotices;
    if (arrived.empty()) return;
    const UpdateBlock block = std::move(arrived.front());
    arrived.pop_front();
    handleNotice(block);
}

}  // namespace app
