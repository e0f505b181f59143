/*
 * Starts, leaves and rereads the real application on behalf of a test, working it through the
 * operator.
 */
#include "support/journey/journey.h"

#include "app/main/start_up.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/companies.h"

using namespace platform;
using namespace records;

namespace support {

Operator& Journey::start(const std::string& folder) {
    app::writeFirstSettings();
    // The folder is captured by value because STARTUP may still be running when this function has
    // returned.
    user.run([folder] { app::STARTUP(folder, platform::SW_SHOWNORMAL); });

    const dentry::Form greeting = app::application().client ? app::findDialog(app::dlg::LogOn) : dentry::Form();
    if (greeting && app::application().passwordRequest.user.password.empty()) greeting.postCommand(app::id::Ok);
    return user.settle();
}

void Journey::exit() {
    user.menu("File", "Exit").answer("Do you wish to Backup your Data", "No");
    EXPECT_FALSE(user.running());
}

TempCompany& Journey::reload() {
    // The name is copied first, as it comes from the very object that open() is about to change.
    EXPECT_TRUE(company.open(std::string(company.folder())));
    return company;
}

}  // namespace support
