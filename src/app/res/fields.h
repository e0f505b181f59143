// The numbers by which dialogs, layouts and report definitions name a field of a record. MAKERECPTR gives the place.
#pragma once

#include <cstdint>

namespace app {

// A field marked [n] is the first of a run of n; the others are reached by adding: Field::CustomerAddress + 2.
enum class Field : std::uint16_t {
    None = 0,

    // In the dialog's id::CustomerBuffer.
    CustomerReference = 1,
    CustomerName = 2,
    CustomerAddress = 3,  // [5]
    CustomerContact = 8,
    CustomerTelephone = 9,
    CustomerFax = 10,
    CustomerAnalysis = 11,  // [3]
    CustomerBalance = 14,
    CustomerCreditLimit = 15,
    CustomerTurnoverYear = 16,
    CustomerTurnoverMonth = 17,
    CustomerTurnoverLastYear = 18,
    CustomerFirstPosting = 19,
    CustomerLastPosting = 20,
    CustomerLastActive = 21,
    CustomerCurrency = 22,
    CustomerDiscount = 23,
    CustomerDueDays = 24,
    CustomerTerms = 25,
    CustomerNominal = 26,
    CustomerDepartment = 27,
    CustomerTaxCode = 28,
    CustomerTaxId = 29,

    // In the dialog's id::SupplierBuffer.
    SupplierReference = 30,
    SupplierName = 31,
    SupplierAddress = 32,  // [5]
    SupplierContact = 37,
    SupplierTelephone = 38,
    SupplierFax = 39,
    SupplierAnalysis = 40,  // [3]
    SupplierBalance = 43,
    SupplierCreditLimit = 44,
    SupplierTurnoverYear = 45,
    SupplierTurnoverMonth = 46,
    SupplierTurnoverLastYear = 47,
    SupplierFirstPosting = 48,
    SupplierLastPosting = 49,
    SupplierLastActive = 50,
    SupplierCurrency = 51,
    SupplierDiscount = 52,
    SupplierDueDays = 53,
    SupplierTerms = 54,
    SupplierNominal = 55,
    SupplierDepartment = 56,
    SupplierTaxCode = 57,
    SupplierTaxId = 58,

    // In the dialog's id::NominalBuffer.
    NominalCode = 59,
    NominalName = 60,
    NominalKind = 61,
    NominalBalance = 62,
    NominalPeriod = 63,    // [13], the first being what was brought forward
    NominalLastYear = 76,  // [12]
    NominalBudget = 88,    // [12]
    NominalFirstPosting = 100,
    NominalLastPosting = 101,

    // In the dialog's id::BankBuffer.
    BankCode = 102,
    BankName = 103,
    BankAccountNumber = 104,
    BankAccountName = 105,
    BankAddress = 106,  // [5]
    BankCurrency = 111,
    BankSortCode = 112,
    BankNextCheque = 113,
    BankNextDeposit = 114,
    BankNextWithdrawal = 115,

    // In the dialog's id::PostingBuffer.
    PostingType = 116,
    PostingAccount = 117,
    PostingNominal = 118,
    PostingDetails = 119,
    PostingReference = 120,
    PostingPaymentReference = 121,
    PostingChequeNumber = 122,
    PostingBankReconciled = 123,
    PostingVatReconciled = 124,
    PostingDate = 125,
    PostingDatePaid = 126,
    PostingDepartment = 127,
    PostingTaxCode = 128,
    PostingNet = 129,
    PostingTax = 130,
    PostingAmountPaid = 131,
    PostingPaidAtLastClear = 132,
    PostingPaid = 133,
    PostingNextOfAccount = 134,
    PostingNextOfNominal = 135,

    // In the dialog's id::ProductBuffer.
    ProductCode = 136,
    ProductDescription = 137,
    ProductDepartment = 138,
    ProductTaxCode = 139,
    ProductNominal = 141,
    ProductUnits = 142,
    ProductSalesPrice = 143,
    ProductPurchasePrice = 144,
    ProductReorderLevel = 145,
    ProductReorderQuantity = 146,
    ProductInStock = 147,
    ProductOnOrder = 148,
    ProductAllocated = 149,
    ProductDiscounts = 150,
    ProductSupplier = 151,
    ProductPartReference = 152,
    ProductBinLocation = 153,
    ProductLastIssue = 154,
    ProductLastPurchase = 155,
    ProductAssemblyLevel = 156,
    ProductComponent = 157,  // [10]
    ProductComponentQuantities = 167,
    ProductMonthQuantity = 168,     // [12]
    ProductMonthValue = 180,        // [12]
    ProductMonthCost = 192,         // [12]
    ProductBudgetQuantity = 204,    // [12]
    ProductBudgetValue = 216,       // [12]
    ProductLastYearQuantity = 228,  // [12]
    ProductLastYearValue = 240,     // [12]
    ProductLastYearCost = 252,      // [12]
    ProductFirstMovement = 264,
    ProductLastMovement = 265,
    ProductLinkCount = 266,
    ProductCategory = 267,
    ProductNonStock = 268,

    // The header of an invoice or order, in the dialog's id::DocumentBuffer.
    DocumentNumber = 272,
    DocumentAccount = 273,
    DocumentName = 274,
    DocumentAddress = 275,          // [5]
    DocumentDeliveryAddress = 280,  // [5]
    DocumentSpareText = 286,
    DocumentNet = 287,
    DocumentTax = 288,
    DocumentSettlementDiscount = 291,
    DocumentAmountPaid = 292,
    DocumentDate = 293,
    DocumentSettlementDays = 294,
    DocumentDueDate = 295,
    DocumentKind = 296,
    DocumentPrinted = 297,
    DocumentPosted = 298,
    DocumentFirstItem = 299,
    DocumentOrderNumber = 300,
    DocumentCustomerOrderNumber = 301,
    DocumentTelephone = 302,
    DocumentNote = 303,  // [3]
    DocumentPaymentReference = 306,
    DocumentTakenBy = 307,
    DocumentCarriageTaxCode = 308,
    DocumentCarriageDepartment = 309,
    DocumentCarriageNet = 310,
    DocumentCarriageTax = 311,
    DocumentCarriageNominal = 312,
    DocumentGlobalNominal = 313,
    DocumentGlobalDepartment = 314,
    DocumentGlobalTaxCode = 315,
    DocumentGlobalDescription = 316,
    DocumentStatus = 317,

    // A line of an invoice or order, in the dialog's id::ItemBuffer.
    ItemStockCode = 352,
    ItemDescription = 353,
    ItemUnits = 354,
    ItemQuantity = 355,
    ItemUnitPrice = 356,
    ItemDiscount = 357,
    ItemAllocated = 360,
    ItemDelivered = 361,
    ItemToDespatch = 362,
    ItemComment = 363,   // [2]
    ItemFreeText = 365,  // [5], lying over the fields above
    ItemTaxRate = 370,
    ItemNet = 371,
    ItemTax = 372,
    ItemNominal = 374,
    ItemSpareFlag = 376,
    ItemDepartment = 377,
    ItemTaxCode = 378,
    ItemSpareWord = 379,
    ItemNext = 380,

    // The criteria of the customer list. A value marked [2] is the first and the second of a range.
    CustomerCriteriaUsed = 489,  // [14]
    CustomerCriteriaShowAll = 503,
    CustomerCriteriaOverLimit = 504,
    CustomerCriteriaAged = 505,           // [5]
    CustomerCriteriaEarlyOperator = 510,  // [3], the first three operators again
    CustomerCriteriaOperator = 513,       // [14]
    CustomerCriteriaReferenceByte = 527,  // [3], the first three characters of the reference
    CustomerCriteriaReference = 530,      // [2]
    CustomerCriteriaName = 532,
    CustomerCriteriaAddress = 533,  // [5]
    CustomerCriteriaFirstAnalysis = 538,
    CustomerCriteriaAnalysis = 539,       // [6], a range for each of the three
    CustomerCriteriaTurnoverMonth = 545,  // [2]
    CustomerCriteriaTurnoverYear = 547,   // [2]
    CustomerCriteriaCreditLimit = 550,    // [2]
    CustomerCriteriaBalance = 552,        // [2]

    // The criteria of the supplier list.
    SupplierCriteriaUsed = 558,  // [14]
    SupplierCriteriaShowAll = 572,
    SupplierCriteriaOverLimit = 573,
    SupplierCriteriaAged = 574,           // [5]
    SupplierCriteriaEarlyOperator = 579,  // [3]
    SupplierCriteriaOperator = 582,       // [14]
    SupplierCriteriaReferenceByte = 596,  // [3]
    SupplierCriteriaReference = 599,      // [2]
    SupplierCriteriaName = 601,
    SupplierCriteriaAddress = 602,        // [5]
    SupplierCriteriaAnalysis = 607,       // [6]
    SupplierCriteriaTurnoverMonth = 613,  // [2]
    SupplierCriteriaTurnoverYear = 615,   // [2]
    SupplierCriteriaCreditLimit = 618,    // [2]
    SupplierCriteriaBalance = 620,        // [2]

    // The criteria of the nominal list.
    NominalCriteriaUsed = 626,      // [3]
    NominalCriteriaOperator = 629,  // [3]
    NominalCriteriaCode = 632,      // [2]
    NominalCriteriaName = 634,
    NominalCriteriaBalance = 635,  // [2]

    // The criteria of the product list.
    ProductCriteriaUsed = 637,          // [16]
    ProductCriteriaOperator = 653,      // [8]
    ProductCriteriaLateOperator = 662,  // [8], the second eight
    ProductCriteriaCode = 670,          // [2]
    ProductCriteriaDescription = 672,
    ProductCriteriaPrice = 673,  // [4], a range for the sales price and one for the purchase price
    ProductCriteriaCategory = 677,
    ProductCriteriaUnits = 678,
    ProductCriteriaBinLocation = 679,
    ProductCriteriaDepartment = 680,
    ProductCriteriaNominal = 681,  // [2]
    ProductCriteriaTaxCode = 683,
    ProductCriteriaQuantity = 684,       // [6], ranges for in stock, on order and allocated
    ProductCriteriaPartReference = 690,  // [2]
    ProductCriteriaDate = 692,           // [4], ranges for the last issue and the last purchase

    // The criteria of the invoice list.
    InvoiceCriteriaUsed = 696,      // [7]
    InvoiceCriteriaOperator = 703,  // [7]
    InvoiceCriteriaNumber = 710,    // [2]
    InvoiceCriteriaAccount = 712,   // [2]
    InvoiceCriteriaDate = 714,      // [2]
    InvoiceCriteriaAmount = 716,    // [2]
    InvoiceCriteriaKind = 718,

    // In the company record.
    CompanyName = 751,
    CompanyAddress = 752,  // [5]
    CompanyPassword = 757,
    CompanyAddressLabel = 758,  // [5]
    CustomerDefaultDepartment = 763,
    CustomerDefaultCreditLimit = 764,
    CustomerDefaultTerms = 765,
    CustomerDefaultDueDays = 766,
    CustomerDefaultDiscount = 767,
    CustomerDefaultNominal = 768,
    CustomerDefaultTaxCode = 769,
    CustomerDefaultCurrency = 770,
    CustomerAnalysisLabel = 771,  // [3]
    SupplierDefaultDepartment = 774,
    SupplierDefaultCreditLimit = 775,
    SupplierDefaultTerms = 776,
    SupplierDefaultDueDays = 777,
    SupplierDefaultDiscount = 778,
    SupplierDefaultNominal = 779,
    SupplierDefaultTaxCode = 780,
    SupplierDefaultCurrency = 781,
    SupplierAnalysisLabel = 782,  // [3]
    ProductDefaultNominal = 785,
    ProductDefaultDepartment = 786,
    ProductDefaultTaxCode = 787,
    ProductDefaultUnits = 788,
    ProductDefaultCategory = 789,
    OutputToDisplay = 790,
    OutputToPrinter = 791,
    OutputToFile = 792,
    OutputToPreview = 1210,
    YearFirstMonth = 811,
    YearStartYear = 812,
    CompanyOption = 813,  // [4]
    VatCashAccounting = 817,
    PageThrow = 818,

    // Which fields a ledger's selection report prints.
    CustomerReportChoice = 822,  // [31]
    SupplierReportChoice = 853,  // [31]
    NominalReportChoice = 884,   // [30]
    SpareFlag = 1111,

    // The criteria of the two order lists.
    SalesOrderCriteriaUsed = 1004,  // [5]
    SalesOrderCriteriaStatus = 1009,
    SalesOrderCriteriaOperator = 1010,  // [5]
    SalesOrderCriteriaNumber = 1016,    // [2]
    SalesOrderCriteriaAccount = 1018,   // [2]
    SalesOrderCriteriaDate = 1020,      // [2]
    SalesOrderCriteriaAmount = 1022,    // [2]
    PurchaseOrderCriteriaUsed = 1024,   // [5]
    PurchaseOrderCriteriaStatus = 1029,
    PurchaseOrderCriteriaOperator = 1030,  // [5]
    PurchaseOrderCriteriaNumber = 1036,    // [2]
    PurchaseOrderCriteriaAccount = 1038,   // [2]
    PurchaseOrderCriteriaDate = 1040,      // [2]
    PurchaseOrderCriteriaAmount = 1042,    // [2]

    // The cells in which a layout's merge keeps what it has worked out.
    MergeToday = 1055,
    MergeFromDate = 1056,
    MergeToDate = 1057,
    MergeValue = 1058,
    MergeAged = 1059,        // [6]
    MergeAgedSecond = 1065,  // [6]
    MergeCredit = 1072,
    MergeRunningBalance = 1073,
    MergeMarker = 1074,
    MergeDocumentType = 1079,
    MergeDocumentReference = 1080,
    MergeDocumentTotal = 1088,
    MergePaymentDate = 1089,  // of a remittance
    MergeRecordCounter = 1110,
    MergeSpare = 1310,

    // In the dialog's id::MovementBuffer.
    MovementStockCode = 1200,
    MovementDetails = 1201,
    MovementReference = 1202,
    MovementQuantity = 1203,
    MovementCostPrice = 1204,
    MovementSalesPrice = 1205,
    MovementQuantityUsed = 1206,
    MovementType = 1207,
    MovementDate = 1208,
    MovementNext = 1209,

    // Two working records that a dialog may declare for its own use: id::ShortWorkBuffer and id::LongWorkBuffer.
    ShortWorkText = 1231,    // [2]
    ShortWorkAmount = 1233,  // [2]
    ShortWorkNumber = 1235,  // [3]
    LongWorkText = 1240,     // [5]
    LongWorkNumber = 1245,   // [2]
    LongWorkAmount = 1247,   // [4]
};

using RecordFieldId = Field;

// A later field of the same run.
constexpr Field operator+(Field first, int index) {
    return static_cast<Field>(static_cast<int>(first) + index);
}

// The supplier's counterpart of a field of a customer's record, criteria, defaults or report choices.
constexpr Field supplierTwin(Field field) {
    struct Block {
        Field customer;
        Field supplier;
    };
    constexpr Block kBlocksFromLast[] = {
        {Field::CustomerReportChoice, Field::SupplierReportChoice},
        {Field::CustomerDefaultDepartment, Field::SupplierDefaultDepartment},
        {Field::CustomerCriteriaAnalysis, Field::SupplierCriteriaAnalysis},
        {Field::CustomerCriteriaUsed, Field::SupplierCriteriaUsed},
        {Field::CustomerReference, Field::SupplierReference},
    };
    for (const Block& block : kBlocksFromLast) {
        if (field >= block.customer)
            return block.supplier + (static_cast<int>(field) - static_cast<int>(block.customer));
    }
    return field;
}

}  // namespace app
