// What Company Preferences and New Company have in common: the company's details, and the Defaults behind them.
#pragma once

#include "app/shell/dialogs/application.h"

namespace app {

// The state of either dialog. Nothing reaches the company or the settings file before that dialog saves.
struct CompanyDraft {
    static constexpr int kProgramSettingCount = 6;

    records::CompanyRecord company;
    records::UserSettingsBlock userSettings;
    std::array<std::string, kProgramSettingCount> programSettings;
    bool ownColoursAtOpening = true;
};

void startDraft(Form dialog);
void showDetails(Form dialog, const records::CompanyRecord& company);
// Takes the name, the address and, unless its field is hidden, the password.
void readDetails(Form dialog, records::CompanyRecord& company);

// Makes what the Defaults dialog chose for the user, rather than the company, the logged-on user's.
void adoptUserOptions(const CompanyDraft& draft);
Outcome saveProgramSettings(const CompanyDraft& draft);

// Puts the colours back and closes the dialog.
void abandonDraft(Form dialog);

}  // namespace app
