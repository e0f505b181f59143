// Reads a set of backup volumes back into a company's folder. No file changes until the whole set has proved sound.
#pragma once

#include "app/maintenance/rules/backup/volume_source.h"

namespace app::backup {

// True when the first volume can be read, and is not one that backUp() wrote.
bool isUncompressedBackup(std::string_view backupFile);

Outcome restore(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source);

// For the volumes KestBack.001, KestBack.002... that lie beside the file. A failure that has no message of its own
// is Outcome::Kind::Cancelled.
Outcome RestoreUncompressed(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source);

}  // namespace app::backup
