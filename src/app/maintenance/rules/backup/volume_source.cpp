/*
 * Works out how much a new volume may take on an unattended drive, and turns failures into text
 * for the user.
 */
#include "app/maintenance/rules/backup/volume_source.h"

#include <limits>

#include "app/res/texts/common.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace app::backup {

std::int64_t VolumeSource::room(std::string_view folder) const {
    constexpr std::int64_t kKeptForTheFileSystem = 64 * 1024;
    // When the free space cannot be learned, the room is practically unlimited. With less than 64
    // KB free the result is negative.
    return platform::freeSpace(folder).value_or(std::numeric_limits<std::int64_t>::max()) - kKeptForTheFileSystem;
}

Outcome failedOn(Msg what, std::string_view path) {
    return failed(what, platform::textFromPath(path));
}

std::string errorText(const Outcome& failure) {
    const std::string_view text = failure.message.text;
    // The text itself serves as the pattern here, so it can hold no placeholder but the one for
    // the detail.
    if (text.find("%s") != std::string_view::npos)
        return platform::format(failure.message.text, failure.detail.c_str());
    return failure.detail.empty() ? std::string(text) : std::string(text) + "\n" + failure.detail;
}

Outcome sayingWhenTheDiskIsFull(Outcome outcome, std::uint64_t refusedBefore) {
    if (outcome.kind != Outcome::Kind::Failed || platform::writesRefusedForSpace() == refusedBefore) return outcome;
    return failed(msg::DiskFullAt, outcome.detail);
}

}  // namespace app::backup
