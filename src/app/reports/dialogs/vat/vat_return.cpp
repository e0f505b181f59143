// The VAT return window, and the choice of its reports.

#include <algorithm>

#include "app/reports/dialogs/run_report.h"
#include "app/reports/dialogs/vat/shown_return.h"
#include "app/reports/rules/vat/return_report.h"
#include "app/res/ids/vat.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/vat.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/rules/labels.h"
#include "dentry/services.h"
#include "dentry/widgets/colours.h"
#include "kit/utils/dates.h"
#include "platform/controls/list_box.h"
#include "platform/draw/dc.h"
#include "platform/window/dialog.h"

using namespace platform;
using namespace records;

namespace app::vat {
namespace {

using namespace id::vat;
using namespace utils;

DateNumber startOfThisMonth() {
    DateComponents date = DATENUMBERTOCOMPONENTS(GETSYSTEMDATE());
    date.day = 1;
    return dateNumber(date);
}

// A day of 0 stands for today. Any day in February 2024 gives 29 February 2024, since the last day
// is looked up for that year and month.
DateNumber endOfMonth(DateNumber day) {
    DateComponents date = DATENUMBERTOCOMPONENTS(day != 0 ? day : GETSYSTEMDATE());
    date.day = GETLASTDATE(date.year, date.month);
    return dateNumber(date);
}

// Goes through kBoxes, and so switches just those boxes that openBreakdown() can open. Box numbers
// start at 1 and BoxValues at 0, which is why box 6 is found at index 5.
void EnableVatBoxes(Form dialog, bool enabled) {
    for (const Box& box : kBoxes) dialog.enable(BoxValues[box.number - 1], enabled);
    dialog.enable(Flag, enabled);
    dialog.enable(Print, enabled);
}

void ShowVatBoxes(Form dialog) {
    constexpr int kFigureWidth = 13;
    const VatReturn& calculated = dialog.state<ShownReturn>().calculated;
    for (int index = 0; index < kBoxesOnForm; ++index)
        dialog.setCaption(BoxValues[index], dentry::LISTFORMAT(calculated.boxes[index], kFigureWidth));
    // With no postings counted, the boxes, Flag and Print are all disabled. That holds when the
    // window opens and while a new calculation runs, so an empty return can be neither flagged nor
    // printed from here.
    EnableVatBoxes(dialog, calculated.counts.all != 0);
}

// With 40 postings of which 3 are earlier, the user gets Yes and No, and No leaves the 3 out. With
// none earlier there is only OK, which is not IDNO, so the answer is true and makes no difference.
bool AskIncludeEarlier(Form dialog, const PostingCounts& counts) {
    const bool asks = counts.earlier != 0;
    const std::string text = formatted(msg::VatTransactionsFound, counts.all) +
                             (asks ? formatted(msg::AskIncludeEarlierVat, counts.earlier) : "\n") +
                             msg::CheckVatFigures.text;
    return showBox(dialog, text, msg::VatReturnCaption, MB_ICONQUESTION | (asks ? MB_YESNO : MB_OK)) != IDNO;
}

// The meter has gone by the time that the outcome is shown.
template <class Work>
Outcome underMeter(Form dialog, MeterProgress::Cancel cancel, Work&& work) {
    MeterProgress meter(dialog, msg::VatReturnCaption.text, cancel);
    return work(meter);
}

// Works in two passes, because the question about earlier postings needs the counts before
// anything is added up. Each pass has its own meter, so none is on the screen while the question
// is asked. The scope is a copy, and the answer is set in that alone.
Outcome countAndCalculate(Form dialog, Scope scope, VatReturn& result) {
    constexpr auto kCancel = MeterProgress::Cancel::Yes;
    PostingCounts counts;
    const Outcome counted = underMeter(
        dialog, kCancel, [&](Progress& meter) { return CountVatReturnPostings(books(), scope, counts, meter); });
    // Finding no postings is a good outcome that leaves the result empty, and calculate()
    // recognises it by the count of 0.
    if (!counted || counts.all == 0) return counted;

    scope.includeEarlier = AskIncludeEarlier(dialog, counts);
    return underMeter(dialog, kCancel, [&](Progress& meter) { return CalcVatReturn(books(), scope, result, meter); });
}

void calculate(Form dialog) {
    const Scope scope{dateIn(dialog, From), dateIn(dialog, Till), dialog.checked(IncludeReconciled)};
    // Equal dates pass, as a period of one day. Reversed dates return before the previous figures
    // are cleared, so those stay on show.
    if (scope.till < scope.from) {
        showBox(dialog, msg::VatDatesReversed.text, msg::VatReturnCaption);
        return;
    }
    VatReturn& result = dialog.state<ShownReturn>().calculated;
    result = {};
    // The focus moves first, because ShowVatBoxes() is about to disable the boxes, and a disabled
    // control cannot take the keyboard.
    dialog.focus(id::Ok);
    ShowVatBoxes(dialog);
    // A count or a calculation cut short by Cancel leaves the boxes empty and says nothing more: its sums would pass
    // for the period's return, with Flag marking only the postings counted so far, and "No transactions found"
    // would not be true.
    if (!showOutcome(dialog, countAndCalculate(dialog, scope, result))) return;

    ShowVatBoxes(dialog);
    if (result.counts.all == 0) showBox(dialog, msg::NoVatTransactions.text, msg::VatReturnCaption);
}

// Flags the return as it was calculated, whatever dates have been typed since. The meter offers no
// Cancel, so the user cannot stop halfway with only some of the postings flagged.
void flag(Form dialog) {
    if (!AskYesNoById(dialog, msg::AskFlagVat, msg::ConfirmCaption)) return;
    showOutcome(dialog, underMeter(dialog, MeterProgress::Cancel::No, [&](Progress& meter) {
                    return FlagVatTransactions(books(), dialog.state<ShownReturn>().calculated, meter);
                }));
}

// Receives every command that the window does not handle by name, so an id that belongs to none of
// the boxes is ignored. The place in kBoxes is stored before the breakdown opens, since that
// window reads it while starting.
void openBreakdown(Form dialog, int control) {
    const auto box = std::ranges::find_if(kBoxes, [&](const Box& b) { return BoxValues[b.number - 1] == control; });
    if (box == kBoxes.end()) return;
    dialog.state<ShownReturn>().cell.box = box - kBoxes.begin();
    openDialog(Module::Fin, dlg::VatBreakdown, dialog);
    dialog.focus(control);
}

int VATRETURN_INIT(const Event& event) {
    const Form dialog = event.dialog;
    setDate(dialog, From, startOfThisMonth());
    setDate(dialog, Till, endOfMonth(GETSYSTEMDATE()));
    for (int line = 0; line < std::ssize(CompanyLines); ++line)
        dialog.setCaption(CompanyLines[line], asCaption(CompanyHeadingLine(books().company, line)));
    for (int index = 0; index < kBoxesOnForm; ++index) dialog.setCaption(FirstBoxLabel + index, kBoxLabels[index]);
    ShowVatBoxes(dialog);
    return 1;
}

int VATRETURN_COMMAND(const Event& event) {
    switch (event.id()) {
        case id::Ok: calculate(event.dialog); break;
        case Flag: flag(event.dialog); break;
        case Print: openDialog(Module::Fin, dlg::VatPrint, event.dialog); break;
        case id::Cancel:
        case id::CloseAll: ENDENTRY(event); break;
        default: openBreakdown(event.dialog, event.id());
    }
    return 1;
}

// Like the paper form: green on white, with the numbers of the boxes reversed out.
int VATRETURN_COLOR(const Event& event) {
    using namespace dentry;
    // In the Windows colour messages lParam carries the control and wParam its device context. The
    // kind of control is told from its id alone, so the numbers and the labels must each keep an
    // unbroken run of kBoxesOnForm ids.
    const int control = GetDlgCtrlID(commandControl(event.lParam));
    const bool isNumber = control >= FirstBoxNumber && control < FirstBoxNumber + kBoxesOnForm;
    const bool isWording = control >= FirstBoxLabel && control < FirstBoxLabel + kBoxesOnForm;
    const int background = isNumber ? kColourText : kColourPaper;
    const int ink = isNumber ? kColourPaper : isWording ? kColourGreen : kColourText;

    const HDC dc = HDC::from(event.wParam);
    SetTextColor(dc, GETGLOBALCOLOR(ink, event.dialog));
    SetBkColor(dc, GETGLOBALCOLOR(background, event.dialog));
    SetBkMode(dc, TRANSPARENT);
    // Windows fills the control with the brush returned, so it has to match the background colour
    // set for the text.
    return GETGLOBALBRUSH(background, event.dialog).index;
}

int CHECKVATFROMDATE(const Event& event) {
    if (CHECKACTUALDATE(event.dialog, From)) return 1;
    setDate(event.dialog, From, startOfThisMonth());
    return 0;
}

// A date that fails the check is replaced by the end of the month in From, so 1 March gives 31
// March. If From is empty, the present month is used.
int CHECKVATTODATE(const Event& event) {
    if (CHECKACTUALDATE(event.dialog, Till)) return 1;
    setDate(event.dialog, Till, endOfMonth(dateIn(event.dialog, From)));
    return 0;
}

struct ReportChoice {
    std::string_view name;
    Outcome (*write)(const ReportJob&, const VatReturn&);
};

// The order matters: VATPRINT_INIT() adds the names in this order, and VATPRINT_COMMAND() uses the
// selected row as an index into this table.
constexpr ReportChoice kReportChoices[] = {
    {"Detailed", WriteVatDetailedReport}, {"Summary", WriteVatSummaryReport}, {"VAT Return", WriteVatReturnReport}};

int VATPRINT_INIT(const Event& event) {
    for (const ReportChoice& choice : kReportChoices) event.dialog.addChoice(ReportKinds, choice.name);
    event.dialog.send(ReportKinds, LB_SETCURSEL, 0);
    SetOutputButtons(event.dialog);
    return 1;
}

int VATPRINT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() != id::Ok && !isDoubleClick(event, ReportKinds)) return 1;

    // LB_GETCURSEL gives -1 when nothing is selected, and the maximum turns that into 0, the first
    // report.
    const ReportChoice& choice = kReportChoices[std::max<LRESULT>(dialog.send(ReportKinds, LB_GETCURSEL), 0)];
    // The dialog stays open after a report, so that another can be chosen. The result is not
    // needed, because runReport() has told the user of any failure by then.
    runReport(dialog, [&](const ReportJob& job) { return choice.write(job, shownReturn().calculated); });
    return 1;
}

const Handlers kHandlers{{Fn::VATRETURN_INIT, VATRETURN_INIT},    {Fn::VATRETURN_COMMAND, VATRETURN_COMMAND},
                         {Fn::VATRETURN_COLOR, VATRETURN_COLOR},  {Fn::CHECKVATFROMDATE, CHECKVATFROMDATE},
                         {Fn::CHECKVATTODATE, CHECKVATTODATE},    {Fn::VATPRINT_INIT, VATPRINT_INIT},
                         {Fn::VATPRINT_COMMAND, VATPRINT_COMMAND}};

}  // namespace
}  // namespace app::vat
