// Lays a report out as plain text, a character to a cell.
#pragma once

#include "print/format/report_file.h"

namespace print {

// What turns millimetres into characters.
struct CharacterCell {
    int unitsPerInch = 96;
    int width = 8;
};

class CharacterGrid {
public:
    CharacterGrid() = default;
    explicit CharacterGrid(const ReportFile& file, CharacterCell cell = {});

    int width() const { return width_; }

    // A line of text or a rule, as exactly width() characters.
    std::string FormatTextLine(const ReportRecord& record) const;

    // Where the text of a HeaderLine or TitleLine starts.
    int startOf(const ReportRecord& row) const;

private:
    struct Column {
        int position;
        std::uint16_t flags;
    };

    std::vector<Column> columns_;
    int width_ = 0;
};

// A page heading as lines of text: its rows, then its column headings. The heading at the start of the report
// settles how many there are; later ones can only change their words.
class HeadingLines {
public:
    explicit HeadingLines(int width = 0) : width_(width) {}

    // Texts of one row show through each other's blanks.
    void setRow(int row, int start, std::string_view text);
    void addColumnHeading(std::string_view line);
    // Both of the above, for a heading on a grid. Other records are ignored.
    void add(const ReportRecord& record, const CharacterGrid& grid);

    // Called for each record of the body: what comes after it replaces, instead of adding to, a line.
    void noteBody();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::vector<std::string> lines() const;

private:
    int width_;
    std::vector<std::string> rows_;
    std::vector<bool> stale_;
    std::vector<std::string> columnHeadings_;
    std::size_t nextColumnHeading_ = 0;
    bool settled_ = false;
    bool changed_ = false;
};

// True for the records that give the body of a text no line.
bool isLeftOutOfText(const ReportRecord& record);

}  // namespace print
