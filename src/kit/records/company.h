// The company record, with its details, defaults and preferences, and the record of each named user.
#pragma once

#include "kit/records/code_lists.h"
#include "kit/records/criteria.h"
#include "kit/records/stored.h"

namespace records {

using Label = Text<11>;
using StoredPath = Text<260>;

// Ten scrambled characters and a zero. Not a Text: scrambling can turn any character into a zero.
using StoredPassword = std::array<char, 11>;

// What a new customer or supplier starts with.
struct AccountDefaults {
    std::array<Label, 3> analysisLabels;
    Code nominal;
    Text<15> terms;
    Byte currency = 0;
    Double creditLimit;
    Double settlementDiscount;
    Int16 department;
    Int16 dueDays;
    Int16 taxCode;
};

struct StockDefaults {
    Code nominal;
    Text<9> units;
    Int16 department;
    Int16 taxCode;
    Int16 category;
};

struct OutputDefaults {
    Byte display = 0;
    Byte printer = 0;
    Byte file = 0;
    Byte preview = 0;
};

constexpr int kUpdateOptionCount = 11;

// Each user has these; the supervisor's are in the company record.
struct ScreenOptions {
    std::array<Int16, kUpdateOptionCount> updateOptions;  // which open lists follow which changes
    Int16 toolbarCards;
    Int16 dialogCards;
    Int16 controlCards;
    Int16 look3d;
};

// Customers, suppliers, nominal accounts, products, invoices, sales orders and purchase orders, in that order.
constexpr int kCriteriaListCount = 7;

struct ListCriteria {
    std::array<Text<9>, kCriteriaListCount> fileNames;
    std::array<Byte, kCriteriaListCount> switchedOn{};
    CustomerSupplierCriteria customers;
    CustomerSupplierCriteria suppliers;
    NominalCriteria nominal;
    ProductCriteria products;
    InvoiceCriteria invoices;
    OrderCriteria salesOrders;
    OrderCriteria purchaseOrders;
};

struct CompanyRecord {
    static constexpr Byte kMark = 2;
    static constexpr int kBaseYear = 1900;

    Byte mark = 0;
    Byte initialised = 0;  // until set, the next start writes the first-run defaults
    Unused<1> unused1{};
    Name name;
    Address address;
    StoredPassword password{};
    std::array<Label, 5> addressLabels;
    AccountDefaults customerDefaults;
    AccountDefaults supplierDefaults;
    StockDefaults stockDefaults;
    OutputDefaults output;
    Unused<2> unused2{};
    Int16 namedUsers;
    ScreenOptions screenOptions;
    Int16 groupStatementItems;
    Int16 firstRunMark;
    Int16 outstandingItemsOnly;
    Unused<38> unused3{};
    ListCriteria criteria;
    Byte firstMonth = 0;  // of the financial year; 0 is January
    Byte startYear = 0;   // since kBaseYear
    std::array<Byte, 4> optionBytes{};
    Byte cashAccounting = 0;
    Byte pageThrow = 0;
    Unused<75> unused4{};
    Int16 spareOption;
    Int16 groupBankItems;
    StoredPath wallpaper;
    Byte wallpaperPosition = 0;
    Byte wallpaperShown = 0;
    StoredPath logo;
    Byte logoJustification = 0;
    Byte printGraphics = 0;
    Unused<2> unused5{};
    std::array<Name, kCategoryGroupCount> groupTitles;
    std::array<StoredPath, 9> lastLayouts;  // one for each statement, letter and label dialog
    StoredPath invoiceLayout;
    StoredPath secondInvoiceLayout;
    StoredPath salesOrderLayout;
    StoredPath purchaseOrderLayout;
    Unused<4> unused6{};
};
static_assert(sizeof(CompanyRecord) == 6294 && offsetof(CompanyRecord, supplierDefaults) == 333);
static_assert(offsetof(CompanyRecord, criteria) == 515 && offsetof(CompanyRecord, firstMonth) == 2049);
static_assert(offsetof(CompanyRecord, wallpaper) == 2136 && offsetof(CompanyRecord, lastLayouts) == 2910);

// A row for each module: first the right to the module, then the rights to its screens.
using AccessRights = std::array<std::array<Byte, 16>, 16>;

// A named user's copy of the settings that the supervisor keeps in the company record.
struct UserSettingsBlock {
    ScreenOptions screenOptions;
    ListCriteria criteria;
    Int16 spareOption;
    Int16 groupBankItems;
    Text<258> wallpaper;
};

struct UserRecord {
    Text<33> name;
    StoredPassword password{};
    AccessRights rights{};
    UserSettingsBlock settings;
};
static_assert(sizeof(UserRecord) == 2126 && offsetof(UserRecord, settings) == 300);

}  // namespace records
