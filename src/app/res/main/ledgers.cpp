// The financial year, and the department of a batch.
#include "app/res/ids/company.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// Two small dialogs are described here, each by a function that builds a new Dialog in one chain
// of calls. The functions are private to the file, so kDialogs is the only way to them.
Dialog financialYear() {
    return Dialog(dlg::FinancialYear, "Financial Year")
        .name("financialyear")
        .handlers(Fn::FINANCIALYEAR_INIT, Fn::FINANCIALYEAR_COMMAND)
        .card("When your financial year begins. It cannot be changed once anything has been posted.")
        .form({{"First &Month", monthChoice()}, {"&Year", digits(id::Year, 4)}})
        .buttons({ok(), cancel()});
}

Dialog batchDepartment() {
    return Dialog(dlg::BatchDepartment, "Transaction Posting")
        .name("transactiondept")
        .handlers(Fn::TRANDEPT_INIT, Fn::TRANDEPT_COMMAND)
        .card("The department that every line of the batch is posted to.")
        .form({{"&Department", departmentChoice()}})
        .buttons({ok(), cancel()});
}

// Takes the functions themselves, not their results. A new dialog must be added here too.
const Describe kDialogs{financialYear, batchDepartment};

}  // namespace
}  // namespace app::res
