/*
 * Completes each line of a batch as it is typed, and turns the grid into the lines that are
 * posted. The handlers in the table at the end find the batch afresh through batchWindowOf, bring
 * the current line's cells up to date, and finish with retotal, which sums the cells and decides
 * whether the batch may be posted. What was typed therefore has to be in its cell before retotal
 * runs. The functions after the table serve the batch classes, for reading, trimming and splitting
 * lines.
 */
#include "app/ledgers/dialogs/batch/batch_grid.h"

#include "app/ledgers/dialogs/batch/bank_heading.h"
#include "app/ledgers/rules/tax.h"
#include "app/res/texts/batches.h"
#include "app/shell/dialogs/boxes.h"
#include "dentry/grid/grid.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app {

using namespace dentry;
using utils::isPositive;
using utils::isZero;

namespace {

void setAmountCell(HWND grid, int column, double amount) {
    FEFGETPTR(grid, column).setAmount(amount);
    FEFUPDATECELL(grid, column);
}

// The tax code of the current line, which is given the default if it has none.
int lineTaxCode(const BatchWindow& window, HWND grid) {
    // Text that is no tax code is treated like an empty cell. The default is written into the cell
    // as well as returned, so that the line is later posted with the code its tax was worked out
    // from.
    if (const auto code = taxCodeFrom(FEFGETPTR(grid, id::LineTaxCode).text())) return *code;
    FEFSETCELL(grid, id::LineTaxCode, taxCodeText(window.defaultTaxCode()));
    return window.defaultTaxCode();
}

// Replaces any tax that was typed.
void recomputeTax(BatchWindow& window, HWND grid) {
    const int code = lineTaxCode(window, grid);
    setAmountCell(grid, id::Tax, taxOn(books().control, FEFGETPTR(grid, id::Net).amount(), code));
    window.retotal();
}

void startLine(const BatchWindow& window, HWND grid) {
    lineTaxCode(window, grid);
    // A journal line has a debit and a credit where other lines have a net amount and its tax.
    setAmountCell(grid, isJournal(window.type()) ? id::Debit : id::Net, 0);
    setAmountCell(grid, isJournal(window.type()) ? id::Credit : id::Tax, 0);
}

// The account that the user meant, by way of the finder if need be.
std::optional<NominalRecord> nominalMeant(HWND dialog, std::string_view typed) {
    // A code that matches an account needs no finder. Leaving the finder without a choice gives
    // nullopt, the same as an account that does not exist.
    if (const auto account = books().nominal(typed)) return account;
    const auto chosen = chooseFromFinder(dialog, LedgerType::Nominal, trimmedRight(typed));
    return chosen ? books().nominal(*chosen) : std::nullopt;
}

// False refuses the entry. A control account is refused with a warning, but an account that was
// not found gets none, since the user has just left the finder without one. Either way the code
// and the name are emptied together, so that the name never belongs to a different code.
bool TRANSACTIONNOMCODECHECK(HWND dialog, HWND grid, int, TypedText text) {
    const auto window = batchWindowOf(dialog);
    const auto account = nominalMeant(dialog, text.value_or(""));
    const bool permitted = account && checkLineAccount(books(), window->type(), account->code);
    if (account && !permitted) WarningBox(dialog, msg::EntryToControlAccount);

    FEFSETEDITTEXT(grid, permitted ? account->code.str() : "");
    FEFSETCELL(grid, id::NominalName, permitted ? account->name.str() : "");
    // An empty tax code marks a line not yet begun. Once startLine has filled it in, changing the
    // account leaves the amounts already typed alone.
    if (permitted && FEFGETPTR(grid, id::LineTaxCode).text().empty()) startLine(*window, grid);
    return permitted;
}

// An empty entry stands for the batch's default code, while text that is no code is refused before
// anything changes. A journal accepts a valid code but replaces it with kZeroRatedTaxCode, and
// works out no tax, having no net column to take it from.
bool TRANSACTIONTAXCODECHANGE(HWND dialog, HWND grid, int, TypedText text) {
    const auto window = batchWindowOf(dialog);
    const std::string_view typed = trimmed(text.value_or(""));
    const auto code = typed.empty() ? window->defaultTaxCode() : taxCodeFrom(typed);
    if (!code) return false;

    FEFSETEDITTEXT(grid, taxCodeText(isJournal(window->type()) ? kZeroRatedTaxCode : *code));
    if (!isJournal(window->type())) recomputeTax(*window, grid);
    return true;
}

bool TRANSACTIONTOTAL(HWND dialog, HWND, int, TypedText) {
    batchWindowOf(dialog)->retotal();
    return true;
}

// The tax typed here stands until the line's net amount or tax code is entered again, for both of
// those go through recomputeTax.
bool TRANSACTIONTAXAMOUNTCHANGE(HWND dialog, HWND grid, int column, TypedText text) {
    FEFRECORDCELL(grid, text);
    return TRANSACTIONTOTAL(dialog, grid, column, text);
}

bool TRANSACTIONBPBRTOTAL(HWND dialog, HWND grid, int, TypedText text) {
    // Recorded first, because recomputeTax reads the net amount from the cell and not from the
    // text.
    FEFRECORDCELL(grid, text);
    recomputeTax(*batchWindowOf(dialog), grid);
    return true;
}

// The cursor stays in the cell when that leaves the batch with nothing to post.
bool TRANSACTIONAMOUNTTOTAL(HWND dialog, HWND grid, int column, TypedText text) {
    // The order matters: the left side retotals, and only then does GrossTotal include this line.
    return TRANSACTIONBPBRTOTAL(dialog, grid, column, text) && isPositive(Form(dialog).amount(id::GrossTotal));
}

bool TRANSACTIONDEBIT(HWND dialog, HWND grid, int column, TypedText text) {
    enterDebitOrCredit(grid, column, text);
    return TRANSACTIONTOTAL(dialog, grid, column, text);
}
// One function does for both columns, as enterDebitOrCredit tells them apart by the column number.
constexpr GridColumnCheck TRANSACTIONCREDIT = TRANSACTIONDEBIT;

int TRANSACTIONBPAMOUNT(const Event& event) {
    if (!BankHeading(event.dialog).checkAmount()) return 0;
    // A changed amount may now agree with the lines, or no longer do so, and retotal sets the Post
    // button accordingly.
    batchWindowOf(event.dialog)->retotal();
    return 1;
}

const Handlers kHandlers{{Fn::TRANSACTIONNOMCODECHECK, TRANSACTIONNOMCODECHECK},
                         {Fn::TRANSACTIONTAXCODECHANGE, TRANSACTIONTAXCODECHANGE},
                         {Fn::TRANSACTIONTAXAMOUNTCHANGE, TRANSACTIONTAXAMOUNTCHANGE},
                         {Fn::TRANSACTIONTOTAL, TRANSACTIONTOTAL},
                         {Fn::TRANSACTIONAMOUNTTOTAL, TRANSACTIONAMOUNTTOTAL},
                         {Fn::TRANSACTIONBPBRTOTAL, TRANSACTIONBPBRTOTAL},
                         {Fn::TRANSACTIONBPAMOUNT, TRANSACTIONBPAMOUNT},
                         {Fn::TRANSACTIONDEBIT, TRANSACTIONDEBIT},
                         {Fn::TRANSACTIONCREDIT, TRANSACTIONCREDIT}};

}  // namespace

std::vector<BatchLine> batchLinesOf(HWND grid) {
    // Must come before the loop. The count of posted lines that removeFirstLines is later given
    // refers to positions in the grid as it is after this.
    FEFCLEANUP(grid);
    std::vector<BatchLine> lines;
    for (int line = 0; line < FEFGETLINECOUNT(grid); ++line) {
        // A grid has either a net column, or a debit and a credit column of which one is empty.
        const auto amount = [&](int column) { return cellAmount(grid, line, column); };
        // Adding the three columns gives the line's one amount, whichever kind of grid it is. A
        // journal line with 40 in the credit column gives net 0 + 0 + 40 = 40 and credit true; the
        // same 40 as a debit differs only in the flag.
        lines.push_back({.nominal = gridCellText(grid, line, id::NominalCode),
                         .details = gridCellText(grid, line, id::Details),
                         .net = amount(id::Net) + amount(id::Debit) + amount(id::Credit),
                         .tax = amount(id::Tax),
                         .taxCode = taxCodeFrom(gridCellText(grid, line, id::LineTaxCode)),
                         .credit = !isZero(amount(id::Credit))});
    }
    return lines;
}

double cellAmount(HWND grid, int line, int column) {
    return leadingNumber(gridCellText(grid, line, column));
}

void removeFirstLines(HWND grid, int count) {
    const std::vector<GridColumn>& columns = gridColumns(grid);
    std::vector<std::vector<std::string>> kept;
    for (int line = count; line < FEFGETLINECOUNT(grid); ++line) {
        std::vector<std::string>& cells = kept.emplace_back();
        for (const GridColumn& column : columns) cells.push_back(gridCellText(grid, line, column.id));
    }

    FEFRESET(grid);
    for (int line = 0; line < std::ssize(kept) && FEFADDLINE(grid); ++line) {
        for (std::size_t index = 0; index < columns.size(); ++index) {
            // FEFGETPTR takes no line number, so this relies on the line just added being the
            // current one.
            FEFGETPTR(grid, columns[index].id).setText(kept[line][index]);
            FEFUPDATELINECELL(grid, line, columns[index].id);
        }
    }
    // The remaining lines are still unposted work, so the grid has to count as modified.
    FEFSETMODIFYFLAG(grid);
}

void enterDebitOrCredit(HWND grid, int column, TypedText text) {
    FEFRECORDCELL(grid, text);
    // A zero leaves the other column alone, so passing through an empty debit cell does not wipe
    // out a credit of 50.
    if (!isZero(FEFGETPTR(grid, column).amount())) setAmountCell(grid, column == id::Debit ? id::Credit : id::Debit, 0);
}

void splitGrossLine(BatchWindow& window, HWND grid) {
    const int column = FEFGETCURRENTID(grid);
    if (FEFGETLINECOUNT(grid) == 0 || (column != id::Net && column != id::LineTaxCode)) return;
    FEFFLUSHPTRS(grid);

    const int code = lineTaxCode(window, grid);
    // With no tax in the amount, the net is already right and the line stays as it is.
    if (isZero(books().control.taxCode(code).rate)) return;
    const auto [net, tax] = splitGross(books().control, FEFGETPTR(grid, id::Net).amount(), code);
    // The gross amount is overwritten: at a rate of 20%, 120 becomes 100 and 20. Running this
    // again would start from the 100.
    setAmountCell(grid, id::Net, net);
    setAmountCell(grid, id::Tax, tax);
    window.retotal();
}

}  // namespace app
