/*
 * Sends requests for numbered operations one after another to GrantInterlock and compares each
 * answer with the expected one. What is granted stays on record in the Queue data file, so the
 * answer to a request depends on those before it in the same test. The last test makes its first
 * request through the callback of the running application and sees its effect in a direct request.
 */
#include "app/shell/rules/interlock.h"

#include "app/shell/dialogs/application.h"
#include "platform/base/files.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr int kRelease = kReleaseInterlock;

struct Request {
    const char* station;
    int operation;
    bool granted;
    const char* key = "";
};

class Interlock : public support::Journey {
protected:
    void expect(std::initializer_list<Request> requests, int connected = 2, int maximum = 25) {
        // GONE is the one station that the predicate reports as no longer connected.
        const ConnectedStations stations{connected, maximum, [](std::string_view name) { return name != "GONE"; }};
        for (const Request& each : requests) {
            InterlockRecord request{.operation = static_cast<std::int16_t>(each.operation)};
            request.stationName.setUnpadded(each.station);
            request.key.setUnpadded(each.key);
            EXPECT_EQ(GrantInterlock(company, request, stations), each.granted)
                << "request " << &each - requests.begin();
        }
    }

    RecordNo recordCount() { return RECCOUNT(company[DataFile::Queue]); }
};

TEST_F(Interlock, RefusesWhatConflictsUntilItIsReleased) {
    ASSERT_TRUE(platform::removeFile(company[DataFile::Queue].path));
    expect({{"A", 38, true},
            {"B", 17, false},
            {"B", 13, true},
            {"A", 13, false},
            {"B", 38 + kRelease, false},
            {"A", 38 + kRelease, true},
            {"B", 38, true}});
    EXPECT_EQ(recordCount(), 3);

    // Operation 22 conflicts only under the same key: ACME is refused to B but granted again to A,
    // its holder. A holds no BOLT, so it cannot release it.
    expect({{"A", 22, true, "ACME"},
            {"B", 22, true, "BOLT"},
            {"B", 22, false, "ACME"},
            {"A", 22, true, "ACME"},
            {"A", 22 + kRelease, false, "BOLT"},
            {"A", 5, true},
            {"B", 5, true},
            {"A", 99, true},
            {"B", 99, true}});
}

TEST_F(Interlock, GivesExclusiveJobsToALoneStationAndPurgesThoseOfOneThatLeft) {
    expect({{"A", 1, false}});
    expect({{"GONE", 1, true}, {"A", 2, true}, {"B", 7, false}, {"A", 2 + kRelease, true}}, 1);
    expect({{"B", 7, false}}, 1, 0);
    // The lock of GONE was dropped along the way, so there is nothing left for it to release.
    expect({{"B", 7, true}, {"GONE", 1 + kRelease, false}});
}

TEST_F(Interlock, IsReachedByARequestToTheFrame) {
    const ChangeNotice request{NoticeClass::Interlock, LedgerType::None, ChangeAction{13}};
    start().run([&] { __GLOBALUPDATECALLBACKPROC("ANN", "", bytesOf(request)); });
    expect({{"B", 17, false}});
}

}  // namespace
}  // namespace app
