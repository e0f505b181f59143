/*
 * Keeps the place in a document's lines while a layout is merged, and finds the bytes of a field
 * in the records of the state. A record starts with startLines, moves on through
 * BuildDocumentLine, and either returns to the start of the present copy or goes on to a further
 * one. The saved cursor and balance mark where that copy began.
 */
#include "app/reports/rules/letters/merge_state.h"

#include "app/shell/rules/field_map.h"

using namespace records;

namespace app::letters {
namespace {

std::string_view recordAt(const LayoutMergeState& state, FieldHome home) {
    switch (home) {
        case FieldHome::Customer: return bytesOf(state.customer);
        case FieldHome::Supplier: return bytesOf(state.supplier);
        case FieldHome::Bank: return bytesOf(state.bank);
        case FieldHome::Posting: return bytesOf(state.line.posting);
        case FieldHome::Document: return bytesOf(state.document);
        case FieldHome::Item: return bytesOf(state.item);
        case FieldHome::Company: return bytesOf(state.books.company);
        case FieldHome::Merge: return bytesOf(state.cells);
        default: return {};
    }
}

}  // namespace

void startLines(LayoutMergeState& state, std::vector<DocumentLine> lines, double runningBalance) {
    state.lines = std::move(lines);
    state.line = {};
    state.savedCursor = 0;
    state.savedRunningBalance = runningBalance;
    // Comes last because it copies the saved cursor and balance set just above into the working
    // ones.
    clear_globals(state);
}

void continueLines(LayoutMergeState& state) {
    state.sampleMode = false;
    state.savedCursor = state.linesReached;
    state.savedRunningBalance = state.cells.runningBalance;
    state.cursors.fill(state.savedCursor);
}

void clear_globals(LayoutMergeState& state) {
    state.continued = false;
    state.linesExhausted = false;
    state.cells.runningBalance = state.savedRunningBalance;
    state.linesReached = state.savedCursor;
    state.cursors.fill(state.savedCursor);
}

void BuildDocumentLine(LayoutMergeState& state) {
    if (!state.linesRemain()) return;
    // The count before the increment is the index of the next line; afterwards it is the number of
    // lines reached.
    state.line = state.lines[state.linesReached++];
    state.cells.marker = state.line.marker;
    state.cells.runningBalance = state.line.runningBalance;
}

std::string_view LayoutFieldPointer(const LayoutMergeState& state, const LayoutVariableDef& variable) {
    return bytesOfField(state, static_cast<Field>(variable.fields[layout::columnOf(state.kind)]));
}

std::string_view bytesOfField(const LayoutMergeState& state, Field field) {
    return fieldBytes(field, [&](FieldHome home) { return recordAt(state, home); });
}

}  // namespace app::letters
