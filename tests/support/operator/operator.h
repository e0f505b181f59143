// The operator works the program as a person would: real key and mouse events, and things found by their captions.
//
// The program runs offscreen on a stack of its own. Every action returns when the program next waits for input,
// however deep in modal loops that is, so a test reads from top to bottom:
//
//     Operator user;
//     user.run([] { openTransferDialog(); });
//     user.fill("Amount", "0").press("Save").answer("Enter an amount", "OK");
//
// Between actions a test may call window functions itself; one that could open a modal box belongs in `run`.
// Captions are matched without '&', a trailing ':' or "...", or regard to case. What cannot be found or done fails
// the test, and so does a message box that is not answered by the next action: that one ends the test at once, since
// every later action would only act on the box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/dialog.h"
#include "platform/window/input.h"

namespace support {

using platform::HWND;
using platform::POINT;

// Keys held during a key press or a click.
enum Held : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
enum class MouseButton { Left, Right, Middle };

// A row of a list view.
struct ListRow {
    HWND list;
    int index = -1;

    std::string cell(std::string_view heading) const;
    bool selected() const;
};

class Operator {
public:
    // Starts a message loop that gives every dialog its keyboard. There is one operator at a time.
    Operator();
    // Ends every loop with WM_QUIT and destroys the windows that are left.
    virtual ~Operator();
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;

    // Starts `work` on the program's side: a whole program, or a call that opens a dialog.
    Operator& run(std::function<void()> work);
    // Whether some work given to `run` has yet to return.
    bool running() const;
    // Lets the program go on until it waits.
    Operator& settle();
    // Lets real time pass, for timers, until the condition holds; false if it never does.
    bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

    // The keyboard. The text is code page 1252; '\t' is Tab and '\n' Enter.
    Operator& type(std::string_view text);
    Operator& key(platform::UINT virtualKey, unsigned held = kNone);
    Operator& tab() { return key(platform::VK_TAB); }
    Operator& enter() { return key(platform::VK_RETURN); }
    Operator& escape() { return key(platform::VK_ESCAPE); }

    // The mouse; points are in the window's client area.
    Operator& click(HWND window);
    Operator& click(HWND window, POINT at, MouseButton button = MouseButton::Left, unsigned held = kNone);
    Operator& doubleClick(HWND window, POINT at, MouseButton button = MouseButton::Left, unsigned held = kNone);
    Operator& mouseDown(HWND window, POINT at, MouseButton button = MouseButton::Left, unsigned held = kNone);
    Operator& mouseMove(HWND window, POINT at);
    Operator& mouseUp(HWND window, POINT at, MouseButton button = MouseButton::Left, unsigned held = kNone);
    Operator& wheel(HWND window, int notchesDown);

    // Clicks a button of any class, looking in the front window and then in the frame around it. A caption may be
    // followed by a comma and the names of its pictures.
    Operator& press(std::string_view caption);
    Operator& press(int id);
    // Clicks into the field after a label, and types over its text. The focus stays there.
    Operator& fill(std::string_view label, std::string_view text);
    Operator& fill(int id, std::string_view text);
    // Clicks a check box or radio button unless it is already as wanted.
    Operator& tick(std::string_view caption, bool ticked = true);
    // Picks the first row that begins with `item` in a combo box or a list box with strings.
    Operator& choose(std::string_view label, std::string_view item);
    Operator& choose(int id, std::string_view item);
    // Chooses from the active window's menu bar.
    Operator& menu(std::string_view popup, std::string_view item, std::string_view subItem = {});
    bool menuEnabled(std::string_view popup, std::string_view item = {}) const;
    // Brings forward the top-level or MDI window of this title.
    Operator& activate(std::string_view title);
    // Uses the front window's close box.
    Operator& closeWindow();

    // List views and grids: these need the target test_tables. A row is found by the whole text of any one of its
    // cells, in the list of that id or else in any list of the front window. Lines of a grid count from 0.
    Operator& select(std::string_view cellText, int list = 0);  // clicks the row unless it is selected already
    Operator& deselect(std::string_view cellText, int list = 0);
    Operator& open(std::string_view cellText, int list = 0);         // double-clicks it
    Operator& selectAlone(std::string_view cellText, int list = 0);  // double-clicks it with the right button
    Operator& sortBy(std::string_view heading,
                     unsigned held = kNone);  // double-clicks its heading with the right button
    ListRow row(std::string_view cellText, int list = 0) const;
    bool hasRow(std::string_view cellText, int list = 0) const;
    std::vector<std::string> rows(int list = 0) const;  // each with '|' between its cells
    std::vector<std::string> column(std::string_view heading, int list = 0) const;
    // Types a new line: a text for each cell that can be edited, "" to leave one as it is. Then tabs on to the next
    // line, unless a box or a refusal stops it.
    Operator& gridLine(const std::vector<std::string_view>& cells);
    Operator& clickCell(int line, std::string_view heading);
    // Clicks a cell and types over it. The focus stays there.
    Operator& fillCell(int line, std::string_view heading, std::string_view text);
    std::string cell(int line, std::string_view heading) const;
    std::vector<std::string> gridLines() const;  // the shown cells, with '|' between; blank lines are left out

    // The text of the message box in front, which then counts as expected; empty when there is none.
    std::string boxText() const;
    // Expects a box whose text contains `text`, and presses one of its buttons.
    Operator& answer(std::string_view text, std::string_view button = "OK");

    // The desktop's own dialogs (files, fonts, colours, printing), which are not windows of the layer.
    std::string desktopDialogTitle() const;
    Operator& chooseFile(std::string_view path);
    Operator& acceptDesktopDialog();
    Operator& cancelDesktopDialog();

    // The active pop-up, or else the frame's active MDI child, or else the frame.
    HWND front() const;
    std::string title() const;
    // A visible top-level or MDI window; none, without failing, when there is no such title.
    HWND window(std::string_view title) const;
    // In the front window: the control of this caption, or the one after this label.
    HWND control(std::string_view caption) const;
    HWND control(int id) const;
    // The visible windows of a class inside the front window, in tab order.
    std::vector<HWND> controlsOfClass(std::string_view className) const;
    // A control's text without the blanks around it.
    std::string text(std::string_view label) const;
    std::string text(int id) const;
    bool ticked(std::string_view caption) const;
    // Whether any visible control of the front window contains this text.
    bool shows(std::string_view text) const;

    // Saves a PNG of a window, or by default of the whole program with its pop-ups.
    Operator& screenshot(const std::string& path, HWND window = {});

protected:
    // For an extension's own actions: true, or the test ends there when an unanswered box is in the way.
    bool ready(std::string_view action);
    // What an open box that no action has read shows; empty when there is none.
    std::string unansweredBox();
    void scrollIntoView(HWND control);

private:
    void pressControl(HWND button);
    void fillControl(HWND field, std::string_view text);
    void chooseIn(HWND list, std::string_view item);
};

}  // namespace support
