#include "platform/ole/ole_object.h"

#include "platform/base/byte_stream.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/objects.h"
#include "platform/ole/metafile.h"

namespace platform {
namespace {

enum StoredKind : std::uint32_t { Linked = 1, Embedded = 2 };

std::string_view counted(ByteReader& in) {
    return in.text(in.u32());
}

std::uint32_t readKind(ByteReader& in) {
    in.skip(4);  // the version
    return in.u32();
}

// Steps over what only the object's server would understand, to the picture's class name.
void skipToPicture(ByteReader& in) {
    const std::uint32_t kind = readKind(in);
    if (kind != Linked && kind != Embedded) return;
    for (int name = 0; name < 3; ++name) counted(in);  // class, document and item
    counted(in);                                       // its own data, or a link's network name
    if (kind == Linked) in.skip(8);
    readKind(in);
}

// A bitmap in a device's own form. Those whose colours depended on that device's palette cannot be recovered.
std::string dibFromDeviceBitmap(std::string_view stored) {
    constexpr int kDibHeaderSize = 40;
    ByteReader in(stored, 2);
    const int width = in.u16();
    const std::size_t height = in.u16();
    const std::size_t rowSize = in.u16();
    const int planes = in.u8();
    const int depth = in.u8();
    if (!in.ok() || planes != 1 || (depth != 1 && depth != 24) || rowSize * height > in.left()) return {};

    std::string dib;
    ByteWriter out(dib);
    out.u32(kDibHeaderSize).u32(width).u32(height).u16(planes).u16(depth).zeros(24);
    if (depth == 1) out.u32(RGB(0, 0, 0)).u32(RGB(255, 255, 255));
    for (std::size_t row = 1; row <= height; ++row)
        out.bytes(stored.substr(stored.size() - row * rowSize, rowSize)).zeros(-rowSize % 4);
    return dib;
}

}  // namespace

std::optional<OleObject> OleLoadFromStream(std::string_view stored) {
    constexpr std::size_t kMetafileSizes = 8;
    ByteReader in(stored);
    skipToPicture(in);
    const std::string_view format = counted(in);
    in.skip(8);  // its natural width and height
    const std::string_view data = in.bytes(in.u32());

    OleObject object;
    if (format == "METAFILEPICT" && data.size() > kMetafileSizes) object.metafile = data.substr(kMetafileSizes);
    if (format == "DIB") object.bitmap = data;
    if (format == "BITMAP") object.bitmap = dibFromDeviceBitmap(data);
    if (object.metafile.empty() && object.bitmap.empty()) return std::nullopt;
    return object;
}

void OleDraw(const OleObject& object, HDC dc, const RECT& area) {
    if (!object.metafile.empty())
        PlayMetaFile(dc, object.metafile, area);
    else
        drawBitmap(dc, area, Owned(createBitmapFromBytes(object.bitmap)));
}

}  // namespace platform
