// A small client of the data-entry framework, for tests that bring their own dialogs:
//
//     TEST_F(TestClient, Example) {
//         const Form form = open(Dialog(10, "Example").form({{"&Net", amount(100).check(function(refuse))}}));
//         user.fill("Net", "12").tab();
//     }
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "dentry/builder/dialog.h"
#include "dentry/dialogs.h"
#include "dentry/frame.h"
#include "support/operator/operator.h"
#include "support/temp_home.h"

namespace support {

class TestClient : public ::testing::Test {
public:
    TestClient();
    ~TestClient() override;

    // The test that is running, for handlers, which cannot capture it.
    static TestClient& current();

    // Gives a handler, check or callback a function number.
    int function(dentry::Function function);
    // Adds a dialog to the client's own.
    void publish(const dentry::builder::Dialog& dialog);
    // Answers once the dialog is waiting for the user, modal or not. `result` is set when ADDENTRY returns.
    dentry::Form open(int dialogNumber, platform::HINSTANCE* library = nullptr);
    dentry::Form open(const dentry::builder::Dialog& dialog);

    // What the framework's five entry points answer with.
    virtual dentry::Function functionOf(int number);
    virtual void* fieldOf(HWND dialog, int number);
    std::map<int, int> finders;  // dialog numbers, by popup type
    std::string key;
    std::string editText;

    TempHome home;
    platform::HINSTANCE module;
    HWND frame;
    HWND mdiClient;
    std::optional<dentry::DialogResult> result;
    std::vector<platform::MSG> frameHeard;  // the framework's messages to the application window

    // What F5 puts into a date field.
    static constexpr std::string_view kToday = "26/12/26";
    // The warning of a money field whose text is not a number.
    static constexpr std::string_view kNotANumber = "Not a number";

private:
    std::vector<dentry::Function> functions_;
    std::optional<Operator> operator_{std::in_place};

public:
    Operator& user = *operator_;
};

}  // namespace support
