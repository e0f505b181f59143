// Asks a data source for the values of a layout's fields, a record at a time.
#pragma once

#include <string>
#include <vector>

#include "layout/format/spool.h"

namespace layout {

class Merge {
public:
    Merge(const MergeJob& job, Fields fields, platform::HWND statusLine = {});

    bool finished() const { return record_ >= job_.recordCount; }
    int percent() const { return finished() ? 100 : record_ * 100 / job_.recordCount; }

    // Merges the next record, or its next copy, and adds its block to `blocks`. A skipped record adds nothing.
    Status mergeNext(std::string& blocks);

    // Describes the blocks given so far.
    SpoolHeader header() const;

private:
    Result ask(Operation operation, std::string_view name, std::string& value) const;
    Result askValues();
    Status addBlock(std::string& blocks);

    MergeJob job_;
    Fields fields_;
    platform::HWND statusLine_;
    SpoolRecord values_;
    int record_ = 0;
    int written_ = 0;
    int blockSize_ = 0;
};

}  // namespace layout
