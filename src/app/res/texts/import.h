// The texts of the import of comma-separated files.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

// Provides the wording for an import from its file filter and progress line to its report. A
// complaint about a line is built from two parts: a place that ends in a colon, and a reason in
// small letters that finishes the sentence. Other texts say why the whole file was turned away.
// The field names and column headings further down describe the files that can be read, and can
// also fill the gaps in the reasons.
constexpr Msg ImportTitle{2688, "Import"};
constexpr Msg ImportReportTitle{2900, "File Import"};
constexpr Msg ImportReportFile{971, "IMPORT.RPT"};
constexpr Msg ImportStatus{2689, "Pass %d Line %d"};
// Already complete, with two choices and no placeholders, so it needs no formatting.
constexpr Msg ImportFilter{2687, "CSV files (*.CSV)|*.csv|All files (*.*)|*.*|"};

// Why nothing was imported.
constexpr Msg ImportDebitsExceed{2679, "Journal Debits exceed Journal Credits by %.2f"};
// Takes a double, passed as a positive difference because the wording gives the direction. Credits
// of 150 against debits of 100 give "by 50.00", while the reverse needs ImportDebitsExceed.
constexpr Msg ImportCreditsExceed{2680, "Journal Credits exceed Journal Debits by %.2f"};
constexpr Msg ImportDiskError{2681, "*** Disk or file error ***"};
constexpr Msg ImportLineTooLong{2682, "*** Line too long for input buffer ***"};
// The string supplies the end of the word as well as its plural: 1 with "r" gives "1 error
// detected", and 3 with "rs" gives "3 errors detected". Passing just "s" would misspell it.
constexpr Msg ImportErrorCount{2684, "*** %d erro%s detected ***"};
constexpr Msg ImportCannotProceed{2685, "*** File import cannot proceed ***"};
constexpr Msg ImportWriteError{2686, "Error while writing data"};
constexpr Msg ImportNothingStored{9440,
                                  "Nothing in the file was posted or saved. Import it again once this is put right."};

// What is wrong with a line. A first %s stands for the ledger, and a second for the field.
constexpr Msg ImportErrorPlace{2902, "Error in line %d, field %d : "};
constexpr Msg ImportErrorLine{2901, "Error in line %d : "};
constexpr Msg ImportStrayQuote{2903, "quotes out of sequence"};
constexpr Msg ImportMissingComma{2904, "missing comma"};
constexpr Msg ImportIncomplete{2905, "incomplete record"};
constexpr Msg ImportFieldTooLong{2906, "field too long for input buffer"};
constexpr Msg ImportFileAccess{2907, "disk or file access error"};
constexpr Msg ImportTooManyFields{2908, "too many fields"};
// Needs both strings, ledger before field: "Sales Ledger" and "Credit Limit" give "invalid data
// for Sales Ledger Credit Limit field". Swapping them still compiles but reads wrongly.
constexpr Msg ImportInvalidData{2909, "invalid data for %s %s field"};
// Takes the ledger alone, unlike ImportInvalidData, since the field is already named in the text.
constexpr Msg ImportIllegalReference{2911, "illegal %s Account Reference"};
constexpr Msg ImportIllegalType{2913, "illegal Transaction Type"};
constexpr Msg ImportBadDate{2915, "bad value for Date"};
constexpr Msg ImportIllegalTaxCode{2916, "illegal Tax Code"};
// Takes the same two strings in the same order as ImportInvalidData, so one call can serve either.
constexpr Msg ImportOutOfRange{2917, "out of range value for %s %s field"};
constexpr Msg ImportNoCustomer{2690, "reference to non-existent Sales Ledger account"};
constexpr Msg ImportNoSupplier{2691, "reference to non-existent Purchase Ledger account"};
constexpr Msg ImportNoNominal{2692, "reference to non-existent Nominal Ledger account"};
constexpr Msg ImportInvalidBank{2693, "invalid Bank Account"};
constexpr Msg ImportNotPosted{2695, "*** Error : transaction not posted ***"};
constexpr Msg ImportBankNotPermitted{5512, "bank account nominal not permitted"};

// The fields of each kind of file that can be imported: the name of each, and the heading over its column where
// that is shorter.
constexpr Msg ImportTaxCodeField{9870, "Tax Code"};
constexpr Msg ImportTaxCodeHeading{9871, "T/c"};
constexpr Msg ImportAccountReferenceField{9872, "Account Reference"};
constexpr Msg ImportAccountHeading{9873, "A/C"};
constexpr Msg ImportAccountNameField{9874, "Account Name"};
constexpr Msg ImportContactNameField{9875, "Contact Name"};
constexpr Msg ImportTelephoneNumberField{9876, "Telephone Number"};
constexpr Msg ImportFaxNumberField{9877, "Fax Number"};
constexpr Msg ImportDepartmentField{9878, "Department"};
constexpr Msg ImportDepartmentHeading{9879, "Dep"};
constexpr Msg ImportTaxIdField{9880, "Tax ID"};
constexpr Msg ImportMonthTurnoverField{9881, "MTH Turnover"};
constexpr Msg ImportMonthTurnoverHeading{9882, "TurnoverMTH"};
constexpr Msg ImportYearTurnoverField{9883, "YTD Turnover"};
constexpr Msg ImportYearTurnoverHeading{9884, "TurnoverYTD"};
constexpr Msg ImportLastYearField{9885, "Last Year"};
constexpr Msg ImportCreditLimitField{9886, "Credit Limit"};
constexpr Msg ImportCreditLimitHeading{9887, "Credit Lim"};
constexpr Msg ImportTermsField{9888, "Terms"};
constexpr Msg ImportDueDaysField{9889, "Due Days"};
constexpr Msg ImportDueDaysHeading{9890, "Due"};
constexpr Msg ImportSettlementDiscountField{9891, "Settlement Discount"};
constexpr Msg ImportDiscountHeading{9892, "Discount"};
constexpr Msg ImportDefaultNominalField{9893, "Default Nominal"};
constexpr Msg ImportNominalHeading{9894, "N/C"};
constexpr Msg ImportYearlyBudgetField{9895, "Yearly Budget"};
constexpr Msg ImportYearBudgetHeading{9896, "Year Budget"};
// One format serves all the monthly columns, with the month's number filled in: 3 gives "Month 3
// Budget", and ImportMonthHeading gives "Month 3" over the column. Both must be given the same
// number.
constexpr Msg ImportMonthBudgetField{9897, "Month %d Budget"};
constexpr Msg ImportMonthHeading{9898, "Month %d"};
constexpr Msg ImportTypeField{9899, "Type"};
constexpr Msg ImportTypeHeading{9900, "Tp"};
constexpr Msg ImportNominalReferenceField{9901, "Nominal A/C Ref"};
constexpr Msg ImportDepartmentCodeField{9902, "Department Code"};
constexpr Msg ImportDateField{9903, "Date"};
constexpr Msg ImportReferenceField{9904, "Reference"};
constexpr Msg ImportReferenceHeading{9905, "Ref"};
constexpr Msg ImportDetailsField{9906, "Details"};
constexpr Msg ImportNetAmountField{9907, "Net Amount"};
constexpr Msg ImportTaxAmountField{9908, "Tax Amount"};

// What the import's report calls the records of each kind of import.
constexpr Msg ImportedCustomers{9309, "Sales Ledger"};
constexpr Msg ImportedSuppliers{9310, "Purchase Ledger"};
constexpr Msg ImportedNominals{9311, "Nominal Ledger"};
constexpr Msg ImportedTransactions{9312, "Transaction"};

}  // namespace app::msg
