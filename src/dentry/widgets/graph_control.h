// The graph control: a view of the graph library with its legend and one graph, all described by a GraphCallback.
#pragma once

#include <string_view>

#include "common/messages.h"
#include "platform/base/types.h"

namespace dentry {

constexpr std::string_view kGraphControlClass = "~KGraph";

// What the callback is asked for. It answers 1 when the block is filled in and to be used.
enum GraphOperation {
    kGraphOpen = 1,  // no block
    kGraphClose,     // no block
    kDescribeView,   // graph::GraphViewParams
    kDescribeGraph,  // graph::GraphParams
    kRefreshLegend,  // graph::GraphViewParams, of which the legend's items count
    kRefreshGraph,   // graph::GraphParams, whose flags say only which kind the description is for
};

// The control's messages are GraphControlMessage, in common/messages.h. It passes the library's double clicks on to
// its dialog.

}  // namespace dentry
