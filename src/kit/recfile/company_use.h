// Which copies of the program have a company's books open, so that work which needs the books to itself can have
// them so. The locks are on the journal file (journal.h), beside the writer lock, and the system lets go of them
// when a copy dies.
#pragma once

#include <string>
#include <string_view>

namespace recfile {

// While it lives, this program has the books in the folder open, and no other copy can have them to itself. It
// waits a moment for a copy that has them to itself. Copies made of this program by fork() count as others.
class BooksInUse {
public:
    explicit BooksInUse(std::string_view folder);
    BooksInUse(const BooksInUse&) = delete;
    BooksInUse& operator=(const BooksInUse&) = delete;
    ~BooksInUse();

    // False when another copy had the books to itself for all of the wait.
    explicit operator bool() const { return held_; }

private:
    std::string folder_;
    bool held_ = false;
};

// While it lives, this program has the books to itself: no other copy has them open, nor can open them. It does not
// wait: false when another copy has them open.
class BooksToItself {
public:
    explicit BooksToItself(std::string_view folder);
    BooksToItself(const BooksToItself&) = delete;
    BooksToItself& operator=(const BooksToItself&) = delete;
    ~BooksToItself();

    explicit operator bool() const { return held_; }

private:
    std::string folder_;
    bool held_ = false;
};

}  // namespace recfile
