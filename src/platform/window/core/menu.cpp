// Every menu is a QMenu; a menu bar shows the actions of the one that is set on its window.
#include "platform/window/menu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/key_map.h"
#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"

namespace platform {

using namespace core;

namespace {

class Menu;

// Handles are the key by which the public functions reach a menu, so a menu that has left this
// table is gone for the program even while its object still exists.
std::map<HMENU, Menu*>& menus() {
    // The table is allocated and never freed, so a menu destroyed late at exit still has a table
    // to erase itself from.
    static auto& table = *new std::map<HMENU, Menu*>;
    return table;
}

class Menu : public QMenu {
public:
    explicit Menu(Menu* parent) : QMenu(parent) {
        static HMENU last;
        handle = nextFreeHandle(last, menus());
        menus()[handle] = this;
        // Sent rather than posted, so the program can grey or tick items before the menu appears.
        // A submenu sends it too, but names the root's handle.
        connect(this, &QMenu::aboutToShow, [this] { SendMessage(listener(), WM_INITMENU, toParam(root().handle)); });
        connect(this, &QMenu::aboutToHide, [this] { PostMessage(listener(), WM_MENUSELECT, 0, kMenuClosed); });
    }
    ~Menu() override { menus().erase(handle); }

    // A submenu is built with the menu it hangs in as its Qt parent, so climbing parents ends at
    // the menu that can be set on a window.
    Menu& root() {
        auto* above = dynamic_cast<Menu*>(parent());
        return above ? above->root() : *this;
    }
    HWND listener() { return root().window; }

    HMENU handle;
    // SetMenu fills this in on the menu it is given; submenus reach it through root().
    HWND window;                       // whose bar this is
    Qt::KeyboardModifiers chosenWith;  // by the key or click that the menu took last, until a command uses them

private:
    // The menu takes its keys and clicks itself, so it is the one to know what was held as a command was chosen.
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease)
            chosenWith = static_cast<QInputEvent*>(event)->modifiers();
        // The base comes last because it triggers the chosen action, whose handler reads
        // chosenWith during this call.
        return QMenu::event(event);
    }
};

// A menu with a null action means a position that holds no item, which InsertMenu takes as the
// end; both null means nothing was found.
struct Item {
    Menu* menu = nullptr;
    QAction* action = nullptr;
};

Menu* findMenu(HMENU handle) {
    const auto found = menus().find(handle);
    return found == menus().end() ? nullptr : found->second;
}

// The downcast holds because insertItem makes each submenu as a Menu.
Menu* popupOf(const QAction* action) {
    return action ? static_cast<Menu*>(action->menu()) : nullptr;
}

// A position counts within this one menu, while an id is sought depth first through its submenus,
// and the first match wins.
Item findItem(Menu* menu, int item, UINT flags) {
    if (!menu) return {};
    // value() gives null outside the list, so in a menu of three items the positions 3 and -1 both
    // yield the menu without an action.
    if (flags & MF_BYPOSITION) return {menu, menu->actions().value(item)};
    for (QAction* action : menu->actions()) {
        // Submenus are searched but do not match an id themselves. Separators are passed over
        // because they carry an id as data too, which could equal the one sought.
        if (Menu* popup = popupOf(action)) {
            if (const Item inner = findItem(popup, item, flags); inner.action) return inner;
        } else if (!action->isSeparator() && action->data().toInt() == item) {
            return {menu, action};
        }
    }
    return {};
}

// A missing item gives -1, which stays distinct from 0, the state of an enabled, unticked command.
int stateOf(const QAction* action) {
    if (!action) return -1;
    return (action->isEnabled() ? 0 : MF_GRAYED) | (action->isChecked() ? MF_CHECKED : 0) |
           (action->menu() ? MF_POPUP : 0) | (action->isSeparator() ? MF_SEPARATOR : 0);
}

// An item is checkable just while it is ticked, so a click cannot tick a plain one and
// isCheckable() records what the program last set. It is made checkable first because Qt does not
// let other actions be checked.
void setChecked(QAction& action, bool checked) {
    action.setCheckable(checked);
    action.setChecked(checked);
}

// The bar keeps its own list of actions, so it must be refilled after each change to its menu.
// Submenus and menus that are not set have no window and return early.
void refreshBar(Menu& menu) {
    const WindowPtr w = find(menu.window);
    if (!w || !w->menuBar) return;
    w->menuBar->clear();
    w->menuBar->addActions(menu.actions());
}

QAction* newCommand(Menu& menu, int id) {
    auto* action = new QAction(&menu);
    action->setData(id);
    QObject::connect(action, &QAction::triggered, [&menu, action, id] {
        // Qt has already flipped the tick of a checkable action when this runs; setting it from
        // isCheckable() puts it back.
        action->setChecked(action->isCheckable());  // only the program changes a tick
        // The exchange empties chosenWith, so keys held for this choice do not count for a later
        // command triggered without a key or click.
        noteHeldAsChosen(heldOf(std::exchange(menu.chosenWith, {})));
        PostMessage(menu.listener(), WM_COMMAND, id);
    });
    return action;
}

// Adds one item, and its whole subtree if it has one, in front of `before`; a null `before`
// appends.
void insertItem(Menu& menu, QAction* before, const MenuItem& item) {
    QAction* action = nullptr;
    // The flag lets a submenu start out empty and be filled later.
    if (!item.items.empty() || item.flags & MF_POPUP) {
        auto* popup = new Menu(&menu);
        // The popup is filled before it is hung in the menu; it has no window, so these calls
        // leave the bar alone.
        for (const MenuItem& inner : item.items) insertItem(*popup, nullptr, inner);
        action = popup->menuAction();
    } else {
        action = newCommand(menu, item.id);
        action->setSeparator(item.text.empty());
    }
    action->setText(toQString(item.text));
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    setChecked(*action, item.flags & MF_CHECKED);

    const Menu* popup = popupOf(action);
    // WM_MENUSELECT names a submenu by its handle and a command by its id. The state is read at
    // the time of hovering, so later changes show.
    const int named = popup ? toParam(popup->handle) : item.id;
    QObject::connect(action, &QAction::hovered, [&menu, action, named] {
        PostMessage(menu.listener(), WM_MENUSELECT, named, MAKELPARAM(stateOf(action), toParam(menu.handle)));
    });
    menu.insertAction(before, action);
    refreshBar(menu);
}

// The handles of the whole subtree stop working at once, but the objects die later from the event
// loop, since the call may come from a message that one of these menus is still sending.
void retire(Menu& menu) {
    menus().erase(menu.handle);
    for (const QAction* action : menu.actions()) {
        if (Menu* popup = popupOf(action)) retire(*popup);
    }
    menu.deleteLater();
}

// Needs a non-null action. It leaves the menu before the bar is refilled, or the bar would show it
// again. A submenu's action belongs to its popup and goes with it, so just a plain action is
// deleted by itself.
void removeItem(const Item& item) {
    item.menu->removeAction(item.action);
    refreshBar(*item.menu);
    if (Menu* popup = popupOf(item.action)) {
        retire(*popup);
    } else {
        item.action->deleteLater();
    }
}

}  // namespace

HMENU CreateMenu(const std::vector<MenuItem>& items) {
    startWindowSystem();
    auto* menu = new Menu(nullptr);
    for (const MenuItem& item : items) insertItem(*menu, nullptr, item);
    return menu->handle;
}

void DestroyMenu(HMENU menu) {
    if (Menu* found = findMenu(menu)) retire(*found);
}

void SetMenu(HWND window, HMENU menu) {
    const WindowPtr w = find(window);
    if (!w) return;
    // The old menu is let go but not destroyed, so the program can set it again. This precedes the
    // new assignment, which keeps setting the same menu twice correct.
    if (Menu* old = findMenu(w->menu)) old->window = {};
    delete std::exchange(w->menuBar, nullptr);

    Menu* found = findMenu(menu);
    w->menu = found ? menu : HMENU{};
    if (found) {
        found->window = window;
        w->menuBar = new QMenuBar(w->frame);
        // Keeps the bar a widget inside the frame, where layOutBars reserves a strip for it.
        w->menuBar->setNativeMenuBar(false);
        refreshBar(*found);
        w->menuBar->show();
    }
    // Adding or removing the bar changes the client area; a visible window is told its new size, a
    // hidden one is laid out silently.
    if (w->has(WS_VISIBLE)) {
        relayOut(window);
    } else {
        layOut(*w);
    }
}

HMENU GetMenu(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->menu : HMENU{};
}

HMENU GetSubMenu(HMENU menu, int position) {
    const Menu* popup = popupOf(findItem(findMenu(menu), position, MF_BYPOSITION).action);
    return popup ? popup->handle : HMENU{};
}

int GetMenuItemCount(HMENU menu) {
    const Menu* found = findMenu(menu);
    return found ? static_cast<int>(found->actions().size()) : 0;
}

// A submenu and an empty position both give -1.
int GetMenuItemID(HMENU menu, int position) {
    const QAction* action = findItem(findMenu(menu), position, MF_BYPOSITION).action;
    return action && !action->menu() ? action->data().toInt() : -1;
}

int GetMenuState(HMENU menu, int item, UINT flags) {
    return stateOf(findItem(findMenu(menu), item, flags).action);
}

// The flags both say how to find the item and carry its new state: MF_BYPOSITION | MF_GRAYED with
// item 2 greys the third item. The answer is the state before the change, or -1 if there is no
// such item.
int EnableMenuItem(HMENU menu, int item, UINT flags) {
    QAction* action = findItem(findMenu(menu), item, flags).action;
    const int before = stateOf(action);
    if (action) action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return before;
}

int CheckMenuItem(HMENU menu, int item, UINT flags) {
    QAction* action = findItem(findMenu(menu), item, flags).action;
    const int before = stateOf(action);
    if (action) setChecked(*action, flags & MF_CHECKED);
    return before;
}

bool AppendMenu(HMENU menu, const MenuItem& added) {
    // Position -1 matches no action, so the item goes to the end.
    return InsertMenu(menu, -1, MF_BYPOSITION, added);
}

// With an id the new item lands in whichever submenu holds that id. An unknown id fails, while a
// position past the end appends.
bool InsertMenu(HMENU menu, int before, UINT flags, const MenuItem& added) {
    const Item place = findItem(findMenu(menu), before, flags);
    if (place.menu) insertItem(*place.menu, place.action, added);
    return place.menu != nullptr;
}

bool DeleteMenu(HMENU menu, int item, UINT flags) {
    const Item old = findItem(findMenu(menu), item, flags);
    if (old.action) removeItem(old);
    return old.action != nullptr;
}

// A zero mnemonic takes the first enabled item; otherwise 'f' finds "&File", as case is ignored.
bool core::openMenu(HWND topLevel, char mnemonic) {
    const WindowPtr w = find(topLevel);
    if (!w || !w->menuBar) return false;
    const QString marked = '&' + toQString({&mnemonic, 1});
    for (QAction* action : w->menuBar->actions()) {
        if (!action->isEnabled() || (mnemonic && !action->text().contains(marked, Qt::CaseInsensitive))) continue;
        if (QMenu* popup = action->menu()) {
            w->menuBar->setActiveAction(action);
            // Opening the popup selects nothing, so a Down key is sent to reach its first item. It
            // passes through Menu::event, which leaves chosenWith without modifiers.
            QKeyEvent toFirstItem(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &toFirstItem);
        } else {
            action->trigger();
        }
        return true;
    }
    return false;
}

}  // namespace platform
