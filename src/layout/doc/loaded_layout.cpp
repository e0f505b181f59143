#include "layout/doc/loaded_layout.h"

#include <algorithm>
#include <map>
#include <memory>

#include "layout/format/layout_files.h"
#include "platform/ole/ole_object.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/writefile/codec.h"

using namespace platform;

namespace layout {
namespace {

constexpr DocumentHandle kFirstHandle = 0xA000;

std::map<DocumentHandle, std::shared_ptr<LoadedLayout>>& documents() {
    static std::map<DocumentHandle, std::shared_ptr<LoadedLayout>> loaded;
    return loaded;
}

Status measureFor(LoadedLayout& layout, HDC printer) {
    const writefile::Section& section = layout.document.section;
    layout.box = {twipsAcross(printer, section.leftMargin), twipsDown(printer, section.topMargin),
                  twipsAcross(printer, section.textWidth), twipsDown(printer, section.pageLength)};
    if (layout.typefaces.make(layout.document, printer)) return {};
    PostMessage(layout.frame, WM_CLOSE);
    return {Result::NoResources, "Insufficient resources to continue"};
}

// Every picture's object is loaded with its layout, so one that cannot be read fails the load rather than leaving a
// letter to be printed without it.
bool picturesLoad(const writefile::Document& document) {
    return std::ranges::all_of(document.paragraphs, [&](const writefile::Paragraph& paragraph) {
        if (!paragraph.format.isPicture()) return true;
        const std::optional<writefile::Picture> picture = writefile::decodePicture(document.textOf(paragraph));
        return picture && OleLoadFromStream(picture->object);
    });
}

Status load(LoadedLayout& layout, HDC printer) {
    const WaitCursor waiting;
    if (Status read = readSpoolHeader(layout.files.spoolPath, layout.spool); !read) return read;
    if (layout.spool.recordCount == 0) return {Result::Invalid};
    if (Status read = readLayout(layout.files.layoutPath, layout.document); !read) return read;
    if (!picturesLoad(layout.document)) return {Result::NoResources, "Out of memory"};
    layout.fields = findFields(layout.document).all;
    return measureFor(layout, printer);
}

}  // namespace

Result report(HWND owner, const Status& status) {
    if (!status.message.empty()) MessageBox(owner, status.message, "Error", MB_ICONEXCLAMATION);
    return status.result;
}

Result withDocument(DocumentHandle handle, const std::function<Status(LoadedLayout&)>& work) {
    const auto found = documents().find(handle);
    if (found == documents().end()) return report({}, {Result::InvalidHandle, "Invalid handle"});
    const std::shared_ptr<LoadedLayout> layout = found->second;
    return report(layout->frame, work(*layout));
}

Result LOADFILE(HWND frame, HWND, const DocumentFiles& files, DocumentHandle& handle, HDC printer, int pageAdjust) {
    auto layout = std::make_shared<LoadedLayout>(LoadedLayout{files, frame, pageAdjust});
    if (const Status loaded = load(*layout, printer); !loaded) return report(frame, loaded);
    for (handle = kFirstHandle; documents().contains(handle);) ++handle;
    documents()[handle] = std::move(layout);
    return Result::Ok;
}

Result RELOADFILE(const DocumentFiles& files, DocumentHandle handle, HDC printer) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        LoadedLayout fresh{files, layout.frame, layout.pageAdjust};
        Status loaded = load(fresh, printer);
        if (loaded) layout = std::move(fresh);
        return loaded;
    });
}

Result UNLOADFILE(DocumentHandle handle) {
    return withDocument(handle, [&](LoadedLayout&) {
        documents().erase(handle);
        return Status{};
    });
}

// Text is drawn in the printer's own fonts, scaled, so a view of another size needs no other fonts.
Result VIEWSIZED(DocumentHandle handle, HDC) {
    return withDocument(handle, [](LoadedLayout&) { return Status{}; });
}

Result PRINTERSELECT(DocumentHandle handle, HDC, HDC printer) {
    return withDocument(handle, [&](LoadedLayout& layout) { return measureFor(layout, printer); });
}

Result GETPAGELAYOUT(DocumentHandle handle, LayoutPageBox& box) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        box = layout.box;
        return Status{};
    });
}

Result SETPAGELAYOUT(DocumentHandle handle, const LayoutPageBox& box) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        layout.box = box;
        return Status{};
    });
}

Result GETPAGECOUNT(DocumentHandle handle, int& records) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        records = layout.spool.recordCount;
        return Status{};
    });
}

// The programs that made a layout's objects do not run on this system, so there is nothing to activate.
Result ACTIVATEOLEOBJECT(DocumentHandle handle, HDC, POINT) {
    return withDocument(handle, [](LoadedLayout&) { return Status{}; });
}

}  // namespace layout
