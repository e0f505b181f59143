/*
 * Keeps a report design as a file of fixed-size records, a header and then one record for each
 * line, and reads it back with the variables of its report type. On the way in, take() cuts
 * records off the bytes and designOf() turns them into lines; on the way out, storedForm() does
 * the reverse. A line names its variable by a place in the type's table, so that table has to be
 * loaded before the lines can be checked.
 */
#include "app/reports/rules/generator/definition.h"

#include <cstring>

#include "app/res/texts/designer.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

using namespace platform;

constexpr Text<4> kMagic{"RPG"};
constexpr int kCalculatedWidth = 11;

// Copied to and from the file as raw bytes, so the order and sizes of the members are the file
// format.
struct DefinitionHeader {
    Text<4> magic = kMagic;
    Name description;
    Byte type = 0;
};
static_assert(sizeof(DefinitionHeader) == 36);

struct ReportDefinitionLine {
    Byte variable = 0;
    Text<21> name;
    Name heading;
    std::array<char, 2> sort{};
    char print = 0;
    char grouping = 0;
    char totals = 0;
    char sign = 0;
    Name criteria;
};
// The place of sort is checked as well as the size, since two changes that cancel out would still
// add up to 90.
static_assert(sizeof(ReportDefinitionLine) == 90 && offsetof(ReportDefinitionLine, sort) == 53);

// The caller must first make sure that enough bytes are left, as nothing here checks it.
template <StoredRecord Record>
Record take(std::string_view& bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return record;
}

ReportLineDesign designOf(const ReportDefinitionLine& stored) {
    // The two characters need not end in a zero byte, hence the string; c_str() then stops at the
    // first zero, so a 1 and a zero give just 1.
    const std::string sort{stored.sort[0], stored.sort[1]};
    // These go by position and must follow the members of ReportLineDesign: the four single
    // characters could change places without a compile error.
    return {stored.variable,      stored.name.str(), stored.heading.str(), std::string(trimmedRight(sort.c_str())),
            stored.print,         stored.grouping,   stored.totals,        stored.sign,
            stored.criteria.str()};
}

ReportDefinitionLine storedForm(const ReportLineDesign& line) {
    ReportDefinitionLine stored{.variable = static_cast<Byte>(line.variable),
                                .print = line.print,
                                .grouping = line.grouping,
                                .totals = line.totals,
                                .sign = line.sign};
    stored.name.setUnpadded(line.name);
    stored.heading.setUnpadded(line.heading);
    stored.criteria.setUnpadded(line.criteria);
    // Only a sort that takes effect is stored, with its direction spelled out: 2 becomes 2A, while
    // X leaves two zero bytes.
    if (line.sortPriority() != 0) stored.sort = {line.sort[0], line.descending() ? kDescending : kAscending};
    return stored;
}

}  // namespace

// The result may point into `variables`, so it must not be kept once that table is replaced.
const ReportVariable& ReportDefinition::variableOf(const ReportLineDesign& line) const {
    static const ReportVariable kCalculated{.width = kCalculatedWidth, .type = ValueType::ComputedAmount};
    static const ReportVariable kUnknown;
    if (line.calculated()) return kCalculated;
    return line.variable >= 0 && line.variable < std::ssize(variables) ? variables[line.variable] : kUnknown;
}

std::optional<int> ReportDefinition::variableNamed(std::string_view name) const {
    const auto found = std::ranges::find(variables, name, &ReportVariable::name);
    if (found == variables.end()) return std::nullopt;
    return static_cast<int>(found - variables.begin());
}

int ReportDefinition::totalWidth() const {
    int width = 0;
    for (const ReportLineDesign& line : lines) {
        if (line.printed() && !line.name.empty()) width += variableOf(line).width;
    }
    return width;
}

Outcome LoadReportVariables(ReportDefinition& definition) {
    const int number = static_cast<int>(definition.type) + 1;
    const auto resource = FindResource(LoadLibrary("TolbRPG.DLL"), number, kReportVariablesType);
    if (!resource) return failed(msg::CantLoadResourceData, format("RG_DATA No=%d", number));
    definition.variables = decodeReportVariables(*resource);
    return done();
}

std::string definitionPath(const Books& books, std::string_view name) {
    return CompanyFolderPath(books, std::string(name) + ".rep", FolderKind::Reports);
}

Outcome readDefinition(const std::string& path, ReportDefinition& definition, ForeignFile foreign) {
    const Outcome unusable = failed(msg::UnableToOpenFile, textFromPath(path));
    const std::optional<std::string> contents = readFile(path);
    if (!contents || contents->size() < sizeof(DefinitionHeader)) return unusable;

    std::string_view bytes = *contents;
    const auto header = take<DefinitionHeader>(bytes);
    const bool isOurs = bytesOf(header.magic) == bytesOf(kMagic);
    // The type has to be known even in a foreign file, since it picks the table. Such a file, when
    // let in, gives only its description and type.
    if (header.type >= kReportTypeCount || (!isOurs && foreign == ForeignFile::Refused)) return unusable;

    // Filled apart from the caller's definition, which therefore stays as it was on any failure.
    ReportDefinition read{header.description.str(), static_cast<ReportType>(header.type)};
    if (Outcome loaded = LoadReportVariables(read); !loaded) return loaded;
    // A remainder too short for a whole record is ignored.
    while (isOurs && bytes.size() >= sizeof(ReportDefinitionLine)) {
        const ReportLineDesign& line = read.lines.emplace_back(designOf(take<ReportDefinitionLine>(bytes)));
        // With a table of 40 variables, place 39 is accepted and place 40 refuses the whole file.
        if (!line.calculated() && line.variable >= std::ssize(read.variables)) return unusable;
    }
    definition = std::move(read);
    return done();
}

Outcome writeDefinition(const std::string& path, const ReportDefinition& definition) {
    DefinitionHeader header{.type = static_cast<Byte>(definition.type)};
    header.description.setUnpadded(definition.description);

    std::string bytes(bytesOf(header));
    for (const ReportLineDesign& line : definition.lines) bytes += bytesOf(storedForm(line));
    return replaceFile(path, bytes) ? done() : failed(msg::UnableToOpenFile, textFromPath(path));
}

}  // namespace app::generator
