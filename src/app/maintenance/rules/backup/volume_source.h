// What a backup or a restore needs of the world: a drive, and somebody to change its disks and to watch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/shell/rules/outcome.h"

namespace app::backup {

struct TransferStatus {
    int disk = 1;
    std::string file;
    std::int64_t size = 0;
    std::int64_t total = 0;
};

// The lines above and below "Please put the next disk in the drive".
struct DiskRequest {
    int disk = 0;
    std::string reason;
    std::string label;
};

// As it is: a fixed drive that nobody attends.
class VolumeSource {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~VolumeSource() = default;

    virtual bool isRemovable() const { return false; }

    // How many bytes a new volume in this folder may take.
    virtual std::int64_t room(std::string_view folder) const;

    // Called often; this is where windows get repainted.
    virtual void show(const TransferStatus&) {}

    // False when the user gives up.
    virtual bool askForDisk(const DiskRequest&) { return false; }

    // The boxes of an uncompressed restore: OK; OK and Cancel; Yes, No and Cancel.
    virtual void tell(std::string_view /*text*/) {}
    virtual bool confirm(std::string_view /*text*/) { return false; }
    virtual Answer ask(std::string_view /*text*/) { return Answer::No; }
};

// The failures of backup and restore carry the path of a file, which has its place inside the message. A message
// without that place, such as a refusal's, has its detail on the line below.
Outcome failedOn(Msg what, std::string_view path);
std::string errorText(const Outcome& failure);

// The failure, or where the disk was found full since `refusedBefore` (platform::writesRefusedForSpace), that the disk
// holding the file it names is full and that nothing was changed.
Outcome sayingWhenTheDiskIsFull(Outcome outcome, std::uint64_t refusedBefore);

}  // namespace app::backup
