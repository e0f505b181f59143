/*
 * Places several records on each sheet, using measurements that a derived class lists through
 * storedGeometry(). The measurements are written to the settings before the printer or spool file
 * changes, then reset, read back and applied for the new one. Reading converts lengths to the
 * present printer's resolution. Applying clamps them, gives the record box to the layout library
 * and redraws. The view and the printout both place records through placeOf() and moveOrigin(), so
 * the two agree.
 */
#include "print/layout/sheet_view.h"

#include <algorithm>

#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/printer/printers.h"
#include "print/core/commands.h"
#include "print/core/setting_texts.h"

using namespace platform;

namespace print {
namespace {

constexpr COLORREF kCream = RGB(255, 251, 240);

// No measurement is larger, so that none can overflow a sum of them.
constexpr int kLargest = 32767;

}  // namespace

TPrnSheet::TPrnSheet(const LayoutRequest& request, std::string_view title, layout::SpoolKind kind)
    : TPrnLayout(request, title, kind), pageBrush_(CreateSolidBrush(kCream)) {}

// The stored text holds the type, if there is one, then the numbers in the order of
// storedGeometry(), then the resolution across and down at which they were saved.
void TPrnSheet::readGeometry() {
    const StoredGeometry geometry = storedGeometry();
    const std::string setting = readSetting(geometry.key);
    std::string_view rest = setting;
    int type = 0;
    // A missing or different type ends the reading before any measurement is touched.
    if (geometry.type && (!NextIntField(rest, type) || type != *geometry.type)) return;

    bool whole = true;
    // The call stands before `whole` so that it still runs after a field has failed; the other
    // order would short-circuit and leave fields unread.
    for (const StoredNumber& number : geometry.numbers) whole = NextIntField(rest, *number.value) && whole;
    const std::vector<int> resolution = parseNumbers(rest);
    // Exactly two numbers must be left, and both must be positive because they are divisors below.
    if (!whole || resolution.size() != 2 || resolution[0] <= 0 || resolution[1] <= 0) return;
    for (const auto [value, unit] : geometry.numbers) {
        *value = std::clamp(*value, -kLargest, kLargest);
        // A length of 300 saved at 300 units per inch becomes 300 * 600 / 300 = 600 on a printer
        // of 600. The clamp before it keeps the product within an int.
        if (unit == StoredNumber::Across) *value = *value * GetDeviceCaps(dc(), LOGPIXELSX) / resolution[0];
        if (unit == StoredNumber::Down) *value = *value * GetDeviceCaps(dc(), LOGPIXELSY) / resolution[1];
    }
}

// Must keep the order that readGeometry() expects. The resolution goes last, so that the lengths
// can be rescaled for another printer.
void TPrnSheet::writeGeometry() {
    const StoredGeometry geometry = storedGeometry();
    std::vector<int> numbers;
    if (geometry.type) numbers.push_back(*geometry.type);
    for (const StoredNumber& number : geometry.numbers) numbers.push_back(*number.value);
    numbers.insert(numbers.end(), {GetDeviceCaps(dc(), LOGPIXELSX), GetDeviceCaps(dc(), LOGPIXELSY)});
    writeSetting(geometry.key, formatNumbers(numbers));
}

// Follows every change of the measurements.
void TPrnSheet::applyGeometry() {
    // Scaling can pass the limit again: 32767 doubled for a finer printer is 65534, and comes back
    // to 32767 here. A Count is raised to at least 1, while other numbers may be negative.
    for (const auto [value, unit] : storedGeometry().numbers)
        *value = std::clamp(*value, unit == StoredNumber::Count ? 1 : -kLargest, kLargest);
    // Without a document only the clamping is done. LoadDocument() calls this again once the base
    // class has loaded one.
    if (!document()) return;
    library().SetPageLayout(document(), recordBox());
    if (ShowViewPage(0) == Result::Ok) repaintPage();
}

bool TPrnSheet::RestoreSettings() {
    readGeometry();
    applyGeometry();
    return TPrnLayout::RestoreSettings();
}

void TPrnSheet::SaveSettings() {
    writeGeometry();
    TPrnLayout::SaveSettings();
}

bool TPrnSheet::LoadDocument() {
    addPageLayoutCommand();
    if (!TPrnLayout::LoadDocument()) return false;
    applyGeometry();
    return true;
}

Result TPrnSheet::PrintAtOnce() {
    readGeometry();
    applyGeometry();
    return TPrnLayout::PrintAtOnce();
}

Result TPrnSheet::OpenSpoolFile(const std::string& path) {
    // Written while storedGeometry() still answers for the file that is open. If opening fails,
    // the measurements in memory stay in use.
    writeGeometry();
    const Result result = TPrnLayout::OpenSpoolFile(path);
    if (result != Result::Ok) return result;
    resetGeometry();
    readGeometry();
    applyGeometry();
    return result;
}

bool TPrnSheet::ChoosePrinter() {
    const std::string driver = GetDriverName();
    const int orientation = GetOrientation();
    writeGeometry();
    if (!TPrnLayout::ChoosePrinter()) return false;
    resetGeometry();
    // The defaults from resetGeometry() stay in just one case: the driver is the same, the paper
    // was turned, and survivesTurning() is false.
    if (survivesTurning() || driver != GetDriverName() || orientation == GetOrientation()) readGeometry();
    applyGeometry();
    return true;
}

void TPrnSheet::PrinterChanged() {
    writeGeometry();
    TPrnLayout::PrinterChanged();
    resetGeometry();
    readGeometry();
    applyGeometry();
}

void TPrnSheet::OnCommand(int id) {
    if (id != cmd::PageLayout) return TPrnLayout::OnCommand(id);
    if (EnoughResources() && askGeometry()) applyGeometry();
}

bool TPrnSheet::askWith(std::vector<LayoutGroup> groups) {
    bool inCm = inCm_ != 0;
    const bool accepted = askPageLayout(
        dialogOwner(), {std::move(groups), {GetDeviceCaps(dc(), LOGPIXELSX), GetDeviceCaps(dc(), LOGPIXELSY)}, &inCm});
    inCm_ = inCm;
    return accepted;
}

int TPrnSheet::recordCount() const {
    int count = 0;
    library().GetPageCount(document(), count);
    return count;
}

void TPrnSheet::moveOrigin(HDC target, POINT onPaper) const {
    // The origin is replaced, not added to, so calls do not build up. With a page offset of 50 and
    // a place at 200 it becomes -150, which puts logical 0 at 150 on the target.
    SetWindowOrg(target, GetPageOffsetX() - onPaper.x, GetPageOffsetY() - onPaper.y);
}

void TPrnSheet::drawDottedLine(HDC paper, POINT from, POINT to) {
    const Owned pen(CreatePen(PS_DOT, 1, kLightGrey));
    const Selected selected(paper, pen);
    drawLine(paper, from, to);
}

void TPrnSheet::DrawPage(HDC target) {
    if (!document()) return;
    const SavedDC saved(target);
    moveOrigin(target, {});
    drawGuides(target);
    const RECT text{0, 0, recordBox().width, recordBox().length};
    for (int slot = 0; slot < std::min(recordsPerPage(), recordCount()); ++slot) {
        // Restored at the end of each round, also by `continue`. IntersectClipRect can only shrink
        // the region, so without this the second record would be clipped to the first one's box.
        const SavedDC unclipped(target);
        moveOrigin(target, placeOf(slot));
        if (!RectVisible(target, text)) continue;
        IntersectClipRect(target, text);
        library().DrawFile(target, dc(), slot + 1, document());
    }
}

Result TPrnSheet::printSheet(HDC printer, int sheet) {
    // With 25 records and 10 to a sheet, sheet 2 starts at record 20 and fills min(10, 5) = 5
    // slots.
    int page = sheet * recordsPerPage();
    const int slots = std::min(recordsPerPage(), recordCount() - page);
    bool isLast = false;
    if (const Result read = library().ReadPage(document(), page, isLast, recordsPerPage()); read != Result::Ok)
        return read;
    if (!StartPage(printer)) return Result::WriteFailed;
    for (int slot = 0; slot < slots && !cancelled(); ++slot) {
        const SavedDC saved(printer);
        moveOrigin(printer, placeOf(slot));
        library().PrintPage(printer, slot + 1, document());
    }
    // EndPage runs after a cancel too, to match StartPage, and its failure then does not count as
    // a write error.
    return EndPage(printer) || cancelled() ? Result::Ok : Result::WriteFailed;
}

Result TPrnSheet::PrintPages(HWND progressDialog, HDC printer, int fromPage, int toPage) {
    // Rounds up: 25 records at 10 to a sheet give 24 / 10 + 1 = 3 sheets.
    const int sheets = (recordCount() - 1) / recordsPerPage() + 1;
    Result result = Result::Ok;
    for (int sheet = 0; sheet < sheets && result == Result::Ok && QueryAbort(printer); ++sheet) {
        if (!IsPageInRange(sheet + 1, fromPage, toPage)) continue;
        showPrintProgress(progressDialog, format("Page: %d", sheet + 1), sheet * 100 / sheets);
        result = printSheet(printer, sheet);
    }
    if (result == Result::Ok && !cancelled()) showPrintProgress(progressDialog, {}, 100);
    // printSheet() reads its records into the same document that the view draws from, so the
    // viewed page has to be read again.
    if (ShowViewPage(viewPage()) == Result::Ok) repaintPage();
    return result;
}

}  // namespace print
