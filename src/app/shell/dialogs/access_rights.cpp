// Access Rights: the list of users, and the dialogs that edit one user, a user's modules and a module's screens.
#include "app/res/ids/users.h"
#include "app/res/texts/users.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/text_list.h"
#include "app/shell/dialogs/user_tree.h"
#include "app/shell/rules/folders.h"
#include "platform/base/text.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The user being edited, as each of the smaller dialogs keeps it.
struct Edited {
    // A copy of the tree's user. The dialogs change this copy, or a copy of it, and the tree's
    // list changes only when store() has saved.
    User user;
    std::vector<AccessLevel> access;  // of each row of the dialog's list
};

// The tree is the state of the Access Rights dialog, so a dialog that calls this must have been
// opened with that dialog as its owner.
UserTree& treeOf(Form child) {
    return child.owner().state<UserTree>();
}

// Needs a current row, since current() is dereferenced unchecked. ACCESSRIGHTS_COMMAND returns
// early without one, and New, which may be opened without one, doesn't come here. The reference
// points into the tree's list, so it must not be kept across a call of showUsers.
const User& selectedUser(const UserTree& tree) {
    return tree.users()[tree.current()->user];
}

// Whether there are users is noted before the list is moved into the tree. The buttons that work
// on a selected user are turned off for an empty list, while New stays as it is.
void showUsers(Form dialog, std::vector<User> users, std::string_view selected = {}) {
    const bool any = !users.empty();
    dialog.state<UserTree>().show(dialog, std::move(users), selected);
    for (const int button : {id::Edit, id::Delete, id::CopyUser, id::Modules, id::Screens}) dialog.enable(button, any);
}

// Adds the user, or replaces the one of that name.
bool store(Form child, const User& user) {
    // The change is made in a copy of the list. If saving fails, the tree still shows the users as
    // they were, and the dialog can stay open for another try.
    std::vector<User> users = treeOf(child).users();
    const auto index = findUser(users, user.name);
    index ? void(users[*index] = user) : users.push_back(user);
    if (!showOutcome(child, SaveUserList(books(), users))) return false;

    showUsers(child.owner(), std::move(users), user.name);
    // Whoever changes his own entry goes on with the new password in the running session. The
    // rights and settings of the session are not taken over here.
    if (equalIgnoringCase(user.name, LoggedOnUser().name)) LoggedOnUser().password = user.password;
    return true;
}

// When the list can't be read, the user is told why and Cancel is posted rather than called, so
// this handler runs to its end with an empty list before the dialog closes.
int ACCESSRIGHTS_INIT(const Event& event) {
    const auto users = LoadUserList(books());
    if (!users) {
        showOutcome(frame(), readFailure(books(), DataFile::Access));
        event.dialog.postCommand(id::Cancel);
    }
    showUsers(event.dialog, users.value_or(std::vector<User>()));
    event.dialog.focus(id::New);
    return 0;
}

// The tree's user index is also the position in the list, so it can erase directly from the copy.
// The tree takes the shorter list only once that has been saved.
void deleteUser(Form dialog) {
    const UserTree& tree = dialog.state<UserTree>();
    if (!AskYesNo(msg::DeleteUserCaption.text, formatted(msg::DeleteUser, selectedUser(tree).name.c_str()))) return;
    std::vector<User> users = tree.users();
    users.erase(users.begin() + static_cast<std::ptrdiff_t>(tree.current()->user));
    if (!showOutcome(dialog, SaveUserList(books(), users))) return;
    // Must come before showUsers, which turns the Delete button off when the list is empty. The
    // focus would otherwise be left on a disabled button.
    if (users.empty()) dialog.focus(id::New);
    showUsers(dialog, std::move(users));
}

// The screens dialog needs a module that has screens, because rightOfRow reads the module from the
// tree's row and fillRights takes the first row's access. On any other row the user is asked to
// select a module first.
void editScreens(Form dialog) {
    UserTree& tree = dialog.state<UserTree>();
    const UserTree::Row row = *tree.current();
    if (row.right && !screensOf(row.right->module).empty()) {
        openDialog(Module::Main, dlg::UserScreens, dialog);
        return;
    }
    // On a closed user row, the modules are unfolded before the message, so that the user sees
    // what there is to select.
    if (!row.right && !tree.isOpen(row)) tree.toggle();
    showBox(dialog, msg::SelectModuleFirst.text, msg::ApplicationTitle, MB_ICONSTOP);
}

// New stands before the test for a current row, as it must work while the list is still empty. All
// that follows the test relies on a selected user.
int ACCESSRIGHTS_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() == id::New) openDialog(Module::Main, dlg::NewUser, dialog);
    if (!dialog.state<UserTree>().current()) return 0;

    if (isDoubleClick(event, id::List)) dialog.state<UserTree>().toggle();
    switch (event.id()) {
        case id::Edit: openDialog(Module::Main, dlg::EditUser, dialog); break;
        case id::CopyUser: openDialog(Module::Main, dlg::CopyUser, dialog); break;
        case id::Modules: openDialog(Module::Main, dlg::UserModules, dialog); break;
        case id::Screens: editScreens(dialog); break;
        case id::Delete: deleteUser(dialog); break;
    }
    return 0;
}

// Serves the owner-drawn list. Windows can ask for the height while the list box is still being
// created, so the answer is a constant that doesn't depend on the tree's contents.
int ACCESSRIGHTS_MESSAGE(const Event& event) {
    if (event.message == WM_MEASUREITEM) fromParam<MEASUREITEMSTRUCT>(event.lParam)->itemHeight = UserTree::kRowHeight;
    if (event.message == WM_DRAWITEM) event.dialog.state<UserTree>().draw(*fromParam<DRAWITEMSTRUCT>(event.lParam));
    return 1;
}

// Dialogs without a button for partial access can use this too, as that button is set only where
// it exists.
void showAccess(Form dialog, AccessLevel access) {
    dialog.set(id::FullAccess, access == AccessLevel::Full);
    dialog.set(id::NoAccess, access == AccessLevel::None);
    if (dialog.has(id::PartialAccess)) dialog.set(id::PartialAccess, access == AccessLevel::Partial);
}

// Gives nothing for a command that isn't one of the three access buttons, so MODULELIST_COMMAND
// can pass it every command it gets.
std::optional<AccessLevel> accessOfButton(int button) {
    switch (button) {
        case id::FullAccess: return AccessLevel::Full;
        case id::NoAccess: return AccessLevel::None;
        case id::PartialAccess: return AccessLevel::Partial;
        default: return std::nullopt;
    }
}

// Fills the dialog at its start, again on Abandon, and after a new user has been saved. It
// discards what was typed, by taking the user afresh from the tree or, for a new one, from the
// defaults.
void FillUserEditRecord(Form dialog) {
    const int number = dialog.dialogNumber();
    User& user = dialog.state<Edited>().user;
    // A new user starts blank, but with the settings of the company's supervisor. Edit and Copy
    // start from the selected user, so Copy brings along the rights and settings as well.
    user = number == dlg::NewUser ? User{.settings = supervisorOf(books().company).settings}
                                  : selectedUser(treeOf(dialog));
    // With the name blank, Save stays off until a name is typed.
    if (number == dlg::CopyUser) user.name.clear();

    dialog.set(id::LogonName, user.name);
    dialog.set(id::Password, user.password);
    dialog.enable(id::Save, !user.name.empty());
    if (number == dlg::NewUser) showAccess(dialog, AccessLevel::Full);
    if (number == dlg::EditUser) {
        showAccess(dialog, accessSummary(user.rights));
        // Partial access is offered only to a user who has it already. It can't be given here,
        // just kept, since it stands for a mixture set by module or screen.
        dialog.show(id::PartialAccess, accessSummary(user.rights) == AccessLevel::Partial);
        // store() finds the user by name, so a name changed here would add a second user instead
        // of changing this one.
        dialog.enable(id::LogonName, false);
    }
    dialog.focus(number == dlg::EditUser ? id::Password : id::LogonName);
}

int NEWACCESSRIGHTS_INIT(const Event& event) {
    FillUserEditRecord(event.dialog);
    return 0;
}

// Starts from the kept user, so that what the dialog doesn't show, such as the settings, is saved
// unchanged. False leaves the dialog open.
bool saveUser(Form dialog) {
    const int number = dialog.dialogNumber();
    User user = dialog.state<Edited>().user;
    user.name = trimmed(dialog.text(id::LogonName));
    user.password = dialog.text(id::Password);
    // showOutcome warns of the refusal and returns false, so nothing is stored under the
    // supervisor's name.
    if (user.isSupervisor()) return showOutcome(dialog, refused(msg::NameReserved));
    // Full or no access is written over all rights. A copied user keeps the rights of the
    // original, and an edited one with Partial still ticked keeps his own.
    if (number == dlg::NewUser || (number == dlg::EditUser && !dialog.checked(id::PartialAccess))) {
        setAllAccess(user.rights, dialog.checked(id::FullAccess) ? AccessLevel::Full : AccessLevel::None);
    }
    // An edited user is bound to be in the list, so the question is put only for a new or copied
    // one whose name is taken.
    if (number != dlg::EditUser && findUser(treeOf(dialog).users(), user.name) &&
        !AskYesNo(msg::OverwriteUserCaption.text, formatted(msg::OverwriteUser, user.name.c_str()))) {
        return false;
    }
    return store(dialog, user);
}

int NEWACCESSRIGHTS_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() == id::Abandon) FillUserEditRecord(dialog);
    if (event.id() == id::LogonName && event.notification() == EN_CHANGE) {
        dialog.enable(id::Save, !dialog.text(id::LogonName).empty());
    }
    if (event.id() == id::Save && saveUser(dialog)) {
        // After a new user is saved, the dialog stays open and blank for the next one. Edit and
        // Copy close.
        dialog.dialogNumber() == dlg::NewUser ? FillUserEditRecord(dialog) : dialog.accept();
    }
    return 0;
}

// The modules dialog lists the twelve modules, and the screens dialog the screens of the selected one.
bool listsModules(Form dialog) {
    return dialog.dialogNumber() == dlg::UserModules;
}

// In the modules dialog the row number is itself the module's value. In the screens dialog the
// module comes from the tree's current row, which must be a module row, and the row number counts
// that module's screens.
Right rightOfRow(Form dialog, int row) {
    return listsModules(dialog) ? Right{static_cast<RightsModule>(row)}
                                : Right{treeOf(dialog).current()->right->module, row};
}

// Reads the access from the dialog's state, so access[row] must be set before the row's text is
// made. A tab parts the name from the word.
std::string rightsRow(Form dialog, int row) {
    const Right right = rightOfRow(dialog, row);
    const AccessLevel access = dialog.state<Edited>().access[row];
    const Msg word = access == AccessLevel::Full   ? msg::FullAccess
                     : access == AccessLevel::None ? msg::NoAccess
                                                   : msg::PartialAccess;
    const std::string_view name = listsModules(dialog) ? moduleTitle(right.module) : screensOf(right.module)[row].name;
    return std::string(name) + "\t" + word.text;
}

void fillRights(Form dialog) {
    Edited& edited = dialog.state<Edited>();
    // Replaces the whole state, which also empties the access list. Without that, Abandon would
    // append a second set of rows behind the first.
    edited = {selectedUser(treeOf(dialog))};
    const AccessRights& rights = edited.user.rights;
    const auto count = listsModules(dialog) ? kRightsModuleCount : std::ssize(screensOf(rightOfRow(dialog, 0).module));

    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row) {
        const Right right = rightOfRow(dialog, row);
        // A screen is either allowed or not, so partial access arises only for a module.
        const AccessLevel ofScreen = hasRight(rights, right) ? AccessLevel::Full : AccessLevel::None;
        edited.access.push_back(listsModules(dialog) ? accessTo(rights, right.module) : ofScreen);
        rows.push_back(rightsRow(dialog, row));
    }
    TextList(dialog).fill(rows);
    showAccess(dialog, edited.access.front());
}

int MODULELIST_INIT(const Event& event) {
    // Comes before the title, which takes the user's name from the state filled here.
    fillRights(event.dialog);
    event.dialog.setTitle(formatted(msg::ModulesTitle, event.dialog.state<Edited>().user.name.c_str()));
    return 1;
}

int DIALOGLIST_INIT(const Event& event) {
    fillRights(event.dialog);
    const std::string module(moduleTitle(rightOfRow(event.dialog, 0).module));
    event.dialog.setTitle(formatted(msg::ScreensTitle, event.dialog.state<Edited>().user.name.c_str(), module.c_str()));
    return 1;
}

// Applies each row to a copy of the user, so a failed save leaves the dialog's state as it was and
// Save can be pressed again.
bool saveRights(Form dialog) {
    Edited edited = dialog.state<Edited>();
    for (int row = 0; row < std::ssize(edited.access); ++row) {
        const Right right = rightOfRow(dialog, row);
        if (listsModules(dialog)) {
            setAccess(edited.user.rights, right.module, edited.access[row]);
        } else {
            setScreenAccess(edited.user.rights, right, edited.access[row] == AccessLevel::Full);
        }
    }
    return store(dialog, edited.user);
}

// Serves both the modules and the screens dialog. Changes stay in the dialog's access list until
// Save writes them all.
int MODULELIST_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() == id::Abandon) fillRights(dialog);
    if (event.id() == id::Save && saveRights(dialog)) dialog.accept();

    const auto row = TextList(dialog).current();
    if (!row) return 0;
    AccessLevel& access = dialog.state<Edited>().access[*row];
    if (event.id() == id::List && event.notification() == LBN_SELCHANGE) showAccess(dialog, access);
    // A button counts only if it is ticked after the command, so a notice from one that isn't
    // ticked changes nothing.
    if (const auto chosen = accessOfButton(event.id()); chosen && dialog.checked(event.id())) {
        access = *chosen;
        // The new access has to be stored first, because rightsRow reads it back to choose the
        // word.
        TextList(dialog).setRow(*row, rightsRow(dialog, *row));
    }
    return 0;
}

const Handlers kHandlers{
    {Fn::ACCESSRIGHTS_INIT, ACCESSRIGHTS_INIT},
    {Fn::ACCESSRIGHTS_COMMAND, ACCESSRIGHTS_COMMAND},
    {Fn::ACCESSRIGHTS_MESSAGE, ACCESSRIGHTS_MESSAGE},
    {Fn::NEWACCESSRIGHTS_INIT, NEWACCESSRIGHTS_INIT},
    {Fn::NEWACCESSRIGHTS_COMMAND, NEWACCESSRIGHTS_COMMAND},
    {Fn::MODULELIST_INIT, MODULELIST_INIT},
    {Fn::MODULELIST_COMMAND, MODULELIST_COMMAND},
    {Fn::DIALOGLIST_INIT, DIALOGLIST_INIT},
    {Fn::DIALOGLIST_COMMAND, MODULELIST_COMMAND},
};

}  // namespace
}  // namespace app
