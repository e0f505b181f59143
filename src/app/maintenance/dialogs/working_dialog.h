// A modal dialog that does a long piece of work, shows how it is going, and closes when it is done.
#pragma once

#include <functional>

#include "app/shell/dialogs/application.h"

namespace app {

// For its set-up: shows the dialog, and posts it the command on which the work begins.
int announceWork(Form dialog, int beginCommand);

// For its commands. The work cannot be cancelled, so no other command is heeded.
int doWork(const Event& event, int beginCommand, const std::function<void()>& work);

// Keeps the program responsive, at a cost that does not grow with the number of records.
class Repainter {
public:
    // When it is time, has `update` bring the dialog up to date and lets the windows paint.
    template <class Update>
    void operator()(Update&& update) {
        if (!isDue()) return;
        update();
        paint();
    }

private:
    bool isDue() const;
    void paint();

    std::int64_t due_ = 0;
};

// For a label, in which "&" would mark a shortcut.
void showText(Form dialog, int label, std::string_view text);

}  // namespace app
