// The print view's printer, and the Print command.

#include "controls/percentage_bar.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/window/dialog.h"
#include "platform/window/message_box.h"
#include "print/core/printer_choice.h"
#include "print/core/services.h"
#include "print/view/print_view.h"

using namespace platform;

namespace print {

namespace {

// Opens the device context that the view measures and prints with, and runs the Print command.
// Without a printer, dc_ becomes a screen context, so the page measurements still have a source.
// print() asks for the printer, starts the document, lets printJob send the pages and then ends or
// aborts the document. The flag cancelled_ links the progress dialog, the window's destruction and
// PrintPages: whichever sets it, the job is aborted without a message.
constexpr std::string_view kPdfCaption = "Print to PDF";
constexpr std::string_view kSavedAs = "The PDF has been saved as\n";

}  // namespace

void TPrnView::openPrinter() {
    dc_.reset(CreatePrinterDC(printDlg_));
    isPrinter_ = static_cast<bool>(dc_);
    if (!isPrinter_) dc_.reset(CreateDisplayIC());
    enablePrinting();
}

bool TPrnView::ChoosePrinter() {
    // The dialog works on a copy, so cancelling it leaves the present printer and context alone.
    PRINTDLG choice = printDlg_;
    choice.owner = dialogOwner();
    if (!EnoughResources() || !PrintDlg(choice)) return false;
    printDlg_ = choice;
    openPrinter();
    RecalcLayout();
    resetScrolling();  // whatever the printer, the page is seen again from its top left corner
    return true;
}

void TPrnView::PrinterChanged() {
    // The present choice is tried again first; only if it no longer opens is the choice made
    // afresh with InitPrinter.
    openPrinter();
    if (isPrinter_) return;
    printDlg_ = InitPrinter(appName(), reportName());
    openPrinter();
}

std::string TPrnView::GetDriverName() const {
    return isPrinter_ ? printDlg_.printer.driver : "DISPLAY";
}

std::string TPrnView::GetDeviceDescription() const {
    return isPrinter_ ? printDlg_.printer.device + " on " + printDlg_.printer.port : "Display";
}

int TPrnView::GetPageWidth() const {
    return GetDeviceCaps(dc_, HORZRES);
}

int TPrnView::GetPageHeight() const {
    return GetDeviceCaps(dc_, VERTRES);
}

int TPrnView::GetPageOffsetX() const {
    return GetDeviceCaps(dc_, PHYSICALOFFSETX);
}

int TPrnView::GetPageOffsetY() const {
    return GetDeviceCaps(dc_, PHYSICALOFFSETY);
}

int TPrnView::GetPhysicalPageWidth() const {
    return GetDeviceCaps(dc_, PHYSICALWIDTH);
}

int TPrnView::GetPhysicalPageHeight() const {
    return GetDeviceCaps(dc_, PHYSICALHEIGHT);
}

Margins TPrnView::unprintableMargins() const {
    // The qualified calls bypass overrides: a derived class may narrow the page, but these are the
    // printer's own limits. With a paper width of 2480, an offset of 50 and a printable width of
    // 2380, the right margin is 2480 - 50 - 2380 = 50.
    const int left = TPrnView::GetPageOffsetX();
    const int top = TPrnView::GetPageOffsetY();
    return {left, GetPhysicalPageWidth() - left - TPrnView::GetPageWidth(), top,
            GetPhysicalPageHeight() - top - TPrnView::GetPageHeight()};
}

bool TPrnView::IsPageInRange(int page, int fromPage, int toPage) {
    // With kOpenEnd to 5, page 3 is in range and page 6 is not; with both ends open, every page
    // is.
    return (fromPage == kOpenEnd || fromPage <= page) && (toPage == kOpenEnd || page <= toPage);
}

void TPrnView::showPrintProgress(HWND progressDialog, std::string_view pageText, int percent) {
    SetDlgItemText(progressDialog, controls::kBarSecondLine, pageText);
    controls::setBarPercentage(GetDlgItem(progressDialog, controls::kBarControl), percent);
}

void TPrnView::print() {
    const auto keptAlive = shared_from_this();
    // Left over from an earlier cancelled job, it would end this one at once.
    cancelled_ = false;
    printDlg_.setupOnly = false;
    // The window can be destroyed while the dialog is open, and WM_DESTROY then sets cancelled_.
    if (!ChoosePrinter() || cancelled_) return;
    repaintPage();

    const std::string title = GetTitle();
    const std::string name = title.empty() ? "<Unknown>" : textFromPath(fileName(title));
    const std::string document = documentTitle();
    const Status failed{Result::WriteFailed, "Error printing to " + printDlg_.printer.device};
    const JobStart start =
        StartDoc(dc_, document.empty() ? "Kest - " + name : document, dialogOwner(), lastSaveFolder(appName()));
    if (start == JobStart::Failed) report(failed);
    // A start that neither failed nor succeeded ends here without a message.
    if (start != JobStart::Started) return;

    const Result result = printJob(name);
    if (result != Result::Ok || cancelled_) AbortDoc(dc_);
    if (cancelled_) return;
    // EndDoc is reached only after an Ok result, and its failure is reported like a refused page.
    if (result == Result::WriteFailed || (result == Result::Ok && !EndDoc(dc_))) {
        report(failed);
    } else if (const std::string file = printedFile(dc_); !file.empty()) {
        keepSaveFolder(appName(), file);
        // The question for the file's name is long gone, and a printed file is otherwise found only by looking.
        MessageBox(dialogOwner(), std::string(kSavedAs) + textFromPath(file), kPdfCaption, MB_ICONINFORMATION);
    }
}

// Sends the pages, with the owner disabled behind a progress dialog that can cancel them.
Result TPrnView::printJob(const std::string& name) {
    const HWND dialog = controls::CREATEPERCENTAGEBAR(dialogOwner());
    SetWindowText(dialog, "Printing");
    SetDlgItemText(dialog, controls::kBarFirstLine, "Printing report " + name + " to " + GetDeviceDescription());
    const auto __PRINTABORTPROC = [this, dialog] {
        // Once set, cancelled_ stays set for the rest of the job, whatever the dialog answers
        // later.
        if (controls::QUERYPERCENTAGEBARABORT(dialog)) cancelled_ = true;
        return !cancelled_;
    };
    SetAbortProc(dc_, __PRINTABORTPROC);

    const SavedDC saved(dc_);
    const Margins unprintable = unprintableMargins();
    // The context's origin is the first printable point, not the paper's edge. A page offset of
    // 300 with an unprintable 50 therefore moves it by 250; in the base the difference is 0.
    SetViewportOrg(dc_, GetPageOffsetX() - unprintable.left, GetPageOffsetY() - unprintable.top);
    IntersectClipRect(dc_, {0, 0, GetPageWidth(), GetPageHeight()});
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, kBlack);

    // Holds back commands, printer changes and font changes in onFrameMessage until the pages are
    // done.
    printing_ = true;
    const Result result = printDlg_.pageRange ? PrintPages(dialog, dc_, printDlg_.fromPage, printDlg_.toPage)
                                              : PrintPages(dialog, dc_, kOpenEnd, kOpenEnd);
    printing_ = false;
    // The procedure refers to the dialog, so it is removed before the dialog is destroyed.
    SetAbortProc(dc_, nullptr);
    controls::DESTROYPERCENTAGEBAR(dialog);
    return result;
}

}  // namespace print
