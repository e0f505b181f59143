/*
 * Tests the rules of line entry without a window: LineEntry moves the cursor and records texts in
 * a GridData, and the fixture plays the GridView it talks to. A test puts a text into editor,
 * calls a move such as tab() or selectCell(), then looks at the cursor, the recorded lines and the
 * log of calls that came back. A move first takes in the editor's text and stays put if that is
 * refused. The tests at the end use single cell values and tables directly, without LineEntry.
 */
#include "dentry/grid/line_entry.h"

#include <gtest/gtest.h>

namespace dentry {
namespace {

using Lines = std::vector<std::string>;

// Ids start at 1 but positions at 0. selectCell() and value() take positions, so Net is 3 there,
// while at() gives ids, where Net is 4.
enum Column { Code = 1, Name, Details, Net, Gross };

GridColumn column(int id, CellKind kind, int width, int flags = 0) {
    return {.id = id, .type = static_cast<int>(kind) | GridColumn::kOwnStorage | flags, .storageWidth = width};
}

// A batch grid, three rows high, whose window is only a string and a log.
class LineEntryTest : public testing::Test, GridView {
protected:
    LineEntryTest() {
        GridTable table{{column(Code, CellKind::Code, 6), column(Name, CellKind::Text, 10, GridColumn::kDisplayOnly),
                         column(Details, CellKind::Text, 10), column(Net, CellKind::Amount, 12),
                         column(Gross, CellKind::Amount, 12, GridColumn::kDisplayOnly)},
                        [](HWND, HWND, LineEvent) { return true; }};
        // The view's runColumnCheck and runLineCheck ignore the functions in the table and answer
        // from the text and from refusedEvent, so what these return has no effect there.
        for (GridColumn& each : table.columns) each.check = [](HWND, HWND, int, TypedText) { return true; };
        EXPECT_TRUE(data.bind(table, {}));
        entry.beginEditing(true);
    }

    // Name is display only and is passed over, so three tabs fill a line. The cursor must be in
    // Code at the start and, if nothing is refused and the grid is not full, ends in Code of the
    // next line.
    void typeLine(std::string_view code, std::string_view details, std::string_view net) {
        for (const std::string_view text : {code, details, net}) {
            editor = text;
            entry.tab(false);
        }
    }

    Lines lines() {
        Lines all;
        for (int line = 0; line < data.lineCount(); ++line) {
            // value() reads the line that is loaded, so each has to be loaded in turn. Afterwards
            // the last line is loaded, wherever the cursor is.
            data.loadLine(line);
            all.push_back(data.value(0).text() + '|' + data.value(2).text() + '|' + data.value(3).text());
        }
        return all;
    }

    std::pair<int, int> at() const { return {data.cursor.line, data.currentColumn().id}; }

    GridData data;
    LineEntry entry{data, *this};
    std::string editor;
    Lines log;
    std::optional<LineEvent> refusedEvent;

private:
    std::string editorText() const override { return editor; }
    void setEditorText(std::string_view text) override { editor = text; }
    void selectEditorText() override {}
    void placeEditor() override {}
    void linesChanged() override {}
    int visibleRows() const override { return 3; }
    bool staysOnEmptyCell() const override { return false; }
    void leaveGrid(bool backwards) override { log.push_back(backwards ? "back out" : "out"); }
    bool runColumnCheck(const GridColumn&, std::string_view text) override {
        log.emplace_back(text);
        return !text.starts_with("BAD");
    }
    // While refusedEvent is empty it equals no event, so every line check passes.
    bool runLineCheck(GridLineCheck, LineEvent event) override { return event != refusedEvent; }
    void announceCell() override {}
    void announceDroppedLines() override { log.push_back("dropped"); }
    void reportFull() override { log.push_back("full"); }
    void reportNotANumber(bool) override { log.push_back("not a number"); }
};

TEST_F(LineEntryTest, TabWalksTheEditableCellsAndLeavesOnAnEmptyLine) {
    typeLine("4000", "Goods", "12.5");
    EXPECT_EQ(data.cell(0, 3), "       12.50");
    EXPECT_EQ(at(), std::pair(1, +Code));
    // Texts are padded to the column's width of 6, 10 or 12 before the check, which still sees
    // 12.5; the recorded cell has 12.50, set to the right.
    EXPECT_EQ(log, (Lines{"4000  ", "Goods     ", "12.5        "}));

    log.clear();
    entry.tab(false);
    EXPECT_EQ(log, Lines{"out"});

    entry.tab(true);
    EXPECT_EQ(at(), std::pair(0, +Net));
    EXPECT_EQ(data.lineCount(), 1);
    // From Net the steps go to Details, to Code and out. The log shows no texts, since unchanged
    // cells are not checked again.
    for (int step = 0; step < 3; ++step) entry.tab(true);
    EXPECT_EQ(log, (Lines{"out", "back out"}));
}

TEST_F(LineEntryTest, OnlyAChangedValueIsCheckedAndARefusalChangesNothing) {
    typeLine("4000", "Goods", "12.50");
    entry.tab(true);
    log.clear();
    // 12.5 means the same amount as the recorded 12.50, so it does not count as a change and the
    // check is not run.
    editor = "12.5";
    EXPECT_TRUE(entry.move(CellMove::PreviousCell));
    EXPECT_EQ(log, Lines{});

    editor = "BAD";
    EXPECT_FALSE(entry.move(CellMove::Down));
    EXPECT_FALSE(entry.selectCell(0, 0));
    EXPECT_FALSE(entry.endEditing());
    EXPECT_EQ(at(), std::pair(0, +Details));
    EXPECT_EQ(editor, "BAD");

    editor = "Goods";
    entry.tab(false);
    // runColumnCheck would accept this text, so the refusal comes from the amount itself.
    editor = "100000000";
    EXPECT_FALSE(entry.tab(false));
    EXPECT_EQ(lines(), Lines{"4000|Goods|12.50"});
}

// The column's own check never sees a money cell's text that is not a number, and no move gets past it.
TEST_F(LineEntryTest, AMoneyCellRefusesATextThatIsNotANumber) {
    typeLine("4000", "Goods", "12.50");
    entry.tab(true);
    log.clear();
    editor = "32 x 13kg";
    EXPECT_FALSE(entry.tab(false));
    EXPECT_FALSE(entry.move(CellMove::Down));
    EXPECT_FALSE(entry.endEditing());
    EXPECT_EQ(log, Lines(3, "not a number"));
    EXPECT_EQ(editor, "32 x 13kg");
    EXPECT_EQ(lines(), Lines{"4000|Goods|12.50"});

    editor = "       12.50";  // as it was recorded
    EXPECT_TRUE(entry.tab(false));
}

TEST_F(LineEntryTest, NextCellFromTheLastEditableColumnStartsALineOrStays) {
    editor = "4000";
    entry.tab(false);
    entry.tab(false);
    // Net is the last editable column, since Gross is display only, so NextCell has to begin a
    // line and asks about LineEvent::Advance first.
    refusedEvent = LineEvent::Advance;
    EXPECT_FALSE(entry.move(CellMove::NextCell));
    EXPECT_EQ(at(), std::pair(0, +Net));

    refusedEvent.reset();
    EXPECT_TRUE(entry.move(CellMove::NextCell));
    EXPECT_EQ(at(), std::pair(1, +Code));
    EXPECT_FALSE(entry.move(CellMove::Down));
}

TEST_F(LineEntryTest, LosingALineThatHeldSomethingIsAnnounced) {
    typeLine("4000", "Goods", "10");
    typeLine("4001", "More", "20");
    // The line dropped here is the empty one waiting for input, so nothing is announced.
    entry.cleanUp();
    EXPECT_NE(log.back(), "dropped");

    entry.selectCell(0, 0);
    editor = "";
    entry.move(CellMove::Down);
    EXPECT_TRUE(entry.endEditing());
    EXPECT_EQ(log.back(), "dropped");
    EXPECT_EQ(lines(), Lines{"4001|More|20.00"});
}

TEST_F(LineEntryTest, AClickLoadsItsLineAndBeginsANewOneOnlyAfterARealOne) {
    typeLine("4000", "Goods", "10");
    typeLine("4001", "More", "20");
    EXPECT_FALSE(entry.selectCell(3, 0));
    EXPECT_FALSE(entry.selectCell(2, 3));
    EXPECT_FALSE(entry.selectCell(0, 1));

    EXPECT_TRUE(entry.selectCell(0, 3));
    EXPECT_EQ(data.value(2).text(), "Goods");
    EXPECT_EQ(editor, "10.00");
    EXPECT_EQ(data.lineCount(), 2);

    EXPECT_FALSE(entry.selectCell(2, 2));
    EXPECT_TRUE(entry.selectCell(2, 0));
    EXPECT_EQ(data.lineCount(), 3);
}

TEST_F(LineEntryTest, AClickFindsItsLineThoughOneAboveIsDropped) {
    for (const char* code : {"A", "B", "C"}) typeLine(code, code, "1");
    entry.selectCell(0, 0);
    editor = "";
    EXPECT_TRUE(entry.selectCell(2, 2));
    EXPECT_EQ(editor, "C");
    EXPECT_EQ(at(), std::pair(1, +Details));
}

TEST_F(LineEntryTest, InsertCopiesTheValuesAndDeleteLeavesOneLine) {
    typeLine("4000", "Goods", "10");
    entry.selectCell(0, 0);
    EXPECT_TRUE(entry.insertLine());
    // The code is left blank in the copy, which stands above the line it came from.
    EXPECT_EQ(lines(), (Lines{"|Goods|10.00", "4000|Goods|10.00"}));

    entry.deleteLine();
    EXPECT_EQ(editor, "4000");
    entry.deleteLine();
    EXPECT_EQ(data.lineCount(), 1);
    EXPECT_TRUE(data.isBlankLine(0));
    EXPECT_EQ(editor, "");
}

TEST_F(LineEntryTest, AFullGridRefusesAnotherLineAndTravelKeepsTheCursorInView) {
    for (int line = 0; line < GridData::kMaxLines; ++line) typeLine("4000", "", "1");
    EXPECT_EQ(log.back(), "full");
    EXPECT_EQ(at(), std::pair(GridData::kMaxLines - 1, +Net));
    EXPECT_FALSE(entry.insertLine());

    entry.travelTo(-5);
    entry.travelTo(10);
    EXPECT_EQ(data.cursor.line, 10);
    EXPECT_EQ(data.cursor.top, 8);
}

TEST(CellValueTest, TypedTextIsNormalisedByKind) {
    // In each row typed is set over before. 3:45 is 3.75 hours, but 3:75 has too many minutes and
    // leaves 2.00. 0.29 times 100 falls just short of 29 in floating point, so cutting off the
    // fraction would give 0.28. Text is cut to the width of 8.
    const struct {
        CellKind kind;
        std::string_view before, typed, shown;
    } cases[] = {
        {CellKind::Amount, "", "", "0.00"},         {CellKind::SignedAmount, "", "-.5", "-0.50"},
        {CellKind::Hours, "", "3:45", "3.75"},      {CellKind::Hours, "2", "3:75", "2.00"},
        {CellKind::Hundredths, "", "0.29", "0.29"}, {CellKind::Integer, "7", "0", ""},
        {CellKind::Long, "", "100000", "100000"},   {CellKind::YesNo, "", "Yes", "Y"},
        {CellKind::YesNo, "Y", "y", "N"},           {CellKind::Text, "", "Too long a text", "Too long"},
    };
    for (const auto& each : cases) {
        char storage[16] = {};
        const CellValue value(each.kind, 8, storage);
        value.setText(each.before);
        value.setText(each.typed);
        EXPECT_EQ(value.text(), each.shown) << each.typed;
    }
}

TEST(CellValueTest, TextsAreComparedAsTheyWouldBeStored) {
    EXPECT_TRUE(sameCellValue(CellKind::Integer, "05", "5"));
    EXPECT_TRUE(sameCellValue(CellKind::Hours, "3.50", "3:30"));
    EXPECT_FALSE(sameCellValue(CellKind::Hours, "3.00", "3:30"));
    EXPECT_FALSE(sameCellValue(CellKind::Hundredths, "1.25", "1.75"));
    EXPECT_FALSE(sameCellValue(CellKind::YesNo, "Y", "N"));
}

TEST(GridDataTest, ATableThatBreaksTheRulesIsReported) {
    GridData data;
    EXPECT_FALSE(data.bind({{column(Code, CellKind::Text, 500), column(Net, CellKind::Amount, 12)}}, {}));
    EXPECT_FALSE(data.bind({{column(Code, CellKind::None, 5)}}, {}));
}

}  // namespace
}  // namespace dentry
