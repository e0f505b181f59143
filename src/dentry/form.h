// An open dialog as its handlers see it: typed access to its fields, and to whatever it keeps while it is open.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/types.h"

namespace dentry {

// As cheap to copy as the window handle that it wraps, and converts to. A field's id that the dialog lacks is
// reported in the framework's error box, and reads as empty.
class Form {
public:
    Form() = default;
    Form(platform::HWND window) : window_(window) {}
    operator platform::HWND() const { return window_; }
    explicit operator bool() const { return static_cast<bool>(window_); }

    platform::HWND window() const { return window_; }
    int dialogNumber() const;
    int type() const;    // the popup type that its description gives
    Form owner() const;  // the window that opened it
    bool has(int id) const;
    platform::HWND control(int id) const;

    // The stored values, which follow the controls as the user types.
    double amount(int id) const;       // any numeric field
    int number(int id) const;          // any numeric field; a combo box's selection
    bool checked(int id) const;        // a check box or radio button; any other number: whether it is not 0
    std::string text(int id) const;    // without trailing blanks
    std::string padded(int id) const;  // padded with blanks to the field's length, as keys are

    // Stores a value and shows it. As with typing, that may run the field's change procedure.
    void set(int id, double value) const;
    void set(int id, int value) const;
    void set(int id, std::string_view value) const;
    // Only stores it.
    void store(int id, double value) const;
    void store(int id, int value) const;
    void store(int id, std::string_view value) const;
    // Checks one radio button of a set and clears the others.
    void choose(int id, std::initializer_list<int> among) const;

    // A record buffer of the dialog, or the storage of any other field.
    template <class Record>
    Record& record(int id) const {
        return *static_cast<Record*>(storage(id, sizeof(Record)));
    }

    // The dialog's own object of this type: made at first use, and destroyed after the dialog's last handler.
    template <class State>
    State& state() const {
        return *static_cast<State*>(stateObject(
            typeid(State), []() -> void* { return new State(); },
            [](void* made) { delete static_cast<State*>(made); }));
    }

    // The controls.
    void focus(int id) const;  // and selects an edit field's text
    void enable(int id, bool enabled = true) const;
    void show(int id, bool visible = true) const;
    void setCaption(int id, std::string_view caption) const;  // of a label or button
    void setTitle(std::string_view title) const;
    void addChoice(int id, std::string_view choice) const;  // to a combo box or list box
    platform::LRESULT send(int id, platform::UINT message, platform::WPARAM wParam = 0,
                           platform::LPARAM lParam = 0) const;

    // Sends or posts a WM_COMMAND to the dialog itself.
    void command(int id, platform::LPARAM lParam = 0) const;
    void postCommand(int id, platform::LPARAM lParam = 0) const;

    // Ends the dialog, as with OK or with Cancel. Its storage lasts until the running handler has returned.
    void accept() const;
    void cancel() const;

private:
    void* storage(int id, std::size_t size) const;
    void* stateObject(const std::type_info& type, void* (*make)(), void (*destroy)(void*)) const;

    platform::HWND window_;
};

}  // namespace dentry
