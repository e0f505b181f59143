/*
 * Checks how a layout's fields are found and filled with values from a data source. `findFields`
 * reads the fields, `Merge` asks a callback for each record and appends blocks of values, and
 * `addMergedCopy` turns a layout and its values into pages of a finished document. Small helpers
 * build the layouts, and callbacks written here play the source.
 */
#include "layout/format/merge.h"

#include <gtest/gtest.h>

#include "layout/format/merged_document.h"

namespace layout {
namespace {

using writefile::Document;
using writefile::ParagraphFormat;

// No line end is added, so the paragraphs follow one another directly in the text and a test that
// wants a line end writes it.
void addLine(Document& document, std::string_view text, std::uint8_t flags = 0) {
    document.add(text, {});
    document.endParagraph({.flags = flags});
}

Document layoutOf(std::initializer_list<std::string_view> lines) {
    Document document;
    for (const std::string_view line : lines) addLine(document, line);
    return document;
}

TEST(Fields, AreReadAsTheVariableListWritesThem) {
    struct Case {
        FieldStyle style;
        std::string text;
        Justification justification;
    };
    for (const Case& c : {Case{FieldStyle::Left, "{!NAME.....}", Justification::Left},
                          Case{FieldStyle::None, "{*NAME.....}", Justification::Left},
                          Case{FieldStyle::Centre, "{NAME.....}", Justification::Centre},
                          Case{FieldStyle::Right, "{NAME.....!}", Justification::Right}}) {
        // A width of 10 gives the four letters five dots in each style; the tenth place is for the
        // mark, which a centred field goes without.
        EXPECT_EQ(fieldText("NAME", 10, c.style), c.text);
        const Field field = findFields(layoutOf({c.text})).all.at(0);
        EXPECT_EQ(field.name, "NAME");
        EXPECT_EQ(field.justification, c.justification);
        EXPECT_EQ(field.keepsRoom, c.style != FieldStyle::None);
    }
    EXPECT_EQ(findFields(layoutOf({"{!}"})).all.at(0).name, "");
    // A field is left open when another begins before its closing brace, or when its paragraph
    // ends.
    EXPECT_EQ(findFields(layoutOf({"{A{B}"})).unclosed, "{A");
    EXPECT_EQ(findFields(layoutOf({"x {A", "}"})).unclosed, "{A");
}

// Skips record 1, repeats record 2 once, and stops after record 3.
Result fussySource(const Request& request, std::string& value) {
    value = std::string(request.record + 2, static_cast<char>('A' + request.record));
    if (request.operation == Operation::BeginRecord && request.record == 1) return Result::SkipRecord;
    if (request.operation != Operation::EndRecord) return Result::Ok;
    // `written` is 1 after the first copy of record 2, which asks for another, and 2 after the
    // second, which lets the merge go on.
    if (request.record == 2 && request.written == 1) return Result::RepeatRecord;
    return request.record == 3 ? Result::Finished : Result::Ok;
}

TEST(Merge, SkipsRepeatsAndStopsAsTheSourceSaysAndKeepsBlocksOfOneSize) {
    Merge merge({.callback = fussySource, .recordCount = 9}, findFields(layoutOf({"{X}"})));
    std::string blocks;
    while (!merge.finished()) ASSERT_TRUE(merge.mergeNext(blocks));

    std::string values;
    for (const SpoolValue& value : decodeSpoolRecord(blocks)) values += value.text;
    // Record 0 gives "AA", and later values are cut to the same two characters: "CC" twice for the
    // repeated record, then "DD". Finished ends the merge at record 3 although 9 were announced.
    EXPECT_EQ(values, "AACCCCDD");
    const std::string header = encodeSpoolHeader(merge.header());
    EXPECT_EQ(header.size(), kSpoolHeaderSize);
    EXPECT_EQ(header.substr(326), std::string("\4\0\x08\0", 4));
}

TEST(Merge, RefusesMoreCopiesThanTheSpoolFileCanCount) {
    const auto endless = [](const Request& request, std::string&) {
        return request.operation == Operation::EndRecord ? Result::RepeatRecord : Result::Ok;
    };
    // The source asks for another copy for ever, so the loop below ends only because the merge
    // refuses to go on.
    Merge merge({.callback = endless, .recordCount = 1}, {});
    std::string blocks;
    Status status;
    while (status) status = merge.mergeNext(blocks);
    EXPECT_EQ(status.result, Result::WriteFailed);
}

TEST(MergedDocument, FillsFieldsButNotPicturesAndNumbersEveryPage) {
    Document layout;
    addLine(layout, "{picture}", ParagraphFormat::kPicture);
    layout.startPage();
    addLine(layout, "[{NAME...!}]\r\n");
    const std::vector<Field> fields = findFields(layout).all;
    // The braces in the picture paragraph are picture data, not a field. Pages count from 0, so
    // the other field is on page 1.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].page, 1);

    Document merged;
    for (const char* name : {"JONES   ", "LEE     "})
        addMergedCopy(merged, layout, fields, {{1, Justification::Right, name}});
    // The value's 8 characters are set to the right, "   JONES", and then filled up to the 10
    // characters of "{NAME...!}".
    EXPECT_EQ(merged.text, "{picture}[   JONES  ]\r\n\f{picture}[     LEE  ]\r\n\f");
    // A picture page has 9 characters and a text page 1 + 10 + 1 + 2 + 1 = 15, so the second copy
    // starts at 24.
    EXPECT_EQ(merged.pageStarts, (std::vector<std::size_t>{0, 9, 24, 33}));
    EXPECT_EQ(merged.paragraphs.back().end, merged.text.size());
}

}  // namespace
}  // namespace layout
