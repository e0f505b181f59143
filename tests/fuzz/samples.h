// Sound files of every kind, for the fuzz targets to damage.
#pragma once

#include "app/maintenance/patient.h"
#include "app/reports/rules/generator/definition.h"
#include "support/file_faults.h"

namespace fuzz {

// Without waiting for the disk.
void putFile(const std::string& path, std::string_view bytes);

// With something in every data file, the starter layouts, and a report definition called "SAMPLE".
class SampleCompany : public app::medic::Patient {
public:
    SampleCompany();

    const support::FolderContents& soundContents() const { return sound_; }

    // Puts every file back as it was at first, or as it was when last kept.
    void reset();
    void keepAsSound() { sound_ = support::contentsOf(folder()); }

private:
    support::FolderContents sound_;
};

// With sorting, groups, totals, criteria and a calculated field, on some of the type's variables.
app::generator::ReportDefinition sampleDefinition(app::ReportType type, int firstVariable = 0);

// A BMP file of 8 by 8 pixels.
std::string sampleBitmap(int bitsPerPixel);

// For customers, suppliers, nominal accounts and transactions, in that order.
extern const std::array<std::string, 4> kSampleImports;

}  // namespace fuzz
