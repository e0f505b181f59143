// Merging a layout in a test, to read what each copy of it would print.
#pragma once

#include <string>
#include <vector>

#include "app/reports/rules/letters/sources.h"
#include "layout/format/merge.h"

namespace app::letters {

// Merges a layout and gives, for every copy, the values of each line that has any, with one blank between them.
inline std::vector<std::string> merged(LayoutJobBlock& job, const writefile::Document& document) {
    const layout::Fields fields = layout::findFields(document);
    layout::Merge merge({answerRequest, reinterpret_cast<platform::LPARAM>(&job), job.recordCount()}, fields);
    std::vector<std::string> lines;
    for (std::string block; !merge.finished() && merge.mergeNext(block); block.clear()) {
        const layout::SpoolRecord values = layout::decodeSpoolRecord(block);
        for (const writefile::Paragraph& paragraph : document.paragraphs) {
            std::string line;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const bool inParagraph = fields.all[i].begin >= paragraph.begin && fields.all[i].end <= paragraph.end;
                const std::string shown = values[i].shown();
                if (inParagraph && shown != " " && !shown.empty()) line += (line.empty() ? "" : " ") + shown;
            }
            if (!line.empty()) lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace app::letters
