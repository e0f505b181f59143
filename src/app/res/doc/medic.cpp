// Data Medic: its window, the summary of a check, the three reports, and the progress of the repairs.
#include "app/res/ids/maintenance.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// The status text of dataMedic() and that of repairProgress() both take this width, so a change
// here alters both dialogs. They differ in height: two lines in the first, three in the second.
constexpr int kStatusWidth = 56;

// The account labels and the status line are created empty, so whatever they show has to be set by
// id while the window is open.
Dialog dataMedic() {
    // One text serves as the button's card and as the paragraph beside it, so the two cannot come
    // to differ.
    const auto task = [](int id, const char* caption, const char* picture, const char* what) {
        return Items{pictureButton(id, caption, picture).width(10).card(what), paragraph(what, 40)};
    };
    // The calls below must stay in the order of the headings Bank, Customer, Supplier, Nominal,
    // since only the position ties a label to its heading.
    const auto account = [](int id) { return label(id, "").width(11); };
    return Dialog(dlg::DataMedic, "Data Medic")
        .handlers(Fn::MEDIC_INIT, Fn::MEDIC_COMMAND)
        .card("Checks and repairs the company's data. Make a backup before you change anything here.")
        .add(table({task(id::CheckData, "Chec&k", "medic",
                         "Examines every data file, reports what is wrong, and offers the repairs that it can make."),
                    task(id::CompressData, "Co&mpress", "compress",
                         "Clears deleted accounts out of the ledger files. Make a backup first."),
                    task(id::CorrectErrors, "Co&rrect", "correct",
                         "Changes or reverses a transaction that has been posted.")}))
        .add(group("Last account checked", table({{"Bank", "Customer", "Supplier", "Nominal"},
                                                  {account(id::CheckedBank), account(id::CheckedCustomer),
                                                   account(id::CheckedSupplier), account(id::CheckedNominal)}})))
        .add(label(id::Status, "").width(kStatusWidth).lines(2))
        .buttons({close()});
}

Dialog checkSummary() {
    // The kind is added to three base ids, so each base needs three consecutive numbers. For the
    // warnings, kind 1 gives FirstProblemCount + 1, FirstProblemLabel + 1 and FirstViewProblems +
    // 1.
    const auto line = [](int kind, const char* found, const char* view, const char* hint) {
        return Items{label(id::FirstProblemCount + kind, "").width(8).right(),
                     label(id::FirstProblemLabel + kind, found).width(16),
                     button(id::FirstViewProblems + kind, view).card(hint)};
    };
    return Dialog(dlg::CheckSummary, "Data Medic - Summary")
        .handlers(Fn::CHECKSUMMARY_INIT, Fn::CHECKSUMMARY_COMMAND)
        .card("What the check found. Read the reports before you fix anything.")
        .add(table({line(0, "errors found", "&Errors", "Damage that must be put right."),
                    line(1, "warnings found", "&Warnings", "Figures and codes that look wrong."),
                    line(2, "comments", "Co&mments", "Things that are unusual, but do no harm.")}))
        .buttons({button(id::FixData, "&Fix").card("Offers each repair that these problems call for."), close()});
}

// The three reports share one pair of handlers, so the dialog number is what tells them apart in
// code. The dialogs of statements.cpp name the same pair, and a change to those handlers reaches
// them too.
Dialog checkReport(int number, const char* title, const char* contents) {
    return Dialog(number, title)
        .handlers(Fn::PRINTCHECK_INIT, Fn::PRINTCHECK_COMMAND)
        .card("Shows, prints or saves this report of the last check.")
        .add(label(contents))
        .add(outputChoice())
        .buttons({ok("&Run"), cancel()});
}

Dialog errorsReport() {
    return checkReport(dlg::MedicErrors, "Medic - Errors", "The errors that the check found.");
}

Dialog warningsReport() {
    return checkReport(dlg::MedicWarnings, "Medic - Warnings", "The warnings that the check gave.");
}

Dialog commentsReport() {
    return checkReport(dlg::MedicComments, "Medic - Comments", "The comments that the check made.");
}

// No buttons are added, so the user is offered none with which to stop the repairs halfway or
// dismiss the dialog.
Dialog repairProgress() {
    return Dialog(dlg::RepairProgress, "Data Medic - Fixing")
        .handlers(Fn::FIXDATA_INIT, Fn::FIXDATA_COMMAND)
        .card("The repairs that you accepted are being made.")
        .add(heading("Fixing the data files. Please wait."))
        .add(label(id::Status, "").width(kStatusWidth).lines(3));
}

// The functions above are local to this file, so a new dialog must also be named here to be
// reached. checkReport() takes arguments and is reached through its three callers.
const Describe kDialogs{dataMedic, checkSummary, errorsReport, warningsReport, commentsReport, repairProgress};

}  // namespace
}  // namespace app::res
