// Somebody who knows nothing of bookkeeping, at the keyboard and the mouse.
#pragma once

#include <optional>

#include "fuzz/dice.h"
#include "support/operator/operator.h"
#include "support/temp_home.h"

namespace fuzz {

// Answers the desktop's dialogs too, with files of the temporary home, and lets no outside program start.
// A box that tells of a fault in the program itself fails the test.
class RandomOperator : public support::Operator {
public:
    explicit RandomOperator(Dice& dice);
    ~RandomOperator() override;

    // Starts the application and gets past the greeting.
    void startOn(const std::string& company);

    // Stops early when no window is left, or the test has failed.
    void work(int steps);

    // Says OK or Yes until no box is left.
    void dismissBoxes();

private:
    using HWND = platform::HWND;

    void standInForTheDesktop();
    bool boxIsOpen();
    void step();

    void answerBox();
    void chooseFromMenu();
    void leave();
    void finish();
    void pressButton(HWND button);
    void fillField();
    void fillGridLine();
    void useTable();
    void clickAnywhere();
    void pressKey();
    void typeWord(std::string_view word);
    void tap(HWND control, std::optional<platform::POINT> point = {}, unsigned held = support::kNone);

    // One of the front window's controls that can be used; none when it has no such control.
    HWND anyControl(const std::function<bool(HWND)>& wanted);
    platform::POINT anyPointIn(HWND control);
    void trace(std::string_view action, std::string_view object) const;

    Dice& dice_;
    support::TempHome home_;
};

}  // namespace fuzz
