// The boxes of Data Medic. The lines of its reports stand beside the checks that write them.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

// Supplies the wording of Data Medic as compile-time constants, each pairing a number with a
// literal. Nothing is formatted here: a text holding %s or %d is a template, and whoever shows it
// must supply the values in the order of the placeholders. Msg compares by number alone, so two
// texts sharing a number would count as equal whatever their words, and a new text needs a number
// of its own. The groups follow the course of a run: closing boxes, report files, the check, the
// repairs offered, and what a repair can end with.
constexpr Msg MedicTitle{4662, "Data Medic"};
constexpr Msg NoProblems{4748, "No problems to report on data files."};
constexpr Msg CheckAgain{4749, "Please check data files again\nYour data is not completely fixed yet."};
constexpr Msg CloseCaption{4659, "Close"};
constexpr Msg CloseWithoutFixing{4660, "Are you sure you want to close\nwithout fixing your data files ?"};

// The reports, and their counts.
constexpr Msg ErrorsFile{4300, "ERRORS.RPT"};
constexpr Msg WarningsFile{4301, "WARNINGS.RPT"};
constexpr Msg CommentsFile{4302, "COMMENTS.RPT"};
constexpr Msg CantCreateErrors{4206, "Can't create error file"};
constexpr Msg CantCreateWarnings{4207, "Can't create warning file"};
constexpr Msg CantCreateComments{4208, "Can't create comment file"};
// These three hold neither a count nor a placeholder for one, and are worded for a single finding.
// A number can only be joined on in front, as in "1 error found".
constexpr Msg OneError{4321, "error found"};
constexpr Msg OneWarning{4322, "warning found"};
constexpr Msg OneComment{4323, "comment"};

// During a check.
constexpr Msg WrongDataFolder{4200, "Are you sure this is where your data files are ?"};
constexpr Msg BankTableError{4201, "Bank account table error"};
// Takes one string, the file's name. The brackets after QuickSearch are plain characters and take
// no value.
constexpr Msg NotOpenForSearch{4312, "File %s not open for QuickSearch()"};

// The repairs on offer.
constexpr Msg MustRestore{4661, "You must restore backup data"};
// One string fills %s. The line break is part of the text, so a long file name widens the first
// line only.
constexpr Msg AskReconstructControl{
    4663, "Attempt a reconstruction of the %s file\nbased on the existing data in the other ledger files"};
constexpr Msg AskNewPostingFile{4664, "Create a new %s file and reset\nall the pointers in the ledger files"};
constexpr Msg AskRelink{4665, "Rebuild all the audit trail and ledger file links"};
// Adjacent literals are joined by the compiler with nothing between them. The space after
// "rebuilt," must stay, or the text would read "rebuilt,and see"; the only line breaks are the \n
// characters.
constexpr Msg BalancesAfterLinks{4666,
                                 "Run the DATA MEDIC program again after the\naudit trail links have been rebuilt, "
                                 "and see\nif the account balances are in fact correct"};
constexpr Msg AskCorrectBalances{4667, "Correct all account balances"};
constexpr Msg TrialBalanceAfterLinks{4668,
                                     "Run the DATA MEDIC program again after the\naudit trail links have been rebuilt, "
                                     "and see\nif the trial balance has been put right too"};
// Differs from TrialBalanceAfterLinks in the repair that has to come first: there the audit trail
// links, here the account balances. The two have separate numbers, so they can be told apart by
// comparison.
constexpr Msg TrialBalanceAfterBalances{4669,
                                        "Run the DATA MEDIC program again after the\naccount balances have been "
                                        "corrected, and see\nif the trial balance has been put right too"};
constexpr Msg RestoreForTrialBalance{4670, "You must restore backup data to correct the trial balance"};
constexpr Msg AskReconstructStock{4671, "Attempt a reconstruction of the missing stock files"};
constexpr Msg AskRebuildStock{4672, "Rebuild the stock files"};
constexpr Msg AskReconstructDocuments{4673, "Attempt a reconstruction of the missing invoice/order files"};
constexpr Msg AskRebuildDocuments{4674, "Rebuild the invoice/order files"};
constexpr Msg AskReconstructLedgers{
    4675, "Attempt a reconstruction of missing ledger files based\non the existing data in the other ledger files"};
constexpr Msg AskRebuildLedgers{4676, "Rebuild the ledger files"};
// T0 is spelled out in the words. If the repair were to set another code, this text would have to
// change with it.
constexpr Msg AskCorrectTaxCodes{4677, "Set the missing or illegal tax codes to T0"};
constexpr Msg AskCorrectStockUsed{4678, "Correct stock quantity used figures"};
constexpr Msg AskResetAllocation{4679, "Reset stock allocation figures"};
constexpr Msg StockStillAllocated{
    4680, "The stock allocation figures cannot be correct until\nno sales or purchase orders have allocated stock"};
constexpr Msg AskCorrectDepartments{4681, "Correct the invalid department codes"};
constexpr Msg AskCorrectCurrencies{4682, "Correct the invalid currency codes"};
constexpr Msg AskCorrectStockCategories{4683, "Correct the invalid stock category codes"};
constexpr Msg AskReduceFile{4684, "Reduce %s file to correct size"};

// During a repair.
constexpr Msg RepairFilesInUse{9300, "No repair was made, because this file is in use or cannot be written"};
constexpr Msg RepairNotMade{9301, "This repair could not be completed, so the files were left as they were"};
constexpr Msg RecordNotCorrected{9302, "A record of this file could not be read or written"};
constexpr Msg UnknownBank{9303, "A transaction names a bank account that does not exist"};
constexpr Msg FileTooShort{9304, "This file is shorter than it should be, and was left as it was"};
constexpr Msg CheckTaxRates{9305,
                            "The tax codes have been set to those of a new company.\n"
                            "Please check their rates under Defaults, Tax Codes."};
constexpr Msg CompressionStopped{9306, "This file could not be compressed. Please check the data files."};
constexpr Msg CompressionComplete{9307, "Compression complete"};
// Takes three integers in this order: the old last number, the highest sound transaction found,
// and the last number now in force. With 100, 120 and 120 it reads "was 100", "up to 120" and "is
// now 120". Swapped values would still format, but would mislead.
constexpr Msg LastPostingMovedUp{9308,
                                 "The last transaction number was %d,\nbut sound transactions were found up to %d.\n"
                                 "They have been kept, and the last transaction number is now %d."};

// What a reconstruction calls the accounts that it makes for postings whose accounts are gone, and the standard
// accounts that it looks for by name; and what it says when one of those is not there.
constexpr Msg MissingNominalAccount{9313, "Missing Nominal Account"};
constexpr Msg MissingCustomerAccount{9314, "Missing Customer Account"};
constexpr Msg MissingSupplierAccount{9315, "Missing Supplier Account"};
constexpr Msg MissingStockCode{9316, "Missing Stock Code"};
constexpr Msg ReconstructedBankName{9317, "Bank Account"};
// A name used for a search has to match what is stored, so rewording or translating one of these
// standard names changes which accounts are found, not just what is displayed.
constexpr Msg StandardDebtorsControl{9318, "Debtors Control"};
constexpr Msg StandardCreditorsControl{9319, "Creditors Control"};
constexpr Msg StandardBank{9320, "Bank"};
// The name sought is "Cash Account", while the message for its absence, NoPettyCash, says "Petty
// Cash". The discounts differ too: plural in the name, singular in the message. Neither wording
// can be derived from the other.
constexpr Msg StandardPettyCash{9321, "Cash Account"};
constexpr Msg StandardSalesTax{9322, "Sales Tax Control"};
constexpr Msg StandardPurchaseTax{9323, "Purchase Tax Control"};
constexpr Msg StandardSalesDiscount{9324, "Sales Discounts"};
constexpr Msg StandardPurchaseDiscount{9325, "Purchase Discounts"};
constexpr Msg NoDebtorsControl{9326, "Can't find Debtors Control"};
constexpr Msg NoCreditorsControl{9327, "Can't find Creditors Control"};
constexpr Msg NoPettyCash{9328, "Can't find Petty Cash"};
constexpr Msg NoSalesTaxControl{9329, "Can't find Sales Tax Control"};
constexpr Msg NoPurchaseTaxControl{9330, "Can't find Purchase Tax Control"};
constexpr Msg NoSalesDiscount{9331, "Can't find Sales Discount"};
constexpr Msg NoPurchaseDiscount{9332, "Can't find Purchase Discount"};

}  // namespace app::msg
