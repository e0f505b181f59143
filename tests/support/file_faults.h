// Proving that an operation is done whole or not at all, whichever file call fails.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "kit/recfile/writer_check.h"

namespace support {

// The contents of every file in and below a folder, by path within it. The journal is not one of the books.
using FolderContents = std::map<std::string, std::string>;
FolderContents contentsOf(const std::string& folder);
// Removes any journal too.
void restoreContents(const std::string& folder, const FolderContents& contents);

// Names the files that differ.
testing::AssertionResult hasContents(const std::string& folder, const FolderContents& expected);

// While it lives, what the test writes into the books is damage from outside, put there on purpose, and no action of
// the program's own: the check that every change to open books is made by an action lets it by.
class DamageOnPurpose : recfile::WritingOutsideAnAction {
public:
    DamageOnPurpose() : WritingOutsideAnAction(recfile::OutsideAnAction::DamageFromTests) {}
};

// While it lives, the nth file call from now fails, and only that one.
class FailingFileCall {
public:
    explicit FailingFileCall(int nth);
    FailingFileCall(const FailingFileCall&) = delete;
    FailingFileCall& operator=(const FailingFileCall&) = delete;
    ~FailingFileCall();

    bool happened() const { return remaining_ <= 0; }

private:
    int remaining_;
};

// Runs the operation with its first file call failing, then its second, and so on. Each time it must either report
// failure and leave the folder byte for byte as it was, or report success and leave what an undisturbed run leaves.
// `reload` is called whenever the folder has been put back. Ends with the operation done.
testing::AssertionResult isWholeOrNothing(
    const std::string& folder, const std::function<bool()>& operation, const std::function<void()>& reload = [] {});

}  // namespace support
