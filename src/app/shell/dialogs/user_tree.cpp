/*
 * Flattens users, their modules and the screens of those into the rows of one list box, and draws
 * the rows as a tree. refill() rebuilds rows_ and the list box together, so that position n in the
 * box is rows_[n]; selecting, toggling and drawing all rest on that. Which branches are open is
 * kept apart in open_, by user name and module, and so outlives both a rebuild and a new set of
 * users.
 */
#include "app/shell/dialogs/user_tree.h"

#include <algorithm>
#include <numeric>

#include "platform/base/modules.h"
#include "platform/base/text.h"
#include "platform/controls/list_box.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr int kPictureSize = 16;
constexpr int kMargin = 4;
// One level further in is a picture and a margin, 16 + 4 = 20 pixels. The picture of a screen's
// row, at level 2, thus starts 4 + 2 * 20 = 44 pixels from the left.
constexpr int kIndent = kPictureSize + kMargin;

// Level 0 is a user, 1 a module and 2 a screen. It needs a Right made without a screen to hold
// kWholeModule, since addRowsOf makes the module rows that way.
int levelOf(const UserTree::Row& row) {
    if (!row.right) return 0;
    return row.right->screen == Right::kWholeModule ? 1 : 2;
}

std::string_view suffixOf(AccessLevel access) {
    return access == AccessLevel::Full ? "full" : access == AccessLevel::None ? "none" : "part";
}

// Gives the names of bitmaps, in drawing order. A user with partial access and a password gets
// "userpart" and then "key"; a module with full access gets "modulefull".
std::vector<std::string> picturesOf(const User& user, const UserTree::Row& row) {
    if (levelOf(row) == 2) return {"screen"};
    if (levelOf(row) == 1) return {"module" + std::string(suffixOf(accessTo(user.rights, row.right->module)))};
    std::vector<std::string> pictures{"user" + std::string(suffixOf(accessSummary(user.rights)))};
    if (!user.password.empty()) pictures.push_back("key");
    return pictures;
}

void drawConnectors(HDC dc, const RECT& box, const UserTree::Row& row) {
    const int level = levelOf(row);
    if (level == 0) return;
    const Owned pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    const Selected selected(dc, pen);
    const int middle = (box.top + box.bottom) / 2;
    // The middle of the parent's picture: 4 + 8 = 12 pixels in for a module, and 32 for a screen.
    const int x = box.left + kMargin + kPictureSize / 2 + (level - 1) * kIndent;

    // The last row of a level stops the line at its middle, which makes a corner; the others carry
    // it down to the next row.
    drawLine(dc, {x, box.top}, {x, row.isLastOfItsLevel ? middle : box.bottom});
    drawLine(dc, {x, middle}, {x + kIndent / 2, middle});
    // A screen's row also carries on the line that joins the user's modules, one indent to the
    // left, unless its own module is the last.
    if (level == 2 && !row.parentIsLast) drawLine(dc, {x - kIndent, box.top}, {x - kIndent, box.bottom});
}

}  // namespace

void UserTree::show(Form dialog, std::vector<User> users, std::string_view selected) {
    list_ = dialog.control(id::List);
    users_ = std::move(users);
    refill();
    // A user's own row comes before the rows of its modules, so the first match is the user's row.
    // Without a match the first row is selected.
    const auto named = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const Row& row) { return equalIgnoringCase(users_[row.user].name, selected); });
    ListBox{list_}.setCurrent(named == rows_.end() ? 0 : static_cast<int>(named - rows_.begin()));
}

std::optional<UserTree::Row> UserTree::current() const {
    const int row = ListBox{list_}.current();
    return row >= 0 && row < std::ssize(rows_) ? std::optional(rows_[row]) : std::nullopt;
}

void UserTree::toggle() {
    const auto row = current();
    if (!row || levelOf(*row) == 2) return;
    // erase() gives 0 when the key was not there, so an open branch is closed and a closed one
    // opened.
    if (open_.erase(keyOf(*row)) == 0) open_.insert(keyOf(*row));

    const ListBox list{list_};
    // refill() empties the list box, so the selection and scroll position are read before it and
    // restored after. The numbers still fit, as opening or closing a row changes only what is
    // below it.
    const int selected = list.current();
    const int top = list.ask(LB_GETTOPINDEX);
    refill();
    list.ask(LB_SETTOPINDEX, top);
    list.setCurrent(selected);
}

void UserTree::draw(const DRAWITEMSTRUCT& item) const {
    // An empty list box can ask for item -1 to be drawn, for which there is no row.
    if (item.itemID < 0 || item.itemID >= std::ssize(rows_)) return;
    const Row& row = rows_[item.itemID];
    const bool isSelected = item.itemState & ODS_SELECTED;
    const HDC dc = item.hDC;
    RECT box = item.rcItem;

    FillRect(dc, box, GetSysColor(isSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    drawConnectors(dc, box, row);
    box.left += kMargin + levelOf(row) * kIndent;
    const int top = box.top + (box.height() - kPictureSize) / 2;
    for (const std::string& name : picturesOf(users_[row.user], row)) {
        const Owned picture(LoadBitmap(LoadLibrary("TolbBMP.DLL"), name));
        drawBitmap(dc, {box.left, top, box.left + kPictureSize, top + kPictureSize}, picture);
        // Moves on past each picture, so the text starts after the last one, however many there
        // are.
        box.left += kIndent;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(isSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // DT_NOPREFIX shows an ampersand in a name as it is, instead of underlining the next letter.
    DrawText(dc, textOf(row), box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

UserTree::Key UserTree::keyOf(const Row& row) const {
    // -1 cannot clash with a module, as these count from 0. A screen's row gets the key of its
    // module, so toggle() has to turn level 2 away before using the key.
    return {users_[row.user].name, row.right ? static_cast<int>(row.right->module) : -1};
}

std::string UserTree::textOf(const Row& row) const {
    if (levelOf(row) == 0) return users_[row.user].name;
    const RightsModule module = row.right->module;
    return std::string(levelOf(row) == 1 ? moduleTitle(module) : screensOf(module)[row.right->screen].name);
}

// Only what the user may enter is listed.
void UserTree::addRowsOf(std::size_t user) {
    const auto permitted = [&](int count, auto rightOf) {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            if (hasRight(users_[user].rights, rightOf(i))) rows.push_back({user, rightOf(i)});
        }
        // Marks the last row that was permitted, not the last possible one: with rights to 0 and 1
        // out of 0 to 2, row 1 ends the connector.
        if (!rows.empty()) rows.back().isLastOfItsLevel = true;
        return rows;
    };

    rows_.push_back({user});
    if (!isOpen(rows_.back())) return;
    for (const Row& module : permitted(kRightsModuleCount, [](int i) { return Right{static_cast<RightsModule>(i)}; })) {
        rows_.push_back(module);
        if (!isOpen(module)) continue;
        const RightsModule which = module.right->module;
        const int count = static_cast<int>(screensOf(which).size());
        for (Row screen : permitted(count, [which](int i) { return Right{which, i}; })) {
            // Set on the loop's own copy before it is stored, as drawConnectors sees one row at a
            // time and cannot look up the module's.
            screen.parentIsLast = module.isLastOfItsLevel;
            rows_.push_back(screen);
        }
    }
}

void UserTree::refill() {
    // Sorts indices and leaves users_ in its order, because each Row refers to its user by index.
    std::vector<std::size_t> byName(users_.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(),
              [this](std::size_t a, std::size_t b) { return lstrcmpi(users_[a].name, users_[b].name) < 0; });

    const ListBox list{list_};
    list.clear();
    rows_.clear();
    for (const std::size_t user : byName) addRowsOf(user);
    for (const Row& row : rows_) list.add(textOf(row));
}

}  // namespace app
