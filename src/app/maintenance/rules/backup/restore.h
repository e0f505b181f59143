// Reads a set of backup volumes back into a company's folder. No file changes until the whole set has proved sound.
#pragma once

#include <functional>
#include <string>

#include "app/maintenance/rules/backup/volume_source.h"

namespace app::backup {

// True when the first volume can be read, and is not one that backUp() wrote.
bool isUncompressedBackup(std::string_view backupFile);

// Into books that exist, one action that has them to itself, so that a kill leaves them as they were or restored.
// `restore` is given the folder of the books whose action it joins, or nothing where there are no books yet.
Outcome intoTheBooks(std::string_view companyFolder, const std::function<Outcome(std::string booksFolder)>& restore);

Outcome restore(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source);

// For the volumes KestBack.001, KestBack.002... that lie beside the file. A failure that has no message of its own
// is Outcome::Kind::Cancelled.
Outcome RestoreUncompressed(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source);

}  // namespace app::backup
