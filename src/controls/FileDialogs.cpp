/*
 * Describes each question to the user as a FileDialogRequest and passes it to the installed
 * handler or, when there is none, to Qt's dialogs. The public functions fill in default titles and
 * folders, and most of them go through ask, which gives an empty string for a cancelled dialog.
 * File types take two steps: QtFileFilter turns pairs of description and patterns into Qt's form,
 * then filterByWholePatterns takes over the types Qt cannot read. The handler is one shared
 * object, so a new one applies to every later dialog until it is replaced.
 */
#include "controls/FileDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "platform/print/Printer.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Qt's own dialog leaves its last column, the date, what the name, size and type columns leave of the list's
// width: it grows to show a modification time whole, and the dialog with it when the list has no room.
void widenDateColumn(QFileDialog &dialog) {
    // The list is found by the object name Qt gives it; a dialog without such a list, or with
    // fewer than four columns, is left as it is.
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view || !view->header() || view->header()->count() < 4)
        return;
    constexpr int kDateColumn = 3;
    QHeaderView *header = view->header();
    // This sample has two digits in the day, the month and the hour, so dates with fewer digits
    // fit as well.
    const QString sample =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const QString caption =
        header->model() ? header->model()->headerData(kDateColumn, Qt::Horizontal).toString() : QString();
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    const int need = std::max(view->fontMetrics().horizontalAdvance(sample),
                              header->fontMetrics().horizontalAdvance(caption)) +
                     margin;
    // A stretched last section takes the room left over, whatever size it was given.
    header->setStretchLastSection(false);
    // The column only ever grows: with a need of 130 pixels, a width of 100 becomes 130 and one of
    // 160 stays.
    header->resizeSection(kDateColumn, std::max(need, header->sectionSize(kDateColumn)));
    // The list's scroll bar comes once the folder is read: its room is kept from the start.
    const auto shortfall = [view, header] {
        // Counts the pixels the list lacks, measured afresh at each call because resizing changes
        // the viewport. Columns of 700, a hidden bar of 16 and a viewport of 650 give 66; zero or
        // less means that all columns fit.
        const QScrollBar *bar = view->verticalScrollBar();
        return header->length() + (bar->isVisible() ? 0 : bar->sizeHint().width()) - view->viewport()->width();
    };
    if (shortfall() <= 0)
        return;
    // The list takes the added width; the places beside it keep theirs.
    if (auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter")); splitter && splitter->count() == 2) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    // The dialog is not widened past the screen's available width; without a screen the limit is
    // its present width, so the loop below does not run.
    const int most = dialog.screen() ? dialog.screen()->availableGeometry().width() : dialog.width();
    // The viewport need not gain all the width the dialog gains, so what is still lacking is
    // measured and added again, at most three times so that the loop ends.
    for (int tries = 0; tries < 3 && shortfall() > 0 && dialog.width() < most; ++tries)
        dialog.resize(std::min(dialog.width() + shortfall(), most), dialog.height());
}

// The file types are listed by their descriptions as the screens give them; the patterns Qt filters by (both
// letter cases) stay out of sight.
void showDescriptionsOnly(QFileDialog &dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

bool readableByQt(const QString &pattern) {
    // Anything outside ASCII counts as unreadable, half-width katakana included.
    return std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Keeps, of the files, those that match one of the current file type's patterns; folders always.
class PatternProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setPatterns(const QStringList &patterns) {
        // The patterns of the type chosen before must go first, or files of both types would be
        // shown.
        m_patterns.clear();
        // The expression made from a wildcard is anchored at both ends, so the whole file name has
        // to match, in either letter case.
        for (const QString &p : patterns)
            m_patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                             QRegularExpression::CaseInsensitiveOption);
        // Has the rows judged again; without it the list would go on showing the former type's
        // files.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        // An empty pattern list lets everything through: it stands for a type that Qt filters
        // correctly by itself. Folders pass so that the user can still move through them.
        if (m_patterns.isEmpty() || !files || files->isDir(index))
            return true;
        const QString name = files->fileName(index);
        return std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&name](const QRegularExpression &re) { return re.match(name).hasMatch(); });
    }

private:
    QList<QRegularExpression> m_patterns;
};

// Qt reads a file type's patterns in ASCII only: one such as "*標準宅地.txt" leaves the type's description
// blank and matches nothing. Such a type is handed to Qt by its extension ("*.txt"), and a proxy keeps the
// files that match the whole pattern.
void filterByWholePatterns(QFileDialog &dialog, const QString &filter) {
    const QStringList entries = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    QStringList qtEntries;
    // Runs side by side with qtEntries: the same index means the same file type, so each branch of
    // the loop must append to both.
    QList<QStringList> whole;
    bool needed = false;
    for (const QString &entry : entries) {
        // The last bracket is the one that holds the patterns, as a description may have its own:
        // "PDFﾌｧｲﾙ (*.pdf) (*.PDF *.pdf)" is split before the second.
        const qsizetype open = entry.lastIndexOf(QStringLiteral(" ("));
        if (open < 0 || !entry.endsWith(QLatin1Char(')'))) {
            qtEntries << entry;
            whole << QStringList();
            continue;
        }
        // Skips the space and opening bracket and drops the closing one. In "Text (*.a *.b)", 14
        // characters long with open at 4, it takes 7 characters from position 6, "*.a *.b".
        const QStringList patterns = entry.mid(open + 2, entry.size() - open - 3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList shown;
        bool unreadable = false;
        for (const QString &p : patterns) {
            QString q = p;
            if (!readableByQt(p)) {
                unreadable = true;
                const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
                // With no dot, or an extension that is not ASCII either, only "*" is left to give
                // Qt, and the proxy does all the filtering.
                q = dot < 0 || !readableByQt(p.mid(dot)) ? QStringLiteral("*") : QLatin1Char('*') + p.mid(dot);
            }
            // Different patterns can shrink to the same extension, which is then listed once.
            if (!shown.contains(q))
                shown << q;
        }
        needed = needed || unreadable;
        qtEntries << entry.left(open) + QStringLiteral(" (") + shown.join(QLatin1Char(' ')) + QLatin1Char(')');
        // The original patterns are kept only where Qt was given a wider one; an empty list leaves
        // the type to Qt.
        whole << (unreadable ? patterns : QStringList());
    }
    // When Qt can read every pattern, the dialog keeps the filter it was built with and needs no
    // proxy.
    if (!needed)
        return;
    // A proxy model works only in Qt's own dialog, so the native one has to be switched off before
    // the proxy is set.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(qtEntries);
    auto *proxy = new PatternProxy(&dialog);
    dialog.setProxyModel(proxy);
    // The dialog names the chosen type in full or, its details hidden, by the description.
    const auto choose = [proxy, qtEntries, whole](const QString &chosen) {
        // The full text is tried first, then the first type that begins with the chosen
        // description. If neither is found the index stays -1, value gives an empty list and the
        // proxy holds nothing back.
        qsizetype i = qtEntries.indexOf(chosen);
        for (qsizetype k = 0; i < 0 && k < qtEntries.size(); ++k) {
            if (!chosen.isEmpty() && qtEntries[k].startsWith(chosen.trimmed()))
                i = k;
        }
        proxy->setPatterns(whole.value(i));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy, choose);
    // The signal comes only when the user picks a type, so the one selected at the start is
    // applied by hand.
    choose(dialog.selectedNameFilter());
}

// Runs the dialog and gives the first selected path, or an empty string when it is cancelled. The
// zero timer fires inside exec's event loop, and having the dialog as its context it cannot fire
// once the dialog is gone.
QString runFileDialog(QFileDialog &dialog) {
    // Once shown: the dialog lays its list out and restores its columns as it shows.
    QTimer::singleShot(0, &dialog, [&dialog] { widenDateColumn(dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

std::optional<QString> showQtDialog(const FileDialogRequest &r) {
    QString chosen;
    switch (r.kind) {
    case FileDialogRequest::OpenFile: {
        QFileDialog dialog(r.owner, r.title, r.startFolder, r.filter);
        showDescriptionsOnly(dialog);
        filterByWholePatterns(dialog, r.filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        chosen = runFileDialog(dialog);
        break;
    }
    case FileDialogRequest::SaveFile: {
        QFileDialog dialog(r.owner, r.title, r.startFolder, r.filter);
        showDescriptionsOnly(dialog);
        filterByWholePatterns(dialog, r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt's option is the negative one, so the request's flag is turned round.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        chosen = runFileDialog(dialog);
        break;
    }
    case FileDialogRequest::Folder: {
        QFileDialog dialog(r.owner, r.title, r.startFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        chosen = runFileDialog(dialog);
        break;
    }
    case FileDialogRequest::PrinterSetup: {
        QString printer;
        if (!ChoosePrinter(r.owner, r.title, r.printerName, printer))
            return std::nullopt;
        // Returned as it is: an empty printer name still counts as an answer here, while an empty
        // path below counts as cancelled.
        return printer;
    }
    }
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// Gives a reference to the one handler, created at first use, so that an assignment through it
// reaches every later caller.
FileDialogHandler &handler() {
    static FileDialogHandler h;
    return h;
}

// Folds "cancelled" into an empty string. A caller that must tell a cancelled dialog from an empty
// answer has to call the handler itself, as ShowPrinterDialog does.
QString ask(const FileDialogRequest &request) {
    const FileDialogHandler &h = handler();
    const std::optional<QString> answer = h ? h(request) : showQtDialog(request);
    return answer ? *answer : QString();
}

// A refused path becomes an empty string, so to the caller it looks like a cancelled dialog.
QString checked(const QString &path) {
    return CheckOneDrivePath(path) ? path : QString();
}

// The executable's name: the application name of the per-user values, and the section of the PDF folder.
QString exeName() {
    // The path of the executable can be asked for only while an application object exists; before
    // that the fixed title serves. Only the last suffix is dropped, so "tool.v2.exe" gives
    // "tool.v2".
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QString::fromLatin1(kAppTitle);
}

// One pattern for each letter case on a file system that tells them apart.
QStringList caseVariants(const QString &pattern) {
    // Taken literally, "*.*" would leave out the files whose names have no dot.
    if (pattern == QLatin1String("*.*"))
        return {QStringLiteral("*")};
    QStringList out{pattern};
    // "*.Txt" gives "*.Txt", "*.txt" and "*.TXT", while "*.txt" gives only two, because a variant
    // already listed is not added again.
    for (const QString &v : {pattern.toLower(), pattern.toUpper()})
        if (!out.contains(v))
            out.append(v);
    return out;
}

QString openDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check) {
    // Title and start folder are the caller's own variables, so the defaults set here are still in
    // them afterwards. The folder of the chosen file is not written back.
    if (title.isEmpty())
        title = QStringLiteral("ファイルを開く");
    // A start folder of spaces alone counts as empty here; SaveFileDialog replaces only a truly
    // empty one.
    if (startFolder.trimmed().isEmpty())
        startFolder = AppPath();
    FileDialogRequest r;
    r.kind = FileDialogRequest::OpenFile;
    r.owner = owner;
    r.title = title;
    r.startFolder = startFolder;
    r.filter = QtFileFilter(filter);
    const QString path = ask(r);
    if (path.isEmpty())
        return {};
    return check ? checked(path) : path;
}

QString folderDialog(QWidget *owner, const QString &title, const QString &startFolder) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Folder;
    r.owner = owner;
    r.title = title;
    r.startFolder = startFolder;
    return ask(r);
}

} // namespace

// Hands back the handler that was in use, so the caller can put it back later. Setting an empty
// one brings Qt's dialogs back.
FileDialogHandler SetFileDialogHandler(FileDialogHandler h) {
    FileDialogHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

QString QtFileFilter(const QString &pairs, QChar separator) {
    QStringList parts = pairs.split(separator);
    // A list closed by extra separators leaves empty parts at its end: with a null separator,
    // "Text\0*.txt\0\0" splits into four parts, of which two stay.
    while (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();
    QStringList filters;
    // Reads description and patterns two at a time; a last description without patterns is passed
    // over.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns += caseVariants(p.trimmed());
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString OpenFileDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check) {
    return openDialog(owner, filter, startFolder, title, check);
}

QString OpenFileDialog2(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check) {
    return openDialog(owner, filter, startFolder, title, check);
}

QString SaveFileDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title,
                       const QString &defaultName, bool confirmOverwrite) {
    if (title.isEmpty())
        title = QStringLiteral("ファイルを保存する");
    if (startFolder.isEmpty())
        startFolder = AppPath();
    FileDialogRequest r;
    r.kind = FileDialogRequest::SaveFile;
    r.owner = owner;
    r.title = title;
    r.startFolder = startFolder;
    r.filter = QtFileFilter(filter);
    r.fileName = defaultName;
    r.confirmOverwrite = confirmOverwrite;
    const QString path = ask(r);
    return path.isEmpty() ? QString() : checked(path);
}

QString SavePdfDialog(QWidget *owner) {
    const QString key = QStringLiteral("PDF保存場所");
    // On the first use nothing is stored unless set elsewhere, and SaveFileDialog then starts an
    // empty folder at AppPath.
    QString folder = GetAppSetting(exeName(), key);
    QString title = key;
    const QString path = SaveFileDialog(owner, QStringLiteral("PDFﾌｧｲﾙ (*.pdf)") + QChar(0) + QStringLiteral("*.PDF"),
                                        folder, title, QStringLiteral("新しいﾌｧｲﾙ.pdf"));
    if (path.isEmpty())
        return {};
    // Stored only once a path has been accepted, so cancelling keeps the folder remembered before.
    SaveAppSetting(exeName(), key, PathFolderPart(path));
    return path;
}

QString BrowseForFolder(QWidget *owner, const QString &title, const QString &startFolder, bool /*newStyle*/,
                        bool check) {
    // The default goes into a local copy and the caller's title stays as it was, unlike in
    // BrowseForFolderAt, which fills in the caller's variable.
    const QString t = title.isEmpty() ? QStringLiteral("該当のﾌｫﾙﾀﾞを選択して下さい。") : title;
    const QString path = folderDialog(owner, t, startFolder);
    if (path.isEmpty())
        return {};
    return check ? checked(path) : path;
}

QString BrowseForFolderAt(QWidget *owner, QString &title, const QString &startFolder, bool check) {
    if (title.isEmpty())
        title = QStringLiteral("ﾌｫﾙﾀﾞを選択してください");
    const QString path = folderDialog(owner, title, startFolder);
    if (path.isEmpty())
        return {};
    return check ? checked(path) : path;
}

QString BrowseForFolderAt2(QWidget *owner, const QString &startFolder, QString &title) {
    return BrowseForFolderAt(owner, title, startFolder, true);
}

QString BrowseFromTyped(QWidget *owner, const QString &typed, const QString &title, bool check) {
    // An existing typed folder becomes the starting point, and check has no effect then; otherwise
    // the dialog starts without a folder and check applies.
    if (!Trim(typed).isEmpty() && FolderExists(typed))
        return BrowseForFolder(owner, title, typed, true, false);
    // BrowseForFolderAt may write its default into the title it is given, so it gets a copy of the
    // constant one.
    QString freshTitle = title;
    return BrowseForFolderAt(owner, freshTitle, QString(), check);
}

bool BrowseIntoBox(QWidget *owner, QLineEdit *box, const QString &title, bool check) {
    const QString chosen = BrowseFromTyped(owner, box->text(), title, check);
    // Cancelling leaves the text in the box untouched.
    if (chosen.isEmpty())
        return false;
    box->setText(chosen);
    return true;
}

QString SelectFileCD(QWidget *owner, const QString &title, const QString &startFolder, const QString &filter,
                     const QString &fileName) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::OpenFile;
    r.owner = owner;
    r.title = title.isEmpty() ? QStringLiteral("ファイルを指定して下さい。") : title;
    r.startFolder = startFolder.isEmpty() ? AppPath() : startFolder;
    // Filters here are written with "|" between the parts instead of a null character, and the
    // default one follows the same form.
    r.filter = QtFileFilter(filter.isEmpty() ? QStringLiteral("すべてのﾌｧｲﾙ(*.*)|*.*") : filter, QLatin1Char('|'));
    r.fileName = fileName;
    QString chosen = ask(r);
    if (chosen.isEmpty())
        chosen = fileName; // the dialog leaves the given name when cancelled
    // The fallback name did not come from the dialog, so it has to name an existing file before it
    // is returned.
    if (chosen.isEmpty() || !FileExists(chosen))
        return {};
    return checked(chosen);
}

bool ShowPrinterDialog(QWidget *owner) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::PrinterSetup;
    r.owner = owner;
    r.title = QStringLiteral("プリンタの設定 ※用紙設定は無効");
    r.printerName = printerSettings().gszOutPrinterName;
    const FileDialogHandler &h = handler();
    // Does not go through ask, because a cancelled dialog must leave the stored printer as it is,
    // while an empty name that was chosen is stored.
    const std::optional<QString> answer = h ? h(r) : showQtDialog(r);
    if (!answer)
        return false;
    printerSettings().gszOutPrinterName = *answer;
    return true;
}

} // namespace doza
