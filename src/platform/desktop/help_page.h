// The pane of the help window that typesets one topic. Private to the platform layer.
#pragma once

#include <QTextBrowser>

namespace platform {

class HelpPage : public QTextBrowser {
public:
    HelpPage();

    void typeset(const QString& markdown);
    // Marks each of the words wherever it stands, and nothing else.
    void mark(const QString& words);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace platform
