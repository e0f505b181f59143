/*
 * Gives the text that a layout prints for a named variable, such as an amount, a date, an address
 * line or a total. EvaluateLayoutVariable finds the definition that fits the name and the kind of
 * document, and valueOf picks the way to its value by the definition's rule number. Values for the
 * current line come first, then digit words and address lines, then the plain rules. The merge
 * state is shared and also written to: some variables set its cells, its sample mode or its
 * accounts, so the order in which a layout asks for them can matter.
 */
#include "app/reports/rules/letters/evaluator.h"

#include <algorithm>
#include <cmath>

#include "app/ledgers/rules/amount_words.h"
#include "app/reports/rules/letters/formats.h"
#include "app/reports/rules/letters/line_columns.h"
#include "app/res/texts/letters.h"
#include "app/res/variable_rules.h"
#include "app/shell/rules/field_map.h"
#include "kit/utils/dates.h"

using namespace records;

namespace app::letters {
namespace {

using Rule = VariableRule;
using utils::ROUND;

constexpr int kDigitWords = 9;
constexpr int kAddressLines = 5;

// Both ends belong to the run, so a single number is written twice, as in {30, 30}.
struct Numbers {
    int first;
    int last;
};

// What sample mode prints as digits, and as digits with pence. Everything else it prints as letters.
constexpr Numbers kSampledAsIntegers[] = {{11, 12}, {30, 30}, {45, 45}, {50, 50}, {105, 105}, {110, 110}};
constexpr Numbers kSampledAsAmounts[] = {{13, 13},   {42, 44},   {46, 47},   {54, 65},   {74, 75},
                                         {84, 86},   {90, 92},   {102, 104}, {106, 107}, {115, 126},
                                         {133, 134}, {144, 146}, {150, 155}, {161, 161}};

std::string placeholder(const LayoutVariableDef& variable) {
    constexpr std::string_view kPence = ".nn";
    const auto holdsIt = [&](Numbers run) { return variable.number >= run.first && variable.number <= run.last; };
    const std::size_t width = variable.width;
    // A width of 8 gives "nnnnn.nn". The subtraction is limited so that a width below 3 can't wrap
    // round to a huge length.
    if (std::ranges::any_of(kSampledAsAmounts, holdsIt))
        return std::string(width - std::min(width, kPence.size()), 'n') + std::string(kPence);
    return std::string(width, std::ranges::any_of(kSampledAsIntegers, holdsIt) ? 'n' : 'x');
}

// The variable's place in a run of rules; nothing when it lies outside.
std::optional<int> placeInRun(const LayoutVariableDef& variable, Rule first, int count) {
    const int place = variable.number - static_cast<int>(first);
    return place >= 0 && place < count ? std::optional(place) : std::nullopt;
}

bool isAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The lines of an address close up, so the nth line is the nth that is not blank.
std::string addressLine(const LayoutMergeState& state, Rule firstLine, int line) {
    // The search finds the variable that heads the address, and the lines are read from the ones
    // right after it. They must therefore stay together and in order in state.variables.
    auto variable = std::ranges::find_if(state.variables, [&](const LayoutVariableDef& candidate) {
        return candidate.number == static_cast<int>(firstLine) && (candidate.kinds & state.kind);
    });
    for (int read = 0; read < kAddressLines && variable != state.variables.end(); ++read, ++variable) {
        const std::string text = textIn(LayoutFieldPointer(state, *variable));
        if (!platform::trimmed(text).empty() && line-- == 0) return text;
    }
    return {};
}

// Cheque words are taken from the amount in whole pence: its fraction may lie just under the figure it stands for.
double wholePence(double amount) {
    // 1.15 * 100 comes out just under 115, and cutting it would lose a penny. The sign is dropped,
    // and an amount that is not finite counts as 0, since it could not be cast to a digit later.
    return std::isfinite(amount) ? std::round(std::abs(amount) * 100) : 0;
}

std::string digitWord(double amount, int place) {
    // Place 0 is the units. For 1234.56 at place 2, 1234 / 100 is 12.34, the remainder by 10 is
    // 2.34, and the cast leaves the digit 2.
    const double shifted = WholePart(wholePence(amount) / 100) / std::pow(10.0, place);
    return NumberWord(static_cast<int>(std::fmod(shifted, 10.0)), false);
}

std::string taxId(LayoutMergeState& state) {
    LedgerSide side = LedgerSide::Customer;
    // For these kinds, and for sales and statements below, the account in the state is used as it
    // stands, so it must have been filled beforehand.
    if (state.kind & (DocumentKind::Purchase | DocumentKind::Remittance)) {
        side = LedgerSide::Supplier;
    } else if (!(state.kind & (DocumentKind::Sales | DocumentKind::Statement))) {
        // Other kinds go by the first letter of the document type. The account is then read and
        // replaces the one in the state, with an empty record if it is not found.
        if (state.cells.documentType.view().starts_with('P')) side = LedgerSide::Supplier;
        state.account(side) = state.books.account(side, state.document.account).value_or(CustomerSupplierRecord{});
    }
    return state.account(side).taxId.str();
}

// Totals are nothing until the last line has been printed.
double namedTotal(LayoutMergeState& state, std::string_view name) {
    const DocumentRecord& document = state.document;
    // A rate and not a total, so it is given even while lines remain.
    if (name == "CT") return state.books.control.taxCode(document.carriageTaxCode).rate;
    if (state.linesRemain()) return 0;
    // Also sets the running balance, which variables evaluated later may show.
    if (name == "REMITT-TOT") return state.cells.runningBalance = state.payment;

    // The settlement discount is taken on the net of the items, without carriage: 2.5 on a net of
    // 200 is 5.00.
    const double settlement = ROUND(document.net * document.settlementDiscount * 0.01);
    const std::pair<std::string_view, double> totals[] = {
        {"INVTOTAL", document.total()},
        {"ITEMSGSS", document.net + document.tax},
        {"ITEMSNET", document.net},
        {"ITEMSTAX", document.tax},
        {"CGEGROSS", document.carriageNet + document.carriageTax},
        {"CGENET", document.carriageNet},
        {"CTAX", document.carriageTax},
        {"TOTNET", document.net + document.carriageNet},
        {"TOTTAX", document.tax + document.carriageTax},
        {"SMDIS", settlement},
        {"SMTOT", document.total() - settlement},
    };
    for (const auto& [known, total] : totals) {
        if (known == name) return total;
    }
    return 0;  // "TOTPRICE" and "TOTDISC" among them, to which nothing ever adds
}

// "NETR1" to "NETR5" and their like, which analyse an invoice by tax rate.
bool isRateTotal(std::string_view name) {
    return name.size() == 5 && isAmong(name.substr(0, 4), {"NETR", "VATR", "TAXR"}) && name[4] >= '1' && name[4] <= '5';
}

std::string amountValue(LayoutMergeState& state, const LayoutVariableDef& variable, std::string_view field) {
    if (state.kind == DocumentKind::Remittance && variable.name == "STAT-TOT")
        state.cells.value = state.cells.runningBalance = state.payment;
    // The rate totals have no place in namedTotal, so they are held back at 0 here until the last
    // line is out.
    if (isRateTotal(variable.name) && state.linesRemain()) return FormatLayoutAmount(variable.width, 0);
    // On an invoice that goes on to another page these totals are left blank instead of showing 0.
    if (state.kind == DocumentKind::Invoice && state.continued && state.cells.value == 0 &&
        isAmong(variable.name, {"TOTNET", "TOTTAX", "CGENET", "INVTOTAL", "TOTPRICE"}))
        return {};
    // The field is read here and not handed over as a number, because state.cells.value may have
    // been set just before. A field that points at that cell then gives the new figure, which the
    // amount read earlier in plainValue would not.
    return FormatLayoutAmount(variable.width, numberIn<double>(field));
}

std::string textValue(const LayoutVariableDef& variable, std::string_view field) {
    const std::string text = textIn(field);
    return variable.name == "NUMBER" ? std::string(platform::trimmed(text)) : text;
}

std::string plainValue(LayoutMergeState& state, const LayoutVariableDef& variable, std::string_view field) {
    const int width = variable.width;
    // The same bytes are read as a short and as a double before the rule is known. Only the
    // reading that fits the rule has a meaning.
    const int integer = numberIn<std::int16_t>(field);
    const double amount = numberIn<double>(field);
    switch (static_cast<Rule>(variable.number)) {
        case Rule::Text:
        case Rule::FirstAddress:
        case Rule::SecondAddress: return textValue(variable, field);
        case Rule::Short: return FormatLayoutShort(width, integer);
        case Rule::NextShort: return FormatLayoutShort(width, integer + 1);
        case Rule::Long: return FormatLayoutShort(width, numberIn<std::int32_t>(field));
        case Rule::TaxCode: return FormatLayoutTaxCode(width, integer);
        case Rule::ShortDate: return utils::DATENUMBERTOSTRING(integer);
        case Rule::FullDate: return utils::DATENUMBERTOFULLSTRING(integer);
        case Rule::TextDate: return integer > 0 ? utils::DATENUMBERTOTEXT(integer) : "";
        // 12.05 is 1205 pence, which leaves 5 and prints as " 05 ".
        case Rule::Pence: return platform::format(" %02.0f ", std::fmod(wholePence(amount), 100));
        case Rule::FinalAmount: return FormatLayoutAmount(width, state.continued ? 0 : amount);
        // The total must be stored before amountValue runs, as that function looks at the cell.
        case Rule::NamedTotal: state.cells.value = namedTotal(state, variable.name); [[fallthrough]];
        case Rule::Amount: return amountValue(state, variable, field);
        case Rule::Reprinted: return state.document.printed ? msg::ReprintedInvoice.text : "";
        case Rule::StatementLabel:
            return state.continued ? msg::StatementCarriedForward.text : msg::StatementBalance.text;
        case Rule::StatementMarkKey: return state.books.company.outstandingItemsOnly ? "" : msg::StatementMarkKey.text;
        case Rule::TaxId: return taxId(state);
        // A rule without a case gives an empty text, which is still padded to the width, unlike a
        // missing field.
        default: return {};
    }
}

bool needsField(const LayoutVariableDef& variable) {
    constexpr int kFromTaxIdToProductText = 3;
    const auto rule = static_cast<Rule>(variable.number);
    // These rules, and the three numbers that start at TaxId, can give a value without a field, so
    // an empty one must not stop them.
    return rule != Rule::Reprinted && rule != Rule::StatementLabel && rule != Rule::StatementMarkKey &&
           !placeInRun(variable, Rule::TaxId, kFromTaxIdToProductText);
}

// Nothing at all, not even blanks to the width, for a variable that has no field of the document's kind.
std::optional<std::string> valueOf(LayoutMergeState& state, const LayoutVariableDef& variable) {
    const auto rule = static_cast<Rule>(variable.number);
    // This and the restart take effect before the field is looked up, so they work even if the
    // variable then prints nothing. The sample mode already holds for this variable.
    if (rule == Rule::SampleMode) state.sampleMode = true;
    if (rule == Rule::RestartLines) clear_globals(state);

    const std::string_view field = LayoutFieldPointer(state, variable);
    // Comes before the placeholder, so sample mode shows nothing for a variable without a field.
    if (field.empty() && needsField(variable)) return std::nullopt;
    if (state.sampleMode) return placeholder(variable);
    // Comes before the rules of this file, which see only the variables that lineValue gives no
    // value for.
    if (const std::optional<std::string> value = lineValue(state, variable)) return *value;
    if (const auto place = placeInRun(variable, Rule::DigitWord, kDigitWords))
        return digitWord(numberIn<double>(field), *place);
    // The numbers of the lines start one after that of the address itself, which plainValue prints
    // as ordinary text.
    for (const Rule firstLine : {Rule::FirstAddress + 1, Rule::SecondAddress + 1}) {
        if (const auto line = placeInRun(variable, firstLine, kAddressLines))
            return addressLine(state, firstLine, *line);
    }
    return plainValue(state, variable, field);
}

}  // namespace

std::string EvaluateLayoutVariable(LayoutMergeState& state, std::string_view name) {
    const std::string wanted = platform::upperCase(name);
    for (const LayoutVariableDef& variable : state.variables) {
        // One name may be defined more than once for different kinds of document. The first that
        // fits both is used, and the later ones are not tried even if it has no value.
        if ((variable.kinds & state.kind) && variable.name == wanted) {
            const std::optional<std::string> value = valueOf(state, variable);
            return value ? platform::padded(*value, variable.width) : std::string();
        }
    }
    // An unknown name comes back as it was written, not in upper case and not padded.
    return std::string(name);
}

}  // namespace app::letters
