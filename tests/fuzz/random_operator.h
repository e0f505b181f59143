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

    // Stops early when no window is left, or the test has failed. Gives the number of steps taken.
    int work(int steps);

    // For a target that aims at one part of the program. Each does nothing when what it needs is not there.
    void choose(int command);                       // from the active window's menu, unless it is greyed
    void pressIfShown(int id);                      // a button of the front window
    void clickRowOf(int table, bool last = false);  // one of the first rows of a list of the front window, or its last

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
    // The front window's control of this id, if it can be used and no box is in the way.
    HWND usable(int id);
    platform::POINT anyPointIn(HWND control);
    void trace(std::string_view action, std::string_view object) const;

    Dice& dice_;
    support::TempHome home_;
};

}  // namespace fuzz
