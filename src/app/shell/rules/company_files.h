// Making the data files of a new company.
#pragma once

#include <string_view>

#include "kit/recfile/file_table.h"
#include "kit/records/control.h"

namespace app {

// Replaces all the files that the table names, in a folder that exists, by those of a company with the default chart
// of accounts and no postings. The name goes only into its bank records: the caller completes the company record.
[[nodiscard]] bool CreateCompanyFiles(recfile::FileTable& files, std::string_view companyName);

// Writes the default categories, nominal accounts and bank accounts into empty ledgers, and enters the control
// accounts and the default nominal codes in the stored control and company records.
[[nodiscard]] bool SeedDefaultChart(recfile::FileTable& files, std::string_view companyName);

// With the tax codes of a new company, and nothing else.
[[nodiscard]] records::ControlRecord newControlRecord();

// The code of the account that fills a slot in a new company.
[[nodiscard]] std::string_view defaultControlCode(records::ControlSlot slot);

}  // namespace app
