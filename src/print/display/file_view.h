// The file view: a report as plain text, scrolling under its heading.
#pragma once

#include "print/core/shown_report.h"
#include "print/core/view_window.h"
#include "print/format/report_lines.h"

namespace print {

class TPrnDisplay final : public TPrnWindow {
public:
    // The report has yet to be read.
    TPrnDisplay(platform::HWND owner, std::string_view application, std::unique_ptr<ShownReport> report);

    // Opens the view, which then lives as long as its window.
    Result Run();

    void onKey(platform::UINT key) override;

private:
    platform::LRESULT onFrameMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void onCommand(int id);
    void SaveAs();
    void Open();
    Result Recreate(platform::HWND barOwner);

    void OnSize();
    void OnHScroll(platform::UINT code, int thumb);
    void OnVScroll(platform::UINT code, int thumb);
    void readScreen();
    int bodyTop() const;
    void DrawContents(platform::HDC dc) const;

    std::unique_ptr<ShownReport> report_;
    ReportLines lines_;
    std::vector<std::string> screenLines_;
    platform::SIZE cell_;
    ScrollAxis across_;  // characters
    ScrollAxis down_;    // lines
};

}  // namespace print
