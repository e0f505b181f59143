/*
 * Starts other programs from a command line, and keeps the desktop entries that start this program
 * with a given argument. Both ways of starting share startProgram(), which splits the command,
 * finds the executable and hands it to a callback; one callback lets the program run detached, the
 * other waits for its output. The search tries this program's own folder first, then what the
 * desktops offer for a known tool, or else the search path. Entries are named by a hash of their
 * argument, so adding and removing meet at the same file.
 */
#include "platform/desktop/programs.h"

#include <cstdlib>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "platform/draw/qt_bridge.h"

namespace platform {
namespace {

// What the desktops call the tools that our settings know by one name, in the order they are tried.
QStringList equivalents(const QString& name) {
    // The comparison is exact, so callers pass the name in lower case and without ".exe". An empty
    // list means a name with no equivalents.
    if (name == "calc") return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"};
    if (name == "control") {
        return {"gnome-control-center", "systemsettings",    "xfce4-settings-manager",
                "mate-control-center",  "cinnamon-settings", "lxqt-config"};
    }
    if (name == "notepad") {
        return {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad", "xdg-open"};
    }
    return {};
}

QFileInfo ownProgram() {
    // On Linux this link leads to the running executable. Resolving it gives the real folder even
    // when the program was started through a link of its own.
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath());
}

// Empty when there is no such program.
QString locate(const QString& name) {
    // A name with a folder is taken as it stands and searched for nowhere else.
    if (name.contains('/')) return QFileInfo::exists(name) ? name : QString();
    QString bare = name.toLower();
    if (bare.endsWith(".exe")) bare.chop(qstrlen(".exe"));

    for (const QFileInfo& sibling : ownProgram().dir().entryInfoList(QDir::Files | QDir::Executable)) {
        // Case is ignored, so "REPORT.EXE" finds "report" beside this program, and the path
        // returned has the file's own spelling.
        if (sibling.fileName().toLower() == bare) return sibling.filePath();
    }
    const QStringList tools = equivalents(bare);
    // File names on the search path are case-sensitive, so an unknown "Xterm.exe" is tried as
    // written and then as "xterm". For a known tool only its equivalents are tried.
    for (const QString& candidate : tools.isEmpty() ? QStringList{name, bare} : tools) {
        if (QString path = QStandardPaths::findExecutable(candidate); !path.isEmpty()) return path;
    }
    return {};
}

// A value of a desktop entry: one line, whatever it holds.
QString entryValue(QString text) {
    // Backslashes go first, or those added for the line breaks would be doubled too.
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
}

// One argument of an entry's command, safe from being split or expanded.
QString quoted(QString argument) {
    // The argument a$b becomes "a\$b", with its quotes. A percent sign begins a field code in such
    // a command, so it is doubled to stand for itself.
    argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%");
    return '"' + argument + '"';
}

}  // namespace

std::string desktopProgramFor(std::string_view windowsName) {
    const QString bare = QFileInfo(toQString(windowsName)).completeBaseName().toLower();
    if (bare == "notepad") {
        // The user's own editor comes before the list. A variable that is unset or empty is passed
        // over.
        for (const char* variable : {"VISUAL", "EDITOR"})
            if (const char* own = std::getenv(variable); own && *own) return own;
    }
    const QStringList tools = equivalents(bare);
    if (tools.isEmpty()) return std::string(windowsName);
    for (const QString& tool : tools)
        if (!QStandardPaths::findExecutable(tool).isEmpty()) return fromQString(tool);
    // With none of them installed the first is named all the same, so a known tool still yields a
    // name.
    return fromQString(tools.front());
}

namespace {

// Starts the program of `command` with its words, handing the process over to `start` when it is found.
int startProgram(std::string_view command, std::span<const std::string> arguments,
                 const std::function<bool(const QString& program, const QStringList& words)>& start) {
    // Only the command is split at blanks, with quotes respected. The arguments are added whole
    // afterwards, so a file name with blanks stays one word.
    QStringList words = QProcess::splitCommand(QFile::decodeName(std::string(command).c_str()));
    if (words.isEmpty()) return kExecFileNotFound;
    for (const std::string& argument : arguments) words << QFile::decodeName(argument.c_str());

    // Answers before the program is looked up, so it need not be installed. The list begins with
    // the program's name as given.
    if (const auto answer = desktopSeam().run) {
        std::vector<std::string> list;
        for (const QString& word : words) list.push_back(QFile::encodeName(word).toStdString());
        return answer(list);
    }
    const QString name = words.takeFirst();
    const QString program = locate(name);
    // A bare name counts as lying in the current folder, so it reports a missing file.
    // "/none/tool" reports a missing path when there is no folder "/none".
    if (program.isEmpty()) return QFileInfo(name).dir().exists() ? kExecFileNotFound : kExecPathNotFound;
    return start(program, words) ? kExecStarted : kExecNotAProgram;
}

}  // namespace

int WinExec(std::string_view command, std::span<const std::string> arguments) {
    return startProgram(command, arguments, [](const QString& program, const QStringList& words) {
        return QProcess::startDetached(program, words);
    });
}

int WinExecThen(std::string_view command, std::span<const std::string> arguments,
                std::function<void(const std::string& lastLine)> ended) {
    const int result = startProgram(command, arguments, [&](const QString& program, const QStringList& words) {
        // Has no parent, because it outlives this call: it deletes itself once finished. The
        // handler keeps its own copy of `ended` for the same reason.
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(process, &QProcess::finished, process, [process, ended] {
            // Trimmed before the split, so that a final line break does not make the last line
            // empty: "one\ntwo\n" gives "two". No output still gives one empty piece, and `ended`
            // gets an empty string.
            const QList<QByteArray> lines = process->readAllStandardOutput().trimmed().split('\n');
            process->deleteLater();
            ended(lines.last().trimmed().toStdString());
        });
        process->start(program, words);
        if (process->waitForStarted()) return true;
        // A process that fails to start never sends finished, so it is deleted here and `ended` is
        // not called.
        delete process;
        return false;
    });
    // A test that stands in for the program has it end at once, having said what the test has it say.
    if (result >= kExecStarted && desktopSeam().run) ended(desktopSeam().programSaid);
    return result;
}

namespace {

QDir entryFolder() {
    return QDir(QFile::decodeName(joinPath(userDataFolder(), "applications").c_str()));
}

// An entry is named for its argument, so that the same company never has two.
QString entryFileName(const QByteArray& argument) {
    constexpr int kNameDigits = 12;
    // The digest turns an argument with slashes or blanks into a plain file name.
    return "tolbane-" + QCryptographicHash::hash(argument, QCryptographicHash::Sha256).toHex().left(kNameDigits) +
           ".desktop";
}

}  // namespace

bool removeDesktopEntry(std::string_view argument) {
    QDir folder = entryFolder();
    const QString name = entryFileName(QByteArray::fromStdString(std::string(argument)));
    // An entry that is not there counts as removed; false means that it exists and could not be
    // deleted.
    return !folder.exists(name) || folder.remove(name);
}

bool addDesktopEntry(const DesktopEntry& entry) {
    const QDir folder = entryFolder();
    const QByteArray argument = QByteArray::fromStdString(entry.argument);
    // Quoted first as a command, then escaped as a value below, so a backslash put before a dollar
    // sign is itself doubled in the file.
    const QString command = quoted(ownProgram().filePath()) + ' ' + quoted(QFile::decodeName(argument));
    const QStringList lines{"[Desktop Entry]",
                            "Type=Application",
                            "Name=" + entryValue(toQString(entry.title)),
                            "Comment=" + entryValue(toQString(entry.group)),
                            "Exec=" + entryValue(command),
                            "Icon=tolbane",
                            "Categories=Office;Finance;",
                            ""};

    QSaveFile file(folder.filePath(entryFileName(argument)));
    // The folder is made before the file is opened, as it may not exist yet. The text goes to a
    // temporary file that replaces the entry only at commit(), so a failure on the way leaves an
    // earlier entry whole.
    return folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(lines.join('\n').toUtf8()) > 0 &&
           file.commit();
}

}  // namespace platform
