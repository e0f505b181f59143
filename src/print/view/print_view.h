// The base of every print job: its printer, its preview window with zoom and scrolling, and the Print command.
//
// A derived class loads a document, draws a page of it and prints a range of pages, all in printer units.
#pragma once

#include "common/counted_string.h"
#include "platform/desktop/common_dialogs.h"
#include "print/core/commands.h"
#include "print/core/view_window.h"

namespace print {

// As either end of a range of pages.
constexpr int kOpenEnd = -1;

// From the edges of the paper.
struct Margins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class TPrnView : public TPrnWindow {
public:
    // Opens the preview. The view then lives as long as its window.
    Result Show();

    // The base does zoom, About, Print, Print Setup, Exit and the toolbar; Print works without a window too.
    virtual void OnCommand(int id);

    virtual bool RestoreSettings();
    // The window's settings, when there is a window, and the printer.
    virtual void SaveSettings();

    // False when no printer could be opened, and dc() measures for the screen.
    bool IsPrinter() const { return isPrinter_; }

    void onKey(platform::UINT key) override;

protected:
    TPrnView(platform::HWND owner, std::string_view application, std::string_view report);

    // Called once the windows exist. False, after telling the user why, closes them again.
    virtual bool LoadDocument() { return true; }

    // The context is in printer units, with (0, 0) at the page offset, a transparent background and black text.
    virtual void DrawPage(platform::HDC) {}

    // Pages are numbered from 1, and the context is ready as for DrawPage. Calls StartPage and EndPage, keeps the
    // progress dialog up to date, and stops when cancelled(). Any result but Ok aborts the job; WriteFailed means
    // that the printer refused a page, which the base reports.
    virtual Result PrintPages(platform::HWND progressDialog, platform::HDC printer, int fromPage, int toPage) = 0;

    // The Print or the Print Setup dialog. When it is confirmed, dc() is a new context.
    virtual bool ChoosePrinter();
    // The system's printers have changed: dc() becomes a new context.
    virtual void PrinterChanged();
    // After a change of zoom, printer or installed fonts.
    virtual bool RecalcLayout() { return true; }
    // The point is in the coordinates of DrawPage.
    virtual void OnDoubleClick(platform::POINT) {}

    // A path, or empty.
    virtual std::string GetTitle() const { return {}; }
    // What the printed document is called: by default the name of the file that it was made from.
    virtual std::string documentTitle() { return {}; }
    virtual platform::HBRUSH GetPageBrush() const;

    // The area that is drawn in, and where it begins on the paper. In the base it is all that the printer can reach.
    virtual int GetPageWidth() const;
    virtual int GetPageHeight() const;
    virtual int GetPageOffsetX() const;
    virtual int GetPageOffsetY() const;

    int GetPhysicalPageWidth() const;
    int GetPhysicalPageHeight() const;
    Margins unprintableMargins() const;

    platform::HDC dc() const { return dc_; }
    int GetOrientation() const { return printDlg_.settings.dmOrientation; }
    std::string GetDriverName() const;
    std::string GetDeviceDescription() const;

    std::string reportName() const { return reportName_.Text(); }
    // An empty name changes nothing.
    void setReportName(std::string_view name);
    // A setting of this report on this printer; empty when there is none.
    std::string readSetting(std::string_view key) const;
    void writeSetting(std::string_view key, std::string_view value) const;

    // For PrintPages.
    static bool IsPageInRange(int page, int fromPage, int toPage);
    static void showPrintProgress(platform::HWND progressDialog, std::string_view pageText, int percent);
    bool cancelled() const { return cancelled_; }

    // The rest do nothing without a window.
    platform::HWND pageWindow() const { return pageWindow_; }
    // Sets a context of the page window to printer units at the present zoom.
    void mapToPage(platform::HDC screen) const;
    void repaintPage() const;
    // After the page's size has changed, or another document has been opened.
    void resetScrolling();
    // "Print View - " and the title.
    void showTitle() const;
    // Sets the toolbar's "Page: 1" and greys the page commands that lead nowhere. Pages count from 0 here.
    void showPageNumber(int page, bool isLast) const;
    // Adds "Page Layout..." to the Page menu, and its button to the toolbar.
    void addPageLayoutCommand();
    // Adds a button after the large ones. Its text is "caption,normal picture[,pressed[,disabled]]".
    void addToolbarButton(int id, std::string_view text);

private:
    platform::LRESULT onFrameMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT onChildMessage(platform::HWND child, platform::UINT message, platform::WPARAM wParam,
                                     platform::LPARAM lParam) override;
    bool createWindows();
    void openPrinter();
    void enableCommand(int id, bool enabled) const;
    void enablePrinting() const;
    void showToolbar();

    // The page on the desk, in pixels.
    platform::SIZE drawnPageSize() const;
    int shadowWidth() const;
    platform::SIZE deskSize() const;
    platform::POINT pageCorner() const;
    bool pageFitsScreen() const;
    int toolbarHeight() const;
    platform::RECT GetClientArea() const;
    int PageToScreen(int units) const;
    int ScreenToPage(int pixels) const;

    void restoreZoom();
    void setZoom(double zoom);
    bool ZoomIn();
    bool ZoomOut();
    void OnSize();
    void OnHScroll(platform::UINT code, int thumb);
    void OnVScroll(platform::UINT code, int thumb);
    void OnGetMinMaxInfo(platform::MINMAXINFO& limits) const;
    void PaintDesk(platform::HDC screen) const;
    void PaintPage(platform::HDC screen);

    void print();
    Result printJob(const std::string& name);

    common::CountedString reportName_;
    platform::PRINTDLG printDlg_;
    platform::Owned<platform::HDC> dc_;
    bool isPrinter_ = false;
    bool printing_ = false;
    bool cancelled_ = false;

    platform::HWND pageWindow_;
    platform::HWND toolbarWindow_;
    int largeButtons_ = 0;
    bool toolbarHidden_ = false;
    double zoom_ = 1;  // pixels to a printer unit
    ScrollAxis across_;
    ScrollAxis down_;
};

}  // namespace print
