// The numbers by which a layout variable names the rule that gives its value.
#pragma once

namespace app {

// A rule marked [n] is the first of a run of n.
enum class VariableRule {
    SampleMode = 9,  // from here on the layout prints placeholders
    Text = 10,
    Short = 11,
    Long = 12,
    Amount = 13,
    ShortDate = 14,
    FullDate = 15,
    TextDate = 16,
    Nothing = 17,
    DigitWord = 18,  // [9], from the units up
    Pence = 27,
    TaxCode = 30,

    // The columns of a document's lines: each use of one goes on to the next line. Every rule here has a twin that
    // prints the same but asks for no further page (see line_columns.cpp).
    ItemCode = 101,
    ItemQuantity = 102,
    ItemUnitPrice = 103,
    ItemNet = 104,
    ItemTaxCode = 105,
    ItemTax = 106,
    ItemTaxRate = 107,
    ItemDescription = 108,
    ItemUnits = 109,
    ItemComment = 112,  // [2]
    ItemDiscountedPrice = 115,
    ItemPrice = 116,
    ItemDiscount = 117,
    ItemGross = 119,
    ItemDelivered = 120,
    ItemToDespatch = 121,
    LineReference = 141,
    LineDebit = 144,
    LineCredit = 145,
    LineBalance = 146,
    LineMarker = 147,
    LineDetails = 148,
    SlipDate = 149,  // these four repeat a line on a slip beside it
    SlipDebit = 150,
    SlipCredit = 151,
    SlipAmount = 152,
    ItemLocation = 214,

    // Line columns that never ask for a further page, and so must not be the last one of a layout.
    LineDate = 72,
    LineHyphens = 111,
    LineMore = 131,
    LineMoreText = 132,
    LastLineAmount = 133,
    LineMoreAmount = 134,

    FinalAmount = 161,    // 0.00 on every page but the last
    FirstAddress = 171,   // [6]: a name, then five lines that close up
    SecondAddress = 191,  // [6]
    NextShort = 201,
    Reprinted = 202,
    RestartLines = 203,      // for a second copy of the page's lines
    StatementLabel = 204,    // names the figure at the foot of a statement's page: its balance, or carried forward
    StatementMarkKey = 205,  // says what a line's mark means, where a statement prints marks
    NamedTotal = 211,
    TaxId = 212,
};

constexpr VariableRule operator+(VariableRule first, int index) {
    return static_cast<VariableRule>(static_cast<int>(first) + index);
}

}  // namespace app
