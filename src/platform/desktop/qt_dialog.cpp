#include "platform/desktop/qt_dialog.h"

#include <QApplication>
#include <QWindow>

#include "platform/desktop/seam.h"

namespace platform {

DesktopSeam& desktopSeam() {
    static DesktopSeam seam;
    return seam;
}

bool runOver(HWND, QDialog& dialog) {
    if (QWidget* over = QApplication::activeWindow()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(over->windowHandle());
    }
    return dialog.exec() == QDialog::Accepted;
}

QDialogButtonBox* okAndCancel(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace platform
