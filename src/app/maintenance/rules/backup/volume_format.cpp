/*
 * Names the volumes of a backup set, packs moments into two 16-bit words and back, and recognises
 * a volume by the header at its start. volumePath puts the disk number into the name; isVolumeName
 * goes the other way by rebuilding the name for the number it finds and comparing the two.
 */
#include "app/maintenance/rules/backup/volume_format.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace app::backup {
namespace {

using namespace platform;

constexpr int kFirstStampYear = 1980;
constexpr int kStampYears = 128;
constexpr std::string_view kFirstVolumeExtension = "001";

bool isNumbered(std::string_view backupFile) {
    const std::string_view extension = fileExtension(backupFile);
    return extension.empty() || extension == kFirstVolumeExtension;
}

}  // namespace

bool BackupVolumeHeader::hasMagic() const {
    return equalIgnoringCase(magic, kMagic);
}

// Years take 7 bits, months 4 and days 5; hours 5, minutes 6 and pairs of seconds 5.
FileStamp FileStamp::of(LocalTime moment) {
    // Years outside 1980 to 2107 become the nearest of these, so the shifted year cannot spill out
    // of its 7 bits; 15 March 2024 packs to 44 << 9 | 3 << 5 | 15 = 22639.
    const int year = std::clamp(moment.year - kFirstStampYear, 0, kStampYears - 1);
    return {static_cast<std::uint16_t>(year << 9 | moment.month << 5 | moment.day),
            static_cast<std::uint16_t>(moment.hour << 11 | moment.minute << 5 | moment.second / 2)};
}

LocalTime FileStamp::moment() const {
    return {
        kFirstStampYear + (date >> 9), date >> 5 & 0xF, date & 0x1F, time >> 11, time >> 5 & 0x3F, (time & 0x1F) * 2};
}

std::string volumePath(std::string_view backupFile, int disk) {
    // A backup file with another extension keeps the same path for every disk.
    if (!isNumbered(backupFile)) return std::string(backupFile);
    return std::string(withoutExtension(backupFile)) + format(".%03d", disk);
}

bool isVolumeName(std::string_view backupFile, std::string_view name) {
    const std::string_view extension = fileExtension(name);
    // A wrong number does no harm, as the comparison of whole names below decides.
    const int disk = extension.size() == kFirstVolumeExtension.size() ? static_cast<int>(leadingInteger(extension)) : 1;
    return equalIgnoringCase(name, fileName(volumePath(backupFile, disk)));
}

std::optional<BackupVolumeHeader> readVolumeHeader(std::string_view path) {
    const File file(path, Access::Read);
    BackupVolumeHeader header;
    if (!file || !file.readExactly(0, &header, sizeof header) || !header.hasMagic()) return std::nullopt;
    return header;
}

}  // namespace app::backup
