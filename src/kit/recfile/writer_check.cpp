/*
 * Keeps per-folder counts of open books and held writer locks, and tests each file change the
 * platform layer reports against them. noteBooksOpen and noteWriterLock move the counts under one
 * mutex, and checkChange, installed as a hook during static initialisation, reads them. A change
 * passes if its thread is inside a WritingOutsideAnAction, its folder has no books open, its
 * folder's writer lock is held, or its file name is listed; otherwise a build with
 * TOLBANE_CHECK_INVARIANTS aborts.
 */
#include "kit/recfile/writer_check.h"

#include <array>
#include <map>
#include <mutex>
#include <string>

#include "kit/recfile/journal.h"
#include "kit/recfile/known_paths.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#if TOLBANE_CHECK_INVARIANTS
#include <cstdio>
#include <cstdlib>
#endif

namespace recfile {
namespace {

using platform::FileChange;

// Every writer that changes a data folder's files with no action, and why that is sound. Those with a file name are
// known by it; the others say so for themselves (WritingOutsideAnAction).
struct Outside {
    OutsideAnAction writer;
    std::string_view fileName;
    std::string_view reason;
};
constexpr std::array kOutsideAnAction{
    Outside{OutsideAnAction::Journal, kJournalName,
            "The journal is made wherever the books are opened, as the lock that tells who has them open; only the "
            "holder of the writer lock writes in it."},
    Outside{OutsideAnAction::StationInterlock, "QUEUE.DTA",
            "The station interlock table says which station is at which job. Each hold stands alone, and one that a "
            "station left when it died is taken away by the next purge of stale holds."},
    Outside{OutsideAnAction::NewBooks, "",
            "A company's files are made, and first filled, before there are any books to keep whole. A creation cut "
            "off leaves no company, and the next attempt makes it again."},
    Outside{OutsideAnAction::TrialFile, "",
            "A file beside the books, under a name of its own, is written and removed again to tell the user why the "
            "books could not be written (a full disk, a folder that cannot be written). It is none of the books."},
    Outside{OutsideAnAction::DamageFromTests, "",
            "A test puts damage into the books on purpose, standing for what a disk or another program might do: "
            "that is what Data Medic is for."},
};

struct Watch {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> folders;  // how many times this program has their books open
    std::map<std::string, int, std::less<>> writerLocks;
};

Watch& watch() {
    static auto* const it = new Watch;  // never destroyed, as files may be closed after it would have been
    return *it;
}

// Counted for each thread, so an exemption taken on one thread excuses nothing done on another.
// The writer lock counts, by contrast, serve all threads of the program.
thread_local int writingOutside = 0;

const char* nameOf(FileChange change) {
    switch (change) {
        case FileChange::Write: return "write";
        case FileChange::Length: return "change of length";
        case FileChange::Rename: return "rename";
        case FileChange::Remove: return "removal";
        case FileChange::Create: return "creation";
    }
    return "change";
}

bool isNamedOutside(std::string_view name) {
    for (const Outside& outside : kOutsideAnAction)
        if (!outside.fileName.empty() && platform::equalIgnoringCase(outside.fileName, name)) return true;
    return false;
}

// Only the immediate parent folder is looked up, so a file in a subfolder is not matched to the
// books above it. The parent must be spelt exactly as knownFullPath spelt the folder, since the
// maps compare plain strings.
void checkChange(FileChange change, std::string_view path) {
    if (writingOutside > 0 || path.empty()) return;
    const std::string folder = platform::parentFolder(path);
    Watch& watched = watch();
    {
        const std::lock_guard lock(watched.mutex);
        const auto open = watched.folders.find(folder);
        // An entry outlives its last close with a count of 0, so finding it is not enough. Opened
        // twice and closed once, a folder stands at 1 and is still checked.
        if (open == watched.folders.end() || open->second == 0) return;
        const auto held = watched.writerLocks.find(folder);
        if (held != watched.writerLocks.end() && held->second > 0) return;
    }
    if (isNamedOutside(platform::fileName(path))) return;
#if TOLBANE_CHECK_INVARIANTS
    // The length goes with the pointer because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s: %s outside an action on the books\n", static_cast<int>(path.size()), path.data(),
                 nameOf(change));
    std::abort();
#else
    (void)change;
#endif
}

const bool checking = (platform::setChangeCheck(checkChange), true);

}  // namespace

// The reason given is not kept: any of them lifts the check for the whole thread. The object must
// be destroyed on the thread that made it, or the two counts go wrong.
WritingOutsideAnAction::WritingOutsideAnAction(OutsideAnAction) {
    ++writingOutside;
}

WritingOutsideAnAction::~WritingOutsideAnAction() {
    --writingOutside;
}

void noteBooksOpen(std::string_view folder, bool open) {
    (void)checking;
    Watch& watched = watch();
    const std::lock_guard lock(watched.mutex);
    // A folder's first mention starts from 0. Each open needs its own matching close.
    watched.folders[knownFullPath(folder)] += open ? 1 : -1;
}

void noteWriterLock(std::string_view folder, bool held) {
    Watch& watched = watch();
    const std::lock_guard lock(watched.mutex);
    watched.writerLocks[knownFullPath(folder)] += held ? 1 : -1;
}

}  // namespace recfile
