/*
 * Takes snapshots of a folder as maps from path to bytes, and uses them to show what an operation
 * leaves behind when one of its file calls is refused. isWholeOrNothing keeps one snapshot from
 * before and one from after an undisturbed run. It then repeats the operation with a
 * FailingFileCall armed one call later each round, and compares the folder with the snapshot that
 * the reported result calls for. Only regular files other than journals are compared.
 */
#include "support/file_faults.h"

#include <filesystem>
#include <fstream>

#include "kit/recfile/journal.h"
#include "platform/base/files.h"

namespace support {

namespace fs = std::filesystem;

FolderContents contentsOf(const std::string& folder) {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !recfile::isJournalName(entry.path().native()))
            contents[entry.path().lexically_relative(folder)] = platform::readFile(entry.path().native()).value();
    return contents;
}

// The program may have removed the folder, or folders in it.
void restoreContents(const std::string& folder, const FolderContents& contents) {
    fs::create_directories(folder);
    // A journal left behind belongs to the books that are being put aside.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && recfile::isJournalName(entry.path().native())) fs::remove(entry.path());
    FolderContents present = contentsOf(folder);
    for (const auto& [name, bytes] : present)
        if (!contents.contains(name)) fs::remove(fs::path(folder) / name);
    for (const auto& [name, bytes] : contents) {
        if (present.contains(name) && present[name] == bytes) continue;
        fs::create_directories((fs::path(folder) / name).parent_path());
        std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
    }
}

testing::AssertionResult hasContents(const std::string& folder, const FolderContents& expected) {
    FolderContents found = contentsOf(folder);
    std::string differing;
    for (const auto& [name, bytes] : expected) {
        // extract() takes each expected file out of `found`, so what is left there after this loop
        // is extra.
        const auto file = found.extract(name);
        if (!file || file.mapped() != bytes) differing += " " + name;
    }
    for (const auto& [name, bytes] : found) differing += " " + name + " (extra)";
    return differing.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << "differing:" << differing;
}

FailingFileCall::FailingFileCall(int nth) : remaining_(nth) {
    // With nth 3 the count goes 2, 1, 0: the third call is refused. Later calls pass with the
    // count below zero, where happened() stays true.
    platform::setFileCallGate([this](platform::FileCall) { return --remaining_ != 0; });
}

FailingFileCall::~FailingFileCall() {
    platform::setFileCallGate(nullptr);
}

testing::AssertionResult isWholeOrNothing(const std::string& folder, const std::function<bool()>& operation,
                                          const std::function<void()>& reload) {
    const FolderContents before = contentsOf(folder);
    if (!operation()) return testing::AssertionFailure() << "the operation fails even when nothing else does";
    const FolderContents after = contentsOf(folder);

    bool succeeded = true;
    for (int nth = 1;; ++nth) {
        // A failed round has just been found to leave the folder as it was, so the next one goes
        // on from the same state in memory, without a reload.
        if (succeeded) {
            restoreContents(folder, before);
            reload();
        }
        bool disturbed = false;
        {
            const FailingFileCall failing(nth);
            succeeded = operation();
            disturbed = failing.happened();
        }
        if (!disturbed && !succeeded) return testing::AssertionFailure() << "it no longer succeeds after failing";

        // Failing to tidy up after the work is done harms nothing.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (succeeded && disturbed && entry.path().extension() == ".$$$") fs::remove(entry);

        auto result = hasContents(folder, succeeded ? after : before);
        if (!result) return result << " after file call " << nth << " failed and success was " << succeeded;
        // An operation that makes four file calls is disturbed in rounds 1 to 4; round 5 runs
        // through and ends the loop.
        if (!disturbed) return result;
    }
}

}  // namespace support
