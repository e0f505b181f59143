// The documents that the library has loaded, each known to its caller by a handle.
#pragma once

#include <functional>

#include "layout/doc/entry_points.h"
#include "layout/doc/typesetter.h"

namespace layout {

struct LoadedLayout {
    DocumentFiles files;
    platform::HWND frame;  // owns the error boxes
    int pageAdjust = 0;

    SpoolHeader spool;
    writefile::Document document;
    std::vector<Field> fields;
    Typefaces typefaces;
    LayoutPageBox box;

    // What READPAGE last read.
    std::vector<SpoolRecord> records;
    int page = 0;

    Copy copyOf(const SpoolRecord& values, platform::HDC printer) const {
        return {document, typefaces, fields, values, printer, box.width};
    }
};

// Shows the status's message, if it has one, and gives its result.
Result report(platform::HWND owner, const Status& status);

// Does the work on a document and reports how it went. The document outlasts the work, even if it is unloaded
// while messages are being handled.
Result withDocument(DocumentHandle handle, const std::function<Status(LoadedLayout&)>& work);

}  // namespace layout
