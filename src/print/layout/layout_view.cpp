/*
 * Merges records into a spool file through the functions of the layout library, then shows, prints
 * or saves the result. run binds the functions and creates the spool file, and load opens it
 * together with the layout as document_, which paging, drawing and printing then share. Opening
 * another spool file swaps the paths in job_ and reloads the same handle. The view deletes the
 * temporary spool file it made, but not one that the user opened.
 */
#include "print/layout/layout_view.h"

#include <algorithm>

#include "layout/format/layout_files.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/draw/dc.h"
#include "platform/window/paint.h"
#include "print/core/commands.h"
#include "print/format/conversions.h"
#include "print/layout/layout_library.h"

using namespace platform;

namespace print {
namespace {

using layout::SpoolKind;

// The message travels with Result::Ok, so a refused file is explained without counting as a
// failure, which would make the Open command exit the view.
Status notOfKind(SpoolKind kind, std::string_view path) {
    const std::string name = textFromPath(path);
    switch (kind) {
        case SpoolKind::Label: return {Result::Ok, format("File %s\n is not a valid label file", name.c_str())};
        case SpoolKind::Form: return {Result::Ok, format("File %s\n is not a valid form file", name.c_str())};
        default: return {Result::Ok, format("File %s\n is not a valid layout file", name.c_str())};
    }
}

}  // namespace

Result PRINTLAYOUT(const LayoutRequest& request) {
    return runLayoutView<TPrnLayout>(request, request.output, fileName(request.layoutPath));
}

// An empty spoolPath means that no temporary file could be made. The suggested save name sits
// beside the layout: a layout called letter.abc gives letter.RPT.
TPrnLayout::TPrnLayout(const LayoutRequest& request, std::string_view title, SpoolKind kind)
    : TPrnView(request.owner, request.application, title),
      owner_(request.owner),
      job_{.callback = request.callback,
           .callerData = request.callerData,
           .recordCount = request.recordCount,
           .kind = kind,
           .layoutPath = request.layoutPath,
           .spoolPath = makeTemporaryFile(temporaryFolder(), "KVT").value_or(""),
           .saveName = std::string(withoutExtension(request.layoutPath)) + ".RPT",
           .title = std::string(title)} {}

// The document is unloaded before the spool file it was loaded from is deleted.
TPrnLayout::~TPrnLayout() {
    if (document_) library_.UnloadFile(document_);
    removeOwnSpoolFile();
}

void TPrnLayout::removeOwnSpoolFile() const {
    if (!spoolIsUsers_ && !job_.spoolPath.empty()) removeFile(job_.spoolPath);
}

// The merge comes first in every mode. Only printing and saving at once need a printer here;
// without one the user is told, and the result is still Ok.
Result TPrnLayout::run(OutputMode output) {
    if (const Result merged = bindAndMerge(); merged != Result::Ok) return merged;
    if (output != OutputMode::Printer && output != OutputMode::SaveToFile) return Show();
    if (IsPrinter()) return output == OutputMode::Printer ? PrintAtOnce() : saveAtOnce();
    sayNoPrinter(owner_);
    return Result::Ok;
}

Result TPrnLayout::bindAndMerge() {
    LayoutLibrary library(appName());
    library.bind(library_.CreateSpoolFile, "CreateSpoolFile");
    library.bind(library_.LoadFile, "LoadFile");
    library.bind(library_.ReLoadFile, "ReLoadFile");
    library.bind(library_.UnloadFile, "UnloadFile");
    library.bind(library_.DrawFile, "DrawFile");
    library.bind(library_.PrintFile, "PrintFile");
    library.bind(library_.ViewSized, "ViewSized");
    library.bind(library_.GetPageLayout, "GetPageLayout");
    library.bind(library_.SetPageLayout, "SetPageLayout");
    library.bind(library_.ReadPage, "ReadPage");
    library.bind(library_.PrinterSelect, "PrinterSelect");
    library.bind(library_.ActivateOleObject, "ActivateOleObject");
    library.bind(library_.PrintPage, "PrintPage");
    library.bind(library_.GetPageCount, "GetPageCount");
    library.bind(library_.SaveFile, "SaveFile");
    // One check after all the binds is enough: a single missing name refuses the whole library, so
    // later code can call any entry point without testing it.
    if (const Status bound = library.status(); !bound) return report(bound);
    return library_.CreateSpoolFile(owner_, job_);
}

Result TPrnLayout::load() {
    // The setting is in inches and may be negative: 0.25 at 600 dots per inch moves by 150 pixels.
    // Limiting it to one page height either way also keeps the conversion to int in range.
    const double inches = leadingNumber(GetPrivateProfileString(appName(), "PPageAdjust", ""));
    const double limit = GetPhysicalPageHeight();
    const double adjust = std::clamp(GetDeviceCaps(dc(), LOGPIXELSY) * inches, -limit, limit);
    return library_.LoadFile(frameWindow(), pageWindow(), {job_.layoutPath, job_.spoolPath}, document_, dc(),
                             static_cast<int>(adjust));
}

bool TPrnLayout::LoadDocument() {
    if (load() != Result::Ok || ShowViewPage(0) != Result::Ok) return false;
    InvalidateRect(pageWindow());
    return true;
}

Result TPrnLayout::PrintAtOnce() {
    if (const Result loaded = load(); loaded != Result::Ok) return loaded;
    // Calls the base class by name, so the command goes straight to its handling. Unlike
    // LoadDocument, this reads no page for the screen first.
    TPrnView::OnCommand(cmd::Print);
    SaveSettings();
    return Result::Ok;
}

Result TPrnLayout::saveAtOnce() {
    const Result loaded = load();
    if (loaded == Result::Ok) saveAs();
    return loaded;
}

Result TPrnLayout::ShowViewPage(int page) {
    if (!document_) return Result::Ok;
    // Turns a sheet number into a record number: with 24 labels on a sheet, page 2 is asked for as
    // 48. kLast is a marker and not a number, so it must not be multiplied.
    if (page != layout::kLast && recordsPerPage() > 0) page *= recordsPerPage();
    if (const Result read = library_.ReadPage(document_, page, isLastPage_, recordsPerPage()); read != Result::Ok)
        return read;
    // Set only after a successful read, so a failed one leaves the page number as it was.
    viewPage_ = page;
    showPageNumber(viewPage_, isLastPage_);
    return Result::Ok;
}

void TPrnLayout::turnTo(int page) {
    // kLast is tested by name, so it counts as forwards whatever its value. At either end nothing
    // is read or repainted: on page 0, PreviousPage asks for 0 again and returns.
    const bool forwards = page == layout::kLast || page > viewPage_;
    if (forwards ? isLastPage_ : viewPage_ == 0) return;
    if (ShowViewPage(page) == Result::Ok) repaintPage();
}

void TPrnLayout::OnCommand(int id) {
    switch (id) {
        case cmd::FirstPage: return turnTo(0);
        case cmd::PreviousPage: return turnTo(std::max(viewPage_ - 1, 0));
        case cmd::NextPage: return turnTo(viewPage_ + 1);
        case cmd::LastPage: return turnTo(layout::kLast);
        case cmd::SaveAs: return saveAs();
        // The name in a file from elsewhere is not one to overwrite unasked.
        // A spool file the user opened brings its save name from outside: Save asks where instead of writing there.
        case cmd::Save: return spoolIsUsers_ || !isAbsolutePath(job_.saveName) ? saveAs() : saveTo({job_.saveName});
        case cmd::Open:
            // Without a chosen path nothing happens. A failure may come after the old spool file
            // has been given up, so the view closes instead of going on with a document that did
            // not load.
            if (const auto path = askFileToOpen(dialogOwner(), appName()); path && OpenSpoolFile(*path) != Result::Ok)
                TPrnView::OnCommand(cmd::Exit);
            return;
        default: TPrnView::OnCommand(id);
    }
}

void TPrnLayout::saveAs() {
    // Only a plain layout can go as far as SaveFormat::Write; for labels and forms the last format
    // is Report.
    const SaveFormat last = job_.kind == SpoolKind::Layout ? SaveFormat::Write : SaveFormat::Report;
    if (const auto target = askSaveTarget(dialogOwner(), appName(), last)) saveTo(*target);
}

void TPrnLayout::saveTo(const SaveTarget& target) {
    // Neither source may be the target, since writing there would destroy a file that the document
    // was loaded from.
    for (const std::string& source : {job_.layoutPath, job_.spoolPath}) {
        if (report(checkDistinct(source, target.path)) != Result::Ok) return;
    }
    if (target.format == SaveFormat::Write)
        SaveWriteDocument(target.path);
    else
        CopyReportFile(dialogOwner(), job_.spoolPath, target.path);
}

Result TPrnLayout::SaveWriteDocument(const std::string& path) {
    ReplacementFile file(path);
    if (!file.ok()) return report(openFailed(path));
    std::string bytes;
    // A failure here returns before commit, so nothing incomplete is put in place of the target.
    if (const Result saved = library_.SaveFile(document_, bytes); saved != Result::Ok) return saved;
    file.append(bytes);
    return file.commit() ? Result::Ok : report({Result::WriteFailed, "Error writing to file"});
}

// A file that is refused leaves the view as it was, and counts as no failure.
Result TPrnLayout::OpenSpoolFile(const std::string& path) {
    layout::SpoolHeader header;
    const Status read = layout::readSpoolHeader(path, header);
    // Invalid falls through to the next test and gets the message about the wrong kind of file;
    // other failures are reported as they are.
    if (!read && read.result != Result::Invalid) return report(read);
    if (!read || header.kind != job_.kind) return report(notOfKind(job_.kind, path));

    // A path too long for the header was stored as its name alone.
    if (isBareFileName(header.layoutPath))
        header.layoutPath = joinPath(parentFolder(job_.layoutPath), header.layoutPath);
    if (!fileExists(header.layoutPath)) return report({Result::Ok, openFailed(header.layoutPath).message});

    // Every refusal has to come before this step, because from here on the old document is given
    // up. The removal also needs the old path and flag, so it precedes the assignments below.
    // Reopening the view's own spool file must not delete it, hence the comparison.
    if (!isSameFile(path, job_.spoolPath)) removeOwnSpoolFile();
    spoolIsUsers_ = true;
    job_.spoolPath = path;
    job_.layoutPath = header.layoutPath;
    job_.saveName = header.saveName;
    setReportName(header.title);
    Result result = library_.ReLoadFile({job_.layoutPath, job_.spoolPath}, document_, dc());
    showTitle();
    if (result == Result::Ok) result = ShowViewPage(0);
    // The title and page are refreshed even after a failure, since job_ already names the new
    // file.
    repaintPage();
    return result;
}

void TPrnLayout::DrawPage(HDC target) {
    if (document_) library_.DrawFile(target, dc(), 0, document_);
}

Result TPrnLayout::PrintPages(HWND progressDialog, HDC printer, int fromPage, int toPage) {
    return library_.PrintFile(progressDialog, printer, fromPage, toPage, document_);
}

bool TPrnLayout::RecalcLayout() {
    if (document_) library_.ViewSized(document_, ClientDC(pageWindow()));
    return true;
}

void TPrnLayout::measureForPrinter() {
    if (document_) library_.PrinterSelect(document_, ClientDC(pageWindow()), dc());
}

bool TPrnLayout::ChoosePrinter() {
    if (!TPrnView::ChoosePrinter()) return false;
    // Follows the base class, because the document must be measured against the device context of
    // the printer just chosen.
    measureForPrinter();
    return true;
}

void TPrnLayout::PrinterChanged() {
    TPrnView::PrinterChanged();
    measureForPrinter();
    repaintPage();
}

void TPrnLayout::OnDoubleClick(POINT at) {
    if (document_) library_.ActivateOleObject(document_, dc(), at);
}

// Without a document, all that the printer can reach.
layout::LayoutPageBox TPrnLayout::pageBox() const {
    // The calls name TPrnView because this class's own overrides call pageBox, and would recurse
    // without end.
    layout::LayoutPageBox box{TPrnView::GetPageOffsetX(), TPrnView::GetPageOffsetY(), TPrnView::GetPageWidth(),
                              TPrnView::GetPageHeight()};
    if (document_) library_.GetPageLayout(document_, box);
    return box;
}

int TPrnLayout::GetPageWidth() const {
    // The layout's width, cut where the printer's reach ends. If the printer reaches from 100 to
    // 5000 and the box starts at 300 with a width of 4800, the result is 4700.
    return std::min(pageBox().width, TPrnView::GetPageWidth() + TPrnView::GetPageOffsetX() - pageBox().left);
}

int TPrnLayout::GetPageHeight() const {
    return std::min(pageBox().length, TPrnView::GetPageHeight() + TPrnView::GetPageOffsetY() - pageBox().top);
}

int TPrnLayout::GetPageOffsetX() const {
    // The larger offset wins, so a layout margin narrower than the printer's gives way to the
    // printer's.
    return std::max(pageBox().left, TPrnView::GetPageOffsetX());
}

int TPrnLayout::GetPageOffsetY() const {
    return std::max(pageBox().top, TPrnView::GetPageOffsetY());
}

}  // namespace print
