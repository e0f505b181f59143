// The texts of backup and restore.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

// Texts with a % take arguments in the manner of printf, so a reworded text must keep the number,
// order and type of its placeholders.
constexpr Msg BackupTitle{2868, "Backup"};
constexpr Msg RestoreTitle{2870, "Restore"};
constexpr Msg BackupRestoreTitle{4119, "Backup/Restore"};

constexpr Msg BackupSucceeded{4123, "The Backup has been Successful"};
constexpr Msg BackupFailed{6172, "The Backup has been unsuccessful"};
constexpr Msg RestoreSucceeded{4124, "The Restore has been Successful"};
constexpr Msg RestoreFailed{6175, "The Restore has been unsuccessful"};

constexpr Msg OverwriteBackup{6720, "File Already Exists.\nDo you wish to overwrite the file ?"};
constexpr Msg BackupDescription{6184, "Description of Backup for Company %s"};
constexpr Msg UnknownBackupCompany{6185, "<Unknown Backup Company>"};
constexpr Msg UnknownBackupDescription{6186, "<Unknown Backup Description>"};
constexpr Msg BackupDrive{6187, "Drive %c:."};
// Begins in lower case because it continues another text, while BackupDrive can stand alone. Both
// take the drive as a single character.
constexpr Msg InBackupDrive{6188, "in Drive %c:."};

// Each names a file.
constexpr Msg BackupCannotWrite{6168, "Error writing to file %s"};
constexpr Msg BackupCannotCreate{6169, "Error creating file %s"};
constexpr Msg BackupCannotOpen{6170, "Error opening file %s"};
constexpr Msg UnstorableNames{6190,
                              "These files cannot be backed up under their names. Choose OK to back up the rest of "
                              "the company without them, or Cancel to make no backup."};
// This and the next are reasons, not whole messages: they say why a file counts among the
// UnstorableNames, and take no argument.
constexpr Msg NameTooLong{6191, "the name is too long"};
constexpr Msg NameNotRestorable{6192, "the name holds a character that a restore cannot use"};
constexpr Msg BackupCannotRead{6171, "Error reading from file %s"};
constexpr Msg BackupCorrupt{6176, "File %s in Backup file is corrupt"};

// Changing disks.
constexpr Msg DiskFull{6173, "Disk %d full"};
// The label is spelled out again in DiskWithLabel. The two must stay alike, as the user writes the
// one on the disk and later looks for the other.
constexpr Msg LabelTheDisk{6174, "and label the disk <KEST BACKUP Disk %d>"};
constexpr Msg DiskWithLabel{6178, "with the label <KEST BACKUP Disk %d>"};
constexpr Msg NoBackupOnDisk{6179, "Cannot find backup file"};
constexpr Msg IncorrectDisk{6180, "Incorrect backup disk %d"};

// Restoring an uncompressed backup.
constexpr Msg PlaceBackupDisk{4114, "Please place backup disk %d in drive %s"};
constexpr Msg NoFurtherDisk{4115, "Your Disk is full / Operation Aborted"};
constexpr Msg CannotLocateBackup{
    4118, "Unable to locate the backup file: %s\nPlease place the disk containing the backup file in the drive."};
constexpr Msg RestoreCannotOpen{4120, "Unable to open file: %s"};
constexpr Msg RestoreCannotWrite{4121, "Write error on file: %s"};
// The expected disk comes first and the one read second; swapped arguments would still format, but
// mislead the user.
constexpr Msg UnexpectedDisk{4122, "Incorrect backup disk.  Expected disk: %d, read disk: %d"};
constexpr Msg RestoreAborted{4125, "Read/Write Error on Restoring Data / Operation Aborted"};
constexpr Msg UseBackedUpFolder{6119,
                                "Data path in backup file is different to current data path.\n"
                                "Do you wish to use the data path in the backup file ?"};
// The first %s is the folder that the backup names, and the second the company's folder, where the
// files go. Both are strings, so the format itself would not reveal a mix-up.
constexpr Msg OnlyIntoCompanyFolder{6120,
                                    "The backup names the folder\n%s\n\nThat folder is not followed: a restore "
                                    "writes only into the folder of the company, and restores into\n%s"};

}  // namespace app::msg
