#include "platform/window/dialog_template.h"

#include "platform/base/byte_stream.h"

namespace platform {

namespace {

// A dialog and a control both have a style and a place.
void writePlacement(ByteWriter& out, const auto& thing) {
    out.u32(thing.style).u16(thing.x).u16(thing.y).u16(thing.cx).u16(thing.cy).zeroEndedText(thing.className);
}

void readPlacement(ByteReader& in, auto& thing) {
    thing.style = in.u32();
    for (int* measure : {&thing.x, &thing.y, &thing.cx, &thing.cy}) *measure = in.i16();
    thing.className = in.zeroEndedText();
}

}  // namespace

std::string encodeDialogTemplate(const DialogTemplate& dialog) {
    std::string bytes;
    ByteWriter out(bytes);
    writePlacement(out, dialog);
    out.zeroEndedText(dialog.caption).u16(dialog.items.size());
    for (const DialogItem& item : dialog.items) {
        writePlacement(out, item);
        out.zeroEndedText(item.text).u32(item.id);
    }
    return bytes;
}

std::optional<DialogTemplate> decodeDialogTemplate(std::string_view bytes) {
    ByteReader in(bytes);
    DialogTemplate dialog;
    readPlacement(in, dialog);
    dialog.caption = in.zeroEndedText();
    for (int left = in.u16(); left > 0 && in.ok(); --left) {
        DialogItem& item = dialog.items.emplace_back();
        readPlacement(in, item);
        item.text = in.zeroEndedText();
        item.id = in.i32();
    }
    return in.ok() ? std::optional(dialog) : std::nullopt;
}

}  // namespace platform
