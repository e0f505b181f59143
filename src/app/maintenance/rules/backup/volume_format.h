// What a backup volume holds, and what the volumes of a set are called.
//
// A volume is its header and then, for each file, an entry header and the compressed bytes. A file that does not fit
// goes on in the next volume, under a second entry header with the same path.
#pragma once

#include <optional>

#include "kit/records/stored.h"
#include "platform/base/clock.h"

namespace app::backup {

using Word = records::Stored<std::uint16_t>;
using Count = records::Stored<std::uint32_t>;

constexpr std::string_view kDefaultBackupFile = "A:\\KESTBACK.001";

struct BackupVolumeHeader {
    static constexpr std::string_view kMagic = "KESTBACKUP";
    static constexpr std::uint16_t kVersion = 256;

    records::Text<11> magic{kMagic};
    Word version = kVersion;
    Word disk;
    Word continued;  // the backup goes on in the next volume
    records::Text<32> company;
    records::Text<224> description;

    bool hasMagic() const;
};
static_assert(sizeof(BackupVolumeHeader) == 273);

// A moment to the nearest two seconds, from 1980 on, packed into two words.
struct FileStamp {
    std::uint16_t date = 0;
    std::uint16_t time = 0;

    static FileStamp of(platform::LocalTime moment);
    platform::LocalTime moment() const;
};

struct BackupFileHeader {
    enum Attribute : std::uint16_t { ReadOnly = 0x01, Archive = 0x20 };

    records::Text<260> path;  // below the company's folder: "\TOLDATA\SALES.DTA"
    Word time;
    Word date;
    Word attributes;
    Count takenIn;  // by the compressor, while this volume was being written
    Count stored;   // after this header, in this volume
};
static_assert(sizeof(BackupFileHeader) == 274);

// Volumes are numbered NAME.001, NAME.002... unless the backup file has an extension of another kind.
std::string volumePath(std::string_view backupFile, int disk);
bool isVolumeName(std::string_view backupFile, std::string_view name);

// The header of a file that is a volume of this format.
std::optional<BackupVolumeHeader> readVolumeHeader(std::string_view path);

}  // namespace app::backup
