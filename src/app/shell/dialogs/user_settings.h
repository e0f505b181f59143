// The settings that belong to the person at work: in the company record for the supervisor, and in the user file for
// everybody else. The setters change them in memory; changeSettings is the way to make that last.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "app/shell/rules/books.h"

namespace app {

bool IsSupervisor();
// False for the supervisor, and for anybody while named users are off.
bool hasOwnSettings();

// Reads the company record again, lets `change` alter it and the user's settings, and stores both.
Outcome changeSettings(const std::function<void()>& change);
// Whether the stored company record, read again, holds `change` already, so that remembering it writes nothing; as it
// reads the record into memory, a change made next is made to the stored one. Nothing when it cannot be read.
[[nodiscard]] std::optional<bool> storedAlready(const std::function<void(records::CompanyRecord&)>& change);
// Stores both as they are in memory, or neither.
Outcome storeSettings();
// Stores only a named user's own.
Outcome SaveUserSettings();

// One ledger's record among a set of criteria; empty for a ledger that has none.
std::span<char> criteriaBytes(records::ListCriteria& criteria, records::LedgerType ledger);

// The user's stored criteria. Dialogs edit, and lists obey, the working copy in application().criteria.
std::span<char> GetCriteriaRecord(records::LedgerType ledger);
bool GetCriteriaFlag(records::LedgerType ledger);
void SetCriteriaFlag(records::LedgerType ledger, bool on);
std::string GetCriteriaFileName(records::LedgerType ledger);
void SetCriteriaFileName(records::LedgerType ledger, std::string_view name);

// Reads the company record again, and makes the working criteria those of the user.
void LoadCriteriaRecords();
// The other way, in memory: for use inside changeSettings.
void keepCriteriaRecords();

enum class QuickCard { Toolbar = 11, Dialogs, Controls };
bool GetQuickCardSetting(QuickCard card);
void SetQuickCardSetting(QuickCard card, bool on);

enum class UserOption { Spare = '$', GroupTransactions = '%' };
bool GetUserDefault(UserOption option);
void SetUserDefault(UserOption option, bool on);

bool Get3DSetting();
void Set3DSetting(bool on);

enum class WallpaperOption { Position, Display };
int GetWallpaperOption(WallpaperOption option);
void SetWallpaperOption(WallpaperOption option, int value);
std::string GetWallpaperPath();
void SetWallpaperPath(std::string_view path);
// Puts the user's wallpaper behind the windows.
void showWallpaper();

// The choices of Update Defaults: whether the enquiry windows follow a kind of change. Off for an unknown option.
enum UpdateOption {
    kBalancesFollowChanges = 6,
    kBalancesFollowPostings = 7,
    kAgedFollowChanges = 8,
    kAgedFollowPostings = 9,
    kHistoryFollowsPostings = 10,
};
bool UpdateOptionOn(int option);
void SetUpdateOption(int option, bool on);

}  // namespace app
