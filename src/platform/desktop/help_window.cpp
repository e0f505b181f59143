/*
 * Runs the single help window, which is created on first use and deleted by closeHelp(). A topic
 * reaches the page through visit(), which adds it to the trail, and showLastVisit() then draws the
 * trail's last entry; going back drops that entry and draws the one before. The list both chooses
 * topics and follows the page, so its signals are blocked while code changes it. The free
 * functions at the end look a topic up in the window's book and present it.
 */
#include "platform/desktop/help_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QWindow>

#include "platform/desktop/help.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr QSize kWindowSize{920, 660};
constexpr int kListWidth = 260;
constexpr int kMargin = 10;
// Holds the topic's name. Chapter headings and the "Nothing found" line carry none, so topicOf()
// gives null for them.
constexpr int kTopicRole = Qt::UserRole;
constexpr char kNotInstalled[] = "# Help\n\nThe help files are not installed.";

// Turns null by itself when the window is deleted, so that get() makes a new one and existing()
// returns null.
QPointer<HelpWindow> theWindow;

QTreeWidgetItem* topicItem(const HelpTopic& topic) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(topic.title)});
    item->setData(0, kTopicRole, QString::fromStdString(topic.name));
    return item;
}

QTreeWidgetItem* chapterItem(const HelpChapter& chapter) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(chapter.title)});
    QFont bold;
    bold.setBold(true);
    item->setFont(0, bold);
    for (const HelpTopic* topic : chapter.topics) item->addChild(topicItem(*topic));
    return item;
}

}  // namespace

HelpWindow& HelpWindow::get() {
    // Comes first, because Qt allows no widget before its application object exists.
    startWindowSystem();
    if (!theWindow) theWindow = new HelpWindow;
    return *theWindow;
}

HelpWindow* HelpWindow::existing() {
    return theWindow;
}

HelpWindow::HelpWindow() {
    setObjectName("help");
    if (const QWidget* asker = QApplication::activeWindow()) setWindowIcon(asker->windowIcon());
    arrange();
    connectControls();
    // No page is shown yet: the first present() or presentSearch() makes the first visit.
    listTopics();

    // At the side, so that the window that was asked about is not all hidden.
    const QRect room = screen()->availableGeometry();
    resize(kWindowSize.boundedTo(room.size()));
    // On a free area of 1920 by 1080 at the origin, the window goes to x = 1919 - 920 = 999 and y
    // = 539 - 330 = 209.
    move(room.right() - width(), room.center().y() - height() / 2);
}

void HelpWindow::arrange() {
    search_->setPlaceholderText("Search for help on...");
    search_->setClearButtonEnabled(true);
    list_->setHeaderHidden(true);
    list_->setFixedWidth(kListWidth);
    list_->setIndentation(14);
    // A click already folds or unfolds a chapter, and Qt's own double click would do it once more.
    list_->setExpandsOnDoubleClick(false);
    list_->setStyleSheet("QTreeView { border: none; background: transparent } QTreeView::item { height: 24px }");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(index_);
    auto* side = new QVBoxLayout;
    side->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    side->setSpacing(kMargin);
    side->addWidget(search_);
    side->addWidget(list_);
    side->addLayout(buttons);

    // Being the window's own layout, this makes the window the parent of the widgets placed in it,
    // and so their owner.
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addLayout(side);
    whole->addWidget(page_, 1);
    setTabOrder(search_, list_);
    setTabOrder(list_, page_);
}

void HelpWindow::connectControls() {
    connect(back_, &QPushButton::clicked, [this] { goBack(); });
    connect(index_, &QPushButton::clicked, [this] { present(nullptr); });
    connect(search_, &QLineEdit::returnPressed, [this] { list_->setFocus(); });
    // The list is refilled first, so that its top item is the best match. Under an empty search
    // that item is a chapter, and the page stays. Marking and selecting are repeated here because
    // visit() returns early when the best match is already on show.
    connect(search_, &QLineEdit::textChanged, [this](const QString& words) {
        listTopics();
        if (const HelpTopic* best = topicOf(list_->topLevelItem(0))) visit(best);
        page_->mark(words);
        selectInList();
    });
    connect(list_, &QTreeWidget::currentItemChanged, [this](const QTreeWidgetItem* item) {
        if (const HelpTopic* topic = topicOf(item)) visit(topic);
    });
    connect(list_, &QTreeWidget::itemClicked, [](QTreeWidgetItem* item) { item->setExpanded(!item->isExpanded()); });
    connect(page_, &QTextBrowser::anchorClicked,
            [this](const QUrl& link) { visit(book_.named(link.path().section('.', 0, 0).toStdString())); });

    const auto onKey = [this](const QKeySequence& key, auto action) {
        connect(new QShortcut(key, this), &QShortcut::activated, action);
    };
    // Closing only hides the window, so the trail and the search text are still there when it
    // comes back.
    onKey(Qt::Key_Escape, [this] { close(); });
    onKey(Qt::Key_F1, [] { showHelp(help::kHelpOnHelp); });
    onKey(Qt::CTRL | Qt::Key_F, [this] { presentSearch(); });
    onKey(Qt::ALT | Qt::Key_Left, [this] { goBack(); });
}

void HelpWindow::present(const HelpTopic* topic) {
    // Cleared before the visit, so that the list holds the chapters again and the topic is shown
    // without marks from an old search.
    search_->clear();
    visit(topic);
    comeForward();
    page_->setFocus();
}

void HelpWindow::presentSearch() {
    // A page already visited stays as it is; only a new window needs one to show.
    if (trail_.empty()) visit(nullptr);
    comeForward();
    search_->setFocus();
    search_->selectAll();
}

void HelpWindow::belongTo(QWidget* modalDialog) {
    // Called for its effect: it creates the native window, without which windowHandle() is null.
    winId();
    windowHandle()->setTransientParent(modalDialog ? modalDialog->windowHandle() : nullptr);
}

void HelpWindow::comeForward() {
    // Only the minimized flag is taken away, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::visit(const HelpTopic* topic) {
    if (!topic) topic = book_.named(help::kIndex);
    if (!trail_.empty()) {
        // Asking for the topic on show adds no step, or Back would seem to do nothing.
        if (trail_.back().topic == topic) return;
        // Kept in the entry being left, before the new one is added, so that Back returns to the
        // same place.
        trail_.back().scrolled = page_->verticalScrollBar()->value();
    }
    trail_.push_back({topic});
    showLastVisit();
}

void HelpWindow::goBack() {
    if (trail_.size() < 2) return;
    trail_.pop_back();
    showLastVisit();
}

void HelpWindow::showLastVisit() {
    const auto [topic, scrolled] = trail_.back();
    setWindowTitle(topic ? QString::fromStdString(topic->title + " - Help") : "Help");
    page_->typeset(topic ? topic->markdown.c_str() : kNotInstalled);
    page_->mark(search_->text());
    // Has to follow typeset(), which goes to the top of the page.
    page_->verticalScrollBar()->setValue(scrolled);
    back_->setEnabled(trail_.size() > 1);
    selectInList();
}

// The chapters, or else what the search has found.
void HelpWindow::listTopics() {
    // Clearing and filling the tree can change its current item, which would otherwise count as a
    // choice and visit a topic.
    const QSignalBlocker quiet(list_);
    const std::string words = search_->text().trimmed().toStdString();
    list_->clear();
    list_->setRootIsDecorated(words.empty());
    if (words.empty()) {
        for (const HelpChapter& chapter : book_.chapters()) list_->addTopLevelItem(chapterItem(chapter));
        return;
    }
    for (const HelpTopic* topic : book_.search(words)) list_->addTopLevelItem(topicItem(*topic));
    if (list_->topLevelItemCount() == 0) (new QTreeWidgetItem(list_, {"Nothing found"}))->setDisabled(true);
}

const HelpTopic* HelpWindow::topicOf(const QTreeWidgetItem* item) const {
    return item ? book_.named(item->data(0, kTopicRole).toString().toStdString()) : nullptr;
}

void HelpWindow::selectInList() {
    const QSignalBlocker quiet(list_);
    // The iterator goes through the topics inside chapters too. When the topic is not listed it
    // ends at null, which clears the current item.
    QTreeWidgetItemIterator item(list_);
    while (*item && (trail_.empty() || topicOf(*item) != trail_.back().topic)) ++item;
    list_->setCurrentItem(*item);
}

void showHelp(std::string_view topic) {
    HelpWindow& window = HelpWindow::get();
    window.present(window.book().named(topic));
}

void showHelpOnDialog(int dialog) {
    HelpWindow& window = HelpWindow::get();
    window.present(window.book().onDialog(dialog));
}

void showHelpSearch() {
    HelpWindow::get().presentSearch();
}

void closeHelp() {
    // Deleting does nothing when there is no window.
    delete theWindow;
}

}  // namespace platform
