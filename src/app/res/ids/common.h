// The control ids that the dialogs of several areas share.
#pragma once

#include "app/res/ids/commands.h"
#include "app/res/ids/dialogs.h"

namespace app::id {

// Buttons.
constexpr int Ok = 1;
constexpr int Cancel = 2;  // also every Close button
constexpr int Abandon = 200;
constexpr int Delete = 216;
constexpr int Edit = 218;
constexpr int Post = 225;  // Save, where it posts or files a list
constexpr int New = 234;
constexpr int Save = 449;        // Save, where it stores a record or settings
constexpr int CloseAll = 12000;  // no button: sent when the framework closes a dialog

// Fields.
constexpr int CustomerCode = 202;
constexpr int Currency = 215;
constexpr int Name = 223;
constexpr int Discount = 228;
constexpr int ProductCategory = 233;
constexpr int NominalCode = 254;
constexpr int Department = 255;
constexpr int FromDate = 261;
constexpr int ToDate = 262;
constexpr int LastPosting = 266;
constexpr int Number = 293;
constexpr int Date = 309;
constexpr int Status = 315;
constexpr int SupplierCode = 339;
constexpr int Month = 433;
constexpr int BankCode = 473;
constexpr int FileName = 602;
constexpr int TaxCode = 658;
constexpr int DueDate = 731;
constexpr int Path = 751;
constexpr int OtherDate = 1161;

// The first ids of runs.
constexpr int FirstAddressLabel = 341;  // five captions
constexpr int FirstOption = 366;        // a dialog's check boxes or radio buttons
constexpr int FirstValue = 383;         // its like fields, or the starts of its ranges
constexpr int FirstSecondValue = 408;   // the ends of its ranges
constexpr int FirstPeriodLabel = 874;   // twelve captions

constexpr int Address[] = {203, 204, 205, 206, 336};

// Lists. A list of prepared texts shows the rows of the hidden list box.
constexpr int List = 236;
constexpr int Grid = 723;
constexpr int HiddenList = 1094;

// The radio buttons that say where a report goes.
constexpr int ToDisplay = 450;
constexpr int ToPrinter = 451;
constexpr int ToFile = 452;
constexpr int ToPreview = 1245;

// Record buffers, into which fields are bound.
constexpr int CustomerBuffer = 1199;
constexpr int SupplierBuffer = 1200;
constexpr int NominalBuffer = 1201;
constexpr int BankBuffer = 1202;
constexpr int ProductBuffer = 1203;
constexpr int PostingBuffer = 1204;
constexpr int DocumentBuffer = 1205;
constexpr int ItemBuffer = 1209;
constexpr int MovementBuffer = 1210;
constexpr int LongWorkBuffer = 1320;
constexpr int ShortWorkBuffer = 1321;

// The command by which a change notice reaches every open dialog.
constexpr int ChangeNotified = 1301;

}  // namespace app::id
