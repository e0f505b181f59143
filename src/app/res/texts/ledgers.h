// The texts of the ledger windows and of their records, finders, criteria and enquiries.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

// Collects what the ledger windows say when an account, product or bank record is chosen, checked,
// saved or deleted. Many refusals come in families that differ only in the ledger or the cause, so
// the choice among them tells the user what to do next. Questions stand beside the refusals for
// the cases where the user may still go on. Some later texts are reasons meant to follow another
// sentence rather than stand alone.
constexpr Msg BalancesOnlyInLedgers{18, "Account Balances only works in Customer Ledger"};
constexpr Msg AccountListOnlyInLedgers{19, "Accounts List only works in Customer Ledger"};
constexpr Msg UnknownCriterion{23, "No criteria ID for Criteria_Command()"};
constexpr Msg TrialBalanceUnbalanced{26, "Trial Balance does not Balance"};
constexpr Msg SelectAccountFirst{27, "You must select an Account first"};
constexpr Msg NoTelephoneNumber{53, "Account has no Telephone Number"};
// The least length is spelled out in words, so it must be kept in step with the check on codes.
constexpr Msg CodeTooShort{56, "Account Reference must be a least four digits"};
constexpr Msg NoSalesAccountForProducts{96, "Don't know what to use for Default Sales Analysis Account"};
constexpr Msg AdjustmentToSameBank{135, "Can't post Adjustment to same Bank Account"};
constexpr Msg NoRecordsToDisplay{136, "No record(s) to Display"};
// Differs from NoSalesAccountForProducts only slightly in wording, but has its own number, so the
// two are separate entries.
constexpr Msg NoDefaultSalesAccount{180, "Don't know what to use for default Sales Analysis account"};
constexpr Msg NoDefaultBankAccount{181, "Don't know what to use for default Bank Account"};
constexpr Msg NoSalesTaxAccount{182, "Don't know what to use for Sales Tax account"};
constexpr Msg RecordNotDeleted{211, "Record could not be deleted"};
// This and the next three say the same for each kind of account. They cover a code that was free
// when the user began and was taken by someone else before the record was saved.
constexpr Msg CustomerCreatedByAnother{215, "A sales account with this reference\nhas been created by another user"};
constexpr Msg SupplierCreatedByAnother{216, "A purchase account with this reference\nhas been created by another user"};
constexpr Msg NominalCreatedByAnother{217, "A nominal account with this reference\nhas been created by another user"};
constexpr Msg BankCreatedByAnother{218, "A bank account with this reference\nhas been created by another user"};
constexpr Msg CodeNotNumeric{234, "Account refenerce must be numeric"};
constexpr Msg NewAccount{314, "*** New Account ***"};
constexpr Msg NewProduct{315, "*** New Product ***"};
constexpr Msg DeletedRecord{320, "*** Deleted Record ***"};
// Opening balances are postings to an account, so the account has to be on file first. Refusing to
// save therefore also means not entering them.
constexpr Msg SaveBeforeOpeningBalances{370,
                                        "The details of this account must be saved\nbefore the opening balances can be "
                                        "entered.\n\nDo you want to save the account details"};
constexpr Msg OpeningBalancesCaption{371, "Setup Opening Balances"};
// The opening balances need this account for the other side of their postings, so without it none
// can be made.
constexpr Msg NoSuspenseAccount{446, "Suspense Account does not exist\nUnable to post opening balances"};
constexpr Msg DeleteRecordQuestion{502, "Delete Record"};
// The titles of the history windows and of the reports that print them.
constexpr Msg CustomerHistoryTitle{705, "Customer Transaction History"};
constexpr Msg SupplierHistoryTitle{706, "Supplier Transaction History"};
constexpr Msg NominalHistoryTitle{707, "Nominal Ledger Transaction History"};
constexpr Msg SelectBankFirst{1304, "You must select a bank prior to performing this function."};
constexpr Msg SelectBankForStatement{2595, "Must select a bank account before\nselecting this option."};
constexpr Msg ConfirmCaption{2800, "Confirm"};
constexpr Msg KeySearchFailed{2986, "AccSearch() Fail"};
// The plain refusal, for a nominal account that is already in use. When the account is still
// blank, ConvertNominalToBank offers to turn it into a bank account instead.
constexpr Msg NominalCannotBeBank{
    3180, "A nominal account with this code already exists.\nIt can not be used as a bank account"};
constexpr Msg ConvertNominalToBank{
    3181, "A blank nominal account with this code already exists.\nDo you wish to convert it to a bank account?"};
constexpr Msg SaveModifiedRecord{3256, "Record has been modified.\nDo you wish to save it?"};
// Saving here would lose someone else's work, which SaveModifiedRecord does not warn of. It fits
// only when the stored record has changed since it was read.
constexpr Msg OverwriteOthersChanges{
    6707, "This record has been modified by another user\nDo you wish to overwrite their changes?"};
constexpr Msg PostingsUnreadable{9201, "Not all the transactions could be read.\nRun Data Medic."};
constexpr Msg CodeReserved{9202,
                           "This code is reserved: the list of accounts uses it to mark a free place.\n"
                           "Choose another code."};
constexpr Msg RecordNotSaved{9203, "The record has not been saved."};
// For example, " A1" and "A1" would be two different codes that look alike in a list.
constexpr Msg CodeStartsWithSpace{9461,
                                  "A code cannot begin with a space, which would make it a second account beside the "
                                  "one without.\nType it from its first letter or figure."};
// This and the next two part the causes by their remedy: wait for the other user of the files, run
// Data Medic when they cannot be read, or check the disk when they cannot be written.
constexpr Msg LedgerFilesHeld{9204,
                              "Another window or program is using the ledger's files. Try again when it has "
                              "finished."};
constexpr Msg LedgerFilesUnreadable{9205, "The ledger's files could not be read. Run Data Medic."};
constexpr Msg LedgerFilesUnwritten{9206, "The ledger's files could not be written. Check the disk."};
constexpr Msg AccountHasPostings{9207, "Transactions have been posted to this account."};
// "It" has to refer to an account named or chosen just before, so this reason cannot be shown
// alone.
constexpr Msg AccountIsControl{9208, "It is a control account."};
constexpr Msg AccountNotOnFile{9209, "The account is not on file."};

}  // namespace app::msg
