// A report as a print job: previewed, printed, or saved in another form.
#pragma once

#include "print/core/shown_report.h"
#include "print/print.h"
#include "print/report/page_painter.h"
#include "print/view/print_view.h"

namespace print {

// Adds a report's own pages, margins and commands to the print view. Coordinates given to the
// drawing methods start at the corner of the margins, not at the edge of the sheet.
class TPrnReport final : public TPrnView {
public:
    // The report has been read.
    TPrnReport(platform::HWND owner, std::string_view application, std::unique_ptr<ShownReport> report);

    Result run(OutputMode mode);

    void OnCommand(int id) override;
    void SaveSettings() override;

private:
    bool LoadDocument() override;
    void DrawPage(platform::HDC screen) override;
    Result PrintPages(platform::HWND progressDialog, platform::HDC printer, int fromPage, int toPage) override;
    bool ChoosePrinter() override;
    void PrinterChanged() override;
    void OnDoubleClick(platform::POINT at) override;
    // Goes through report_ without a check, so a report must be held whenever the title is asked
    // for.
    std::string GetTitle() const override { return report_->file().savePath(); }
    std::string documentTitle() override;
    // The width between the margins: a sheet 5100 units wide with margins of 300 on both sides
    // gives 4500. PaintPage clips to this size and moves the origin by the offsets below, so these
    // four methods must agree.
    int GetPageWidth() const override { return GetPhysicalPageWidth() - margins_.left - margins_.right; }
    int GetPageHeight() const override { return GetPhysicalPageHeight() - margins_.top - margins_.bottom; }
    int GetPageOffsetX() const override { return margins_.left; }
    int GetPageOffsetY() const override { return margins_.top; }

    // Measures for the present fonts, margins and printer, and shows the page of that number.
    Result repaginate(int pageNumber = 0);
    Result showPage(int number);
    void showLastPage();
    void open();

    // report_settings.cpp
    FontSetting GetDefaultReportFont() const;
    void resetSettings();
    void LoadReportSettings();
    void SaveReportSettings() const;
    void loadMargins();
    bool leavesRoom() const;
    void ChooseReportFont(FontClass font);
    void choosePageLayout();

    // report_saving.cpp
    void SaveReportAs();
    Status SaveAsWrite(const std::string& target, const Progress& progress);

    // Declared first and so destroyed last, which keeps it alive while the members below are torn
    // down.
    std::unique_ptr<ShownReport> report_;
    ReportStyle style_;
    Margins margins_;
    bool layoutInCm_ = false;
    // Starts empty, so it needs a value before it is dereferenced.
    std::optional<Paginator> paginator_;
    Page page_;
};

}  // namespace print
