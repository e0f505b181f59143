#include "print/core/shown_report.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"
#include "print/core/services.h"
#include "print/format/conversions.h"

using namespace platform;

namespace print {

ShownReport::ShownReport(std::string_view path) : path_(path) {}

ShownReport::~ShownReport() {
    discard();
}

void ShownReport::discard() const {
    if (!openedByUser_ && isTemporaryReport(path_)) removeFile(path_);
}

Result ShownReport::openAnother(HWND owner, std::string_view application) {
    const std::optional<std::string> path = askFileToOpen(owner, application);
    if (!path) return Result::Cancelled;
    ReportFile other;
    const Status status = other.open(*path);
    if (status.result == Result::Invalid) {
        return ErrorBox(owner, {Result::Cancelled, "File " + textFromPath(*path) + "\n is not a valid report file"});
    }
    if (!status) return ErrorBox(owner, status);
    if (!isSameFile(path_, *path)) discard();
    path_ = *path;
    file_ = std::move(other);
    openedByUser_ = true;
    return Result::Ok;
}

// A file that the user opened names its own save path in its header, and that path came from outside: written to, it
// could overwrite any file. So Save asks where, as it does for a path that is not whole.
bool ShownReport::saveUnderOwnName(HWND owner) const {
    if (openedByUser_ || !isAbsolutePath(file_.savePath())) return false;
    CopyReportFile(owner, path_, file_.savePath());
    return true;
}

CharacterCell screenCell() {
    const Owned screen(CreateDisplayIC());
    SelectObject(screen, GetStockObject(SYSTEM_FIXED_FONT));
    return {GetDeviceCaps(screen, LOGPIXELSX), GetTextMetrics(screen).tmAveCharWidth};
}

}  // namespace print
