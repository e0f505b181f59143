// The boxes of the VAT return that are summed from postings. The return, its breakdown and its reports all read this
// one table.
#pragma once

#include <array>
#include <vector>

#include "app/res/texts/vat.h"
#include "kit/records/ledgers.h"

namespace app::vat {

constexpr int kBoxesOnForm = 9;
constexpr int kLastTaxBox = 5;
constexpr int kLastGeneralBox = 7;  // those after it are for EC trade alone

enum class Figure { Tax, Net };

struct Box {
    int number;  // on the form
    records::LedgerSide side;
    Figure figure;
    bool (*takesCode)(int taxCode);

    std::string_view title;        // of its breakdown window
    std::string_view description;  // in that window
    std::string_view pageTitle;    // in the reports
    std::string_view subject;      // these two begin and end the name of one of its cells
    std::string_view suffix;
};

// Boxes 3 and 5 are not among them, being worked out from the others.
constexpr std::size_t kBoxCount = 7;
extern const std::array<Box, kBoxCount> kBoxes;

// The tax codes that a box's breakdown has a line for.
[[nodiscard]] std::vector<int> listedCodes(const records::ControlRecord& control, const Box& box);

// The columns of a breakdown. Under cash accounting the first two hold the money, and what was left on account.
enum class Group { Invoices, Credits, Bank, Cash, Journals };
constexpr std::size_t kGroupCount = 5;

// The type must be one that exists.
[[nodiscard]] Group TransactionGroup(records::TransactionType type);
[[nodiscard]] records::LedgerSide sideOf(records::TransactionType type);

// "Sales Invoices", to stand over a column; and "EC Sales Invoices" or "Purchase Bank - VAT" for a cell of a box.
[[nodiscard]] std::string_view groupTitle(records::LedgerSide side, Group group, bool cashAccounting);
[[nodiscard]] std::string cellTitle(const Box& box, Group group, bool cashAccounting);

// By box number less one, as the form words them.
constexpr std::string_view kBoxLabels[kBoxesOnForm] = {
    msg::VatBox1Label.text, msg::VatBox2Label.text, msg::VatBox3Label.text,
    msg::VatBox4Label.text, msg::VatBox5Label.text, msg::VatBox6Label.text,
    msg::VatBox7Label.text, msg::VatBox8Label.text, msg::VatBox9Label.text,
};

}  // namespace app::vat
