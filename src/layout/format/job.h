// What a merge is asked to do, and how it asks for the values of a layout's variables.
#pragma once

#include <string>
#include <string_view>

#include "layout/format/result.h"
#include "platform/base/types.h"

namespace layout {

enum class Operation { BeginRecord = 1, EndRecord = 2, Value = 3 };

struct Request {
    Operation operation = Operation::BeginRecord;
    platform::HWND statusLine;  // free for the callback to say how far it has got
    platform::LPARAM callerData = 0;
    int record = 0;         // from 0
    int written = 0;        // blocks in the spool file so far
    std::string_view name;  // of the variable whose value is asked for
};

// Called to begin each record, for each of its fields, and to end it. A variable's values must all have one length.
using LayoutCallback = Result (*)(const Request& request, std::string& value);

enum class SpoolKind { Layout = 0, Label = 1, Form = 2 };

// The most records, and the longest block of values, that a spool file can hold.
constexpr int kMaxSpoolCount = 32767;

struct MergeJob {
    LayoutCallback callback = nullptr;
    platform::LPARAM callerData = 0;
    int recordCount = 0;
    SpoolKind kind = SpoolKind::Layout;
    std::string layoutPath;
    std::string spoolPath;
    std::string saveName;
    std::string title;
};

}  // namespace layout
