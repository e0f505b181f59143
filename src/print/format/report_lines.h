// A report as numbered lines of text, any of which can be fetched quickly however long the report is.
#pragma once

#include "print/format/character_grid.h"

namespace print {

class ReportLines {
public:
    // Reads the file through once. It must stay open for as long as lines are fetched.
    Status index(ReportFile& file, CharacterCell cell, const Progress& progress = {});

    int width() const { return grid_.width(); }
    // The heading that the report begins with.
    const std::vector<std::string>& heading() const { return heading_; }
    // The marks of groups are counted, though they show nothing.
    int count() const { return count_; }

    // Up to `wanted` lines, from the one of that number.
    Status fetch(int first, int wanted, std::vector<std::string>& lines) const;

private:
    static constexpr int kLinesPerMark = 64;

    ReportFile* file_ = nullptr;
    CharacterGrid grid_;
    std::vector<std::string> heading_;
    std::vector<ReportFile::Offset> marks_;  // where every so many lines start
    int count_ = 0;
};

}  // namespace print
