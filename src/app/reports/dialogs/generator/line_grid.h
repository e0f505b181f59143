// The designer's grid, seen as the lines of a definition.
#pragma once

#include "app/reports/rules/generator/definition.h"
#include "dentry/form.h"

namespace app::generator {

constexpr int kMostLines = 51;

class LineGrid {
public:
    // `definition` supplies the widths.
    LineGrid(dentry::Form designer, const ReportDefinition& definition);

    int count() const;
    int current() const;
    ReportLineDesign line(int index) const;
    ReportLineList lines() const;

    // With no lines, leaves an empty one.
    void fill(const ReportLineList& lines) const;
    void setLine(int index, const ReportLineDesign& line) const;
    void insertAtCursor(const ReportLineDesign& line) const;

    // Gives each line the letter of its place. Until then a line keeps its former letter, which is how the expressions
    // can follow it, however it came to move.
    void reletter() const;

private:
    void setCell(int index, int column, std::string_view text) const;

    platform::HWND grid_;
    const ReportDefinition& definition_;
};

}  // namespace app::generator
