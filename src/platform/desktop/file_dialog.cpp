/*
 * Asks for a file to open or save with Qt's own dialog, adapted to the request, or takes the
 * answer from the desktop seam when one is set there. Either way the name goes through
 * completed(), which adds the extension and makes a full path. The dialog holds a reference to the
 * caller's request and writes to it only in storeAnswer(), after the user has accepted, so a
 * cancelled dialog leaves it as it was. The changes to the dialog rest on the object names of Qt's
 * inner widgets, and a part that is not found is passed over.
 */
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

#include "platform/base/paths.h"
#include "platform/desktop/qt_dialog.h"
#include "platform/desktop/seam.h"
#include "platform/draw/qt_bridge.h"

namespace platform {
namespace {

// Paths are the system's own bytes, not code page text.
QString toQPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

std::string fromQPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

struct Filter {
    QString label;      // as Qt wants it, with the patterns in brackets
    QString extension;  // empty for a filter that takes any
};

std::vector<Filter> filtersOf(const OPENFILENAME& request) {
    const QStringList parts = toQString(request.filter).split('|', Qt::SkipEmptyParts);
    std::vector<Filter> filters;
    // Labels and patterns alternate; a last label without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        // Only the first pattern counts: "*.RPT;*.TXT" gives "RPT". "*.*" has become "*" by now,
        // which has no dot and so gives an empty extension.
        const QString extension = patterns.section(' ', 0, 0).section('.', 1);
        filters.push_back({parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ")",
                           extension.contains('*') || extension.contains('?') ? QString() : extension});
    }
    return filters;
}

QString extensionFor(const OPENFILENAME& request, int filterIndex) {
    // Without a default extension nothing is added, even if the chosen filter has one of its own.
    if (request.defaultExtension.empty()) return {};
    const std::vector<Filter> filters = filtersOf(request);
    const bool known = filterIndex >= 1 && filterIndex <= std::ssize(filters);
    const QString own = known ? filters[filterIndex - 1].extension : QString();
    return own.isEmpty() ? toQString(request.defaultExtension) : own;
}

QDir startFolder(const OPENFILENAME& request) {
    const QString wanted = toQPath(resolvePath(request.initialFolder));
    // A locked folder is returned without a check that it exists, as falling back to another would
    // break the lock.
    if (request.lockedToFolder || (!wanted.isEmpty() && QFileInfo(wanted).isDir())) return wanted;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? QDir(documents) : QDir::home();
}

// The full path that a typed name stands for. An existing file is found whatever its case.
std::string completed(const OPENFILENAME& request, const QDir& folder, QString name) {
    const QString extension = extensionFor(request, request.filterIndex);
    // Any dot in the name counts as an extension: "MAY" becomes "MAY.RPT" under a *.RPT filter,
    // while "MAY.1" stays as it is.
    if (!extension.isEmpty() && !QFileInfo(name).fileName().contains('.')) name += '.' + extension;
    // Drops any folder typed with the name, so that the result stays inside the locked one.
    if (request.lockedToFolder) name = QFileInfo(name).fileName();
    // A name typed from another folder comes back relative to this one: "..", kept, would be shown to the user.
    return resolvePath(fromQPath(QDir::cleanPath(folder.absoluteFilePath(name))));
}

class FileDialog : public QFileDialog {
public:
    FileDialog(OPENFILENAME& request, AcceptMode mode) : request_(request) {
        // Only Qt's own dialog can be locked to a folder, take a note, and match patterns in either case.
        setOption(DontUseNativeDialog);
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen && request.mustExist ? ExistingFile : AnyFile);
        setWindowTitle(!request.title.empty() ? toQString(request.title) : mode == AcceptOpen ? "Open" : "Save As");
        // Comes before lock(), which remembers this folder as the one to go back to.
        setDirectory(startFolder(request));
        addFilters();
        if (request.lockedToFolder) lock();
        if (request.note) addNote();
        fitColumns();
        // Comes last, so that a note that describes files is already listening when the proposed
        // name reaches the field.
        selectFile(toQPath(request.file));
    }

    // Respells the typed name before Qt checks it, so that its questions are about the file really meant.
    void accept() override {
        auto* field = findChild<QLineEdit*>("fileNameEdit");
        const QString typed = selectedFiles().value(0);
        const bool isFolder = QFileInfo(typed).isDir();
        // A folder cannot be entered from a locked dialog, so accepting one does nothing and the
        // dialog stays open.
        if (isFolder && request_.lockedToFolder) return;
        if (!isFolder && field && !field->text().isEmpty()) {
            // Works on a copy because the dialog may still be cancelled, or stay open after Qt's
            // questions, and the request must not change before then.
            OPENFILENAME asChosen = request_;
            asChosen.filterIndex = filterIndex();
            // Written relative to the folder shown, so that a file in it appears as its bare name.
            // Qt reads the field again in its own accept().
            field->setText(directory().relativeFilePath(toQPath(completed(asChosen, directory(), typed))));
        }
        QFileDialog::accept();
    }

    void storeAnswer() {
        // Stored first, since completed() takes the extension from the filter index in the
        // request.
        request_.filterIndex = filterIndex();
        request_.file = completed(request_, directory(), selectedFiles().value(0));
        // A read-only note shows what describe gave, which is not the user's text and is not
        // handed back.
        if (note_ && !note_->isReadOnly()) request_.note->text = fromQString(note_->text());
    }

protected:
    // A chooser locked to its folder hides the list of places, and Qt then remembers that list's width as nothing.
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        auto* splitter = findChild<QSplitter*>("splitter");
        auto* places = findChild<QWidget*>("sidebar");
        if (!splitter || !places || places->isHidden()) return;
        QList<int> sizes = splitter->sizes();
        const int wanted = places->sizeHint().width();
        if (sizes.size() != 2 || sizes[0] >= wanted) return;
        // What the places gain the file list loses: widths of 0 and 600 with 120 wanted become 120
        // and 480.
        sizes[1] -= wanted - sizes[0];
        sizes[0] = wanted;
        splitter->setSizes(sizes);
    }

private:
    // Counts from 1 as the request does; without filters it gives 0, for which extensionFor()
    // falls back to the default extension.
    int filterIndex() const { return static_cast<int>(labels_.indexOf(selectedNameFilter())) + 1; }

    void addFilters() {
        for (const Filter& filter : filtersOf(request_)) labels_ << filter.label;
        if (labels_.isEmpty()) return;
        setNameFilters(labels_);
        // An index out of range selects the first filter.
        selectNameFilter(labels_.value(request_.filterIndex - 1, labels_.first()));
    }

    void lock() {
        for (const char* name : {"lookInLabel", "lookInCombo", "backButton", "forwardButton", "toParentButton",
                                 "newFolderButton", "listModeButton", "detailModeButton", "sidebar"}) {
            if (auto* part = findChild<QWidget*>(name)) part->hide();
        }
        // Leaves folders out of the list, so there are none to open from it.
        setFilter(QDir::Files);
        // Also keeps the user from renaming or deleting files from within the dialog.
        setOption(ReadOnly);
        // Hiding the buttons does not stop a folder from being typed, so entering any folder leads
        // back to the one set at the start.
        connect(this, &QFileDialog::directoryEntered, this, [this, home = directory()] { setDirectory(home); });
    }

    // The size, type and date are shown whole, and the name takes the room that is left.
    void fitColumns() {
        auto* list = findChild<QTreeView*>("treeView");
        if (!list) return;
        QHeaderView* header = list->header();
        // Otherwise the last column would stretch too and share the room meant for the name.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }

    void addNote() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        // Without the grid there is no note: note_ stays null, which storeAnswer() checks.
        if (!grid) return;
        noteLabel_ = new QLabel;
        noteLabel_->setTextFormat(Qt::PlainText);
        note_ = new QLineEdit;
        note_->setObjectName("note");
        // The row count grows with each widget added, so the label and the box land on two new
        // rows below the rest. The span of -1 reaches to the last column.
        grid->addWidget(noteLabel_, grid->rowCount(), 0, 1, -1);
        grid->addWidget(note_, grid->rowCount(), 0, 1, -1);
        if (request_.note->limit > 0) note_->setMaxLength(request_.note->limit);
        showNote(*request_.note);

        auto* field = findChild<QLineEdit*>("fileNameEdit");
        if (!request_.note->describe || !field) return;
        note_->setReadOnly(true);
        connect(field, &QLineEdit::textChanged, this, [this](const QString& name) {
            // Runs at each change of the field, so describe must cope with half-typed names that
            // match no file.
            showNote(request_.note->describe(completed(request_, directory(), name)));
        });
    }

    void showNote(const FileNote& note) {
        noteLabel_->setText(toQString(note.label));
        note_->setText(toQString(note.text));
    }

    OPENFILENAME& request_;
    QStringList labels_;
    QLabel* noteLabel_ = nullptr;
    QLineEdit* note_ = nullptr;
};

bool ask(OPENFILENAME& request, QFileDialog::AcceptMode mode) {
    if (const auto answer = desktopSeam().file) {
        if (!answer(request)) return false;
        // The seam's answer is completed as a typed name would be, so a bare name comes back as a
        // full path here too.
        request.file = completed(request, startFolder(request), toQPath(request.file));
        return true;
    }
    FileDialog dialog(request, mode);
    if (!runOver(request.owner, dialog)) return false;
    dialog.storeAnswer();
    return true;
}

}  // namespace

bool GetOpenFileName(OPENFILENAME& request) {
    return ask(request, QFileDialog::AcceptOpen);
}

bool GetSaveFileName(OPENFILENAME& request) {
    return ask(request, QFileDialog::AcceptSave);
}

}  // namespace platform
