// The fixture of the tests that work the real application: it runs offscreen on a temporary company.
//
//     using Invoicing = support::Journey;
//     TEST_F(Invoicing, RaisesTheBalance) {
//         company.addCustomer("ACME");
//         start().menu("Options", "Customers").select("ACME").press("Invoice");
//         ...
//     }
#pragma once

#include <gtest/gtest.h>

#include "support/operator/operator.h"
#include "support/temp_company.h"

namespace support {

class Journey : public testing::Test {
protected:
    // Starts the application and gets past the greeting. A company that asks for a password is left asking.
    Operator& start() { return start(company.folder()); }
    Operator& start(const std::string& folder);

    // Leaves by the menu, without a backup.
    void exit();

    // The test's own view of the company. The application has its own, so what it stores shows here after reload().
    TempCompany company;
    TempCompany& reload();

    Operator user;
};

}  // namespace support
