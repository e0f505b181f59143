// The dialog in which the user says which records a list is to show.

#include <algorithm>

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/criteria.h"
#include "app/ledgers/rules/master_records.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/fields.h"
#include "platform/draw/objects.h"
#include "platform/draw/text_out.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Limits which command numbers count as comparison buttons. It is wider than the longest table
// below, which has 16 entries, so nextComparison still checks the index against the ledger's own
// table.
constexpr int kMostCriteria = 17;

// The last comparison that a criterion offers, which offers all before it too.
constexpr Comparison kAll = Comparison::Between;
// These limits work by the order of the Comparison values, since nextComparison counts upwards
// from Equal until it reaches the limit.
constexpr Comparison kNoRange = Comparison::Greater;
constexpr Comparison kSameOrNot = Comparison::NotEqual;

// The position in a table is the criterion's index, which is also the offset of its button from
// FirstComparison. Customers and suppliers share this one.
constexpr Comparison kAccountChoices[] = {kAll, kSameOrNot, kSameOrNot, kSameOrNot, kSameOrNot, kSameOrNot, kSameOrNot,
                                          kAll, kAll,       kAll,       kAll,       kAll,       kAll,       kAll};
constexpr Comparison kNominalChoices[] = {kAll, kSameOrNot, kAll};
constexpr Comparison kProductChoices[] = {kAll, kSameOrNot, kAll, kAll, kNoRange, kSameOrNot, kSameOrNot, kNoRange,
                                          kAll, kNoRange,   kAll, kAll, kAll,     kAll,       kAll,       kAll};
constexpr Comparison kInvoiceChoices[] = {kAll, kAll, kAll, kSameOrNot, kAll, kSameOrNot, kSameOrNot};
constexpr Comparison kOrderChoices[] = {kAll, kAll, kAll, kAll, kSameOrNot};

// One ledger's working criteria, as the dialog sees them.
struct Criteria {
    // Apart from the subject and the table of last choices, the members point into the
    // application's criteria, so writing through `comparisons` changes the working criteria
    // themselves. `dates` and `status` stay null for a ledger that has no such criterion.
    std::string_view subject;
    std::span<Comparison> comparisons;
    std::span<const Comparison> lastChoices;
    const ShortBounds* dates = nullptr;
    const Byte* status = nullptr;
};

// Builds a fresh view at each call and copies no criteria. A ledger type not listed gets empty
// spans and null pointers, with which nextComparison reports any index as unknown.
Criteria criteriaOf(LedgerType ledger) {
    ListCriteria& all = application().criteria;
    const auto ofOrders = [](std::string_view subject, OrderCriteria& orders) {
        return Criteria{subject, orders.comparison, kOrderChoices, &orders.date, &orders.status};
    };
    switch (ledger) {
        case LedgerType::Customers: return {"Customer", all.customers.comparison, kAccountChoices};
        case LedgerType::Suppliers: return {"Supplier", all.suppliers.comparison, kAccountChoices};
        case LedgerType::Nominal: return {"Nominal Account", all.nominal.comparison, kNominalChoices};
        case LedgerType::Products:
            return {"Product", all.products.comparison, kProductChoices, &all.products.lastIssueDate};
        case LedgerType::Invoices: return {"Invoice", all.invoices.comparison, kInvoiceChoices, &all.invoices.date};
        case LedgerType::SalesOrders: return ofOrders("Sales Order", all.salesOrders);
        case LedgerType::PurchaseOrders: return ofOrders("Purchase Order", all.purchaseOrders);
        default: return {};
    }
}

// What the buttons show. Unlike the values, which are edited in place, these count only after OK or Save.
struct Buttons {
    std::vector<Comparison> comparisons;
};

// Reloads the buttons from the working criteria, so presses that keepButtons has not yet copied
// back are lost.
void showCriteria(Form dialog, const Criteria& criteria) {
    std::vector<Comparison>& shown = dialog.state<Buttons>().comparisons;
    shown.assign(criteria.comparisons.begin(), criteria.comparisons.end());
    for (int index = 0; index < std::ssize(shown); ++index)
        dialog.setCaption(id::FirstComparison + index, comparisonText(shown[index]));

    // In the ledgers that set `dates`, the date is the second criterion, hence index 1 for both
    // its first and its second value.
    constexpr int kDateCriterion = 1;
    if (criteria.dates && dialog.has(id::FirstValue + kDateCriterion)) {
        setDate(dialog, id::FirstValue + kDateCriterion, criteria.dates->first);
        setDate(dialog, id::FirstSecondValue + kDateCriterion, criteria.dates->second);
    }
    if (criteria.status && dialog.has(id::OrderStatusChoice)) dialog.set(id::OrderStatusChoice, int{*criteria.status});
    dialog.setTitle(std::string(criteria.subject) + " List Criteria");
    dentry::SHOWDIALOG(dialog);
}

// Shown afresh, the criteria are gone through from the first.
void showFromTheTop(Form dialog, const Criteria& criteria) {
    showCriteria(dialog, criteria);
    dialog.focus(id::FirstOption);
}

// Relies on showCriteria having filled the buttons from the same ledger, which makes both
// sequences equally long. Before that the vector is empty and nothing is copied.
void keepButtons(Form dialog, const Criteria& criteria) {
    std::ranges::copy(dialog.state<Buttons>().comparisons, criteria.comparisons.begin());
}

// Each press moves one comparison on and wraps round at the criterion's limit: under kSameOrNot,
// Equal gives NotEqual and the next press gives Equal again. The check covers only the table of
// last choices, so a ledger needs at least as many comparisons as its table has entries.
void nextComparison(Form dialog, const Criteria& criteria, int index) {
    if (index >= std::ssize(criteria.lastChoices)) return ErrorBox(msg::UnknownCriterion);
    Comparison& shown = dialog.state<Buttons>().comparisons[index];
    shown =
        shown < criteria.lastChoices[index] ? static_cast<Comparison>(static_cast<int>(shown) + 1) : Comparison::Equal;
    dialog.setCaption(id::FirstComparison + index, comparisonText(shown));
}

// Filling with zeros also turns allAccounts off, so for customers and suppliers it has to be
// switched on again afterwards. The buttons on show do not change until showCriteria runs.
void clear(const Ledger& ledger) {
    ListCriteria& all = application().criteria;
    std::ranges::fill(criteriaBytes(all, ledger.type), 0);
    if (ledger.side()) (ledger.side() == LedgerSide::Customer ? all.customers : all.suppliers).allAccounts = true;
}

// Stores the working criteria as the user's own, with the ledger's switch and the file last opened.
void SAVEHISTORY(Form dialog, LedgerType ledger, bool on) {
    dentry::SAVEDIALOG(dialog);
    // The file name is read while the lambda is being built, before changeSettings is called, and
    // is set again after keepCriteriaRecords.
    const auto keep = [&, fileName = GetCriteriaFileName(ledger)] {
        keepCriteriaRecords();
        SetCriteriaFileName(ledger, fileName);
        SetCriteriaFlag(ledger, on);
    };
    showOutcome(dialog, changeSettings(keep));
}

// OK switches the criteria on, and Cancel switches them off.
void finish(const Event& event, const Ledger& ledger, const Criteria& criteria) {
    const bool on = event.id() == id::Ok;
    if (on) keepButtons(event.dialog, criteria);
    SAVEHISTORY(event.dialog, ledger.type, on);
    for (const int list : {ledger.window, ledger.finder})
        if (const Form open = list ? findDialog(list) : Form()) open.command(id::Refill);
    ENDENTRY(event);
}

// The company's own name for a criterion, cut to what its check box has room for.
std::string fitted(HWND box, std::string text) {
    constexpr int kTickBox = 20;  // the box and the gap after it
    const int room = platform::GetClientRect(box).width() - kTickBox;
    // The width has to be measured in the font that the box draws with. WM_GETFONT gives null when
    // the control uses the system font, and the dialog font then stands in.
    const HFONT own = HFONT::from(platform::SendMessage(box, platform::WM_GETFONT));
    const platform::ClientDC dc;
    const platform::Selected font(dc, own ? own : platform::GetDialogFont());
    while (!text.empty() && platform::GetTextExtent(dc, text).cx > room) text.pop_back();
    return text;
}

void setLabels(Form dialog, LedgerSide side) {
    using enum CustomerSupplierCriteria::Criterion;
    const CompanyRecord& company = books().company;
    const auto label = [&](int first, std::span<const Label> labels) {
        // `first` goes up with each label, so a set of labels fills consecutive check boxes from
        // the criterion it starts at.
        for (const Label& text : labels) {
            const int box = id::FirstOption + first++;
            dialog.setCaption(box, fitted(dialog.control(box), text.str()));
        }
    };
    label(ByAddress, company.addressLabels);
    label(ByAnalysis, defaultsOf(company, side).analysisLabels);
}

// The first display goes through the ShowComparisons command, so opening the dialog and showing it
// again share one path.
int CRITERIA_INIT(const Event& event) {
    const Ledger* ledger = ledgerOf(event.dialog);
    if (ledger && ledger->side()) setLabels(event.dialog, *ledger->side());
    event.dialog.command(id::ShowComparisons);
    return 1;
}

int CRITERIA_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const Ledger* ledger = ledgerOf(dialog);
    if (!ledger) return 0;
    const Criteria criteria = criteriaOf(ledger->type);
    switch (event.id()) {
        case id::Ok:
        case id::Cancel: finish(event, *ledger, criteria); break;
        // Unlike Cancel, this ends the dialog without storing anything or touching the switch.
        case id::CloseAll: ENDENTRY(event); break;
        // The working criteria are cleared at once, without waiting for OK. The focus stays on
        // this button instead of going to the first option.
        case id::Abandon:
            clear(*ledger);
            showCriteria(dialog, criteria);
            dialog.focus(id::Abandon);
            break;
        case id::ShowComparisons: showFromTheTop(dialog, criteria); break;
        case id::LoadCriteria:
            if (CriteriaFileDialog(dialog, CriteriaAction::Open)) showFromTheTop(dialog, criteria);
            break;
        case id::Delete: CriteriaFileDialog(dialog, CriteriaAction::Delete); break;
        // The buttons must be in the working criteria before the file dialog opens. A later Cancel
        // does not take them out again.
        case id::Save:
            dentry::SAVEDIALOG(dialog);
            keepButtons(dialog, criteria);
            dialog.store(id::FileName, GetCriteriaFileName(ledger->type));
            CriteriaFileDialog(dialog, CriteriaAction::Save);
            break;
        default:
            // The offset from FirstComparison is the criterion's index: FirstComparison + 3
            // changes the fourth criterion. Other numbers are ignored.
            if (const int index = event.id() - id::FirstComparison; index >= 0 && index < kMostCriteria)
                nextComparison(dialog, criteria, index);
    }
    return 1;
}

const Handlers kHandlers{{Fn::CRITERIA_INIT, CRITERIA_INIT}, {Fn::CRITERIA_COMMAND, CRITERIA_COMMAND}};

}  // namespace
}  // namespace app
