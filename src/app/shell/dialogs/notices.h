// Change notices, by which every open window and every station follows what another has changed.
//
// A rule notes its changes in the books, and showOutcome announces them. Each open dialog then gets the command
// id::ChangeNotified; those about the company and control records only make the shell read these again.
#pragma once

#include "app/shell/rules/books.h"
#include "dentry/callbacks.h"

namespace app {

// The application works on its own, so its server would have room for nobody.
constexpr int kMaxStations = 0;

enum class NoticeClass : std::int16_t { Notice, Reserved, Interlock };

// As it travels between stations.
struct ChangeNotice {
    records::Stored<NoticeClass> noticeClass;
    records::Stored<records::LedgerType> kind;
    records::Stored<ChangeAction> action;  // of an interlock request, the operation
    records::Text<15> key;
    records::Link position;
    records::Int16 answer;
};
static_assert(sizeof(ChangeNotice) == 27);

// A notice that has arrived.
struct UpdateBlock {
    std::string logonName;
    std::string stationName;
    ChangeNotice notice;
};

// The windows of this station have followed by the time these return. Nothing that the user types meanwhile is acted
// on, so the caller is not entered again.
void NotifyChange(const Change& change);
void announceChanges();

// What the command id::ChangeNotified tells of.
Change changeOf(const dentry::Event& event);

// The network client's callback, which posts kNoticeArrived to the frame; and the frame's answer to that.
constexpr platform::UINT kNoticeArrived = 1241;
void __GLOBALUPDATECALLBACKPROC(std::string_view logonName, std::string_view stationName, std::string_view data);
void handleArrivedNotice();

}  // namespace app
