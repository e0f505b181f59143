/*
 * Makes sound input for the fuzz targets: import texts, a bitmap, a report definition and a whole
 * company. SampleCompany fills its folder in the constructor and then takes a copy of the
 * contents, to which reset() returns after each round of damage.
 */
#include "fuzz/samples.h"

#include "app/shell/rules/folders.h"
#include "kit/recfile/replacement.h"
#include "kit/records/periodic.h"
#include "platform/base/byte_stream.h"
#include "support/file_faults.h"

using namespace records;

namespace fuzz {

using namespace app;
using namespace platform;

// The texts mix quoted commas, a blank line, short rows, both kinds of line ending and a last line
// without any.
const std::array<std::string, 4> kSampleImports{
    "ACME,\"Acme, Ltd\",1 Lane,Town,,,,Ann,01 234,01 235,A,B,C,7,GB1,10,20,30,500,Net 30,30,2.5,4000,T1\r\nNEW,New\r\n",
    "MILL,\"Mill, The\",Lane\r\n\r\nMILL1,,,Town,,,,,,,,,,7,,-12.5,,,,,,2.5,,T0\n",
    "4500,Hire,1200,,250,1,2,3,4,5,6,7,8,9,10,11,12\n4000,Sales,\n1200,Current",
    "SI,ACME,4000,0,01/12/26,INV1,Goods,100,T1,20\nPA,MILL,,,,,,40\nBR,,4900,,,,,10.004,1,2\n"
    "JD,,7100,0,011226,J,J,60,T9,0\nJC,,4000,0,011226,J,J,60,T9,0\n"};

// The guard must live until the write is over, so it is a named local and not a temporary.
void putFile(const std::string& path, std::string_view bytes) {
    const support::DamageOnPurpose damage;
    ASSERT_TRUE(makeFolders(parentFolder(path)) && File(path, Access::Create).write(0, bytes));
}

SampleCompany::SampleCompany() {
    using enum TransactionType;
    // Replaces the whole file, which then holds this one record.
    const auto store = [&](DataFile file, auto record) { EXPECT_TRUE(replaceAll(files[file], std::vector{record})); };
    trade();
    stockUp();
    enter({SI, "BOLT", "4002", 70, 0, "01/03/26"});
    store(DataFile::Prepayments, PrepayAccrualRecord{.nominal = Code("7100"), .value = 100, .months = 3});
    store(DataFile::Accruals, PrepayAccrualRecord{.nominal = Code("7200"), .value = 100, .months = 3});
    store(DataFile::Assets, AssetRecord{.nominal = Code("0021"), .cost = 900, .rate = 25, .currentValue = 900});
    store(DataFile::Recurring, RecurringEntryRecord{.type = BP,
                                                    .nominal = Code("7100"),
                                                    .bank = Code("1200"),
                                                    .posted = true,
                                                    .net = 50,
                                                    .nextDate = support::day("01/12/26")});

    for (const auto& [name, bytes] : support::contentsOf(joinPath(shippedFolder(), "layouts")))
        putFile(CompanyFolderPath(*this, name, FolderKind::Letter), bytes);
    EXPECT_TRUE(makeFolders(companyFolder(folder(), FolderKind::Reports)));
    EXPECT_TRUE(writeDefinition(generator::definitionPath(*this, "SAMPLE"), sampleDefinition(ReportType::Sales)));
    // Taken last, so that the layouts and the definition belong to the sound state.
    sound_ = support::contentsOf(folder());
}

void SampleCompany::reset() {
    // The files go back before the company is opened again, so that it opens on the restored ones.
    support::restoreContents(folder(), sound_);
    ASSERT_TRUE(open(std::string(folder())));
    (void)takeChanges();
}

generator::ReportDefinition sampleDefinition(ReportType type, int firstVariable) {
    using namespace generator;
    constexpr int kLines = 8;
    ReportDefinition definition{"Sample", type};
    EXPECT_TRUE(LoadReportVariables(definition));
    for (int line = 0; line < kLines; ++line) {
        // Squares spread the choice, and the remainder keeps it in range: with 20 variables and a
        // start of 0 the lines take 0, 1, 4, 9, 16, 5, 16 and 9. A variable may therefore come
        // twice, and the list must not be empty.
        const int variable = (firstVariable + line * line) % static_cast<int>(definition.variables.size());
        definition.lines.push_back({variable, definition.variables[variable].name, "Heading", "", kYes, kNo, kYes});
    }
    definition.lines[0].sort = "1D";
    definition.lines[0].grouping = kGroupBreak;
    definition.lines[1].sort = "2A";
    definition.lines[1].grouping = '2';
    definition.lines[2].criteria = "!=Z*,1-5,>010126";
    definition.lines.push_back({kCalculatedField, "(G+H)*2.5/(F-1)", "Sum", "3A", kYes, kNo, kYes, kSigned});
    return definition;
}

std::string sampleBitmap(int bitsPerPixel) {
    constexpr int kSide = 8, kFileHeader = 14, kInfoHeader = 40;
    const int colours = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    // Up to 8 bits a pixel there is a colour table of four bytes an entry. With 4 bits that is 64
    // bytes, so the pixels start at 118.
    const int start = kFileHeader + kInfoHeader + 4 * colours;
    // Rows are padded to four bytes: 8 pixels of 4 bits take 4 bytes, which makes 150 in all, and
    // 8 of 24 bits take 24, which makes 246.
    const int size = start + kSide * ((kSide * bitsPerPixel + 31) / 32 * 4);

    std::string bytes;
    ByteWriter out(bytes);
    out.bytes("BM").u32(size).u32(0).u32(start);
    // The zeros stand for no compression and a full colour table. The loop below fills the table
    // and the pixels with a pattern that depends on position alone, so the file is the same each
    // time.
    out.u32(kInfoHeader).u32(kSide).u32(kSide).u16(1).u16(bitsPerPixel).zeros(24);
    while (std::ssize(bytes) < size) out.u8(bytes.size() * 37);
    return bytes;
}

}  // namespace fuzz
