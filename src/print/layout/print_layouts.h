// Printing a layout merged with the caller's records: as documents, as sheets of labels, or as sheets of forms.
//
// The merge is over when these return, though a preview stays open. Any failure has been shown to the user, except
// one that the callback itself gave.
#pragma once

#include <string>
#include <string_view>

#include "layout/format/job.h"
#include "print/print.h"

namespace print {

struct LayoutRequest {
    platform::HWND owner;
    layout::LayoutCallback callback = nullptr;
    std::string layoutPath;
    int recordCount = 0;
    platform::LPARAM callerData = 0;
    OutputMode output = OutputMode::Preview;  // there is no file view of a layout: that previews too
    std::string_view application;             // names the section of the settings
};

Result PRINTLAYOUT(const LayoutRequest& request);

// Labels are printed or previewed. The sheet's measurements are kept under the title.
Result PRINTLABEL(const LayoutRequest& request, std::string_view title);

// Stored measurements are used only when they were stored for the same type of form.
Result PRINTFORM(const LayoutRequest& request, int formsPerPage, int formType);

}  // namespace print
