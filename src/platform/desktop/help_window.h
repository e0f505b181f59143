// The help window: contents and search on the left, a topic on the right. Private to the platform layer.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <vector>

#include "platform/desktop/help_book.h"
#include "platform/desktop/help_page.h"

namespace platform {

class HelpWindow : public QWidget {
public:
    // Made when it is first wanted.
    static HelpWindow& get();
    static HelpWindow* existing();

    const HelpBook& book() const { return book_; }

    // Brings the window forward. No topic stands for the index.
    void present(const HelpTopic* topic);
    void presentSearch();

    // While a modal dialog of Qt's runs, only the windows that belong to it get input. Null sets the window free.
    void belongTo(QWidget* modalDialog);

private:
    struct Visit {
        const HelpTopic* topic;
        int scrolled = 0;
    };

    HelpWindow();
    void arrange();
    void connectControls();
    void comeForward();

    void visit(const HelpTopic* topic);
    void goBack();
    void showLastVisit();

    void listTopics();
    const HelpTopic* topicOf(const QTreeWidgetItem* item) const;
    void selectInList();

    const HelpBook book_;
    std::vector<Visit> trail_;
    QLineEdit* search_ = new QLineEdit;
    QTreeWidget* list_ = new QTreeWidget;
    QPushButton* back_ = new QPushButton("&Back");
    QPushButton* index_ = new QPushButton("&Index");
    HelpPage* page_ = new HelpPage;
};

}  // namespace platform
