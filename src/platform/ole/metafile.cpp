/*
 * Plays a recorded drawing into a rectangle of a device context. PlayMetaFile walks the records,
 * each with its length in 16-bit words and its number, and hands the parameters to a Player. The
 * player carries what later records build on: the window's origin and extent, the pen position and
 * the numbered objects. Drawing records map their points through place, so the outcome depends on
 * the order of the records.
 */
#include "platform/ole/metafile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "platform/base/byte_stream.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"

namespace platform {
namespace {

// A file's number is cast to this type unchecked. Numbers without a name here end in the default
// case of draw and are passed over.
enum class Record : std::uint16_t {
    Palette = 0x00F7,
    Select = 0x012D,
    TextAlign = 0x012E,
    DibPatternBrush = 0x0142,
    Delete = 0x01F0,
    PatternBrush = 0x01F9,
    TextColour = 0x0209,
    WindowOrigin = 0x020B,
    WindowExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    Pen = 0x02FA,
    Font = 0x02FB,
    Brush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    Polygons = 0x0538,
    Region = 0x06FF,
    CopyDib = 0x0940,
    ExtTextOut = 0x0A32,
    StretchCopyDib = 0x0B41,
    StretchDib = 0x0F43,
};

constexpr std::size_t kHeaderSize = 18;
// The length takes two words and the record number one; a record's length counts these three as
// well.
constexpr std::size_t kRecordHeadWords = 3;
constexpr int kHollowBrush = 1;
// Keeps a file from growing the table without end. Once it is full, further objects are dropped.
constexpr std::size_t kMaxObjects = 1024;

// A record's coordinates come last first: y before x, and the size before the place.
class Player {
public:
    // Until a record sets the extent, it equals the area's size, so one unit of the file is one
    // unit of the context.
    Player(HDC dc, const RECT& area) : dc_(dc), area_(area), extent_{area.width(), area.height()} {}

    // The reader covers the parameters of this record alone, so a misread record does not shift
    // the ones after it.
    void play(Record record, ByteReader in) {
        switch (record) {
            case Record::WindowOrigin: origin_ = pair(in); break;
            case Record::WindowExtent: extent_ = pair(in); break;
            case Record::TextColour: SetTextColor(dc_, in.u32()); break;
            case Record::TextAlign: SetTextAlign(dc_, in.u16() & (TA_CENTER | TA_BASELINE)); break;
            case Record::Pen: keep(pen(in)); break;
            case Record::Brush: keep(brush(in)); break;
            case Record::Font: keep(font(in)); break;
            case Record::Palette:
            case Record::DibPatternBrush:
            case Record::PatternBrush:
            case Record::Region: keep(Owned<HBRUSH>()); break;  // not drawn with, but it takes a number
            case Record::Select: select(in.u16()); break;
            case Record::Delete: remove(in.u16()); break;
            default: draw(record, in);
        }
    }

private:
    using Object = std::variant<Owned<HPEN>, Owned<HBRUSH>, Owned<HFONT>>;

    void draw(Record record, ByteReader& in) {
        switch (record) {
            case Record::MoveTo: position_ = place(pair(in)); break;
            case Record::LineTo: lineTo(place(pair(in))); break;
            case Record::Rectangle: Rectangle(dc_, corners(in)); break;
            case Record::Ellipse: Ellipse(dc_, corners(in)); break;
            case Record::Polygon: Polygon(dc_, points(in, in.u16())); break;
            case Record::Polyline: Polyline(dc_, points(in, in.u16())); break;
            case Record::Polygons: polygons(in); break;
            case Record::TextOut: text(in); break;
            case Record::ExtTextOut: extendedText(in); break;
            // What is stepped over is the operation and the source's rectangle: the whole bitmap is drawn.
            case Record::CopyDib: bitmap(in, 8); break;
            case Record::StretchCopyDib: bitmap(in, 12); break;
            case Record::StretchDib: bitmap(in, 14); break;
            default: break;
        }
    }

    static POINT pair(ByteReader& in) {
        // y is stored first, so it has to be read before the braces read x.
        const int y = in.i16();
        return {in.i16(), y};
    }

    POINT place(POINT point) const {
        // With an area 200 wide starting at 100, an origin of 0 and an extent of 1000, an x of 500
        // lands at 100 + 500 * 200 / 1000 = 200. A negative extent flips the axis.
        return {area_.left + MulDiv(point.x - origin_.x, area_.width(), extent_.x),
                area_.top + MulDiv(point.y - origin_.y, area_.height(), extent_.y)};
    }
    // The extent loses its sign but the length keeps its own, because a negative font height has a
    // meaning. With an area 50 high and an extent of 100, -12 becomes -6.
    int scaled(int length) const { return MulDiv(length, area_.height(), std::abs(extent_.y)); }

    RECT between(POINT one, POINT other) const {
        const POINT a = place(one);
        const POINT b = place(other);
        // A flipped axis swaps the corners, so they are put in order again.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    RECT corners(ByteReader& in) const {
        // Read into a variable first, because the order in which a call evaluates its arguments is
        // not fixed.
        const POINT last = pair(in);
        return between(pair(in), last);
    }

    // Unlike the other coordinates, these have x before y. A count larger than the record holds
    // ends with the data.
    std::vector<POINT> points(ByteReader& in, std::size_t count) const {
        std::vector<POINT> all;
        while (all.size() < count && in.left() > 0) all.push_back(place({in.i16(), in.i16()}));
        return all;
    }

    void lineTo(POINT end) { drawLine(dc_, std::exchange(position_, end), end); }

    void polygons(ByteReader& in) const {
        // The counts all come before the first point, so they get a reader of their own while `in`
        // goes on through the points: counts of 3 and 4 take three points and then the next four.
        ByteReader counts(in.bytes(in.u16() * sizeof(std::uint16_t)));
        while (counts.left() > 0) Polygon(dc_, points(in, counts.u16()));
    }

    void text(ByteReader& in) const {
        const std::size_t length = in.u16();
        const std::string_view characters = in.bytes(length);
        // Text of odd length is padded to a whole word, so 5 characters are followed by one byte
        // to skip before the position.
        in.skip(length % 2);
        const POINT at = place(pair(in));
        TextOut(dc_, at.x, at.y, characters);
    }

    void extendedText(ByteReader& in) const {
        const POINT at = place(pair(in));
        const std::size_t length = in.u16();
        // The box is present only with one of these options. It is read just to get past it to the
        // characters.
        if (in.u16() & (ETO_OPAQUE | ETO_CLIPPED)) corners(in);
        TextOut(dc_, at.x, at.y, in.bytes(length));
    }

    void bitmap(ByteReader& in, std::size_t stepOver) const {
        in.skip(stepOver);
        const POINT size = pair(in);
        const POINT at = pair(in);
        drawBitmap(dc_, between(at, {at.x + size.x, at.y + size.y}), Owned(createBitmapFromBytes(in.bytes(in.left()))));
    }

    Object pen(ByteReader& in) const {
        const int style = std::min<int>(in.u16(), PS_NULL + 1) % (PS_NULL + 1);  // any later style is solid
        const int width = scaled(in.i16());
        in.skip(2);
        return Owned(CreatePen(style, width, in.u32()));
    }

    static Object brush(ByteReader& in) {
        // Styles other than hollow, hatched ones included, become a solid brush of the stored
        // colour.
        return Owned(in.u16() == kHollowBrush ? GetStockObject(NULL_BRUSH) : CreateSolidBrush(in.u32()));
    }

    Object font(ByteReader& in) const {
        LOGFONT font{.lfHeight = scaled(in.i16())};
        // The fields are read in the order they are stored. Each skip passes over ones not used
        // here, so neither reads nor skips can change places.
        in.skip(2);
        font.lfEscapement = in.i16();
        in.skip(2);
        font.lfWeight = in.i16();
        font.lfItalic = in.u8();
        font.lfUnderline = in.u8();
        font.lfStrikeOut = in.u8();
        in.skip(4);
        font.lfPitchAndFamily = in.u8();
        font.lfFaceName = in.text(in.left());
        return Owned(CreateFontIndirect(font));
    }

    // An object takes the lowest free number.
    void keep(Object object) {
        // Files refer to objects by these numbers without storing them. After 0, 1 and 2 are
        // created and 1 is deleted, the next object must become 1, or later records would select
        // the wrong one.
        const auto free = std::ranges::find_if(objects_, [](const auto& slot) { return !slot; });
        if (free != objects_.end())
            *free = std::move(object);
        else if (objects_.size() < kMaxObjects)
            objects_.emplace_back(std::move(object));
    }
    void select(std::size_t number) const {
        // Numbers that are out of range or deleted leave the current selection as it is.
        if (number < objects_.size() && objects_[number])
            std::visit([&](const auto& object) { SelectObject(dc_, object.get()); }, *objects_[number]);
    }
    void remove(std::size_t number) {
        // The slot stays behind empty, so the numbers after it do not shift.
        if (number < objects_.size()) objects_[number].reset();
    }

    HDC dc_;
    RECT area_;
    POINT origin_;
    POINT extent_;
    POINT position_;
    std::vector<std::optional<Object>> objects_;
};

}  // namespace

void PlayMetaFile(HDC dc, std::string_view metafile, const RECT& area) {
    const SavedDC saved(dc);
    IntersectClipRect(dc, area);
    SetBkMode(dc, TRANSPARENT);
    Player player(dc, area);
    for (ByteReader in(metafile, kHeaderSize);;) {
        const std::size_t words = in.u32();
        const auto record = static_cast<Record>(in.u16());
        // A smaller length would make the subtraction below wrap round to a huge number, and a
        // length of 0 would never move past the record.
        if (words < kRecordHeadWords) return;
        // A length of 7 words leaves (7 - 3) * 2 = 8 bytes of parameters.
        const std::string_view parameters = in.bytes((words - kRecordHeadWords) * sizeof(std::uint16_t));
        // A record cut off by the end of the data is not played; what was drawn before it remains.
        if (!in.ok()) return;
        player.play(record, ByteReader(parameters));
    }
}

}  // namespace platform
