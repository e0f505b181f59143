// The variables of the report generator, and the resource in which the module TolbRPG holds each report type's table.
#pragma once

#include <span>
#include <vector>

#include "app/res/fields.h"
#include "platform/base/byte_stream.h"

namespace app {

constexpr std::string_view kReportVariablesType = "REPGENDATA";
constexpr std::size_t kMostReportVariables = 62;

// Which records a report walks. Its table of variables is the resource numbered one higher.
enum class ReportType : std::uint8_t {
    Sales,
    Purchase,
    Nominal,
    Management,
    Stock,
    Invoices,
    SalesOrders,
    PurchaseOrders
};
constexpr int kReportTypeCount = 8;

enum class ValueType {
    Computed = 0,  // which no criterion can test
    Amount = 1,
    Text = 2,
    Short = 3,
    Date = 6,
    Long = 13,
    Flag = 14,
    TaxCode = 15,
    ComputedAmount = 33,
    ComputedText = 34,
    ComputedNumber = 35,
};

constexpr bool isAmount(ValueType type) {
    return type == ValueType::Amount || type == ValueType::ComputedAmount;
}
constexpr bool isWholeNumber(ValueType type) {
    return type == ValueType::Short || type == ValueType::Long || type == ValueType::ComputedNumber;
}
constexpr bool isNumeric(ValueType type) {
    return isAmount(type) || isWholeNumber(type);
}

// How a flag or a computed value is worked out.
enum class ValueCode {
    None = 0,
    CurrencyNumber = 215,
    Paid = 224,
    CategoryNumber = 240,
    ItemQuantity = 243,
    DepartmentName = 255,
    SupplierName = 257,
    TypeName = 263,
    NominalName = 308,
    ServiceText = 315,
    AccountName = 337,
    BankMark = 465,
    RowNumber = 485,
    CategoryName = 553,
    InvoiceOrCredit = 632,
    TaxRate = 641,
    DocumentKind = 739,
    ProductText = 905,
    VatMark = 950,
    TypeCode = 999,
    Gross = 1040,
    Printed = 1110,
    Posted = 1111,
    ItemPrice = 1180,
    Outstanding = 1190,
    YearBudget = 1192,
};

struct ReportVariable {
    std::string name;
    int width = 0;  // in characters
    ValueType type = ValueType::Computed;
    std::string heading;
    Field field = Field::None;
    ValueCode code = ValueCode::None;
    bool perPosting = false;  // it belongs to a posting, stock movement or document item, and makes a run walk those
};

inline std::string encodeReportVariables(std::span<const ReportVariable> variables) {
    std::string bytes;
    platform::ByteWriter out(bytes);
    const auto text = [&](std::string_view value) { out.zeroEndedText(value).zeros(value.empty() ? 1 : 0); };
    out.u16(variables.size());
    for (const ReportVariable& variable : variables) {
        text(variable.name);
        out.u16(variable.width).u16(static_cast<int>(variable.type));
        text(variable.heading);
        out.u16(static_cast<int>(variable.field)).u16(variable.perPosting).u16(static_cast<int>(variable.code));
    }
    return bytes;
}

inline std::vector<ReportVariable> decodeReportVariables(std::string_view bytes) {
    platform::ByteReader in(bytes);
    const auto text = [&] {
        const std::string_view value = in.zeroEndedText();
        if (value.empty()) in.skip(1);
        return std::string(value);
    };
    std::vector<ReportVariable> variables;
    for (const std::size_t count = std::min<std::size_t>(in.u16(), kMostReportVariables); variables.size() < count;) {
        ReportVariable variable{.name = text(),
                                .width = in.u16(),
                                .type = static_cast<ValueType>(in.u16()),
                                .heading = text(),
                                .field = static_cast<Field>(in.u16())};
        variable.perPosting = in.u16() == 1;
        variable.code = static_cast<ValueCode>(in.u16());
        if (variable.name.empty() || !in.ok()) break;
        variables.push_back(std::move(variable));
    }
    return variables;
}

}  // namespace app
