// The print view of a merged layout, which shows one layout page of one record at a time.
#pragma once

#include <memory>

#include "layout/doc/entry_points.h"
#include "print/core/services.h"
#include "print/layout/print_layouts.h"
#include "print/view/print_view.h"

namespace print {

// Holds one merge job and the document loaded from it. run must come first, since it fills the
// entry points that the other methods call. Derived views put several records on a sheet by
// overriding recordsPerPage, and reach the library through the protected accessors.
class TPrnLayout : public TPrnView {
public:
    TPrnLayout(const LayoutRequest& request, std::string_view title,
               layout::SpoolKind kind = layout::SpoolKind::Layout);
    ~TPrnLayout() override;

    // Merges, and then prints, saves or previews.
    Result run(OutputMode output);

    void OnCommand(int id) override;

protected:
    // The types are taken from the library's own declarations, so a changed signature shows up
    // when compiling. The names are bound as strings in bindAndMerge, so a new member needs a bind
    // there too, or it stays null.
    struct EntryPoints {
        decltype(layout::CREATESPOOLFILE)* CreateSpoolFile;
        decltype(layout::LOADFILE)* LoadFile;
        decltype(layout::RELOADFILE)* ReLoadFile;
        decltype(layout::UNLOADFILE)* UnloadFile;
        decltype(layout::DRAWFILE)* DrawFile;
        decltype(layout::PRINTFILE)* PrintFile;
        decltype(layout::VIEWSIZED)* ViewSized;
        decltype(layout::GETPAGELAYOUT)* GetPageLayout;
        decltype(layout::SETPAGELAYOUT)* SetPageLayout;
        decltype(layout::READPAGE)* ReadPage;
        decltype(layout::PRINTERSELECT)* PrinterSelect;
        decltype(layout::ACTIVATEOLEOBJECT)* ActivateOleObject;
        decltype(layout::PRINTPAGE)* PrintPage;
        decltype(layout::GETPAGECOUNT)* GetPageCount;
        decltype(layout::SAVEFILE)* SaveFile;
    };

    bool LoadDocument() override;
    void DrawPage(platform::HDC target) override;
    Result PrintPages(platform::HWND progressDialog, platform::HDC printer, int fromPage, int toPage) override;
    bool ChoosePrinter() override;
    void PrinterChanged() override;
    bool RecalcLayout() override;
    void OnDoubleClick(platform::POINT at) override;
    std::string GetTitle() const override { return job_.layoutPath; }
    int GetPageWidth() const override;
    int GetPageHeight() const override;
    int GetPageOffsetX() const override;
    int GetPageOffsetY() const override;

    virtual Result OpenSpoolFile(const std::string& path);
    virtual Result PrintAtOnce();

    // Pages count from 0, and layout::kLast is the last.
    Result ShowViewPage(int page);

    // With 0, a view page is one layout page of one record.
    virtual int recordsPerPage() const { return 0; }

    const EntryPoints& library() const { return library_; }
    layout::DocumentHandle document() const { return document_; }
    int viewPage() const { return viewPage_; }

private:
    Result bindAndMerge();
    // Needs the entry points, so bindAndMerge has to succeed before it.
    Result load();
    Result saveAtOnce();
    layout::LayoutPageBox pageBox() const;
    void turnTo(int page);
    void measureForPrinter();
    void saveAs();
    void saveTo(const SaveTarget& target);
    Result SaveWriteDocument(const std::string& path);
    void removeOwnSpoolFile() const;

    platform::HWND owner_;
    // Its paths and save name change when the user opens another spool file, so they describe the
    // document now shown, not the original request.
    layout::MergeJob job_;
    // Once true it stays so: the spool file is then left on disk, and Save asks for a name.
    bool spoolIsUsers_ = false;
    EntryPoints library_{};
    // While this is 0 there is no document, and paging, drawing and measuring do nothing.
    layout::DocumentHandle document_ = 0;
    int viewPage_ = 0;
    // Starts as true, so turning forwards has no effect until a page has been read.
    bool isLastPage_ = true;
};

// The body of the three exports.
template <class View, class... More>
Result runLayoutView(const LayoutRequest& request, OutputMode output, More... more) {
    if (!startLibrary() || !EnoughResources()) return Result::NoResources;
    // With 0 records no view is built, so there is no temporary file and no merge, and the result
    // is Ok. The further arguments go to the view's constructor after the request.
    return request.recordCount == 0 ? Result::Ok : std::make_shared<View>(request, more...)->run(output);
}

}  // namespace print
