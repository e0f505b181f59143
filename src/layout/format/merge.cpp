/*
 * Takes the callback through one record per mergeNext() call: begin, a value for each field, end,
 * and then a block encoded from the answers. The caller goes on until finished() holds. values_
 * runs parallel to fields_.all and keeps its texts between records, which is how later values get
 * the length of the first.
 */
#include "layout/format/merge.h"

#include <algorithm>

namespace layout {
namespace {

constexpr std::size_t kMaxValueLength = 255;

}  // namespace

Merge::Merge(const MergeJob& job, Fields fields, platform::HWND statusLine)
    : job_(job), fields_(std::move(fields)), statusLine_(statusLine) {
    for (const Field& field : fields_.all) values_.push_back({field.page, field.justification});
}

Status Merge::mergeNext(std::string& blocks) {
    if (!fields_.unclosed.empty())
        return {Result::Invalid, "Invalid variable found.\nCannot locate ending bracket.\n" + fields_.unclosed};
    if (job_.recordCount > kMaxSpoolCount) return writeFailed(job_.spoolPath);

    std::string none;
    Result result = ask(Operation::BeginRecord, {}, none);
    if (result == Result::Ok) result = askValues();
    if (result == Result::Ok) {
        result = ask(Operation::EndRecord, {}, none);
        if (result == Result::Ok || result == Result::Finished || result == Result::RepeatRecord) {
            if (Status added = addBlock(blocks); !added) return added;
        }
    }
    // RepeatRecord leaves record_ alone, so the next call asks for the same record again. Finished
    // jumps to the end, which makes finished() true. A code not listed here goes back without a
    // message.
    switch (result) {
        case Result::Ok:
        case Result::SkipRecord: ++record_; return {};
        case Result::Finished: record_ = job_.recordCount; return {};
        case Result::RepeatRecord: return {};
        default: return {result};
    }
}

SpoolHeader Merge::header() const {
    return {job_.layoutPath, job_.saveName, job_.title, job_.kind, written_, blockSize_};
}

Result Merge::ask(Operation operation, std::string_view name, std::string& value) const {
    // Filled by position, so this follows the order of Request's members.
    return job_.callback({operation, statusLine_, job_.callerData, record_, written_, name}, value);
}

Result Merge::askValues() {
    // Until a block is written, each value sets its own length, up to 255. If the first record
    // gave 10 characters, a later "Jo" is filled to 10.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        std::string value;
        if (const Result result = ask(Operation::Value, fields_.all[i].name, value); result != Result::Ok)
            return result;
        // Blocks are found by their size, so the first record settles the length of every value.
        value.resize(written_ == 0 ? std::min(value.size(), kMaxValueLength) : values_[i].text.size(), ' ');
        values_[i].text = std::move(value);
    }
    return Result::Ok;
}

Status Merge::addBlock(std::string& blocks) {
    const std::string block = encodeSpoolRecord(values_);
    // decodeSpoolHeader() reads both numbers as signed 16-bit, so neither may pass 32767.
    if (written_ == kMaxSpoolCount || block.size() > kMaxSpoolCount) return writeFailed(job_.spoolPath);
    blocks += block;
    blockSize_ = static_cast<int>(block.size());
    ++written_;
    return {};
}

}  // namespace layout
