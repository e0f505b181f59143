// The print view's windows, menu, toolbar and commands.

#include "print/view/print_view.h"

#include "controls/toolbar.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/controls/static.h"
#include "platform/desktop/help.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "print/core/bitmap_button.h"
#include "print/core/library.h"
#include "print/core/printer_choice.h"
#include "print/core/services.h"

using namespace platform;

namespace print {
namespace {

// Builds the preview's frame with its menu, toolbar and page window, and turns menu choices,
// buttons and keys into commands. The three share the same command ids, and onFrameMessage drops a
// WM_COMMAND that arrives during a print job and otherwise passes it to the virtual OnCommand.
// Show() creates the windows, restores the settings and loads the document in that order, and
// destroys the frame if a step fails. WM_CLOSE saves the settings while the windows still exist;
// WM_DESTROY cancels a running job and clears the handles.
constexpr int kPageMenu = 1;

// The text after a tab is only a label: the keys themselves are matched in commandWithControl, so
// change both together. Open, Save, Save As and the page commands have no case in the base's
// OnCommand and need an override of it.
HMENU PRNVIEWMENU() {
    return CreateMenu({
        {"&File",
         0,
         {{"&Open...", cmd::Open},
          {"&Save", cmd::Save},
          {"Save &As...", cmd::SaveAs},
          {},
          {"&Print...", cmd::Print},
          {"P&rint Setup...", cmd::PrintSetup},
          {},
          {"E&xit\tCtrl+X", cmd::Exit}}},
        {"&Page",
         0,
         {{"&First Page\tCtrl+F", cmd::FirstPage},
          {"&Previous Page\tCtrl+P", cmd::PreviousPage},
          {"&Next Page\tCtrl+N", cmd::NextPage},
          {"&Last Page\tCtrl+L", cmd::LastPage}}},
        {"&Options",
         0,
         {{"Tool&Bar", cmd::Toolbar}, {}, {"Zoom &In\tCtrl+I", cmd::ZoomIn}, {"Zoom &Out\tCtrl+O", cmd::ZoomOut}}},
        {"&Help", 0, {{"&About Print View...", cmd::About}}},
    });
}

// In dialog units.
RECT largeButtonPlace(int index) {
    constexpr int kLeft = 2, kTop = 1, kWidth = 32, kHeight = 29;
    // Index 0 spans 2 to 34 and index 7 spans 226 to 258, just short of the first small button at
    // 270. Index 8 would reach 290 and cover it.
    return RECT{0, 0, kWidth, kHeight}.moved(kLeft + index * kWidth, kTop);
}

// The large buttons are added at the left; there is room for eight.
DialogTemplate TOOLBARDLG() {
    const auto small = [](const char* text, int id, int x) {
        // The text starts with a comma because the caption before it is empty; the picture's name
        // follows.
        return DialogItem{
            std::string(kBitmapButtonClass), text, id, WS_VISIBLE | kPictureOnly | kKeepOnSmallScreen, x, 8, 17, 15};
    };
    return {.style = WS_CHILD | WS_VISIBLE,
            .cx = 440,
            .cy = 32,
            .items = {small(",PTOP_N", cmd::FirstPage, 270),
                      small(",PPREV_N", cmd::PreviousPage, 287),
                      {"Static", "", cmd::PageNumber, WS_VISIBLE | SS_CENTER, 305, 9, 48, 13},
                      small(",PNEXT_N", cmd::NextPage, 354),
                      small(",PBOTTOM_N", cmd::LastPage, 371),
                      small(",PZOOMIN_N", cmd::ZoomIn, 400),
                      small(",PZOOMOUT_N", cmd::ZoomOut, 417)}};
}

// 0 for a key that has none.
int commandWithControl(UINT key) {
    switch (key) {
        case 'F': return cmd::FirstPage;
        case 'P': return cmd::PreviousPage;
        case 'N': return cmd::NextPage;
        case 'L': return cmd::LastPage;
        case 'I': return cmd::ZoomIn;
        case 'O': return cmd::ZoomOut;
        case 'X': return cmd::Exit;
        default: return 0;
    }
}

}  // namespace

TPrnView::TPrnView(HWND owner, std::string_view application, std::string_view report)
    : TPrnWindow(owner, application),
      reportName_(common::CountedString::FromText(report)),
      printDlg_(InitPrinter(application, report)) {
    // No frame exists yet, so the greying done in here reaches no menu or button; createWindows
    // calls enablePrinting again.
    openPrinter();
}

void TPrnView::setReportName(std::string_view name) {
    reportName_.AssignString(common::CountedString::FromText(name));
}

std::string TPrnView::readSetting(std::string_view key) const {
    // The section is per report and the key per driver, so two printers with one driver share
    // their settings. Without a printer the key "X" is looked up as "DISPLAYX". writeSetting must
    // build both names in the same way.
    return GetPrivateProfileString(appName() + reportName(), GetDriverName().append(key), "");
}

void TPrnView::writeSetting(std::string_view key, std::string_view value) const {
    WritePrivateProfileString(appName() + reportName(), GetDriverName().append(key), value);
}

Result TPrnView::Show() {
    // The view lives as long as its window, so DestroyWindow below could end it in the middle of
    // this method without this reference.
    const auto keptAlive = shared_from_this();
    if (!EnoughResources()) return Result::NoResources;
    const WaitCursor wait;
    // Each step runs only if the one before it succeeded. Only the first reports its failure here,
    // because LoadDocument has to tell the user itself.
    const Result result = !createWindows()     ? report({Result::NotShown, "Out of memory"})
                          : !RestoreSettings() ? Result::NoResources
                          : !LoadDocument()    ? Result::NotShown
                                               : Result::Ok;
    if (result != Result::Ok) {
        DestroyWindow(frameWindow());
        return result;
    }
    showTitle();
    OnSize();
    showFrame();
    return Result::Ok;
}

bool TPrnView::createWindows() {
    if (!createFrame(kPrintViewClass, 0, PRNVIEWMENU())) return false;
    toolbarWindow_ = controls::CREATETOOLBAR(frameWindow(), TOOLBARDLG(), {controls::Edge::Top, true});
    pageWindow_ = CreateWindow({.lpszClass = kPageClass,
                                .style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                .hwndParent = frameWindow()});
    addToolbarButton(cmd::Print, "Print,PPRINT_N");
    addToolbarButton(cmd::PrintSetup, "Setup,PSETUP_N");
    // Has to follow the two buttons, or they would stay enabled when there is no printer.
    enablePrinting();
    // The toolbar can be tested this late because addToolbarButton does nothing without one.
    return pageWindow_ && toolbarWindow_;
}

bool TPrnView::RestoreSettings() {
    if (!frameWindow()) return true;
    // The stored value says hidden, not shown, so a missing entry leaves the toolbar visible.
    toolbarHidden_ = GetPrivateProfileInt(appName(), "PToolBar", 0) != 0;
    showToolbar();
    RestorePlacement();
    restoreZoom();
    return true;
}

void TPrnView::SaveSettings() {
    if (frameWindow()) {
        SavePlacement();
        // Zoom and toolbar are kept per application and shared by its reports, unlike the printer
        // below. A zoom of 0.125 is written as "0.125000".
        WritePrivateProfileString(appName(), "PZoom", format("%2.6f", zoom_));
        WritePrivateProfileString(appName(), "PToolBar", toolbarHidden_ ? "1" : "0");
    }
    // While only the screen context is open, nothing is stored, so this step leaves an earlier
    // choice of printer as it was.
    if (isPrinter_) StorePrinter(appName(), reportName(), printDlg_);
}

void TPrnView::OnCommand(int id) {
    switch (id) {
        case cmd::ZoomIn: ZoomIn(); break;
        case cmd::ZoomOut: ZoomOut(); break;
        case cmd::About: ShowAboutBox(frameWindow(), ViewKind::PrintView); break;
        case cmd::Print: print(); break;
        case cmd::PrintSetup:
            // This stays set in printDlg_ until print() clears it for the full Print dialog.
            printDlg_.setupOnly = true;
            if (ChoosePrinter()) repaintPage();
            break;
        // Posted, not sent, so the window closes only after this command has returned.
        case cmd::Exit: PostMessage(frameWindow(), WM_CLOSE); break;
        case cmd::Toolbar:
            toolbarHidden_ = !toolbarHidden_;
            showToolbar();
            // Showing or hiding a child sends the frame no WM_SIZE, so the layout has to be asked
            // for.
            OnSize();
            break;
    }
}

void TPrnView::onKey(UINT key) {
    if (scrollByKey(pageWindow_, key)) return;
    if (key == VK_F1) return showHelp(help::kReportViews);
    if (key == VK_F2) return showCalculator();
    if (key == VK_ESCAPE) return OnCommand(cmd::Exit);  // as in every other window
    const int id = isKeyDown(VK_CONTROL) ? commandWithControl(key) : 0;
    // A greyed command is refused here just as in the menu. Sending WM_COMMAND instead of calling
    // OnCommand also applies the printing_ check to these keys.
    if (id != 0 && !(GetMenuState(GetMenu(frameWindow()), id) & MF_GRAYED)) SendMessage(frameWindow(), WM_COMMAND, id);
}

LRESULT TPrnView::onFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // A code other than 0 is a control's notification, not a click.
            if (commandCode(lParam) != 0 || printing_) return 0;
            // A click on a toolbar button would otherwise leave the focus on that button instead
            // of the page.
            if (commandControl(lParam)) SetFocus(pageWindow_);
            OnCommand(static_cast<int>(wParam));
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) OnSize();
            return 0;
        case WM_GETMINMAXINFO: OnGetMinMaxInfo(*fromParam<MINMAXINFO>(lParam)); return 0;
        case WM_WININICHANGE:
        case WM_DEVMODECHANGE:
            // PrinterChanged replaces dc_, which PrintPages is drawing on while printing_ is set.
            if (!printing_) PrinterChanged();
            return 0;
        case WM_FONTCHANGE:
            if (!printing_ && RecalcLayout()) repaintPage();
            return 0;
        // Saved here because the placement can no longer be read once the window is gone; the
        // break then lets the base class handle the message.
        case WM_CLOSE: SaveSettings(); break;
        case WM_DESTROY:
            // Stops a running job, and makes print() return without a message to a window that has
            // gone.
            cancelled_ = true;
            pageWindow_ = toolbarWindow_ = {};
            break;
    }
    return TPrnWindow::onFrameMessage(message, wParam, lParam);
}

void TPrnView::showTitle() const {
    const std::string title = GetTitle();
    SetWindowText(frameWindow(), "Print View - " + (title.empty() ? "<Unknown>" : textFromPath(title)));
}

void TPrnView::showToolbar() {
    // SW_SHOWNA shows the toolbar without activating it.
    ShowWindow(toolbarWindow_, toolbarHidden_ ? SW_HIDE : SW_SHOWNA);
    CheckMenuItem(GetMenu(frameWindow()), cmd::Toolbar, toolbarHidden_ ? MF_UNCHECKED : MF_CHECKED);
}

void TPrnView::enableCommand(int id, bool enabled) const {
    EnableMenuItem(GetMenu(frameWindow()), id, enabled ? MF_ENABLED : MF_GRAYED);
    EnableWindow(GetDlgItem(toolbarWindow_, id), enabled);
}

void TPrnView::enablePrinting() const {
    for (const int id : {cmd::Print, cmd::PrintSetup}) enableCommand(id, isPrinter_);
}

void TPrnView::showPageNumber(int page, bool isLast) const {
    // Page 0 greys First and Previous and reads "Page: 1"; a document of one page greys all four.
    // The grey menu items also stop the Ctrl keys in onKey.
    for (const int id : {cmd::FirstPage, cmd::PreviousPage}) enableCommand(id, page > 0);
    for (const int id : {cmd::NextPage, cmd::LastPage}) enableCommand(id, !isLast);
    SetDlgItemText(toolbarWindow_, cmd::PageNumber, format("Page: %d", page + 1));
}

void TPrnView::addPageLayoutCommand() {
    // Found by position, counted from 0: a menu inserted before "&Page" means changing kPageMenu.
    const HMENU menu = GetSubMenu(GetMenu(frameWindow()), kPageMenu);
    AppendMenu(menu, {});
    AppendMenu(menu, {"Page L&ayout...", cmd::PageLayout});
    addToolbarButton(cmd::PageLayout, "Layout,PLAYOUT_N");
}

void TPrnView::addToolbarButton(int id, std::string_view text) {
    if (!toolbarWindow_) return;
    // Places are handed out in the order of the calls, and none is given back.
    const RECT place = MapDialogRect(largeButtonPlace(largeButtons_++));
    CreateWindow({kBitmapButtonClass, text, WS_CHILD | WS_VISIBLE, place.left, place.top, place.width(), place.height(),
                  toolbarWindow_, id});
}

}  // namespace print
