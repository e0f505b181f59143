// What the data sources of a layout and the evaluator of its variables share while it is merged.
#pragma once

#include <array>
#include <vector>

#include "app/reports/rules/letters/document_lines.h"
#include "app/res/fields.h"
#include "app/shell/rules/books.h"
#include "app/shell/rules/working_cells.h"
#include "kit/records/document.h"
#include "layout/format/variables.h"

namespace app::letters {

using layout::DocumentKind;
using layout::LayoutVariableDef;

constexpr int kLineColumns = 27;

struct LayoutMergeState {
    Books& books;
    DocumentKind kind = DocumentKind::Sales;
    std::vector<LayoutVariableDef> variables;

    // The records that fields are read from.
    MergeCells cells;
    records::CustomerSupplierRecord customer;
    records::CustomerSupplierRecord supplier;
    records::BankRecord bank;
    records::DocumentRecord document;
    records::DocumentItemRecord item;
    DocumentLine line;  // the latest to be reached

    double payment = 0;  // of a remittance
    bool sampleMode = false;

    // Each column counts its own uses, and the first to ask for a line moves every column on to it.
    std::vector<DocumentLine> lines;
    int linesReached = 0;
    std::array<int, kLineColumns> cursors{};
    bool continued = false;  // the record needs another copy of the layout
    bool linesExhausted = false;

    // Where the present copy began.
    int savedCursor = 0;
    double savedRunningBalance = 0;

    bool linesRemain() const { return linesReached < std::ssize(lines); }
    records::CustomerSupplierRecord& account(records::LedgerSide side) {
        return side == records::LedgerSide::Customer ? customer : supplier;
    }
};

// Makes ready for the first copy of a record that has these lines.
void startLines(LayoutMergeState& state, std::vector<DocumentLine> lines, double runningBalance);

// Makes ready for a further copy, which goes on from the line reached.
void continueLines(LayoutMergeState& state);

// Goes back to where the present copy began.
void clear_globals(LayoutMergeState& state);

// Moves on to the next line, if there is one.
void BuildDocumentLine(LayoutMergeState& state);

// The bytes of a variable's field for the kind of document; none when it has no such field.
std::string_view LayoutFieldPointer(const LayoutMergeState& state, const LayoutVariableDef& variable);
std::string_view bytesOfField(const LayoutMergeState& state, Field field);

}  // namespace app::letters
