// Backs a company's folder up into a set of compressed volumes.
#pragma once

#include "app/maintenance/rules/backup/volume_source.h"

namespace app::backup {

struct BackupRequest {
    std::string companyFolder;
    std::string backupFile;
    std::string companyName;
    std::string description;
};

// On a fixed drive an earlier backup of the same name stays as it is until the new one is complete.
Outcome backUp(const BackupRequest& request, VolumeSource& source);

}  // namespace app::backup
