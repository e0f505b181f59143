// Damaged reports, layouts, spool files and pictures, through the windows that show and print them.

#include "dentry/widgets/pictures.h"
#include "fuzz/driver.h"
#include "fuzz/random_operator.h"
#include "fuzz/samples.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/ole/ole_object.h"
#include "platform/wordproc/word_processor.h"
#include "platform/writefile/codec.h"
#include "print/core/commands.h"
#include "print/layout/print_layouts.h"
#include "print/sample_report.h"
#include "support/layouts.h"

using namespace platform;
using namespace records;

namespace fuzz {
namespace {

using namespace print;

// Base of the targets that end in a print window. A case writes its file at path, has a window
// opened on it, and hands over to useView, which copes with there being no window. The commands
// reach whichever window LASTPRINTWINDOW reports at that moment.
class ViewTarget : public Target {
protected:
    // Answers the file chooser in place of a person: name is taken inside the temporary home and
    // the choice is confirmed at once. The answer is held by value and stays in force until the
    // next assignment, so a later command that opens a chooser gets the same file again unless
    // this is called first.
    void willChoose(const std::string& name, int filter = 1) {
        desktopSeam().file = [file = home.path(name), filter](OPENFILENAME& request) {
            request.file = file;
            request.filterIndex = filter;
            return true;
        };
    }

    // Boxes are dismissed before the window is looked up, as closing one may change which print
    // window is last. Posting only queues the command. Where the file was too damaged to open a
    // window, nothing is posted and the case goes on.
    void command(RandomOperator& user, int id) {
        user.dismissBoxes();
        if (LASTPRINTWINDOW()) PostMessage(LASTPRINTWINDOW(), WM_COMMAND, id);
        user.dismissBoxes();
    }

    // Pages through the view that is open, if one is, and prints it or saves it in another form.
    void useView(RandomOperator& user, Dice& dice) {
        // One is added to the roll because the filter index of a file chooser counts from 1, so
        // the four kinds are 1 to 4.
        constexpr int kKindsOfSavedFile = 4;
        for (const int id : {cmd::LastPage, cmd::PreviousPage}) command(user, id);
        willChoose("output", 1 + dice.below(kKindsOfSavedFile));
        command(user, dice.oneIn(4) ? cmd::Print : cmd::SaveAs);
        command(user, cmd::Exit);
        // Comes after Exit, so that settings written while the view was open do not carry over
        // into the next case.
        removeTree(settingsFolder());
    }

    // Must stay above path, whose initialiser asks it for a folder.
    support::TempHome home;
    const std::string path = home.path("SAMPLE");
};

// Damage comes at two depths. sampleReport may spoil a payload before it is encoded, so the record
// around it still agrees with it; tryCase may then spoil the finished file, record heads and start
// included, in about half of the cases.
class Reports : public ViewTarget {
    // With a record of every kind. A few have their contents damaged, which the lengths around them do not betray.
    std::string sampleReport(Dice& dice) {
        using namespace sample;
        // Joins the raw bytes of its arguments in order. The fold has no value for an empty list,
        // so a record without contents is given "" instead of a call with no arguments. Text is
        // added outside it, and without its closing zero, which is why the logo's name has '\0'
        // appended.
        const auto bytes = [](const auto&... parts) { return (std::string(records::bytesOf(parts)) + ...); };
        const BoxesHead boxes{BoxShade::LightGrey, DetailLine, 1};
        const FieldAttributeItem bold{.bold = Style::On, .fontOf = TotalLine, .lastColumn = 2};
        const std::pair<ReportRecordKind, std::string> records[] = {
            {Logo, bytes(Word(2)) + "LOGO.BMP" + '\0'},
            {HeadingShading, bytes(boxes, Word(1), kWholeWidth[0])},
            {TitleLine, bytes(RowHead{2, 2}) + "Title"},
            {GroupBegin, ""},
            {GroupHeading, "\tGroup"},
            {FieldAttributes, bytes(Word(1), bold)},
            {DetailLine, "\tL1\tWidgets\t3.00\t"},
            {Rule, bytes(RuleHead{0, DetailLine, 1, 1}, kWholeWidth[0])},
            {TotalLine, "\t\tTotal\t3.00\t"},
            {Bar, bytes(boxes, kWholeWidth[0])},
            {GroupEnd, ""},
            {PageBreak, ""},
            {HeaderLine, bytes(RowHead{0, 1}) + "Another heading"},
            {MessageLine, "The end"}};

        // The start is left whole here; it can be harmed only when tryCase damages the entire
        // file.
        std::string report = start(dice.pick({Paging::ByHeight, Paging::KeepTogether}));
        // With fourteen records and one chance in six for each, a report has a little over two
        // damaged payloads on average, and now and then none.
        for (const auto& [kind, payload] : records)
            report += encodeRecord(kind, dice.oneIn(6) ? dice.damaged(payload) : payload);
        return report;
    }

    void tryCase(Dice& dice) override {
        // The report's logo record names this file, so it has to be in place before the report is
        // opened.
        putFile(home.path("LOGO.BMP"), dice.oneIn(4) ? dice.damaged(sampleBitmap(4)) : sampleBitmap(4));
        putFile(path, dice.oneIn(2) ? dice.damaged(sampleReport(dice)) : sampleReport(dice));
        // The function given to run refers to mode, so mode is declared before user and outlives
        // it.
        const OutputMode mode = dice.oneIn(3) ? OutputMode::FileView : OutputMode::Preview;
        RandomOperator user(dice);
        user.run([&] { PRINTREPORT({}, path, mode, "Fuzz"); });
        useView(user, dice);
    }
};

// The small layout is listed twice, so an even pick takes it half of the time and each shipped one
// a quarter. It must also stay first: SpoolFiles relies on front() being a sound layout. Both
// shipped files have to exist, since their contents are taken with value().
std::vector<std::string> sampleLayouts() {
    writefile::Document small = support::layoutOf({"Dear {!NAME....}\t{REF..!}"});
    support::addParagraph(small, support::redSquare(), {.flags = writefile::ParagraphFormat::kPicture});
    small.startPage();
    support::addParagraph(small, "{TOTAL...!}");
    const std::string shipped = joinPath(shippedFolder(), "layouts");
    return {*encode(small), *encode(small), readFile(joinPath(shipped, "STATMENT.LYT")).value(),
            readFile(joinPath(shipped, "ADDRESS.SLB")).value()};
}

// Finds a value for whatever field the layout names and never refuses, so a merge is not held up
// by a field that damage has renamed. A request named REF gets "REF value".
Result anyValue(const layout::Request& request, std::string& value) {
    value = std::string(request.name) + " value";
    return Result::Ok;
}

class LayoutTarget : public ViewTarget {
protected:
    // As documents, as labels or as forms.
    void merge(RandomOperator& user, layout::SpoolKind kind) {
        // The request is local to this method, so the function below takes a copy of it. Just one
        // of the three branches fits a given kind. The loop at the end dismisses boxes before each
        // look at whether the merge still runs, so a box that waits for an answer cannot hold it
        // up, and callers go on only when it is over.
        const LayoutRequest request{{}, anyValue, path, 2, 0, OutputMode::Preview, "Fuzz"};
        user.run([=] {
            if (kind == layout::SpoolKind::Layout) PRINTLAYOUT(request);
            if (kind == layout::SpoolKind::Label) PRINTLABEL(request, "Labels");
            if (kind == layout::SpoolKind::Form) PRINTFORM(request, 2, 1);
        });
        while (user.dismissBoxes(), user.running()) continue;
    }

    static constexpr layout::SpoolKind kKinds[] = {layout::SpoolKind::Layout, layout::SpoolKind::Label,
                                                   layout::SpoolKind::Form};
    // Made once for the target and constant, so each case damages a copy and the next starts again
    // from sound bytes.
    const std::vector<std::string> samples = sampleLayouts();
};

// The same damaged file goes through two readers, first the merge and its view, then the word
// processor.
class Layouts : public LayoutTarget {
    void tryCase(Dice& dice) override {
        putFile(path, dice.damaged(dice.pick(samples)));
        RandomOperator user(dice);
        merge(user, dice.pick(kKinds));
        useView(user, dice);

        // Typing a letter changes the document, so that the save has something to write. If no
        // window came up for the file, the keys are not sent. The save may write over path, which
        // the next case fills afresh.
        user.run([&] { wordproc::start(path, SW_SHOWNORMAL); });
        user.dismissBoxes();
        if (GetActiveWindow()) user.type("x").key('S', support::kControl);
    }
};

// The layout is sound here and the damage falls on the spool file. The view saves one, a harmed
// copy of it is made, and the same view is told to open that copy.
class SpoolFiles : public LayoutTarget {
    void tryCase(Dice& dice) override {
        putFile(path, samples.front());
        RandomOperator user(dice);
        merge(user, dice.pick(kKinds));
        willChoose("SAVED.RPT");
        command(user, cmd::SaveAs);

        // SAVED.RPT must have been written by now, as its contents are taken with value(). The
        // copy has its own name, and the chooser must be set again or it would still answer with
        // the undamaged file.
        putFile(home.path("DAMAGED.RPT"), dice.damaged(readFile(home.path("SAVED.RPT")).value()));
        willChoose("DAMAGED.RPT");
        command(user, cmd::Open);
        useView(user, dice);
    }
};

// An embedded object that holds only its picture.
std::string storedObject(std::string_view format, std::string_view picture) {
    // Both lengths are worked out from the arguments. The one for the format counts its closing
    // zero, so "DIB" is announced as 4, while the picture's is its bare size.
    std::string bytes;
    ByteWriter out(bytes);
    out.u32(0x501).u32(5).u32(format.size() + 1).zeroEndedText(format).zeros(8).u32(picture.size()).bytes(picture);
    return bytes;
}

// With a record of every kind that is drawn.
std::string sampleMetafile(std::string_view dib) {
    // In each row the first word is the record's function and the rest are its parameters.
    const std::vector<std::vector<int>> records = {{0x020B, 0, 0},
                                                   {0x020C, 100, 100},
                                                   {0x02FA, 1, 2, 0, 255, 0},
                                                   {0x012D, 0},
                                                   {0x02FC, 0, 255, 0, 0},
                                                   {0x02FB, 12, 0, 0, 0, 400, 0, 0, 0, 0, 'A'},
                                                   {0x012D, 2},
                                                   {0x0214, 1, 1},
                                                   {0x0213, 50, 50},
                                                   {0x041B, 9, 9, 1, 1},
                                                   {0x0418, 90, 90, 10, 10},
                                                   {0x0324, 3, 1, 1, 9, 1, 5, 9},
                                                   {0x0521, 1, 'x', 5, 5},
                                                   {0x0A32, 5, 5, 1, 0, 'y'},
                                                   {0x0538, 1, 3, 1, 1, 9, 1, 5, 9},
                                                   {0x01F0, 0},
                                                   {0x0325, 2, 1, 1, 80, 80}};
    std::string bytes;
    ByteWriter out(bytes);
    out.zeros(8 + 18);
    for (const std::vector<int>& record : records) {
        // A record's size is counted in 16-bit words and includes the size itself, which takes
        // two. A row of three words is therefore announced as 5.
        out.u32(2 + record.size());
        for (const int word : record) out.u16(word);
    }
    // Written apart from the table because it carries the bitmap's bytes. Its fixed part is 14
    // words: two for the size, one for the function, seven of zeros and four parameters. The
    // bitmap adds half its length in bytes.
    out.u32(14 + dib.size() / 2).u16(0x0F43).zeros(14).u16(50).u16(50).u16(0).u16(0).bytes(dib);
    return bytes;
}

// Each case tries two readers on one bitmap: the loader of bitmap files, and the reader of stored
// objects, which gets the picture in one of three formats.
class Pictures : public Target {
    void tryCase(Dice& dice) override {
        constexpr std::size_t kFileHeader = 14;
        constexpr RECT kArea{0, 0, 100, 100};
        const HDC dc = CreateCompatibleDC({});
        // A new memory DC has only a one-pixel bitmap, so drawing needs this canvas. A bitmap
        // cannot be deleted while it is selected, so the DC is deleted at the end of the case,
        // before canvas goes out of scope.
        const Owned canvas(CreateCompatibleBitmap(dc, kArea.right, kArea.bottom));
        SelectObject(dc, canvas.get());

        const std::string bitmap = sampleBitmap(dice.pick({1, 4, 8, 24}));
        putFile(home_.path("SAMPLE.BMP"), dice.damaged(bitmap));
        drawBitmap(dc, kArea, Owned(dentry::LoadBitmapFile(home_.path("SAMPLE.BMP"))));

        const std::string dib = bitmap.substr(kFileHeader);
        // The length is given because the literal begins with a zero byte, at which a plain
        // conversion would stop and yield an empty string.
        const std::string deviceBitmap = std::string("\0\0\x08\0\x08\0\2\0\1\1", 10) + dib.substr(0, 16);
        const std::string stored = dice.pick({storedObject("DIB", dib), storedObject("BITMAP", deviceBitmap),
                                              storedObject("METAFILEPICT", sampleMetafile(dib))});
        // Damage can leave nothing that loads as an object, and then there is nothing to draw.
        if (const auto object = OleLoadFromStream(dice.damaged(stored))) OleDraw(*object, dc, kArea);
        DeleteDC(dc);
    }

    support::TempHome home_;
    support::Operator windowSystem_;
};

TEST(Fuzz, Reports) {
    runCases<Reports>(20);
}

TEST(Fuzz, Layouts) {
    runCases<Layouts>(10);
}

TEST(Fuzz, SpoolFiles) {
    runCases<SpoolFiles>(10);
}

// Far more cases than in the tests above, as each one only loads and draws, with no random
// operator at work.
TEST(Fuzz, Pictures) {
    runCases<Pictures>(300);
}

}  // namespace
}  // namespace fuzz
