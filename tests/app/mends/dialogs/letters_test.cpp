// Alt and a letter lead to one place only: each button and menu item has a letter of its own in its window, read from
// the dialogs' templates as their modules publish them and from the frame's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/res/ids/common.h"
#include "app/res/ids/dialogs.h"
#include "app/res/menu.h"
#include "dentry/core/resource_types.h"
#include "dentry/core/tables.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/window/dialog_template.h"
#include "support/operator/operator.h"

using namespace platform;

namespace app {
namespace {

// The letter after the '&' of a caption, in capitals; 0 when it has none.
char letterOf(std::string_view caption) {
    for (std::size_t at = caption.find('&'); at != caption.npos && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        if (caption[at + 1] != '&') return upperCase(caption[at + 1]);
    }
    return 0;
}

// The letters taken in one window. A caption whose letter is taken already fails, and so does one that ought to have
// a letter and has none.
class Letters {
public:
    explicit Letters(std::string window) : window_(std::move(window)) {}

    void claim(std::string_view caption, bool needsOne) {
        const char letter = letterOf(caption);
        if (!letter) {
            EXPECT_FALSE(needsOne) << window_ << ": \"" << caption << "\" has no letter";
            return;
        }
        const auto [holder, isFirst] = taken_.emplace(letter, caption);
        EXPECT_TRUE(isFirst) << window_ << ": \"" << caption << "\" has the letter of \"" << holder->second << "\"";
    }

private:
    std::string window_;
    std::map<char, std::string> taken_;
};

void checkMenu(const std::string& name, const std::vector<MenuItem>& items) {
    Letters letters(name);
    for (const MenuItem& item : items) {
        if (item.text.empty()) continue;  // a separator
        letters.claim(item.text, true);
        if (!item.items.empty()) checkMenu(name + " > " + item.text, item.items);
    }
}

TEST(Letters, EveryMenuItemHasItsOwn) {
    checkMenu("the menu bar", res::frameMenu());
}

bool isButton(const DialogItem& item) {
    if (item.className == dentry::kBitmapButtonClass) return true;
    return item.className == "Button" && (item.style & BS_TYPEMASK) != BS_GROUPBOX;
}

std::string captionOf(const DialogItem& item) {
    if (item.className == dentry::kBitmapButtonClass) return std::string(split(item.text, ',').front());
    return item.text;
}

// A button of which every letter is taken by others in its window.
struct WithoutRoom {
    std::string_view module;
    int dialog, button;

    bool operator==(const WithoutRoom&) const = default;
};
// In the reports window the menu bar and the ranges leave none of the letters of Delete.
constexpr WithoutRoom kWithoutRoom[] = {{"TOLBDE", dlg::Reports, id::Delete}};

bool isLetter(char c) {
    return upperCase(c) >= 'A' && upperCase(c) <= 'Z';
}

// A push button has a letter, but for those that Enter, Esc or F4 presses, and those named by a figure or a sign. A
// check box or a radio button, of which a window may hold more than there are letters, may do without.
bool needsALetter(const DialogItem& item, const dentry::DialogTables& tables, const WithoutRoom& place) {
    const DWORD type = item.style & BS_TYPEMASK;
    const bool push = item.className == dentry::kBitmapButtonClass ||
                      (item.className == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON));
    const bool pressedByAKey =
        item.id == IDOK || item.id == IDCANCEL || type == BS_DEFPUSHBUTTON ||
        std::ranges::any_of(tables.lookups, [&](const auto& l) { return l.buttonId == item.id; });
    const std::string caption = captionOf(item);
    const bool hasAWord = std::ranges::any_of(caption, [](char c) { return isLetter(c); });
    return push && !pressedByAKey && hasAWord && std::ranges::find(kWithoutRoom, place) == std::end(kWithoutRoom);
}

class EveryDialog : public ::testing::TestWithParam<const char*> {};

// A dialog inside the frame shares the letters with its menu bar; the letters of labels lead to their fields.
TEST_P(EveryDialog, GivesEachButtonItsOwnLetter) {
    support::Operator user;  // a module lays out its dialogs, with the fonts, when it is first looked into
    HINSTANCE module;
    std::vector<std::string> numbers;
    user.run([&] {
        module = LoadLibrary(GetParam());
        numbers = resourceNames(module, dentry::kDialogResource);
    });
    ASSERT_FALSE(numbers.empty());
    for (const std::string& number : numbers) {
        const auto tables = dentry::readDialogTables(module, std::stoi(number), nullptr);
        ASSERT_TRUE(tables);
        const auto dialog = decodeDialogTemplate(FindResource(module, tables->name, RT_DIALOG).value_or(""));
        ASSERT_TRUE(dialog);
        Letters letters(format("%s %s \"%s\"", GetParam(), number.c_str(), dialog->caption.c_str()));
        if (tables->kind == dentry::WindowKind::Mdi) {
            for (const MenuItem& popup : res::frameMenu()) letters.claim(popup.text, true);
        }
        for (const DialogItem& item : dialog->items) {
            if (item.className == "Static" || isButton(item))
                letters.claim(captionOf(item), needsALetter(item, *tables, {GetParam(), std::stoi(number), item.id}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, EveryDialog,
                         ::testing::Values("TOLBDE", "TolbSAL", "TolbPUR", "TolbNOM", "TolbBANK", "TolbCASH", "TolbFIN",
                                           "TolbREP", "TolbDOC"),
                         [](const auto& module) { return module.param; });

}  // namespace
}  // namespace app
