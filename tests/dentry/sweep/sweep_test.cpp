// Opens every dialog of the application, without its handlers, checks how it is wired and laid out, and saves its
// picture in build/gallery.

#include <algorithm>

#include "app/res/fields.h"
#include "app/res/ids/common.h"
#include "app/res/ids/dialogs.h"
#include "app/res/menu.h"
#include "app/res/report_choices.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/record_fields.h"
#include "app/shell/rules/field_map.h"
#include "dentry/cards/card_window.h"
#include "dentry/core/state.h"
#include "dentry/fields.h"
#include "dentry/grid/cell_value.h"
#include "dentry/grid/grid.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/desktop/help_book.h"
#include "platform/draw/objects.h"
#include "platform/draw/text_out.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

// What a frame of 1280 by 720 leaves under its caption, menu and toolbar, and what a screen of that size leaves.
constexpr SIZE kMdiRoom{1270, 600};
constexpr SIZE kScreenRoom{1280, 700};
// Width that a check box or radio button loses to its mark before the caption starts. isClipped
// takes it off every button type above BS_DEFPUSHBUTTON, so group boxes are measured with it too.
constexpr int kTickBox = 20;
constexpr int kButtonMargins = 8;

// A function of the same sort that does nothing.
template <class Result, class... Arguments>
Function idle(Result (*)(Arguments...)) {
    // The lambda captures nothing, so the plus sign turns it into an ordinary function pointer of
    // the same signature. The Function made from it therefore holds the same alternative as the
    // real handler, and a scalar result comes back as zero or null.
    return +[](Arguments...) { return Result{}; };
}
// std::visit needs an overload for each alternative, the empty one included. A missing handler
// stays an empty Function here, and functionOf has already reported it.
Function idle(std::monostate) {
    return {};
}

std::string describe(HWND control) {
    return format("%s %d \"%s\"", GetClassName(control).c_str(), GetDlgCtrlID(control), GetWindowText(control).c_str());
}

// Edges may coincide: a control that exactly fills the client area still lies inside it.
bool contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool isGroupBox(HWND control) {
    return isOfClass(control, "Button") && (GetWindowStyle(control) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Neighbours may share a border.
bool overlap(HWND first, HWND second) {
    // Each rectangle loses a pixel on every side, so an intrusion of up to two pixels passes. With
    // one control at 0 to 10, shrunk to 1 to 9, a neighbour starting at 8 shrinks to 9 and is let
    // through, while one starting at 7 is reported.
    const RECT a = rectInParent(first).inflated(-1, -1);
    const RECT b = rectInParent(second).inflated(-1, -1);
    // A group box may surround other controls, but must hold them completely; one that is only
    // partly inside still counts as overlapping. Only the first argument is tested, so the box has
    // to come before its contents in the order of the child windows.
    if (isGroupBox(first) && contains(a, b)) return false;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Measures the text with the control's own font and compares it with the client area. Only labels
// and buttons are judged; the text of other classes may scroll or may not be a caption at all.
bool isClipped(HWND control) {
    const bool label = isOfClass(control, "Static");
    if (!label && !isOfClass(control, "Button")) return false;

    const DWORD type = GetWindowStyle(control) & BS_TYPEMASK;
    const RECT room = GetClientRect(control);
    // In a control 100 pixels wide, a label has all 100 for its text, a push button 92 and a check
    // box 80.
    const int width = room.width() - (label ? 0 : type <= BS_DEFPUSHBUTTON ? kButtonMargins : kTickBox);
    // A control that was never given a font answers WM_GETFONT with null, and the dialog font
    // stands in for it.
    const HFONT own = HFONT::from(SendMessage(control, WM_GETFONT));
    const ClientDC dc;
    const Selected font(dc, own ? own : GetDialogFont());
    const UINT labelFormat = DT_WORDBREAK | (GetWindowStyle(control) & SS_NOPREFIX ? DT_NOPREFIX : 0);
    // A label may wrap, so text that is too long for it shows up as height. A button's caption is
    // measured as one line, so there it shows up as width.
    const SIZE needed = measureText(dc, GetWindowText(control), width, label ? labelFormat : DT_SINGLELINE);
    return needed.cx > width || needed.cy > room.height();
}

void checkLayout(HWND dialog) {
    std::vector<HWND> controls = childWindows(dialog);
    // Hidden controls are dropped first, so controls that are shown in turn may share a place.
    // Only what is visible at this moment is compared.
    std::erase_if(controls, [](HWND control) { return !IsWindowVisible(control); });
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        EXPECT_TRUE(contains(GetClientRect(dialog), rectInParent(*first))) << describe(*first) << " sticks out";
        EXPECT_FALSE(isClipped(*first)) << describe(*first) << " is clipped";
        // Starting after the first control compares each pair once, with the earlier child as the
        // first argument, which the group box exception in overlap relies on.
        for (auto second = first + 1; second != controls.end(); ++second) {
            EXPECT_FALSE(overlap(*first, *second)) << describe(*first) << " overlaps " << describe(*second);
        }
    }
}

// Alt and a letter must lead to one place only. A dialog inside the frame shares the letters with its menu bar.
void checkMnemonics(const DialogSlot& slot) {
    // Keyed by the upper-case letter; the value is the text that claimed it first, kept for the
    // failure message.
    std::map<char, std::string> taken;
    // The text is taken by value because doubled ampersands, which stand for a printed one, are
    // cut out of it before the search. "Save && E&xit" loses the pair and then claims X. A text
    // without a mnemonic claims nothing.
    const auto claim = [&](std::string text) {
        while (text.find("&&") != text.npos) text.erase(text.find("&&"), 2);
        const std::size_t mark = text.find('&');
        if (mark == text.npos) return;
        // emplace leaves an existing entry alone, so on a clash the holder is still the earlier
        // text and the message can name both.
        const auto [holder, isFirst] = taken.emplace(upperCase(text[mark + 1]), text);
        EXPECT_TRUE(isFirst) << text << " has the mnemonic of " << holder->second;
    };
    // The menu claims its letters first, so a clash with it is reported against the control. A
    // dialog without a frame has no menu bar to share letters with.
    if (slot.frame) {
        for (const MenuItem& popup : app::res::frameMenu()) claim(popup.text);
    }
    for (const HWND control : childWindows(slot.window)) {
        if (IsWindowVisible(control)) claim(GetWindowText(control));
    }
}

void checkPictures(const DialogSlot& slot) {
    // An empty name means that no picture is wanted, and passes.
    const auto check = [&](std::string_view name) {
        EXPECT_TRUE(name.empty() || FindResource(slot.state->bitmapModule, name, "BITMAP")) << "no picture " << name;
    };
    check(slot.iconName);
    for (const HWND control : childWindows(slot.window)) {
        const std::string text = GetWindowText(control);
        if (isOfClass(control, kPictureClass)) check(text);
        // The text of a bitmap button is a list parted by commas, with the picture's name second:
        // "&First,bank1" asks for bank1. Without a comma there is no name to look up.
        if (isOfClass(control, kBitmapButtonClass) && split(text, ',').size() > 1) check(split(text, ',')[1]);
    }
}

// A field wider than the place it is bound to would write over its neighbour.
void checkBindings(const DialogSlot& slot) {
    const auto check = [](int id, int field, std::size_t size) {
        // Field numbers for which placeOf knows no place are passed over here. fieldOf is what
        // reports an unknown field, when the dialog asks for its address.
        if (const auto place = app::placeOf(static_cast<app::Field>(field))) {
            EXPECT_LE(size, place->size) << id << " is wider than field " << field;
        }
    };
    for (const ControlEntry& row : slot.controls) {
        check(row.id, row.fieldNumber, storageSize(row.format()));
        // The columns of a grid are bound one by one, so each is measured by the size of its cell
        // value, apart from the grid's own row.
        for (const GridColumn& column : row.gridTable.columns) {
            check(column.id, column.field, CellValue::sizeOf(column.kind(), column.storageWidth));
        }
    }
}

// A selection editor keeps a byte for each choice of the report: every choice but the spare has one check box, which
// is numbered and bound by its choice.
void checkReportChoices(const DialogSlot& slot) {
    using app::Field;
    // One row for each selection editor: its dialog, the field of choice 0, how many choices
    // follow one another from there, and the choice that must have no box, if there is one.
    struct Editor {
        int dialog;
        Field first;
        int count;
        std::optional<int> spare;
    };
    static const Editor kEditors[] = {
        {app::dlg::CustomerReportCreation, Field::CustomerReportChoice, app::account_choice::kCount,
         app::account_choice::Spare},
        {app::dlg::SupplierReportCreation, Field::SupplierReportChoice, app::account_choice::kCount,
         app::account_choice::Spare},
        {app::dlg::NominalReportCreation, Field::NominalReportChoice, app::nominal_choice::kCount, std::nullopt},
    };
    const auto editor = std::ranges::find(kEditors, slot.number, &Editor::dialog);
    // Dialogs that are not in the table have no choices to check.
    if (editor == std::end(kEditors)) return;

    // An empty optional is unequal to every number, so the nominal editor, which has no spare,
    // expects all of its choices.
    std::vector<int> expected, boxes;
    for (int choice = 0; choice < editor->count; ++choice)
        if (choice != editor->spare) expected.push_back(choice);
    for (const ControlEntry& row : slot.controls) {
        // The fields of the choices are consecutive. If the first is 500, a row bound to 503 is
        // choice 3 and must have the identifier FirstOption + 3. Fields before or after the run
        // belong to other controls and are skipped.
        const int choice = row.fieldNumber - static_cast<int>(editor->first);
        if (choice < 0 || choice >= editor->count) continue;
        EXPECT_EQ(row.id, app::id::FirstOption + choice) << "the box of choice " << choice;
        boxes.push_back(choice);
    }
    // The rows may stand in any order, so they are sorted before the comparison. Duplicates are
    // kept, so a choice with two boxes fails just as a choice with none does.
    std::ranges::sort(boxes);
    EXPECT_EQ(boxes, expected);
}

std::string_view shippedCard(int dialog, int control, int column = 0) {
    // Read once, on the first call, and kept until the program ends, so the text handed back stays
    // valid after the call.
    static const HintCards kShipped = ReadQCardFile(joinPath(shippedFolder(), "TOLBCARD.HLP"));
    return findHint(kShipped, dialog, control, column);
}

// Compares the rectangles as they are: edges that merely touch do not overlap. Any tolerance is up
// to the caller.
bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The control that stands there, or whose caption does.
std::string describeAt(HWND dialog, const RECT& place) {
    // Only the top left corner is compared, and the first child that matches wins. That is enough
    // for a failure message, which is all this serves.
    for (const HWND control : childWindows(dialog)) {
        const RECT rect = GetWindowRect(control);
        if (rect.left == place.left && rect.top == place.top) return describe(control);
    }
    return "something";
}

// One thing to place a card for. The column is 0 for a control that is not a grid.
struct Explained {
    HWND control;
    int column;
    RECT target;  // on the screen
};

// What a card can explain: each control, and each column of a grid at its first line.
std::vector<Explained> explained(HWND dialog) {
    std::vector<Explained> all;
    for (const HWND control : childWindows(dialog)) {
        if (!IsWindowVisible(control)) continue;
        if (!isOfClass(control, kGridClass)) {
            all.push_back({control, 0, GetWindowRect(control)});
            continue;
        }
        const POINT origin = ClientToScreen(control, {});
        for (int column = 0; column < std::ssize(gridColumns(control)); ++column) {
            // The cell's rectangle counts from the grid's client area, so it is moved by that
            // area's origin: a cell at 40, 20 in a grid whose client area starts at 300, 200 has
            // its target at 340, 220.
            all.push_back({control, column, gridCellRect(control, 0, column).moved(origin.x, origin.y)});
        }
    }
    return all;
}

// A control's card hides none of its dialog's other controls wherever our window has room for the card beside the
// dialog. The pointer's tip may touch a neighbour's border.
void checkCards(const DialogSlot& slot, HWND program) {
    const RECT whole = GetWindowRect(slot.frame ? slot.frame : slot.window);
    const RECT frame = GetWindowRect(program);
    // The smallest rectangle that holds both the program's window and the dialog, which may stick
    // out of it.
    const RECT room{std::min(frame.left, whole.left), std::min(frame.top, whole.top),
                    std::max(frame.right, whole.right), std::max(frame.bottom, whole.bottom)};
    for (const Explained& each : explained(slot.window)) {
        const std::string_view text = shippedCard(slot.number, GetDlgCtrlID(each.control), each.column);
        if (text.empty()) continue;
        InSight inSight = controlsInSight(slot.window, each.control);
        // The card has to keep clear of the whole window, caption and borders included, so a
        // framed dialog is represented by its frame.
        inSight.dialog = whole;
        const auto place = placeCard(CardKind::Control, text, each.control, each.target, inSight);
        const int needed = (place ? place->body.width() : 0) + kCardPointerLength;
        // The check is skipped only when neither side has room for the card's body and its
        // pointer. Room on one side is enough to demand that nothing is hidden.
        if (!place || (whole.left - room.left < needed && room.right - whole.right < needed)) continue;
        for (const RECT& shown : inSight.controls) {
            EXPECT_FALSE(overlap(place->body, shown.inflated(-1, -1)))
                << "the card of " << describe(each.control) << " column " << each.column << " hides "
                << describeAt(slot.window, shown);
        }
    }
}

bool hasCard(int dialog, int control) {
    return !shippedCard(dialog, control).empty();
}

// Dialog 42 titled "Stock Items" is saved as 042-stock-items.png. The number keeps dialogs with
// the same title apart, and the dashes keep characters that a file name may not hold out of it.
std::string pictureName(const DialogSlot& slot) {
    std::string title = lowerCase(GetWindowText(slot.window));
    for (char& c : title) c = (c >= 'a' && c <= 'z') || isDigit(c) ? c : '-';
    return format("%s/%03d-%s.png", GALLERY_FOLDER, slot.number, title.c_str());
}

// Runs once for each library named at the end of the file. The two overrides supply what a dialog
// asks for while it opens: functions that do nothing and memory to hold its fields.
class Sweep : public support::TestClient, public ::testing::WithParamInterface<const char*> {
protected:
    Function functionOf(int number) override {
        // The real handler is looked up only to prove that it exists and to learn its signature;
        // it is never called. Index 0 is the empty alternative.
        const Function function = app::handlerOf(static_cast<app::Fn>(number));
        EXPECT_NE(function.index(), 0u) << "nobody has handed in function " << number;
        return std::visit([](auto each) { return idle(each); }, function);
    }

    // No company is open, so only the dialog's own buffers are real.
    void* fieldOf(HWND dialog, int number) override {
        const auto field = static_cast<app::Field>(number);
        const std::optional<app::FieldPlace> place = app::placeOf(field);
        EXPECT_TRUE(place) << "unknown field " << number;
        // The homes listed before Company lie in the dialog's own buffers, so their real address
        // can be given.
        if (place && place->home < app::FieldHome::Company) return app::MAKERECPTR(dialog, field);
        return elsewhere_[number].data();
    }

    // To its least size: a window with a list opens taller than that.
    void shrink(const DialogSlot& slot) {
        // The design size is that of the client area, so the borders and caption are added before
        // the frame is resized.
        const RECT least =
            AdjustWindowRect({0, 0, slot.designSize.cx, slot.designSize.cy}, GetWindowStyle(slot.frame), false);
        MoveWindow(slot.frame, 0, 0, least.width(), least.height());
        user.settle();
    }

    // A framed dialog is shrunk first, because the checks and the picture are meant for the
    // tightest layout. Most failures are expectations, so one bad dialog does not keep the rest
    // from being inspected.
    void inspect(const DialogSlot& slot) {
        const HWND whole = slot.frame ? slot.frame : slot.window;
        const SIZE room = slot.frame ? kMdiRoom : kScreenRoom;
        if (slot.frame) shrink(slot);
        EXPECT_LE(GetWindowRect(whole).width(), room.cx);
        EXPECT_LE(GetWindowRect(whole).height(), room.cy);
        checkLayout(slot.window);
        checkPictures(slot);
        checkMnemonics(slot);
        checkBindings(slot);
        checkReportChoices(slot);
        checkCards(slot, frame);
        EXPECT_TRUE(help_.onDialog(slot.number)) << "add its number to the first line of a topic in data/help";
        EXPECT_TRUE(hasCard(slot.number, kDialogsOwnCard)) << "its description has no card";
        user.screenshot(pictureName(slot), whole);

        // Only a frame that grows both ways can fill the room. Its layout is checked again there,
        // because controls that move or stretch may collide only at the larger size.
        if (slot.frame && slot.growsHorizontally() && slot.growsVertically()) {
            MoveWindow(whole, 0, 0, room.cx, room.cy);
            user.settle();
            SCOPED_TRACE("enlarged");
            checkLayout(slot.window);
        }
    }

private:
    const HelpBook help_;
    std::map<int, std::array<char, 1024>> elsewhere_;
};

TEST_P(Sweep, EveryDialogOpensCleanly) {
    ASSERT_TRUE(makeFolders(GALLERY_FOLDER));
    HINSTANCE library = LoadLibrary(GetParam());
    std::vector<std::string> numbers;
    user.run([&] { numbers = resourceNames(library, "DENTRY"); });

    for (const std::string& number : numbers) {
        SCOPED_TRACE("dialog " + number);
        const Form dialog = open(std::stoi(number), &library);
        // A message box while opening ends the test for this library, since the dialog behind it
        // cannot be relied on.
        ASSERT_EQ(user.boxText(), "");
        inspect(*slotOf(dialog));
        // Each dialog is closed before the next one opens, so no two are ever measured together.
        user.run([&] { dialog.cancel(); });
    }
}

// The cards of the toolbar are filed as if it were a dialog numbered kToolbarCards, with the
// button's command in place of the control.
TEST(Toolbar, EveryButtonHasACard) {
    for (const ToolbarButton& button : app::res::toolbarButtons()) {
        EXPECT_TRUE(hasCard(kToolbarCards, button.command)) << button.text;
    }
}

// The library's name becomes the end of the test's name, as in
// Modules/Sweep.EveryDialogOpensCleanly/TolbSAL, so one library can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Modules, Sweep,
                         ::testing::Values("TOLBDE", "TolbSAL", "TolbPUR", "TolbNOM", "TolbBANK", "TolbCASH", "TolbSTK",
                                           "TolbINV", "TolbSOP", "TolbPOP", "TolbFIN", "TolbREP", "TolbDOC"),
                         [](const auto& module) { return module.param; });

}  // namespace
}  // namespace dentry
