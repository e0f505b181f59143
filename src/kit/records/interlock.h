// A hold that one station has on a job, so that no other starts one that conflicts with it (QUEUE.DTA).
#pragma once

#include "kit/records/stored.h"

namespace records {

enum class InterlockState : std::int16_t { Held, Free };

// Record 1 is always free and is never given out.
struct InterlockRecord {
    Stored<InterlockState> state;
    Text<33> logonName;
    Text<33> stationName;

    // The request that was granted, as it arrived, up to the first byte of its answer.
    Int16 noticeClass;
    Int16 kind;
    Int16 operation;
    Text<15> key;
    Int32 value;
    Byte answer = 0;
};
static_assert(sizeof(InterlockRecord) == 94 && offsetof(InterlockRecord, operation) == 72 &&
              offsetof(InterlockRecord, value) == 89);

}  // namespace records
