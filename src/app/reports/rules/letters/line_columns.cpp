/*
 * Turns a line column variable into text, stepping through the lines of a document as the
 * variables are used. The variable's number picks a rule from the table, and the rule gives the
 * column whose cursor moves on and the way the value is shown. The line reached, the cursors and
 * the flag that asks for another copy are shared in the merge state, so the result depends on the
 * order in which variables are evaluated. Evaluating the same variable twice gives two successive
 * lines.
 */
#include "app/reports/rules/letters/line_columns.h"

#include <algorithm>

#include "app/reports/rules/letters/formats.h"
#include "app/res/texts/letters.h"
#include "app/shell/rules/field_map.h"
#include "kit/records/product.h"
#include "kit/utils/dates.h"

using namespace records;

namespace app::letters {
namespace {

using utils::ROUND;

enum class Shows {
    Words,
    Amount,
    ShortDate,
    FullDate,
    Debit,
    Credit,
    Balance,
    Hyphens,
    More,
    LastAmount,
    // From here on the value is an item's, and blank for an item that is only text.
    ItemText,
    ItemAmount,
    ItemTaxCode,
    ItemNumber,
    DiscountedPrice,
    Price,
    Discount,
    Gross,
    ProductText,
};

// A variable of `plain` number prints its column and gives up any further page. One of `continuing` number asks for
// a further page while lines remain. One of `neutral` number leaves that as it is.
struct LineRule {
    // Used less one as an index into the cursors, so it must lie between 1 and kLineColumns.
    int column;  // from 1
    Shows shows;
    int plain;
    int continuing;
    int neutral = 0;
};

using enum Shows;

// Rules with the same column share one cursor: 41, 71 and 83 all move column 1. The first match
// wins, so a number should stand in one rule only.
constexpr LineRule kLineRules[] = {
    // Invoices and orders.
    {1, ItemText, 41, 101},
    {2, ItemAmount, 42, 102},
    {3, ItemAmount, 43, 103},
    {4, ItemAmount, 44, 104},
    {4, ItemAmount, 0, 153},
    {4, ItemAmount, 0, 154},
    {4, ItemAmount, 0, 155},
    {5, ItemTaxCode, 45, 105},
    {6, ItemAmount, 46, 106},
    {7, ItemAmount, 47, 107},
    {8, Words, 48, 108},
    {9, ItemText, 49, 109},
    {10, ItemNumber, 50, 110},
    {11, Words, 51, 112},
    {12, Words, 52, 113},
    {13, Words, 53, 114},
    {14, DiscountedPrice, 54, 115},
    {15, Price, 55, 116},
    {16, Discount, 56, 117},
    {17, ItemAmount, 57, 118},
    {18, Gross, 58, 119},
    {19, ItemAmount, 59, 120},
    {20, ItemAmount, 60, 121},
    {21, Words, 61, 122},
    {22, Words, 62, 123},
    {23, Words, 63, 124},
    {24, Words, 64, 125},
    {25, Words, 65, 126},
    {27, ProductText, 213, 214},
    // Short lists, such as a cheque's stub, that end with a line for all the rest.
    {1, Words, 71, 0},
    {1, More, 0, 0, 131},
    {2, FullDate, 72, 0},
    {2, Hyphens, 0, 0, 111},
    {3, Words, 73, 0, 132},
    {4, Amount, 74, 0},
    {4, LastAmount, 0, 0, 133},
    {5, Amount, 75, 0, 134},
    {26, Words, 76, 135},
    // Statements and remittances.
    {3, Words, 81, 141},
    {2, Words, 82, 142},
    {1, ShortDate, 83, 143},
    {4, Debit, 84, 144},
    {5, Credit, 85, 145},
    {6, Balance, 86, 146},
    {9, Words, 87, 147},
    {8, Words, 88, 148},
    {7, ShortDate, 89, 149},
    {10, Debit, 90, 150},
    {11, Credit, 91, 151},
    {12, Amount, 92, 152},
};

// Zero fills the unused places in the table, so without the test for it a variable numbered 0
// would match the very first rule.
const LineRule* findRule(int number) {
    const auto rule = std::ranges::find_if(kLineRules, [&](const LineRule& candidate) {
        return candidate.plain == number || candidate.continuing == number || candidate.neutral == number;
    });
    return number == 0 || rule == std::end(kLineRules) ? nullptr : rule;
}

// A purchase document shows the supplier's reference for the product, any other where it is kept.
std::string productText(LayoutMergeState& state) {
    const std::string code = state.item.product.str();
    // These two codes are not looked up and, like a code that is not found, give an empty text.
    const bool isSpecial = platform::equalIgnoringCase(code, "S1") || platform::equalIgnoringCase(code, "S2");
    ProductRecord product;
    if (isSpecial || !FLASHFINDACCOUNT(state.books.files, LedgerType::Products, code, product)) return {};
    return state.cells.documentType.view().starts_with('P') ? product.partReference.str() : product.location.str();
}

std::string itemValue(LayoutMergeState& state, Shows shows, int width, std::string_view field) {
    const DocumentItemRecord& item = state.item;
    if (item.product.blank()) return {};
    // Price is before discount. With quantity 3, unit price 10, discount 10 and a net of 27, Price
    // shows 30, Discount 3 and DiscountedPrice 9, which is for a single unit.
    const double price = ROUND(item.quantity * item.unitPrice);
    switch (shows) {
        case ItemText: return textIn(field);
        case ItemTaxCode: return FormatLayoutTaxCode(width, numberIn<std::int16_t>(field));
        case ItemNumber: return FormatLayoutShort(width, numberIn<std::int16_t>(field));
        case DiscountedPrice:
            return FormatLayoutAmount(width, item.unitPrice - ROUND(item.unitPrice * item.discount * 0.01));
        case Price: return FormatLayoutAmount(width, price);
        case Discount: return FormatLayoutAmount(width, price - item.net);
        case Gross: return FormatLayoutAmount(width, item.net + item.tax);
        case ProductText: return productText(state);
        default: return FormatLayoutAmount(width, numberIn<double>(field));
    }
}

std::string valueOf(LayoutMergeState& state, Shows shows, const LayoutVariableDef& variable) {
    constexpr int kExcessWidth = 19;
    const DocumentLine& line = state.line;
    // Fields that live in the merge cells are read from there, so the line's two amounts must be
    // in place before the field is decoded below.
    state.cells.value = line.debit;
    state.cells.credit = line.credit;
    const std::string_view field = LayoutFieldPointer(state, variable);
    const auto amountIf = [&](bool shown) {
        return shown ? FormatLayoutAmount(variable.width, numberIn<double>(field)) : "";
    };
    // A debit of nil normally prints blank; on a brought forward line this one variable prints it
    // as an amount.
    const bool showsNil = variable.name == "DEBIT-S1" && line.role == DocumentLine::Role::BroughtForward;
    switch (shows) {
        case Words: return textIn(field);
        case ShortDate: return utils::DATENUMBERTOSTRING(numberIn<std::int16_t>(field));
        case FullDate: return utils::DATENUMBERTOFULLSTRING(numberIn<std::int16_t>(field));
        case Amount:
        case LastAmount: return amountIf(true);
        case Debit: return amountIf(line.debit != 0 || showsNil);
        case Credit: return amountIf(line.credit != 0);
        case Balance: return amountIf(line.role != DocumentLine::Role::Outstanding);
        case Hyphens: return "--------";
        case More: return variable.width == kExcessWidth ? msg::ExcessItems.text : msg::MoreItems.text;
        default: return itemValue(state, shows, variable.width, field);
    }
}

}  // namespace

std::optional<std::string> lineValue(LayoutMergeState& state, const LayoutVariableDef& variable) {
    const LineRule* rule = findRule(variable.number);
    if (!rule) return std::nullopt;

    const int cursor = ++state.cursors[rule->column - 1];
    if (cursor > state.linesReached) BuildDocumentLine(state);
    // Past the last line the column is blank and no further copy is wanted. On a statement, once
    // one column has run out, the other line columns are blank too, even those whose cursors lag
    // behind.
    if (cursor > std::ssize(state.lines) || (state.kind == DocumentKind::Statement && state.linesExhausted)) {
        state.linesExhausted = true;
        state.continued = false;
        return "";
    }
    while (rule->shows == LastAmount && state.linesRemain()) BuildDocumentLine(state);
    if (variable.number != rule->neutral) state.continued = variable.number == rule->continuing && state.linesRemain();
    return valueOf(state, rule->shows, variable);
}

}  // namespace app::letters
