#include "print/display/file_view.h"

#include "common/windows.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/help.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "print/core/commands.h"
#include "print/core/library.h"
#include "print/core/services.h"

using namespace platform;

namespace print {
namespace {

constexpr int kInset = 8;    // pixels between the text and what surrounds it
constexpr int kLeading = 2;  // pixels between lines
constexpr COLORREF kHeadingColour = RGB(255, 251, 240);

HMENU PRNDISPLAYMENU() {
    return CreateMenu({
        {"&File",
         0,
         {{"&Open...", cmd::Open},
          {"&Save", cmd::Save},
          {"Save &As...", cmd::SaveAs},
          {},
          {"E&xit\tCtrl+X", cmd::Exit}}},
        {"&Help", 0, {{"&About File View...", cmd::About}}},
    });
}

SIZE fixedFontCell() {
    const Owned screen(CreateDisplayIC());
    SelectObject(screen, GetStockObject(SYSTEM_FIXED_FONT));
    const TEXTMETRIC font = GetTextMetrics(screen);
    return {font.tmAveCharWidth, font.tmHeight + font.tmExternalLeading + kLeading};
}

}  // namespace

TPrnDisplay::TPrnDisplay(HWND owner, std::string_view application, std::unique_ptr<ShownReport> report)
    : TPrnWindow(owner, application), report_(std::move(report)), cell_(fixedFontCell()) {}

Result TPrnDisplay::Run() {
    const auto keptAlive = shared_from_this();
    const WaitCursor wait;
    const HWND caller = dialogOwner();
    if (report(report_->read()) != Result::Ok) return Result::NotShown;
    if (!createFrame(kFileViewClass, WS_VSCROLL | WS_HSCROLL, PRNDISPLAYMENU())) {
        return report({Result::NotShown, "Out of memory"});
    }
    RestorePlacement();
    if (Recreate(caller) != Result::Ok) {
        DestroyWindow(frameWindow());
        return Result::NotShown;
    }
    showFrame();
    return Result::Ok;
}

Result TPrnDisplay::Recreate(HWND barOwner) {
    ReportFile& file = report_->file();
    SetWindowText(frameWindow(), "File View - " + textFromPath(file.savePath()));
    lines_ = {};
    screenLines_.clear();
    across_.position = down_.position = 0;

    // Indexed apart from lines_, which the window may paint from meanwhile.
    ReportLines lines;
    const Result result =
        runMetered(barOwner, "File View", "Creating report from file " + textFromPath(fileName(file.path())),
                   [&](const Progress& progress) { return lines.index(file, screenCell(), progress); });
    if (result == Result::Ok) lines_ = std::move(lines);
    OnSize();
    return result;
}

void TPrnDisplay::onKey(UINT key) {
    if (scrollByKey(frameWindow(), key)) return;
    if (key == VK_F1) showHelp(help::kReportViews);
    if (key == VK_F2) showCalculator();
    if (isKeyDown(VK_CONTROL) && (key == 'X' || key == VK_F9)) onCommand(cmd::Exit);
}

void TPrnDisplay::onCommand(int id) {
    switch (id) {
        case cmd::About: ShowAboutBox(frameWindow(), ViewKind::FileView); break;
        case cmd::Open: Open(); break;
        case cmd::Save:
            if (!report_->saveUnderOwnName(frameWindow())) SaveAs();
            break;
        case cmd::SaveAs: SaveAs(); break;
        case cmd::Exit: PostMessage(frameWindow(), WM_CLOSE); break;
    }
}

void TPrnDisplay::SaveAs() {
    const ReportFile& file = report_->file();
    if (const auto target = askSaveTarget(frameWindow(), appName(), SaveFormat::Report, file.savePath())) {
        CopyReportFile(frameWindow(), file.path(), target->path);
    }
}

void TPrnDisplay::Open() {
    const Result opened = report_->openAnother(frameWindow(), appName());
    if (opened == Result::Cancelled) return;
    if (opened != Result::Ok || Recreate(frameWindow()) != Result::Ok) onCommand(cmd::Exit);
}

LRESULT TPrnDisplay::onFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: onCommand(static_cast<int>(wParam)); return 0;
        case WM_PAINT: DrawContents(PaintScope(frameWindow()).dc()); return 0;
        case WM_HSCROLL: OnHScroll(static_cast<UINT>(wParam), LOWORD(lParam)); return 0;
        case WM_VSCROLL: OnVScroll(static_cast<UINT>(wParam), LOWORD(lParam)); return 0;
        case WM_FONTCHANGE: cell_ = fixedFontCell(); [[fallthrough]];
        case WM_SIZE:
            if (!IsIconic(frameWindow())) OnSize();
            return 0;
        case WM_GETMINMAXINFO: fromParam<MINMAXINFO>(lParam)->ptMinTrackSize = leastViewSize(); return 0;
        case WM_CLOSE: SavePlacement(); break;
    }
    return TPrnWindow::onFrameMessage(message, wParam, lParam);
}

int TPrnDisplay::bodyTop() const {
    return static_cast<int>(lines_.heading().size()) * cell_.cy + 2 * kInset;
}

void TPrnDisplay::OnSize() {
    const HWND window = frameWindow();
    down_.fit(window, SB_VERT, lines_.count(), (GetClientRect(window).height() - bodyTop()) / cell_.cy);
    across_.fit(window, SB_HORZ, lines_.width(), (GetClientRect(window).width() - kInset) / cell_.cx);
    readScreen();
}

void TPrnDisplay::OnHScroll(UINT code, int thumb) {
    if (across_.scroll(frameWindow(), SB_HORZ, code, thumb, 1)) readScreen();
}

void TPrnDisplay::OnVScroll(UINT code, int thumb) {
    if (down_.scroll(frameWindow(), SB_VERT, code, thumb, 1)) readScreen();
}

void TPrnDisplay::readScreen() {
    InvalidateRect(frameWindow(), false);
    report(lines_.fetch(down_.position, down_.page + 1, screenLines_));
}

void TPrnDisplay::DrawContents(HDC dc) const {
    const int width = GetClientRect(frameWindow()).width();
    const int rule = bodyTop() - kInset / 2;
    common::FillClientWithColour(frameWindow(), dc, IsColourOn() ? kWhite : GetSysColor(COLOR_WINDOW));
    FillRect(dc, {0, 0, width, rule}, IsColourOn() ? kHeadingColour : GetSysColor(COLOR_APPWORKSPACE));
    FillRect(dc, {0, rule - 1, width, rule}, GetSysColor(COLOR_WINDOWFRAME));

    const SavedDC saved(dc);
    SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
    SetBkMode(dc, TRANSPARENT);
    const auto drawLines = [&](const std::vector<std::string>& lines, int y) {
        for (const std::string_view line : lines) {
            TextOut(dc, kInset, y, line.substr(std::min<std::size_t>(across_.position, line.size()), across_.page + 1));
            y += cell_.cy;
        }
    };
    drawLines(lines_.heading(), kInset);
    drawLines(screenLines_, bodyTop());
}

}  // namespace print
