// The Data Medic window, the summary of a check, and the progress of the repairs.

#include "app/maintenance/dialogs/working_dialog.h"
#include "app/maintenance/rules/check/data_check.h"
#include "app/maintenance/rules/repair/repairs.h"
#include "app/res/ids/maintenance.h"
#include "app/res/texts/medic.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace medic;

// Looked up by its dialog number, so that dialogs opened above it can reach it without being
// handed it.
Form medicWindow() {
    return findDialog(dlg::DataMedic);
}

// The check, its summary and the repairs share this one copy, which is kept as the state of the
// Data Medic window. That window must therefore be open whenever this is called.
Findings& lastFindings() {
    return medicWindow().state<Findings>();
}

class CheckMeter : public CheckProgress {
public:
    explicit CheckMeter(Form window) : window_(window), meter_(window, "", MeterProgress::Cancel::Yes) {}

    void stage(std::string_view title) override { meter_.stage(title); }
    bool step(std::int64_t done, std::int64_t total) override { return meter_.step(done, total); }
    void alert(Msg message, std::string_view detail) override { ErrorBox(message, detail); }

    void showAccount(LedgerType ledger, std::string_view code) override {
        switch (ledger) {
            case LedgerType::Bank: return showText(window_, id::CheckedBank, code);
            case LedgerType::Customers: return showText(window_, id::CheckedCustomer, code);
            case LedgerType::Suppliers: return showText(window_, id::CheckedSupplier, code);
            // Any ledger other than the three above is shown under the nominal label.
            default: return showText(window_, id::CheckedNominal, code);
        }
    }

private:
    Form window_;
    MeterProgress meter_;
};

// Serves twice: over the summary while the questions are asked, and over the progress dialog while
// the repairs run.
class RepairBoxes : public RepairUser {
public:
    explicit RepairBoxes(Form dialog) : dialog_(dialog) {}

    bool ask(std::string_view question) override { return AskYesNo(msg::MedicTitle.text, question); }
    void tell(std::string_view notice) override { showBox(dialog_, notice, msg::MedicTitle); }
    void showError(Msg message, std::string_view detail) override { ErrorBox(message, detail); }

    void showStatus(std::string_view text) override {
        // A text that comes before the repainter is due is dropped, not queued, so a quick run of
        // them shows only some.
        repaint_([&] { showText(dialog_, id::Status, text); });
    }

    // The progress dialog is gone in a moment, so what came of the repairs is left in the Data Medic window.
    void showResult(std::string_view text) override {
        showStatus(text);
        // Keeps the last two results only, since the earlier text is replaced and not added to:
        // after "A", "B" and "C" the window has shown "A", then "A" over "B", then "B" over "C".
        showText(medicWindow(), id::Status, previousResult_ + std::string(text));
        previousResult_ = std::string(text) + '\n';
    }

private:
    Form dialog_;
    Repainter repaint_;
    std::string previousResult_;
};

void checkData(Form window) {
    // The meter lives only inside this call, so it is gone before a box or the summary opens.
    const auto checked = [&] {
        CheckMeter meter(window);
        return RunDataCheck(books(), meter, lastFindings());
    };
    // Clears what an earlier check or repair left in the labels.
    for (const int label : {id::Status, id::CheckedBank, id::CheckedCustomer, id::CheckedSupplier, id::CheckedNominal})
        window.setCaption(label, "");

    const Outcome outcome = checked();
    // Only a failure is explained. Any other unsuccessful outcome, such as a cancelled check, ends
    // without a word, and its findings are not shown.
    if (outcome.kind == Outcome::Kind::Failed) ErrorBox(outcome.message, outcome.detail);
    if (!outcome) return;
    if (lastFindings().clean())
        showBox(window, msg::NoProblems.text, msg::MedicTitle);
    else
        openDialog(Module::Doc, dlg::CheckSummary, window);
}

void compressData(Form window) {
    const auto compressed = [&] {
        MeterProgress meter(window, "");
        return CompressDataFiles(books(), meter);
    };
    // The meter has already gone when the outcome is shown. Without success the label is emptied,
    // so that no older message seems to belong to this run.
    window.setCaption(id::Status, showOutcome(window, compressed()) ? msg::CompressionComplete.text : "");
}

int MEDIC_INIT(const Event&) {
    return 1;
}

int MEDIC_COMMAND(const Event& event) {
    switch (event.id()) {
        case id::CheckData: checkData(event.dialog); break;
        case id::CompressData: compressData(event.dialog); break;
        case id::CorrectErrors: openDialog(Module::Doc, dlg::ErrorCorrection, event.dialog); break;
        case id::Cancel:
        case id::CloseAll: ENDENTRY(event); break;
        default: return 0;
    }
    return 1;
}

int CHECKSUMMARY_INIT(const Event& event) {
    constexpr Msg kSingulars[kSeverityCount] = {msg::OneError, msg::OneWarning, msg::OneComment};

    const Findings& findings = lastFindings();
    // The counts, view buttons and labels each have consecutive ids in the order of severity. With
    // counts of 1, 0 and 4, the first row gets the singular label, the second has its button
    // disabled, and the third keeps the label it came with.
    for (int kind = 0; kind < kSeverityCount; ++kind) {
        const int count = findings.counts[kind];
        event.dialog.setCaption(id::FirstProblemCount + kind, std::to_string(count));
        event.dialog.enable(id::FirstViewProblems + kind, count != 0);
        if (count == 1) event.dialog.setCaption(id::FirstProblemLabel + kind, kSingulars[kind].text);
    }
    // Goes by the repair flags and not by the counts, so problems that set no flag leave the
    // button disabled.
    event.dialog.enable(id::FixData, findings.flags.any());
    return 1;
}

void fixData(Form summary) {
    RepairBoxes user(summary);
    const bool checkAgain = AskRepairQuestions(books(), lastFindings(), user);
    // The flags are read after the questions, so the progress dialog opens only if there is still
    // something to repair. The advice to check again waits until it has closed.
    if (lastFindings().flags.any()) openDialog(Module::Doc, dlg::RepairProgress, summary);
    if (checkAgain) user.tell(msg::CheckAgain.text);
}

int CHECKSUMMARY_COMMAND(const Event& event) {
    // The dialogs that list the problems are numbered in the same order as the buttons: the second
    // button gives kind 1 and opens MedicErrors + 1. The summary stays open behind them.
    if (const int kind = event.id() - id::FirstViewProblems; kind >= 0 && kind < kSeverityCount) {
        openDialog(Module::Doc, dlg::MedicErrors + kind, event.dialog);
        return 1;
    }
    // Fixing and closing both go on to the end of the function. Only Cancel asks first, and only
    // while repairs are flagged; a No keeps the summary open.
    if (event.id() == id::FixData)
        fixData(event.dialog);
    else if (!isCancel(event.id()))
        return 0;
    else if (event.id() == id::Cancel && lastFindings().flags.any() &&
             !AskYesNo(msg::CloseCaption.text, msg::CloseWithoutFixing.text))
        return 1;

    // The reports go only when the summary does. Viewing a list, or declining to close, has
    // returned before this point.
    deleteCheckReports(books());
    ENDENTRY(event);
    return 1;
}

int FIXDATA_INIT(const Event& event) {
    return announceWork(event.dialog, id::BeginRepairs);
}

int FIXDATA_COMMAND(const Event& event) {
    // Capturing by reference is sound here because doWork calls the work before it returns.
    return doWork(event, id::BeginRepairs, [&] {
        RepairBoxes user(event.dialog);
        RunRepairs(books(), lastFindings().flags, user);
        showOutcome(event.dialog, done());
    });
}

// The handlers are local to this file, so a dialog can reach them only through this table.
const Handlers kHandlers{{Fn::MEDIC_INIT, MEDIC_INIT},
                         {Fn::MEDIC_COMMAND, MEDIC_COMMAND},
                         {Fn::CHECKSUMMARY_INIT, CHECKSUMMARY_INIT},
                         {Fn::CHECKSUMMARY_COMMAND, CHECKSUMMARY_COMMAND},
                         {Fn::FIXDATA_INIT, FIXDATA_INIT},
                         {Fn::FIXDATA_COMMAND, FIXDATA_COMMAND}};

}  // namespace
}  // namespace app
