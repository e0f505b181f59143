// What each line of a report shows for the records that a run has come to.
#pragma once

#include <map>

#include "app/reports/rules/generator/definition.h"
#include "app/shell/rules/code_lists.h"
#include "kit/records/document.h"
#include "kit/records/product.h"

namespace app::generator {

// The records of a row. A report uses those of its type, and the others stay empty.
struct Candidate {
    records::CustomerSupplierRecord account;
    records::NominalRecord nominal;
    records::PostingRecord posting;
    records::ProductRecord product;
    records::StockMovementRecord movement;
    records::DocumentRecord document;
    records::DocumentItemRecord item;
    records::RecordNo number = 1;  // of the posting, movement or item
};

class ValueRenderer {
public:
    ValueRenderer(Books& books, const ReportDefinition& definition, const Candidate& row)
        : books_(books), definition_(definition), row_(row) {}

    // A text is cut to the line's width, but a number never is. `earlier` are the cells of the lines before it.
    std::string RenderReportValue(const ReportLineDesign& line, std::span<const std::string> earlier);

private:
    std::string_view bytesOfField(Field field) const;
    bool onReverseSide(const ReportVariable& variable) const;
    std::string signedAmount(const ReportLineDesign& line, double amount) const;
    std::string storedValue(const ReportLineDesign& line, const ReportVariable& variable);
    std::string computedValue(const ReportLineDesign& line, const ReportVariable& variable);
    std::string documentValue(const ReportLineDesign& line, const ReportVariable& variable) const;

    // The record that gives a line its department and tax code.
    template <class Pick>
    int ownersNumber(const ReportVariable& variable, Pick pick) const;
    std::string taxRate(const ReportVariable& variable) const;
    std::string nominalName();
    std::string postingAccountName();
    const std::string& accountName(records::LedgerType ledger, const records::Code& code);
    std::string listedName(CodeList list, int index);

    Books& books_;
    const ReportDefinition& definition_;
    const Candidate& row_;

    // Looked up once in a run.
    std::map<std::pair<records::LedgerType, std::string>, std::string> accountNames_;
    std::map<CodeList, std::vector<CodeEntry>> codeLists_;
};

}  // namespace app::generator
