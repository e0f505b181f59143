// The check, in every build that has its tests, that while this program has a company's books open nothing changes a
// file of their data folder but an action holding that folder's writer lock (rollback.h), or one of the few writers
// named in one list (kOutsideAnAction, writer_check.cpp) that the journal leaves outside, each with its reason. A
// change made otherwise stops the program where it is made, naming the file and the call, since a kill or a power cut
// in the middle of it would leave the books between old and new.
#pragma once

#include <string_view>

namespace recfile {

// The writers that change a data folder's files with no action, each for the reason the list gives beside the check.
enum class OutsideAnAction {
    Journal,           // known by the file's name
    StationInterlock,  // known by the file's name
    NewBooks,          // a company's files are made before there are any books to keep whole
    TrialFile,         // a file of its own is written beside the books, and removed, to learn why writing failed
    DamageFromTests    // a test puts damage into the books on purpose, as something outside the program would
};

// While it lives, this program's changes to any data folder are that writer's. They nest.
class WritingOutsideAnAction {
public:
    explicit WritingOutsideAnAction(OutsideAnAction why);
    WritingOutsideAnAction(const WritingOutsideAnAction&) = delete;
    WritingOutsideAnAction& operator=(const WritingOutsideAnAction&) = delete;
    ~WritingOutsideAnAction();
};

// This program has opened, or let go of, the books in the folder. While it has them open, every change to a file in the
// folder is checked.
void noteBooksOpen(std::string_view folder, bool open);

// This program has taken, or let go of, the writer lock of the books in the folder.
void noteWriterLock(std::string_view folder, bool held);

}  // namespace recfile
