/*
 * Takes a named definition through reading, selection, sorting and writing, each stage starting
 * only if the one before succeeded. The definition sets how many columns the rows hold, and the
 * same rows object is filled, ordered and then written. A definition without lines and a selection
 * without rows end the run early with the same message.
 */
#include "app/reports/rules/generator/run.h"

#include "app/reports/rules/generator/output.h"
#include "app/reports/rules/generator/selection.h"
#include "app/res/texts/designer.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

Outcome run(Books& books, const RunRequest& request, Progress& progress) {
    const auto begin = [&](Msg stage) { progress.stage(platform::textFromPath(request.name) + " - " + stage.text); };

    ReportDefinition definition;
    if (Outcome read = readDefinition(definitionPath(books, request.name), definition, ForeignFile::Refused); !read)
        return read;
    if (definition.lines.empty()) return refused(msg::NoInformation);

    begin(msg::RecordSelect);
    ReportRows rows(definition.lines.size());
    if (Outcome selected = SelectReportRows(books, definition, request.ranges, rows, progress); !selected)
        return selected;
    if (rows.size() == 0) return refused(msg::NoInformation);

    begin(msg::RecordSort);
    // The sort leaves its order unfinished when it returns false, so the rows must not go on to
    // the writer.
    if (!rows.SortReportRows(definition, progress)) return cancelled();

    begin(msg::GeneratorSpooling);
    return WriteGeneratedReport(books, definition, rows, request, progress);
}

}  // namespace

Outcome RunReportDefinition(Books& books, const RunRequest& request, Progress& progress) {
    const Outcome outcome = run(books, request, progress);
    return outcome.kind == Outcome::Kind::Cancelled ? refused(msg::NoInformation) : outcome;
}

}  // namespace app::generator
