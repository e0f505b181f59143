// The dialogs that create, open, delete and describe a company.
#include "app/res/ids/company.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// Limits each of the eleven label fields that labels() creates: five for the address and three
// each for customers and suppliers.
constexpr int kLabelLength = 10;
constexpr int kPasswordLength = 10;
constexpr int kMenuTextLength = 20;
// Also limits the modem port, because dialler() builds that field with program().
constexpr int kProgramLength = 144;

// The name, and the five address lines beside the company's own labels for them.
std::vector<Items> nameAndAddress() {
    // The lines are returned by value, so that preferences and newCompany can each append a
    // password line of their own to the same beginning.
    std::vector<Items> lines{{"&Name", text(id::Name, kNameLength).card("The name that heads every report.")}};
    int labelId = id::FirstAddressLabel;
    // Label ids are counted up from 341, but field ids come from id::Address, which is not a run:
    // label 341 goes with field 203, and label 345 with field 336. The captions stay empty here
    // because each company has its own. The array and the five captions must keep the same length
    // and order.
    for (const int field : id::Address) lines.push_back({label(labelId++, "").width(12), text(field, kNameLength)});
    return lines;
}

// Shared by preferences and newCompany, so both accept the same ten characters at most.
Item companyPassword() {
    return text(id::Password, kPasswordLength)
        .password()
        .card("Asked for whenever the company is opened. Leave it empty for no password.");
}

// Both dialogs that use this button have their own command handler, so the one id can be answered
// differently in each.
Item defaultsButton() {
    return button(id::Defaults, "&Defaults...").card("Access rights, VAT cash accounting, colours and labels.");
}

Item desktopEntry() {
    return form({{"&Group", text(id::MenuGroup, kMenuTextLength).card("The group that the menu entry belongs to.")},
                 {"&Title", text(id::MenuTitle, kMenuTextLength).card("What the menu entry is called.")}});
}

Dialog preferences() {
    auto lines = nameAndAddress();
    // The caption is a label with an id, so that a handler can address it at run time. The same
    // line in newCompany has a plain caption without one.
    lines.push_back({label(id::PasswordLabel, "&Password"), companyPassword()});
    return Dialog(dlg::CompanyPreferences, "Company Preferences")
        .name("companysetup")
        .handlers(Fn::COMPANYSETUP_INIT, Fn::COMPANYSETUP_COMMAND)
        .card("The company's name, address and password.")
        .form(lines)
        .buttons({defaultsButton()}, {saveButton().isDefault(), cancel()});
}

// The ids are in no order on the screen (371, 369, 370, 375), and those of appearance() lie
// between and around them. Address each box by its constant, not by counting from the first.
Item options() {
    return group(
        "Options",
        column({checkBox(id::NamedUsers, "&Access Rights").card("Everybody logs on under a name of their own."),
                checkBox(id::CashAccounting, "&VAT Cash Accounting").card("VAT is due when money changes hands."),
                checkBox(id::PageThrow, "&Page Throw").card("Reports start a new page for each account."),
                checkBox(id::GroupTransactions, "&Group transactions")
                    .card("The bank reconciliation shows like transactions as one line.")}));
}

Item appearance() {
    return group("Appearance",
                 column({checkBox(id::ToolbarHelp, "&Toolbar Help").card("Shows hint cards over the toolbar."),
                         checkBox(id::FieldHelp, "&Field Help").card("Shows hint cards like this one."),
                         checkBox(id::Look3D, "Use &3D Effect"),
                         row({checkBox(id::DesktopColours, "Use Default &Windows Colours"),
                              button(id::SetColour, "Set &Colour")})}));
}

// The field takes up to 144 characters but is drawn only 26 wide, so a long path is accepted
// without stretching the dialog.
Item program(int id) {
    return text(id, kProgramLength).width(26);
}

Item programs() {
    return group("Programs", form({{"&Editor", program(id::Editor).card("Opens memos and text files.")},
                                   {"F11", program(id::F11Program).card("The program that F11 starts.")},
                                   {"F12", program(id::F12Program).card("The program that F12 starts.")}}));
}

Item dialler() {
    return group(
        "Telephone dialler",
        form({{"P&ort",
               program(id::ModemPort)
                   .card("Where the modem is: COM1 for the first serial port, or a path such as /dev/ttyUSB0.")},
              {"&Modem", text(id::DialType, 10).card("ATDT dials by tone, and ATDP by pulse.")},
              {"&Delay", digits(id::DialDelay, 3).card("Seconds to wait for the modem to dial.")}}));
}

Item labels() {
    // Builds one row of the form: the title, then count fields with consecutive ids from first.
    const auto line = [](const char* title, int first, int count) {
        Items items{title};
        for (int i = 0; i < count; ++i) items.push_back(text(first + i, kLabelLength));
        return items;
    };
    return group("Labels", form({line("Address &Lines", id::FirstAddressLabelText, 5),
                                 line("C&ustomer Analysis", id::FirstCustomerLabel, 3),
                                 line("&Supplier Analysis", id::FirstSupplierLabel, 3)}));
}

// One layout and one pair of handlers serve both dialogs. The number sets the dialog's identity
// and its name; whatever is not CompanyDefaults is named as the new company's.
Dialog defaults(int number) {
    return Dialog(number, "Company Preferences Defaults")
        .name(number == dlg::CompanyDefaults ? "companydefault" : "newcompanydefault")
        .handlers(Fn::COMPANYDEFAULTS_INIT, Fn::COMPANYDEFAULTS_COMMAND)
        .card("These take effect when you save the company's details.")
        .add(table({{options(), appearance()}, {programs(), dialler()}}))
        .add(labels())
        .buttons({ok(), cancel()});
}

// This wrapper and the next fix the number, because the entries of kDialogs are functions without
// parameters.
Dialog companyDefaults() {
    return defaults(dlg::CompanyDefaults);
}

Dialog newCompanyDefaults() {
    return defaults(dlg::NewCompanyDefaults);
}

// The boxes have no named constants; their ids follow from their position in the table.
Dialog updateDefaults() {
    int next = id::FirstOption;
    // Each call takes the next id, and a braced list is evaluated from left to right, so the ids
    // run along the rows: Ledger Lists 366 to 368, Lazy Lists 369 to 371, Balance Lists 372 and
    // 373, Aged Balance Lists 374 and 375, Activities 376. A gap takes no id. A box inserted in
    // the middle shifts all those after it, and the handlers must follow.
    const auto box = [&next](const char* caption) { return checkBox(next++, caption); };
    return Dialog(dlg::UpdateDefaults, "Update Defaults")
        .name("updatedefaults")
        .handlers(Fn::UPDATEDEFAULTS_INIT, Fn::UPDATEDEFAULTS_COMMAND)
        .card("When open lists are brought up to date.")
        .add(table({{"Ledger Lists", box("On add"), box("On modify"), box("On posting")},
                    {"Lazy Lists", box("On add"), box("On modify"), box("On posting")},
                    {"Balance Lists", gap(), box("On modify"), box("On posting")},
                    {"Aged Balance Lists", gap(), box("On modify"), box("On posting")},
                    {"Activities", gap(), gap(), box("On posting")}}))
        .buttons({ok(), cancel()});
}

// Combines the lines of nameAndAddress with the start of the year, the menu entry and the data
// folder. The button reads Create but has the id Save, so that is the command its handler
// receives.
Dialog newCompany() {
    auto lines = nameAndAddress();
    lines.push_back({"&Password", companyPassword()});
    return Dialog(dlg::NewCompany, "New Company Setup")
        .name("newcompanysetup")
        .handlers(Fn::NEWCOMPANYSETUP_INIT, Fn::NEWCOMPANYSETUP_COMMAND)
        .card("Starts a fresh set of books with the standard chart of accounts.")
        .row({group("Company", form(lines)),
              column({group("Financial year starts",
                            form({{"&Month", monthChoice()}, {"&Year", digits(id::Year, 4).card("Four digits.")}})),
                      group("Entry in the desktop's menu", desktopEntry())})})
        .form({{"Data &Folder",
                text(id::Folder, kPathLength)
                    .width(50)
                    .grows()
                    .card("The full path of a folder for this company alone. It is created if need be.")}})
        .buttons({defaultsButton()}, {button(id::Save, "&Create").isDefault(), cancel()});
}

// The text with the id Status is read-only and starts without content; it is the place for the
// folder that the line above it announces.
Dialog newCompanyContinue() {
    return Dialog(dlg::NewCompanyContinue, "New Company Setup Installation")
        .name("newcompanycontinue")
        .handlers(Fn::NEWCOMPANYCONTINUE_INIT, Fn::NEWCOMPANYCONTINUE_COMMAND)
        .card("OK creates the company and opens it.")
        .add(label("You are about to install another company in this folder:"))
        .add(text(id::Status, kPathLength).width(60).readOnly())
        .buttons({ok(), cancel()});
}

// There are no buttons, so the dialog offers none to stop or dismiss it. The one label starts
// empty and has an id, so its text can be replaced as the work goes on. A single function serves
// as both init and command handler.
Dialog newCompanyStatus() {
    return Dialog(dlg::NewCompanyStatus, "Creating New Company")
        .name("status")
        .handlers(Fn::NEWCOMPANYSTATUS_PROC, Fn::NEWCOMPANYSTATUS_PROC)
        .card("Shows how far the creation has come.")
        .add(label(id::Status, "").width(50));
}

// The common part of openCompany and deleteCompany, which add the name, the card and the buttons.
// Both get the same two handlers, so a change to either handler affects opening and deleting
// alike.
Dialog companyList(int number, std::string_view title) {
    return Dialog(number, title)
        .handlers(Fn::OPENCOMPANY_INIT, Fn::OPENCOMPANY_COMMAND)
        .add(withHiddenList(listView(id::List, Fn::GETCOMMONITEM,
                                     {{"Company", text(id::Name, kNameLength)},
                                      {"Path", text(id::Path, kPathLength).width(50).grows()}})
                                .single()
                                .lines(10)));
}

Dialog openCompany() {
    return companyList(dlg::OpenCompany, "Company List")
        .name("opencompany")
        .card("Choose the company to work on next.")
        .buttons({button(id::AddCompany, "&Add Company...").card("Lists a company whose folder already exists."),
                  button(id::TidyCompanies, "&Tidy").card("Drops the companies whose data is gone from the list.")},
                 {ok(), cancel()});
}

// OK reaches the same command handler as in openCompany, with the same id. Only the dialog itself
// tells the two apart, so the handler must check which one it serves before it acts on the chosen
// row.
Dialog deleteCompany() {
    return companyList(dlg::DeleteCompany, "Delete Company")
        .name("deletecompany")
        .card("Deletes a company and all of its data for good.")
        .buttons({ok(), cancel()});
}

// Asks only for the menu group and title, through the same fields as newCompany; the folder is not
// entered here.
Dialog addCompany() {
    return Dialog(dlg::AddCompany, "Add Company Setup")
        .name("addcompany")
        .handlers(Fn::ADDCOMPANY_INIT, Fn::ADDCOMPANY_COMMAND)
        .card("OK puts an entry for the company into the desktop's menu.")
        .add(group("Entry in the desktop's menu", desktopEntry()))
        .buttons({ok(), cancel()});
}

// Holds all ten dialogs. The helpers that return an Item, and those that take a number, are left
// out, as they are only parts of these.
const Describe kDialogs{preferences,        companyDefaults,  newCompanyDefaults, updateDefaults, newCompany,
                        newCompanyContinue, newCompanyStatus, openCompany,        deleteCompany,  addCompany};

}  // namespace
}  // namespace app::res
