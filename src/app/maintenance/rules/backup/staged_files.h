// Writes files beside the ones they will replace, and then puts all of them in place, or none.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/files.h"

namespace app::backup {

constexpr std::string_view kStagedExtension = ".$$$";

// Where a path that a backup names lies below the destination; nothing when it would lead anywhere else.
std::optional<std::string> safeTarget(std::string_view destination, std::string_view relativePath);

// Unless committed it leaves nothing behind, not even the folders that it made.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Makes putting the files in place part of the action under way on the books in that folder, if there is one.
    void joinAction(std::string booksFolder) { booksFolder_ = std::move(booksFolder); }

    // One file is written at a time.
    [[nodiscard]] bool begin(const std::string& target);
    // From the start of the file to its end.
    [[nodiscard]] bool write(std::int64_t offset, std::string_view bytes);
    [[nodiscard]] bool finish(std::optional<platform::LocalTime> modified = {}, bool readOnly = false);

    bool holds(std::string_view target) const;

    // Gives the target that could not be replaced, if there is one; every file is then as it was.
    [[nodiscard]] std::optional<std::string> commit();

private:
    struct Staged {
        std::string target;
        std::string temporary;
        std::string former;  // a second name of the file replaced, until all are in place
    };

    bool makeFolder(const std::string& folder);
    bool swapIn(Staged& file) const;
    static void swapOut(Staged& file);

    std::vector<Staged> files_;
    std::vector<std::string> madeFolders_;
    std::string booksFolder_;
    platform::File current_;
    platform::WriteBehind behind_;
};

}  // namespace app::backup
