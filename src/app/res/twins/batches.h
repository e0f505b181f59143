// The dialogs in which transactions are entered: a heading, a grid of lines, and their totals.
#pragma once

#include "app/res/ids/batches.h"
#include "app/res/twins/side.h"

namespace app::res {

using records::TransactionType;

// The frame of any of them, with its handlers. The caller adds the rest from the top down, and the buttons.
dentry::builder::Dialog batchDialog(int number, std::string_view title, TransactionType type);

// The coloured band that tells one dialog of lines from another. Its dialog must call paintsSketchPads.
dentry::builder::Item titleBand();
dentry::builder::Dialog& paintsSketchPads(dentry::builder::Dialog& dialog);

dentry::builder::Item referenceField();
dentry::builder::Item calculateNetButton();
dentry::builder::Items batchButtons();

// The line under the grid: the batch's department at the left, and these figures with their labels at the right.
dentry::builder::Item batchFooter(const dentry::builder::Items& figures);

// The columns with which every line begins.
std::vector<dentry::builder::Column> lineColumns();
// Lines of a net amount and its tax, with or without totals under them.
dentry::builder::Item taxedLines(Fn netCheck, bool withTotals);

// What a dialog that moves a bank account's money keeps, and the cheque that pictures a payment as it is typed.
dentry::builder::Items bankStorage();
dentry::builder::Item chequePicture();
dentry::builder::Items amountFields(Fn check);  // with their label

dentry::builder::Dialog invoiceBatch(Side side);
dentry::builder::Dialog creditBatch(Side side);

}  // namespace app::res
