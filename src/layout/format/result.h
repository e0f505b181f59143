// How work on a layout ends.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace layout {

// A data source may answer with a code of its own, which ends the merge and is passed back unchanged.
enum class Result : int {
    Ok = 0,
    NotShown = 1,
    Cancelled = 2,
    Finished = 3,  // from a data source: no records after this one
    NoResources = 4,
    LibraryMissing = 5,
    LibraryInvalid = 6,
    OpenFailed = 8,
    ReadFailed = 9,
    WriteFailed = 10,
    Invalid = 11,
    InvalidHandle = 13,
    SkipRecord = 15,    // from a data source, at the start of a record
    RepeatRecord = 17,  // from a data source, at the end of a record that goes on to another copy
};

// A result, with what to tell the user about it; an empty message shows no box.
struct [[nodiscard]] Status {
    Result result = Result::Ok;
    std::string message;

    explicit operator bool() const { return result == Result::Ok; }
};

inline Status fileFailure(Result result, std::string_view text, std::string_view path) {
    return {result, std::string(text) + '\n' + platform::textFromPath(path)};
}
inline Status openFailed(std::string_view path) {
    return fileFailure(Result::OpenFailed, "Error opening file", path);
}
inline Status readFailed(std::string_view path) {
    return fileFailure(Result::ReadFailed, "Error reading from file", path);
}
inline Status writeFailed(std::string_view path) {
    return fileFailure(Result::WriteFailed, "Error writing to file", path);
}

}  // namespace layout
