/*
 * Brings the application up, either in a frame of its own or inside a host's window. STARTUP
 * settles the company folder and the window classes, then hands over to runInFrame or startInHost.
 * Both open the company first, then the framework, then the network, and each step relies on state
 * in application() and books() that the one before has set. In its own frame the user also logs on
 * before the network starts, and the message loop runs until the frame is gone. A host keeps its
 * own loop and ends the application through ENDAPP.
 */
#include "app/main/start_up.h"

#include "app/main/frame.h"
#include "app/res/menu.h"
#include "app/res/texts/books_in_use.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/commands.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_files.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "dentry/frame.h"
#include "dentry/services.h"
#include "net/client.h"
#include "platform/base/files.h"
#include "platform/base/modules.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// In the order of application().modules from index 1 on: the first name belongs to modules[1].
// Index 0 has no name here, hence the count less one.
constexpr std::string_view kModuleNames[kModuleCount - 1] = {"SAL", "PUR", "NOM", "BANK", "CASH", "STK",
                                                             "INV", "SOP", "POP", "FIN",  "REP",  "DOC"};

// What the framework is lent for as long as the frame lives.
struct FrameParts {
    std::vector<dentry::LibraryEntry> libraries;
    std::vector<dentry::ToolbarButton> toolbar = res::toolbarButtons();
};

void complain(std::string_view text) {
    MessageBox(frame(), text, msg::ApplicationTitle.text, MB_ICONSTOP);
}

// Loaded on the first call and kept for the later ones.
HICON programIcon() {
    static const HICON kIcon = LoadIcon(LoadLibrary("TolbBMP.DLL"), "ProgramIcon");
    return kIcon;
}

bool RegisterMainClasses(HINSTANCE module) {
    // A class that is already registered counts as success, so starting again in the same process
    // does not fail here.
    const auto ensure = [](const WNDCLASS& wanted) {
        return GetClassInfo(wanted.lpszClassName) || RegisterClass(wanted);
    };
    const HCURSOR arrow = LoadCursor(IDC_ARROW);
    return ensure({0, MAINWNDPROC, module, programIcon(), arrow, GetSysColorBrush(COLOR_BTNFACE),
                   dentry::kApplicationClass}) &&
           ensure(
               {0, dentry::MDICHILDWNDPROC, module, {}, arrow, GetSysColorBrush(COLOR_WINDOW), dentry::kMdiFrameClass});
}

// Only a folder without any data file may be filled, so that nothing is lost.
bool createFilesForDebugging() {
    for (const recfile::FileControlBlock& file : books().files.blocks) {
        if (fileExists(file.path)) return false;
    }
    // Each step runs only if the one before succeeded: the debug switch, the user's consent, the
    // folders, then the files in them.
    return debugSwitchOn() && AskYesNo("DEBUG", "Create New Files") &&
           makeFolders(companyFolder(books().folder(), FolderKind::Data)) && CreateCompanyFiles(books().files, "");
}

// Opens the company that the frame is to show.
bool OnMainCreate() {
    const std::string folder = books().folder();
    const bool opened = books().open(folder);
    // Told apart from other failures before creating files is considered, since books in use
    // elsewhere are not missing.
    if (!opened && books().heldElsewhere()) {
        complain(msg::BooksHeldElsewhere.text);
        return false;
    }
    if (!opened && !(createFilesForDebugging() && books().open(folder))) {
        // Opening can fail with no file missing; the message then names the setup file.
        const DataFile missing = firstMissingFile(books().files).value_or(DataFile::Setup);
        complain(std::string(msg::CouldNotInitialise.text) + "\n" + std::string(dataFileName(missing)));
        return false;
    }
    if (!CheckCompanyRegister(folder)) {
        complain(msg::InvalidCompany.text);
        return false;
    }
    tellOfChangeCutOff(frame());
    // Stands in until letUserIn puts the real user here. In a host no one logs on, so the
    // supervisor stays.
    LoggedOnUser() = supervisorOf(books().company);
    LoadCriteriaRecords();
    use3DLook(!application().hosted && Get3DSetting());
    return true;
}

bool startFramework(HWND hostClient) {
    const auto parts = std::make_shared<FrameParts>();
    // The window shares ownership of the parts, so the libraries and buttons given to the
    // framework outlive this function.
    SetWindowData(frame(), parts);
    for (int index = 1; index < kModuleCount; ++index) {
        parts->libraries.push_back({&application().modules[index], kModuleNames[index - 1]});
    }
    const bool ownColours = GetPrivateProfileInt(kSettingsSection, "Color", 1) != 0;
    const bool hosted = application().hosted;
    // An empty client means that the framework did not start, and that is what the caller is told.
    // In a host the icon and the hint cards are left out.
    application().client = dentry::DEINIT({
        .frame = frame(),
        .client = *moduleHandle(Module::Main),
        .libraries = parts->libraries,
        .colourScheme = ownColours,
        .background = dentry::GETRGBCOLOR(GetPrivateProfileString(kSettingsSection, "RGB", "0,255,128")),
        .icon = hosted ? HICON() : programIcon(),
        .applicationName = std::string(kSettingsSection),
        .iniFile = std::string(kSettingsFile),
        .windowMenuIndex = res::kWindowMenuPosition,
        .firstChildId = cmd::FirstWindow,
        .programFolder = programFolder() + "/",
        .dataFolder = books().folder() + "/",
        .hostClient = hostClient,
        .hintCardFile = hosted ? "" : joinPath(shippedFolder(), "TOLBCARD.HLP"),
        .notANumber = msg::NotAnAmount.text,
        .negativeAmount = msg::NegativeNotAllowed.text,
    });
    return static_cast<bool>(application().client);
}

bool startNetwork() {
    application().network =
        std::make_shared<net::CNET>(__GLOBALUPDATECALLBACKPROC, net::CNET::Kind::Local, frame(), kMaxStations);
    // Joins under the name of the logged-on user, so in the application's own frame letUserIn must
    // have run first.
    return application().network->INITNETWORK(serverNameFile(), LoggedOnUser().name, msg::ApplicationName.text);
}

void showFrame(int showCommand) {
    // Reads the FrameParts that startFramework attached to the window, so it cannot run earlier.
    dentry::DEINITTOOLBAR(GetWindowData<FrameParts>(frame())->toolbar, res::kToolbarHeight, frame());
    // The second argument is the default: without a setting, the bar is shown unless ISITEGA says
    // otherwise.
    showToolbar(GetPrivateProfileInt(kSettingsSection, "Toolbar", !dentry::ISITEGA(frame())) != 0);
    RefreshMainCaption();
    const bool minimised = showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE;
    // Any request other than a minimised one opens the frame maximised, SW_SHOWNORMAL included.
    ShowWindow(frame(), minimised ? SW_SHOWMINIMIZED : SW_SHOWMAXIMIZED);
    ShowWindow(application().client, SW_SHOW);
    UpdateWindow(frame());
}

// The defaults are set up before anyone logs on. If the log-on gives no user, LoggedOnUser() is
// left alone and followCompany is not called.
bool letUserIn() {
    if (!showOutcome(frame(), InitSetupDefaults(books()))) return false;
    const auto user = logOnTo(books(), frame(), dentry::ISITEGA(frame()) ? Greeting::None : Greeting::Picture);
    if (!user) return false;
    LoggedOnUser() = *user;
    followCompany();
    return true;
}

int runMessageLoop() {
    MSG message;
    while (GetMessage(message)) {
        // The MDI keys are tried first, then the modeless dialogs. A message that either has used
        // must not be dispatched again.
        if (TranslateMDISysAccel(application().client, message)) continue;
        if (dentry::MODELESSDIALOGMESSAGE(message, frame())) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    // The loop ends on WM_QUIT, whose wParam is the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

bool startInHost(HWND host, HWND hostClient) {
    // Set before OnMainCreate, which reads `hosted` for the 3D look and uses the frame as owner of
    // its messages.
    application().hosted = true;
    application().frame = host;
    application().companyOpen = OnMainCreate();
    if (application().companyOpen && startFramework(hostClient) && startNetwork()) return true;
    // Lets go of whatever the steps before the failure had opened.
    ENDAPP();
    return false;
}

int runInFrame(int showCommand) {
    application().frame = CreateWindow({.lpszClass = dentry::kApplicationClass,
                                        .lpszName = msg::ApplicationTitle.text,
                                        .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                        .x = CW_USEDEFAULT,
                                        .y = CW_USEDEFAULT,
                                        .cx = CW_USEDEFAULT,
                                        .cy = CW_USEDEFAULT,
                                        .hMenu = CreateMenu(res::frameMenu()),
                                        .hInstance = *moduleHandle(Module::Main)});
    if (!frame()) return 0;

    // The frame is shown before the log-on, so that the user sees it behind the dialog. If any
    // step fails, companyOpen stays false.
    if (OnMainCreate() && startFramework({})) {
        showFrame(showCommand);
        application().companyOpen = letUserIn() && startNetwork();
    }
    if (application().companyOpen) {
        // Windows from the last session come back once the user is known and the network runs,
        // with mayOpenDialog passed along to decide on each.
        dentry::DERESTORESCREENS(frame(), mayOpenDialog);
    } else if (!PostMessage(frame(), WM_COMMAND, cmd::ExitUnasked)) {
        // The failure path normally goes through the loop as well, so that WM_DESTROY does the
        // shutting down. Without the posted command the loop would have nothing to end it.
        return 0;
    }
    return runMessageLoop();
}

}  // namespace

int STARTUP(std::string_view companyFolder, int showCommand, HWND host, HWND hostClient) {
    startWindowSystem();
    resetApplication();
    *moduleHandle(Module::Main) = publishModule(kModuleName);
    // An empty folder name means the folder of the program itself.
    books().setFolder(fullPath(companyFolder.empty() ? programFolder() : std::string(companyFolder)));

    // With ISKESTDEBUG on, a missing setup file is let through, so that OnMainCreate can offer to
    // create the files.
    if (!dentry::ISKESTDEBUG() && !fileExists(setupFileOf(books().folder()))) {
        complain(std::string(msg::InvalidDataPath.text) + ":\n" + textFromPath(books().folder()));
        return 0;
    }
    if (!RegisterMainClasses(*moduleHandle(Module::Main))) return 0;
    // In a host the result is 1 or 0 for success or failure. In its own frame it is the exit code
    // of the loop, where 0 is also the normal end.
    return host ? startInHost(host, hostClient) : runInFrame(showCommand);
}

bool STARTAPP(std::string_view companyFolder, HWND host, HWND hostClient) {
    // Without a host this gives false at once; STARTUP would otherwise open a frame and stay in
    // its message loop.
    return host && STARTUP(companyFolder, SW_SHOWNORMAL, host, hostClient) != 0;
}

bool ENDAPP() {
    shutDown();
    return true;
}

}  // namespace app
