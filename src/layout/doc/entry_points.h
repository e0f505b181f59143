// The entry points of the layout document library. Nothing links against it: the printing library loads it by the
// name in its settings and binds these by name. Every failure has been shown to the user before it is returned.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "layout/format/job.h"
#include "platform/base/types.h"

namespace platform {
struct LOGFONT;
}

namespace layout {

// Names a loaded document; 0 names none.
using DocumentHandle = int;

// As a view page: the last one. As the end of a range: an open end.
constexpr int kLast = -1;

// In printer units.
struct LayoutPageBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int length = 0;
};

struct DocumentFiles {
    std::string layoutPath;
    std::string spoolPath;
};

// Merges the layout with the callback's values into the spool file, under a percentage bar.
Result CREATESPOOLFILE(platform::HWND owner, const MergeJob& job);

// `pageAdjust` moves each printed page further down than the one before, in printer units.
Result LOADFILE(platform::HWND frame, platform::HWND view, const DocumentFiles& files, DocumentHandle& handle,
                platform::HDC printer, int pageAdjust);
Result RELOADFILE(const DocumentFiles& files, DocumentHandle handle, platform::HDC printer);
Result UNLOADFILE(DocumentHandle handle);

// Reads the records of one view page. With `recordsPerPage` 0 a view page is one layout page of one record;
// otherwise `page` comes in as the index of a record and goes out as the number of its view page.
Result READPAGE(DocumentHandle handle, int& page, bool& isLast, int recordsPerPage);

// Draws the current layout page of a record that READPAGE read; those are numbered from 1, and 0 is the first too.
Result DRAWFILE(platform::HDC target, platform::HDC printer, int record, DocumentHandle handle);

// Draws the whole of a record that READPAGE read, at the printer's origin, without starting or ending a page.
Result PRINTPAGE(platform::HDC printer, int record, DocumentHandle handle);

// Prints every layout page of the records from `first` to `last`, numbered from 1.
// A page that the printer refuses gives WriteFailed with no box: that is for the caller, who owns the job, to report.
Result PRINTFILE(platform::HWND progressDialog, platform::HDC printer, int first, int last, DocumentHandle handle);

Result VIEWSIZED(DocumentHandle handle, platform::HDC view);
Result PRINTERSELECT(DocumentHandle handle, platform::HDC view, platform::HDC printer);
Result GETPAGELAYOUT(DocumentHandle handle, LayoutPageBox& box);
Result SETPAGELAYOUT(DocumentHandle handle, const LayoutPageBox& box);
Result GETPAGECOUNT(DocumentHandle handle, int& records);
Result ACTIVATEOLEOBJECT(DocumentHandle handle, platform::HDC printer, platform::POINT at);

// Gives the bytes of a Write document that holds every record's copy of the layout, with the values filled in.
Result SAVEFILE(DocumentHandle handle, std::string& output);

// A Write document made from lines of text: start, add each line, and end, also after a failure.
struct SaveLineState;

// In the units of the reference device context.
struct SavedPage {
    std::span<const int> tabStops;
    int leftMargin = 0;
    int topMargin = 0;
    int pageWidth = 0;
    int pageLength = 0;
    int textWidth = 0;
    int textHeight = 0;
};

Result STARTSAVEFILE(platform::HWND owner, SaveLineState*& state);

// A line that begins with a form feed is a page break.
Result ADDSAVELINE(platform::HWND owner, SaveLineState* state, std::string_view text, const platform::LOGFONT& font);

// Gives the document's bytes and frees the state. Without a reference, the units are the screen's.
Result ENDSAVEFILE(platform::HWND owner, SaveLineState* state, platform::HDC reference, const SavedPage& page,
                   std::string& output);

}  // namespace layout
