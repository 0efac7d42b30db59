#include "controls/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"

namespace doza {

namespace {

std::optional<QString> showQtDialog(const FileDialogRequest &r) {
    QString chosen;
    switch (r.kind) {
    case FileDialogRequest::OpenFile:
        chosen = QFileDialog::getOpenFileName(r.owner, r.title, r.startFolder, r.filter);
        break;
    case FileDialogRequest::SaveFile: {
        const QString start = r.fileName.isEmpty() ? r.startFolder : AddBackslash(r.startFolder) + r.fileName;
        chosen = QFileDialog::getSaveFileName(r.owner, r.title, start, r.filter, nullptr,
                                              r.confirmOverwrite ? QFileDialog::Options()
                                                                 : QFileDialog::DontConfirmOverwrite);
        break;
    }
    case FileDialogRequest::Folder:
        chosen = QFileDialog::getExistingDirectory(r.owner, r.title, r.startFolder);
        break;
    case FileDialogRequest::PrinterSetup: {
        QPrinter printer;
        if (!r.printerName.isEmpty())
            printer.setPrinterName(r.printerName);
        QPrintDialog dialog(&printer, r.owner);
        dialog.setWindowTitle(r.title);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return printer.printerName();
    }
    }
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

FileDialogHandler &handler() {
    static FileDialogHandler h;
    return h;
}

QString ask(const FileDialogRequest &request) {
    const FileDialogHandler &h = handler();
    const std::optional<QString> answer = h ? h(request) : showQtDialog(request);
    return answer ? *answer : QString();
}

QString checked(const QString &path) {
    return CheckOneDrivePath(path) ? path : QString();
}

// The executable's name: the application name of the per-user values, and the section of the PDF folder.
QString exeName() {
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QString::fromLatin1(kAppTitle);
}

// One pattern for each letter case on a file system that tells them apart.
QStringList caseVariants(const QString &pattern) {
    if (pattern == QLatin1String("*.*"))
        return {QStringLiteral("*")};
    QStringList out{pattern};
    for (const QString &v : {pattern.toLower(), pattern.toUpper()})
        if (!out.contains(v))
            out.append(v);
    return out;
}

QString openDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check) {
    if (title.isEmpty())
        title = QStringLiteral("ファイルを開く");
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

FileDialogHandler SetFileDialogHandler(FileDialogHandler h) {
    FileDialogHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

QString QtFileFilter(const QString &pairs, QChar separator) {
    QStringList parts = pairs.split(separator);
    while (!parts.isEmpty() && parts.back().isEmpty())
        parts.removeLast();
    QStringList filters;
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
    QString folder = GetAppSetting(exeName(), key);
    QString title = key;
    const QString path = SaveFileDialog(owner, QStringLiteral("PDFﾌｧｲﾙ (*.pdf)") + QChar(0) + QStringLiteral("*.PDF"),
                                        folder, title, QStringLiteral("新しいﾌｧｲﾙ.pdf"));
    if (path.isEmpty())
        return {};
    SaveAppSetting(exeName(), key, PathFolderPart(path));
    return path;
}

QString BrowseForFolder(QWidget *owner, const QString &title, const QString &startFolder, bool /*newStyle*/,
                        bool check) {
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

QString SelectFileCD(QWidget *owner, const QString &title, const QString &startFolder, const QString &filter,
                     const QString &fileName) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::OpenFile;
    r.owner = owner;
    r.title = title.isEmpty() ? QStringLiteral("ファイルを指定して下さい。") : title;
    r.startFolder = startFolder.isEmpty() ? AppPath() : startFolder;
    r.filter = QtFileFilter(filter.isEmpty() ? QStringLiteral("すべてのﾌｧｲﾙ(*.*)|*.*") : filter, QLatin1Char('|'));
    r.fileName = fileName;
    QString chosen = ask(r);
    if (chosen.isEmpty())
        chosen = fileName; // the dialog leaves the given name when cancelled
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
    const std::optional<QString> answer = h ? h(r) : showQtDialog(r);
    if (!answer)
        return false;
    printerSettings().gszOutPrinterName = *answer;
    return true;
}

} // namespace doza
