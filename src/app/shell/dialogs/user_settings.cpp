/*
 * Reads and changes the screen options, list criteria and wallpaper in one of two places, which
 * hasOwnSettings() picks at each call: the logged-on user or the company record. The setters write
 * straight into that place in memory, and changeSettings wraps them in a fresh read, the storing,
 * and a return to the former values on failure. The working criteria in application() are a
 * separate copy, filled by LoadCriteriaRecords and written back by keepCriteriaRecords.
 */
#include "app/shell/dialogs/user_settings.h"

#include <algorithm>

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "dentry/frame.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr std::string_view kOwnWallpaper = "KEST.BMP";

// In the order of the switches and file names.
constexpr LedgerType kCriteriaLists[kCriteriaListCount] = {
    LedgerType::Customers, LedgerType::Suppliers,   LedgerType::Nominal,        LedgerType::Products,
    LedgerType::Invoices,  LedgerType::SalesOrders, LedgerType::PurchaseOrders,
};

// The copy of a setting that is in force.
template <class Value>
Value& setting(Value UserSettingsBlock::*own, Value CompanyRecord::*supervisors) {
    // The two member pointers must name the same setting in both records. The result refers to the
    // live data, so assigning to it changes the setting in memory.
    return hasOwnSettings() ? LoggedOnUser().settings.*own : books().company.*supervisors;
}

ListCriteria& storedCriteria() {
    return setting(&UserSettingsBlock::criteria, &CompanyRecord::criteria);
}

ScreenOptions& screenOptions() {
    return setting(&UserSettingsBlock::screenOptions, &CompanyRecord::screenOptions);
}

Int16& cardSwitch(QuickCard card) {
    ScreenOptions& options = screenOptions();
    if (card == QuickCard::Toolbar) return options.toolbarCards;
    return card == QuickCard::Dialogs ? options.dialogCards : options.controlCards;
}

Int16& optionWord(UserOption option) {
    if (option == UserOption::Spare) return setting(&UserSettingsBlock::spareOption, &CompanyRecord::spareOption);
    return setting(&UserSettingsBlock::groupBankItems, &CompanyRecord::groupBankItems);
}

Byte& wallpaperByte(WallpaperOption option) {
    const bool isPosition = option == WallpaperOption::Position;
    // A user's wallpaper bytes lie in the User itself and not in its settings block, so setting()
    // cannot reach them.
    if (hasOwnSettings()) return isPosition ? LoggedOnUser().wallpaperPosition : LoggedOnUser().wallpaperShown;
    return isPosition ? books().company.wallpaperPosition : books().company.wallpaperShown;
}

// The position in kCriteriaLists is also the index into switchedOn and fileNames: Nominal gives 2.
// Bank is not in the table and gives nothing.
std::optional<std::size_t> criteriaIndex(LedgerType ledger) {
    const auto* found = std::find(std::begin(kCriteriaLists), std::end(kCriteriaLists), ledger);
    return found == std::end(kCriteriaLists) ? std::nullopt : std::optional<std::size_t>(found - kCriteriaLists);
}

template <StoredRecord Record>
std::span<char> asBytes(Record& record) {
    // A view of the record itself, not a copy: bytes written through the span change the record.
    return {reinterpret_cast<char*>(&record), sizeof record};
}

}  // namespace

bool IsSupervisor() {
    return LoggedOnUser().isSupervisor();
}

bool hasOwnSettings() {
    return books().company.namedUsers && !IsSupervisor();
}

Outcome storeSettings() {
    // Kept so that memory holds the edits after the action, whatever its outcome. Undoing them
    // after a failure is left to changeSettings.
    const CompanyRecord edited = books().company;
    Outcome outcome;
    {
        // One action covers both stores. The user's settings are tried only once the company
        // record is saved, and the commit comes only after both have succeeded. The block ends the
        // action before the company record is set again below.
        recfile::Action action(books().files);
        outcome = !action                 ? refusalOf(action)
                  : books().saveCompany() ? SaveUserSettings()
                                          : writeFailure(books(), DataFile::Setup);
        if (outcome && !action.commit()) outcome = failed(msg::ChangeNotStored);
    }
    books().company = edited;
    if (outcome) books().noteChange({LedgerType::Company, ChangeAction::SettingsChanged});
    return outcome;
}

Outcome changeSettings(const std::function<void()>& change) {
    // Read first, so that the change is made to the record as stored, and not to an older copy
    // that would overwrite newer values. When the reading fails, `change` is not called.
    if (!books().loadCompany()) return readFailure(books(), DataFile::Setup);
    // Taken after the reading, so a failed store brings back the company record as it was just
    // read.
    const CompanyRecord companyBefore = books().company;
    const User userBefore = LoggedOnUser();
    change();
    const Outcome outcome = storeSettings();
    if (!outcome) {
        books().company = companyBefore;
        LoggedOnUser() = userBefore;
    }
    return outcome;
}

std::optional<bool> storedAlready(const std::function<void(CompanyRecord&)>& change) {
    if (!books().loadCompany()) return std::nullopt;
    // The change is tried on a copy, so books().company is left as read. A change that sets the
    // values already there gives equal bytes, and so true.
    CompanyRecord changed = books().company;
    change(changed);
    return bytesOf(changed) == bytesOf(books().company);
}

Outcome SaveUserSettings() {
    return saveSettingsOf(books(), LoggedOnUser());
}

std::span<char> criteriaBytes(ListCriteria& criteria, LedgerType ledger) {
    switch (ledger) {
        case LedgerType::Customers: return asBytes(criteria.customers);
        case LedgerType::Suppliers: return asBytes(criteria.suppliers);
        case LedgerType::Nominal: return asBytes(criteria.nominal);
        case LedgerType::Products: return asBytes(criteria.products);
        case LedgerType::Invoices: return asBytes(criteria.invoices);
        case LedgerType::SalesOrders: return asBytes(criteria.salesOrders);
        case LedgerType::PurchaseOrders: return asBytes(criteria.purchaseOrders);
        default: return {};
    }
}

std::span<char> GetCriteriaRecord(LedgerType ledger) {
    return criteriaBytes(storedCriteria(), ledger);
}

bool GetCriteriaFlag(LedgerType ledger) {
    const auto index = criteriaIndex(ledger);
    // A ledger without criteria, such as Bank, reads as switched off, and the setter below ignores
    // it.
    return index && storedCriteria().switchedOn[*index];
}

void SetCriteriaFlag(LedgerType ledger, bool on) {
    if (const auto index = criteriaIndex(ledger)) storedCriteria().switchedOn[*index] = on;
}

std::string GetCriteriaFileName(LedgerType ledger) {
    const auto index = criteriaIndex(ledger);
    return index ? storedCriteria().fileNames[*index].str() : "";
}

void SetCriteriaFileName(LedgerType ledger, std::string_view name) {
    if (const auto index = criteriaIndex(ledger)) storedCriteria().fileNames[*index].setUnpadded(name);
}

void LoadCriteriaRecords() {
    // Should it not read, the copy in memory stays as it was, and whatever needs the file next fails and says so.
    (void)books().loadCompany();
    // Replaces the whole set, switches and file names included, so edits to the working copy that
    // were not kept are lost.
    application().criteria = storedCriteria();
}

void keepCriteriaRecords() {
    for (const LedgerType ledger : kCriteriaLists) {
        const auto working = criteriaBytes(application().criteria, ledger);
        // Only the ledgers' records are copied; the stored switches and file names stay, as their
        // setters write to the stored set directly. Both spans are for the same ledger and so of
        // equal length, which the copy needs, as it does not check the room at its target.
        std::copy(working.begin(), working.end(), GetCriteriaRecord(ledger).begin());
    }
}

bool GetQuickCardSetting(QuickCard card) {
    return cardSwitch(card) != 0;
}

void SetQuickCardSetting(QuickCard card, bool on) {
    cardSwitch(card) = on;
}

bool GetUserDefault(UserOption option) {
    return optionWord(option) != 0;
}

void SetUserDefault(UserOption option, bool on) {
    optionWord(option) = on;
}

bool Get3DSetting() {
    return screenOptions().look3d != 0;
}

void Set3DSetting(bool on) {
    screenOptions().look3d = on;
}

int GetWallpaperOption(WallpaperOption option) {
    return wallpaperByte(option);
}

void SetWallpaperOption(WallpaperOption option, int value) {
    // The value has to fit in a Byte, as the cast drops whatever is above it.
    wallpaperByte(option) = static_cast<Byte>(value);
}

std::string GetWallpaperPath() {
    return hasOwnSettings() ? LoggedOnUser().settings.wallpaper.str() : books().company.wallpaper.str();
}

void SetWallpaperPath(std::string_view path) {
    if (hasOwnSettings()) {
        LoggedOnUser().settings.wallpaper.setUnpadded(path);
    } else {
        books().company.wallpaper.setUnpadded(path);
    }
}

void showWallpaper() {
    std::string path = GetWallpaperPath();
    // A company names the standard wallpaper by the program folder of wherever it was created.
    if (equalIgnoringCase(fileName(path), kOwnWallpaper) && !fileExists(path)) {
        // Only the path for this loading is replaced; the setting keeps the path that it had.
        path = joinPath(shippedFolder(), kOwnWallpaper);
    }
    const auto placement = static_cast<dentry::WallpaperPlacement>(GetWallpaperOption(WallpaperOption::Position));
    dentry::LOADLOGO(path, placement, GetWallpaperOption(WallpaperOption::Display) != 0, frame());
    InvalidateRect(application().client);
}

bool UpdateOptionOn(int option) {
    // The range is tested before the array is indexed, so an option of -1 reads as off, and
    // SetUpdateOption ignores it.
    return option >= 0 && option < kUpdateOptionCount && screenOptions().updateOptions[option] != 0;
}

void SetUpdateOption(int option, bool on) {
    if (option >= 0 && option < kUpdateOptionCount) screenOptions().updateOptions[option] = on;
}

}  // namespace app
