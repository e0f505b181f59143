// The controls of Data Medic, the import, and backup and restore.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

// Data Medic.
constexpr int CheckData = 1212;
constexpr int CompressData = 637;
constexpr int CorrectErrors = 1213;
constexpr int CheckedBank = 394;
constexpr int CheckedCustomer = 395;
constexpr int CheckedSupplier = 396;
constexpr int CheckedNominal = 397;

// Its summary. Each of these runs is in the order errors, warnings, comments.
constexpr int FirstProblemCount = 383;
constexpr int FirstProblemLabel = 402;
constexpr int FirstViewProblems = 1233;
constexpr int FixData = 1236;

// Backup and restore.
constexpr int BackupPlace = 102;
constexpr int DiskReminder = 103;
constexpr int DiskDrive = 104;
constexpr int BackupSetup = 751;
constexpr int DiskNumber = 1159;
constexpr int TransferredFile = 223;
constexpr int TransferredSize = 1195;
constexpr int TransferredTotal = 645;
constexpr int DiskLabel = 633;

// No buttons: a progress dialog posts one of these to itself, to begin its work once it is on the screen.
constexpr int BeginRepairs = 1000;
constexpr int BeginImport = 1;
constexpr int BeginTransfer = 265;

}  // namespace app::id
