// The entry point that merges a layout into a spool file, under a percentage bar.
#include <optional>

#include "controls/percentage_bar.h"
#include "layout/doc/loaded_layout.h"
#include "layout/format/layout_files.h"
#include "layout/format/merge.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/window/dialog.h"

using namespace platform;

namespace layout {
namespace {

constexpr int kTickMilliseconds = 1;

// How long to go on merging before the bar is repainted and Cancel can be pressed.
constexpr int kStepMilliseconds = 30;

class MergeState {
public:
    explicit MergeState(const MergeJob& job) : job_(job) {}

    Status step(HWND bar) { return merge_ ? mergeSome(bar) : start(bar); }

private:
    Status start(HWND bar) {
        SetWindowText(bar, "Create Report");
        SetDlgItemText(bar, controls::kBarFirstLine, "Using layout file " + textFromPath(fileName(job_.layoutPath)));
        spool_ = File(job_.spoolPath, Access::Create);
        if (!spool_) return openFailed(job_.spoolPath);
        if (Status written = writeHeader({job_.layoutPath, job_.saveName, job_.title, job_.kind}); !written)
            return written;
        if (job_.recordCount <= 0) return {Result::Finished};

        writefile::Document document;
        if (Status read = readLayout(job_.layoutPath, document); !read) return read;
        merge_.emplace(job_, findFields(document), GetDlgItem(bar, controls::kBarSecondLine));
        return {};
    }

    Status mergeSome(HWND bar) {
        std::string blocks;
        for (const auto until = GetTickCount() + kStepMilliseconds; !merge_->finished() && GetTickCount() < until;) {
            if (Status merged = merge_->mergeNext(blocks); !merged) return merged;
        }
        if (!spool_.write(size_, blocks)) return writeFailed(job_.spoolPath);
        size_ += std::ssize(blocks);
        controls::UPDATEPERCENTAGEBAR(bar, merge_->percent());
        if (!merge_->finished()) return {};
        if (Status written = writeHeader(merge_->header()); !written) return written;
        return {Result::Finished};
    }

    Status writeHeader(const SpoolHeader& header) {
        return spool_.write(0, encodeSpoolHeader(header)) ? Status{} : writeFailed(job_.spoolPath);
    }

    const MergeJob& job_;
    File spool_;
    std::int64_t size_ = kSpoolHeaderSize;
    std::optional<Merge> merge_;
};

}  // namespace

Result CREATESPOOLFILE(HWND owner, const MergeJob& job) {
    MergeState state(job);
    Status last;
    const auto PERCENTPROC = [&](HWND bar, bool) {
        last = state.step(bar);
        return static_cast<int>(last.result);
    };
    const auto result = static_cast<Result>(controls::CREATEPERCENTAGEBAR(owner, PERCENTPROC, kTickMilliseconds));
    return report(owner, {result, last.message});
}

}  // namespace layout
