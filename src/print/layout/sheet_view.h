// What labels and forms have in common: several records on a sheet, placed by measurements that the user sets and
// that are kept for each printer.
#pragma once

#include <vector>

#include "print/layout/layout_view.h"
#include "print/view/page_layout_dialog.h"

namespace print {

class TPrnSheet : public TPrnLayout {
public:
    void OnCommand(int id) override;
    bool RestoreSettings() override;
    void SaveSettings() override;

protected:
    // How the measurements are stored: each with the direction whose resolution it is counted in, if it is a length.
    struct StoredNumber {
        enum Unit { Plain, Count, Across, Down };

        int* value;
        Unit unit;
    };
    struct StoredGeometry {
        std::string_view key;
        std::optional<int> type;  // comes first, and must match
        std::vector<StoredNumber> numbers;
    };

    TPrnSheet(const LayoutRequest& request, std::string_view title, layout::SpoolKind kind);

    virtual StoredGeometry storedGeometry() = 0;
    virtual void resetGeometry() = 0;

    // The dialog; true when the measurements may have changed.
    virtual bool askGeometry() = 0;

    // Lengths and places are in printer units, from the corner of the paper.
    virtual layout::LayoutPageBox recordBox() const = 0;
    virtual platform::POINT placeOf(int slot) const = 0;  // of the text of a sheet's record, counted from 0

    // Shows where the records lie. Only the view has these lines.
    virtual void drawGuides(platform::HDC paper) const = 0;

    // Whether the measurements stored for a printer still apply once its paper has been turned.
    virtual bool survivesTurning() const { return true; }

    static void drawDottedLine(platform::HDC paper, platform::POINT from, platform::POINT to);
    bool askWith(std::vector<LayoutGroup> groups);

    int inCm_ = 0;

private:
    bool LoadDocument() override;
    void DrawPage(platform::HDC target) override;
    Result PrintPages(platform::HWND progressDialog, platform::HDC printer, int fromPage, int toPage) override;
    bool ChoosePrinter() override;
    void PrinterChanged() override;
    void OnDoubleClick(platform::POINT) override {}
    platform::HBRUSH GetPageBrush() const override { return pageBrush_; }
    // A sheet is measured from the corner of the paper, so its page is the printer's and not the layout document's.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    int GetPageWidth() const override { return TPrnView::GetPageWidth(); }
    int GetPageHeight() const override { return TPrnView::GetPageHeight(); }
    int GetPageOffsetX() const override { return TPrnView::GetPageOffsetX(); }
    int GetPageOffsetY() const override { return TPrnView::GetPageOffsetY(); }
    // NOLINTEND(bugprone-parent-virtual-call)
    Result OpenSpoolFile(const std::string& path) override;
    Result PrintAtOnce() override;

    void readGeometry();
    void writeGeometry();
    void applyGeometry();
    void moveOrigin(platform::HDC target, platform::POINT onPaper) const;
    int recordCount() const;
    Result printSheet(platform::HDC printer, int sheet);

    platform::Owned<platform::HBRUSH> pageBrush_;
};

}  // namespace print
