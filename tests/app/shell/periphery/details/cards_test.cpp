// When hint cards come: a dialog's at once when it opens or the user turns back to it, a control's with the focus.
#include "dentry/cards/card_window.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

constexpr int kAtOnce = 400;  // milliseconds: nobody pauses that briefly
constexpr std::string_view kDialogsCard = "The company's name, address";

using HintCardTiming = support::Journey;

bool cardShows(support::Operator& user, std::string_view words) {
    return user.waitUntil(
        [words] {
            for (const HWND window : childWindows({})) {
                const std::string text = GetWindowText(window);
                const bool matches = text.find(words) != std::string::npos;
                if (isOfClass(window, dentry::kCardClass) && IsWindowVisible(window) && matches) return true;
            }
            return false;
        },
        kAtOnce);
}

TEST_F(HintCardTiming, ComeAtOnceAndStayWhileTheUserTypes) {
    start().menu("Defaults", "Company Preferences");
    EXPECT_TRUE(cardShows(user, kDialogsCard));
    EXPECT_TRUE(cardShows(user, "heads every report"));
    user.type("Acme");
    EXPECT_TRUE(cardShows(user, "heads every report"));

    const struct {
        std::function<void()> step;
        bool nameCard;
    } steps[] = {
        {[&] { user.tab(); }, false},  // an address line has no card
        {[&] { user.key(VK_TAB, support::kShift); }, true},
    };
    for (const auto& [step, nameCard] : steps) {
        step();
        EXPECT_EQ(cardShows(user, "heads every report"), nameCard);
        EXPECT_TRUE(cardShows(user, kDialogsCard));  // it stays while the focus moves inside the dialog
    }
}

}  // namespace
}  // namespace app
