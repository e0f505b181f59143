// Telling and asking the user. An `extra` text goes on a line below the message; an owner may be left empty.
#pragma once

#include "app/res/texts/common.h"
#include "app/shell/rules/outcome.h"
#include "app/shell/rules/progress.h"
#include "common/messages.h"
#include "platform/window/message_box.h"

namespace app {

using platform::HWND;

void ErrorBox(Msg message, std::string_view extra = {});
void WarningBox(HWND owner, Msg message, std::string_view extra = {});
// For field checks: when the user is not in the frame, the warning waits until the frame has come forward.
void DeferredWarningBox(HWND owner, Msg message, std::string_view extra = {});
[[noreturn]] void FatalErrorBox(Msg message, std::string_view extra = {});

// True for Yes.
bool AskYesNo(std::string_view caption, std::string_view question);
bool AskYesNoById(HWND owner, Msg question, Msg caption = msg::ApplicationTitle);

// Any other box. Answers IDOK, IDYES and so on.
int showBox(HWND owner, std::string_view text, Msg caption = msg::ApplicationTitle,
            platform::UINT style = platform::MB_ICONINFORMATION);

// A text with its "%s" and "%d" filled in.
std::string formatted(Msg pattern, ...);

// Ends every action that may have written: announces the changes that the rule noted, and warns of a refusal or
// failure. An action's commit has put its bytes on the disk already; the flush made here catches only what was written
// outside an action. True when the rule was done:
//
//     if (showOutcome(dialog, transfer(books(), entered))) dialog.accept();
bool showOutcome(HWND owner, const Outcome& outcome);

// Tells the user, once, that a change which was cut off by a crash has been undone, if one was since the last time.
// Called where the books are opened, and by showOutcome, since any action may find one to undo before it begins.
void tellOfChangeCutOff(HWND owner);

// Shows a rule's progress in the meter, from its first step until this goes out of scope.
class MeterProgress : public Progress {
public:
    enum class Cancel { No, Yes };

    MeterProgress(HWND owner, std::string_view title, Cancel cancel = Cancel::No);
    ~MeterProgress() override;
    MeterProgress(const MeterProgress&) = delete;
    MeterProgress& operator=(const MeterProgress&) = delete;

    void stage(std::string_view title) override;
    bool step(std::int64_t done, std::int64_t total) override;

private:
    HWND owner_;
    std::string title_;
    Cancel cancel_;
    std::int64_t total_ = 0;
    bool shown_ = false;
};

// For the frame: DeferredWarningBox posts it kDeferredWarning, and this shows the warning.
void showDeferredWarning();

}  // namespace app
