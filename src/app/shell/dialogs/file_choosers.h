// Choosing the files in a company's folders: layouts, saved criteria, report selections and report definitions.
#pragma once

#include <span>

#include "app/shell/rules/folders.h"
#include "dentry/form.h"

namespace app {

// The files that a dialog deals in.
struct FileKind {
    FolderKind folder;
    std::string_view extension;

    std::string folderPath() const;
    std::string pathOf(std::string_view name) const;
    // Without their extensions, in order.
    std::vector<std::string> names() const;
};

constexpr FileKind kReportDefinitions{FolderKind::Reports, "rep"};
FileKind criteriaFiles(records::LedgerType ledger);
FileKind selectionFiles(records::LedgerType ledger);

// Signals an internal error for a dialog that deals in none.
std::optional<FileKind> GetFileKindInfo(dentry::Form dialog);

// Fills a list box with the names. In the reports dialog a row is "description\t - name".
void fillFileList(dentry::Form dialog, int listBox);

// A ledger's part of application().reportChoices; empty for any other kind.
std::span<char> selectionBytes(records::LedgerType ledger);

// Criteria and selections are kept byte for byte. What a short file holds is read all the same.
Outcome readInto(std::span<char> bytes, const std::string& path);
Outcome writeFrom(std::span<const char> bytes, const std::string& path);
Outcome deleteChosenFile(const std::string& path);

// Puts the chosen file's name into the dialog's id::FileName.
bool ChooseLayoutFile(dentry::Form dialog);

// Works on the working criteria of the ledger that is the dialog's type. True when it was done.
enum class CriteriaAction { Open, Delete, Save };
bool CriteriaFileDialog(dentry::Form dialog, CriteriaAction action);

// For a ledger's dialog, saves its report selection and leaves the name in the owner's id::FileName. For any other,
// only asks for a report definition's name and leaves it in the dialog's own.
bool SaveReportFileAs(dentry::Form dialog);

}  // namespace app
