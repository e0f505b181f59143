/*
 * Runs the layout editor's main window and the child window that hosts the PageEditor. start
 * creates both, joins them to one Session kept as the main window's data, and loads the path. Menu
 * choices and Ctrl shortcuts both arrive as WM_COMMAND at the main window, where runCommand passes
 * them to the session or the editor. The child window hands mouse, keys and characters on to the
 * editor, and finds the session through its parent.
 */
#include "platform/wordproc/word_processor.h"

#include <QScrollBar>

#include "platform/controls/stock.h"
#include "platform/desktop/help.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "platform/wordproc/session.h"

namespace wordproc {
namespace {

using namespace platform;
using writefile::Alignment;

enum Command {
    Open = 4097,
    Save,
    SaveAs,
    Exit,
    // Counts back from the shared paste command so that Paste, four places on, lands on it; the
    // assertion below fails if a command is added or removed in between.
    Undo = kPasteCommand - 4,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    PageBreak,
    Bold,
    Italic,
    Underline,
    Font,
    AlignLeft,  // followed by the other alignments
    AlignCentre,
    AlignRight,
    Indent,
    TabStops,
    Margins,
};
static_assert(Paste == kPasteCommand);

// The keys named after the tabs are labels here; kShortcuts is what makes them work, so the two
// have to agree.
std::vector<MenuItem> menus() {
    return {{"&File",
             0,
             {{"&Open...\tCtrl+O", Open}, {"&Save\tCtrl+S", Save}, {"Save &As...", SaveAs}, {}, {"E&xit", Exit}}},
            {"&Edit",
             0,
             {{"&Undo\tCtrl+Z", Undo},
              {"&Redo\tCtrl+Y", Redo},
              {},
              {"Cu&t\tCtrl+X", Cut},
              {"&Copy\tCtrl+C", Copy},
              {"&Paste\tCtrl+V", Paste},
              {"Select &All\tCtrl+A", SelectAll}}},
            {"&Character",
             0,
             {{"&Bold\tCtrl+B", Bold},
              {"&Italic\tCtrl+I", Italic},
              {"&Underline\tCtrl+U", Underline},
              {},
              {"&Font...", Font}}},
            {"&Paragraph",
             0,
             {{"&Left", AlignLeft},
              {"&Centred (pictures only)", AlignCentre},
              {"&Right", AlignRight},
              {},
              {"&Indent...", Indent},
              {"&Tab Stops...", TabStops}}},
            {"&Document", 0, {{"Page &Break\tCtrl+Enter", PageBreak}, {"&Margins...", Margins}}}};
}

// With Ctrl held.
constexpr std::pair<UINT, Command> kShortcuts[] = {
    {'O', Open},  {'S', Save},      {'Z', Undo}, {'Y', Redo},   {'X', Cut},       {'C', Copy},
    {'V', Paste}, {'A', SelectAll}, {'B', Bold}, {'I', Italic}, {'U', Underline}, {VK_RETURN, PageBreak}};

void runCommand(HWND window, Session& session, int command) {
    PageEditor& editor = session.editor();
    switch (command) {
        case Open: return session.open();
        case Save: session.save(); return;
        case SaveAs: session.saveAs(); return;
        // Goes through WM_CLOSE, so that leaving by the menu also asks about unsaved changes.
        case Exit: PostMessage(window, WM_CLOSE); return;
        case Undo: return editor.undo();
        case Redo: return editor.redo();
        case Cut: return editor.cut();
        case Copy: return editor.copy();
        case Paste: return editor.paste();
        case SelectAll: return editor.selectAll();
        case PageBreak: return editor.breakPage();
        // The format at the caret decides for the whole selection: if it is bold there, the
        // selection becomes normal, otherwise bold. Italic and underline work the same way.
        case Bold: return editor.setFontWeight(editor.characters().bold ? QFont::Normal : QFont::Bold);
        case Italic: return editor.setFontItalic(!editor.characters().italic);
        case Underline: return editor.setFontUnderline(!editor.characters().underline);
        case Font: return session.chooseFont();
        case AlignLeft:
        case AlignCentre:
        case AlignRight:
            return editor.changeParagraphs([&](writefile::ParagraphFormat& format) {
                // Depends on the three commands following each other in the order of Alignment:
                // AlignRight - AlignLeft is 2, the third alignment.
                format.alignment = static_cast<Alignment>(command - AlignLeft);
            });
        case Indent: return session.chooseIndent();
        case TabStops: return session.chooseTabStops();
        case Margins: return session.chooseMargins();
    }
}

// Runs as a menu is about to open, so the ticks and greyed items are worked out from the editor
// then and need no upkeep while typing.
void refreshMenu(HMENU menu, const PageEditor& editor) {
    const auto enable = [&](int command, bool on) { EnableMenuItem(menu, command, on ? MF_ENABLED : MF_GRAYED); };
    const auto check = [&](int command, bool on) { CheckMenuItem(menu, command, on ? MF_CHECKED : MF_UNCHECKED); };
    enable(Undo, editor.document()->isUndoAvailable());
    enable(Redo, editor.document()->isRedoAvailable());
    enable(Cut, editor.textCursor().hasSelection());
    enable(Copy, editor.textCursor().hasSelection());
    check(Bold, editor.characters().bold);
    check(Italic, editor.characters().italic);
    check(Underline, editor.characters().underline);
    for (const int command : {AlignLeft, AlignCentre, AlignRight})
        check(command, editor.paragraph().alignment == static_cast<Alignment>(command - AlignLeft));
}

LRESULT mainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Empty until start stores the session, so messages sent during creation get the default
    // handling. The shared pointer also keeps the session alive to the end of this call, even if
    // the window is destroyed meanwhile.
    const std::shared_ptr<Session> session = GetWindowData<Session>(window);
    if (!session) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
        case WM_SIZE: MoveWindow(GetWindow(window, GW_CHILD), GetClientRect(window)); return 0;
        case WM_SETFOCUS: SetFocus(GetWindow(window, GW_CHILD)); return 0;
        case WM_INITMENU: refreshMenu(GetMenu(window), session->editor()); return 0;
        case WM_COMMAND: runCommand(window, *session, LOWORD(wParam)); return 0;
        case WM_CLOSE:
            // Returning without DestroyWindow is what keeps the window open when the user cancels
            // or the save fails.
            if (session->mayDiscard()) DestroyWindow(window);
            return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

void pressKey(HWND window, PageEditor& editor, UINT key) {
    if (key == VK_F1) showHelp(help::kLayoutEditor);
    for (const auto& [shortcut, command] : kShortcuts) {
        // Posted to the main window as if chosen from the menu, so a shortcut and its menu item
        // run the same code. Letter keys have the code of the capital, whether or not Shift is
        // down.
        if (key == shortcut && isKeyDown(VK_CONTROL)) PostMessage(GetParent(window), WM_COMMAND, command);
    }
    // VK_PRIOR to VK_DOWN takes in Page Up, Page Down, End, Home and the four arrows. Keys that
    // type something come as WM_CHAR instead; forwarding them here too would enter them twice.
    if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_DELETE || key == VK_INSERT || key == VK_BACK)
        core::forwardKey(&editor, key);
}

void typeCharacter(PageEditor& editor, BYTE character) {
    if (character >= ' ')
        core::forwardCharacter(&editor, character);
    else if ((character == '\t' || character == '\r') && !isKeyDown(VK_CONTROL))
        editor.insertPlainText(QChar(character));
    editor.ensureCursorVisible();
}

LRESULT documentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::shared_ptr<Session> session = GetWindowData<Session>(GetParent(window));
    if (!session) return DefWindowProc(window, message, wParam, lParam);
    PageEditor& editor = session->editor();
    // Mouse messages go first, and to the viewport, since that is the part of a Qt text editor
    // that receives them.
    if (core::forwardMouse(window, editor.viewport(), message, lParam)) return 0;
    QScrollBar& bar = *editor.verticalScrollBar();
    switch (message) {
        case WM_KEYDOWN: pressKey(window, editor, static_cast<UINT>(wParam)); return 0;
        case WM_CHAR: typeCharacter(editor, static_cast<BYTE>(wParam)); return 0;
        case WM_MOUSEWHEEL: bar.setValue(bar.value() + HIWORD(wParam) * bar.singleStep()); return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

HWND start(std::string_view path, int showCommand) {
    constexpr SIZE kWindow{880, 700};  // room for the width of A4
    RegisterClass({.lpfnWndProc = mainProcedure, .lpszClassName = std::string(kMainClass)});
    // Without CS_DBLCLKS the window would get no double-click messages to hand on to the editor.
    RegisterClass({.style = CS_DBLCLKS,
                   .lpfnWndProc = documentProcedure,
                   .hCursor = LoadCursor(IDC_IBEAM),
                   .lpszClassName = std::string(kDocumentClass)});
    const HWND window = CreateWindow({.lpszClass = kMainClass,
                                      .style = WS_OVERLAPPEDWINDOW,
                                      .x = CW_USEDEFAULT,
                                      .y = CW_USEDEFAULT,
                                      .cx = kWindow.cx,
                                      .cy = kWindow.cy,
                                      .hMenu = CreateMenu(menus())});
    if (!window) return {};
    const HWND page = CreateWindow({.lpszClass = kDocumentClass, .style = WS_CHILD | WS_VISIBLE, .hwndParent = window});

    auto* editor = new PageEditor;  // the window takes it over
    core::adoptControl(*core::find(page), editor);
    const auto session = std::make_shared<Session>(window, *editor);
    // From here on both window procedures find the session. The sizes sent during creation came
    // too early for that, so the page is fitted to the client area by hand below.
    SetWindowData(window, session);
    MoveWindow(page, GetClientRect(window));
    ShowWindow(window, showCommand);
    SetFocus(page);
    // Comes last, since it needs the editor in place and may put up a message box about the file,
    // which then has a visible window as its owner.
    session->startWith(std::string(path));
    return window;
}

}  // namespace wordproc
