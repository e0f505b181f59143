// The texts that several areas show.
#pragma once

#include "app/res/texts/posting.h"

namespace app::msg {

// Gathers the captions, refusals, file filters and disk warnings that are not tied to one area,
// each as a number with its text. Most can be shown as they stand, but those with %s are formats
// and need their strings filled in first. The constants have internal linkage, so many source
// files can include this header without clashing.
constexpr Msg ApplicationTitle{9007, "Tolbane"};
constexpr Msg ErrorCaption{2, "ERROR"};
constexpr Msg DateIncorrect{8, "Date Incorrect"};
// Each below Date Incorrect, where it says what was wrong.
constexpr Msg DateWanted{9452,
                         "Type it as DDMMYY, such as 280226, with a day that the month has. A day alone, or a day "
                         "and month, take the rest from today."};
// The sample reads as day 28, month 02, year 26. This wording leaves out the short forms that
// DateWanted offers.
constexpr Msg DateWantedInYear{
    9453, "Type it as DDMMYY, such as 280226, with a day that the month has, within the current financial year."};
constexpr Msg DateRangeBackwards{9454, "The second date must not be before the first."};
constexpr Msg InsufficientMemory{9, "Insufficient memory"};
constexpr Msg InvalidTransactionType{17, "Invalid transaction type"};
constexpr Msg AccountNotEntered{20, "Account not entered"};
constexpr Msg OnlyInLedgerFiles{21, "This function only works in ledger files"};
constexpr Msg UnableToOpenFile{22, "Unable to open file"};
constexpr Msg TimerError{42, "Too many clocks or timers / Timer Error"};
constexpr Msg CantFindAccount{48, "Can't find account"};
constexpr Msg UnableToDeleteFile{52, "Unable to delete file"};
constexpr Msg ControlAccountNotPermitted{54, "Control Account selection not permitted"};
constexpr Msg BankAccountNotPermitted{55, "Bank Account selection not permitted"};
constexpr Msg ErrorReadingFile{121, "Error Reading File"};
constexpr Msg IncompleteLine{161, "Incomplete line details."};
// The limit is part of the text, so it has to be kept in step with the check that leads here.
constexpr Msg DiscountTooLarge{185, "Discount may not exceed 99.99"};
constexpr Msg ConfirmDeleteFile{336, "Are you sure you wish to delete this file"};
constexpr Msg WarningCaption{661, "Warning"};
constexpr Msg ApplicationName{809, "Tolbane"};
constexpr Msg NoText{984, ""};
constexpr Msg NoItems{3193, "****** No Transactions ******"};
// Has no placeholder and ends in a bar, so it can be joined after another filter to add a second
// choice.
constexpr Msg AllFilesFilter{3269, "All Files (*.*)|*.*|"};
// Each choice is a description, a bar, a pattern and a bar. The same extension goes in twice: ABC
// gives "Criteria (*.ABC)|*.ABC|".
constexpr Msg CriteriaFilter{3297, "Criteria (*.%s)|*.%s|"};
constexpr Msg ReportsFilter{5407, "Reports (*.%s)|*.%s|"};
constexpr Msg UnableToWriteFile{9000, "Unable to write file"};
constexpr Msg DiskIsFull{9400, "The disk is full."};
// Said by every action that meets a full disk: where, and that it changed nothing.
constexpr Msg DiskFullAt{9402, "The disk that holds %s is full.\nNothing was changed."};
// Makes no promise that nothing was changed, so it suits a place where DiskFullAt would say too
// much.
constexpr Msg DiskHoldingIsFull{9403, "The disk that holds %s is full."};
constexpr Msg CompanyIsReadOnly{9401, "The company's folder or one of its files is read-only."};
constexpr Msg NotAnAmount{9450, "This is not an amount. Type it in figures, such as 1250.00."};
constexpr Msg NegativeNotAllowed{
    9451,
    "An amount cannot be negative here. For money going the other way, enter a credit note "
    "in place of an invoice, or a receipt in place of a payment."};
// Here the changes have been made and only their storing is in doubt, so the text does not call
// them undone.
constexpr Msg NotSafelyStored{
    9004, "The disk did not confirm that your changes are stored.\nCheck the disk, and take a backup."};

}  // namespace app::msg
