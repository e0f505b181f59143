// The dialogs that log a user on, ask for a password, and keep the users and their rights.
#include "app/res/ids/users.h"
#include "app/res/version.h"
#include "app/res/vocabulary.h"
#include "platform/controls/list_box.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace platform;

// Describes the dialogs for logging on, for asking for or changing a password, and for keeping
// users with their rights to modules and screens. The name and password fields come from single
// functions, so their limits agree wherever they are typed. The log-on dialogs share logOnPicture,
// those for a single user share user(), and confirmed() closes five of them with the same buttons.
// Several dialogs share handlers though their controls differ, which is the main thing to watch
// when changing one.
constexpr int kLogonNameLength = 32;
constexpr int kPasswordLength = 10;
// The width of the box on the screen, not a limit: a logon name may be longer than this, and a
// password must be shorter.
constexpr int kFieldWidth = 24;

Item logonName() {
    return text(id::LogonName, kLogonNameLength).width(kFieldWidth);
}

Item password() {
    return text(id::Password, kPasswordLength).width(kFieldWidth).password();
}

Item logo() {
    return picture(id::Logo, "logo", 360, 120);
}

// Takes the lines by value because it adds the password line to them. With none given the form has
// that line alone; namedLogOn puts the name above it.
Dialog logOnPicture(int number, std::vector<Items> lines) {
    // The two pictures lie one over the other in the same place, and both start hidden. The dialog
    // also handles a timer message.
    const Item spinner = overlay(
        {picture(id::FirstSpinner, "fly1", 32, 32).hidden(), picture(id::SecondSpinner, "fly2", 32, 32).hidden()});
    // This caption is a label with an id, where other forms use plain text, so the handlers can
    // reach it and change its words.
    lines.push_back({label(id::Status, "&Password :"), password()});
    return Dialog(number, "Log On")
        .handlers(Fn::PASSWORD_INIT, Fn::PASSWORD_COMMAND)
        .on(WM_TIMER, Fn::PASSWORD_TIMER)
        .on(WM_CTLCOLOR, Fn::PASSWORD_COLOR)
        .add(logo())
        .row({form(lines), spring(), spinner})
        .buttons({ok(), cancel()});
}

Dialog logOn() {
    return logOnPicture(dlg::LogOn, {}).name("password").card("Type the company's password, minding its capitals.");
}

Dialog namedLogOn() {
    return logOnPicture(dlg::NamedLogOn, {{"&Logon Name:", logonName()}})
        .name("networkpassword")
        .card("Type your own name and password, or SUPERVISOR and the company's password.");
}

// Shares its init and command handlers with the log-on dialogs, but has no logo, spinner or Status
// label, and no timer or colour handler. Those two handlers must therefore manage without these
// controls.
Dialog passwordEntry() {
    return Dialog(dlg::PasswordEntry, "Password Entry")
        .name("securitypassword")
        .handlers(Fn::PASSWORD_INIT, Fn::PASSWORD_COMMAND)
        .card("What you have chosen is guarded by a password.")
        .form({{"&Password", password()}})
        .buttons({ok(), cancel()});
}

Dialog changePassword() {
    // The name is read-only, so only the password can be changed. The button reading OK has the id
    // Save and is the default, so Enter presses it.
    return Dialog(dlg::ChangePassword, "Change Password")
        .name("changepassword")
        .handlers(Fn::CHANGEPASSWORD_INIT, Fn::CHANGEPASSWORD_COMMAND)
        .card("Type your new password over the old one.")
        .form({{"Logon Name", logonName().readOnly()}, {"&Password", password()}})
        .buttons({abandonButton()}, {button(id::Save, "OK").isDefault(), cancel()});
}

Dialog accessRights() {
    return Dialog(dlg::AccessRights, "User Access Rights")
        .name("accessrights")
        .handlers(Fn::ACCESSRIGHTS_INIT, Fn::ACCESSRIGHTS_COMMAND)
        .on(WM_DRAWITEM, Fn::ACCESSRIGHTS_MESSAGE)
        .on(WM_MEASUREITEM, Fn::ACCESSRIGHTS_MESSAGE)
        .card("Double-click a user or a module to see what lies within it.")
        .add(label("&Users"))
        .row({listBox(id::List, 44).lines(16).ownerDrawn().style(LBS_HASSTRINGS),
              column({newButton(), editButton(), deleteButton(),
                      button(id::CopyUser, "&Copy").card("Makes a new user with the same rights."), gap(),
                      button(id::Modules, "&Modules").card("Says which modules the user may enter."),
                      button(id::Screens, "&Screens").card("Says which screens of a module the user may open.")})})
        .buttons({close()});
}

// Partial access is offered for a user or a module, which can be open in part. A new user and a
// single screen get only full or none.
Item accessChoice(bool withPartial) {
    Items choices{radio(id::FullAccess, "&Full Access"), radio(id::NoAccess, "&No Access")};
    if (withPartial) choices.push_back(radio(id::PartialAccess, "Pa&rtial Access"));
    return row(choices);
}

// The common start of the new, edit and copy dialogs. All three run the same handlers, yet
// copyUser has no access choice and newUser no partial one.
Dialog user(int number, std::string_view title) {
    return Dialog(number, title)
        .handlers(Fn::NEWACCESSRIGHTS_INIT, Fn::NEWACCESSRIGHTS_COMMAND)
        .form({{"&Logon Name", logonName()}, {"&Password", password()}});
}

// Changes the dialog it is given and returns a reference to that same one. Callers pass a chain
// begun on a temporary, which lives until the end of the return statement, so the result is copied
// out in time. Keeping the reference any longer would leave it dangling.
Dialog& confirmed(Dialog& dialog) {
    return dialog.buttons({abandonButton()}, {button(id::Save, "OK").isDefault(), cancel()});
}

// Does not use confirmed(), because the dialog stays for the next user: it has Save and Close in
// place of OK and Cancel.
Dialog newUser() {
    return user(dlg::NewUser, "New User")
        .name("newaccessrights")
        .card("Save adds the user and makes ready for the next.")
        .add(accessChoice(false))
        .buttons({abandonButton()}, {saveButton().isDefault(), close()});
}

Dialog editUser() {
    return confirmed(user(dlg::EditUser, "Edit User")
                         .name("editaccessrights")
                         .card("Changes the user's password, or gives or takes all rights at once.")
                         .add(accessChoice(true)));
}

Dialog copyUser() {
    return confirmed(user(dlg::CopyUser, "Copy User")
                         .name("copyaccessrights")
                         .card("The new user gets the same rights and settings."));
}

// The column is the id of the first column. Modules and Screens are also the ids of buttons in
// accessRights, but that is another dialog.
Item rightsList(const char* heading, int column) {
    return withHiddenList(
        listView(id::List, Fn::GETCOMMONITEM, {{heading, text(column, 32).grows()}, {"Access", text(id::Access, 11)}})
            .single()
            .lines(13));
}

Dialog userModules() {
    return confirmed(Dialog(dlg::UserModules, "Modules")
                         .name("modulelist")
                         .handlers(Fn::MODULELIST_INIT, Fn::MODULELIST_COMMAND)
                         .card("Select a module, then choose the user's access to it.")
                         .add(rightsList("Modules", id::Modules))
                         .add(accessChoice(true)));
}

Dialog userScreens() {
    return confirmed(Dialog(dlg::UserScreens, "Screens")
                         .name("dialoglist")
                         .handlers(Fn::DIALOGLIST_INIT, Fn::DIALOGLIST_COMMAND)
                         .card("Select a screen, then choose the user's access to it.")
                         .add(rightsList("Screens", id::Screens))
                         .add(accessChoice(false)));
}

// Names no handlers, as there is only text, a picture and an OK button.
Dialog about() {
    return Dialog(dlg::About, "About Tolbane")
        .name("aboutbox")
        .card("Which version of the program this is.")
        .add(logo())
        .add(heading(kVersionLine))
        .add(paragraph("Double-entry bookkeeping: sales, purchase and nominal ledgers, bank, VAT and reports.", 48))
        .buttons({ok()});
}

const Describe kDialogs{logOn,    namedLogOn, passwordEntry, changePassword, accessRights, newUser,
                        editUser, copyUser,   userModules,   userScreens,    about};

}  // namespace
}  // namespace app::res
