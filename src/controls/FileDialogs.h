#pragma once
// The file, folder and printer dialogs of every screen. They return plain texts; a cancelled dialog is not
// an error and gives the empty text (or false).
//
// All of them go through one handler: by default the Qt dialogs (QFileDialog, the printer dialog); tests install
// their own and answer with a path, a printer name or a cancel.
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace doza {

struct FileDialogRequest {
    enum Kind { OpenFile, SaveFile, Folder, PrinterSetup };
    Kind kind = OpenFile;
    QWidget *owner = nullptr;
    QString title;
    QString startFolder;
    // Qt filter ("Accessファイル (*.mdb *.MDB);;..."), open and save dialogs only.
    QString filter;
    // Proposed file name of the save dialog, the given file name of SelectFileCD.
    QString fileName;
    // Printer preselected in the printer set-up dialog (empty: the default printer).
    QString printerName;
    // Save dialogs: whether the dialog itself asks before a file is overwritten.
    bool confirmOverwrite = true;
};

// The chosen path (for PrinterSetup: the printer name), or no value when the user cancelled.
using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest &)>;

// Installs the handler and returns the previous one; the empty handler restores the Qt dialogs.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// A filter of description/pattern pairs separated by NUL, or by "|" (separator), as a Qt filter; the
// patterns match regardless of letter case, as they did on the original platform.
QString QtFileFilter(const QString &pairs, QChar separator = QChar(0));

// Open dialog for an existing file. An empty title becomes "ファイルを開く" and an empty start folder the
// program folder, in the caller's variables too. With check set the path goes through CheckOneDrivePath.
QString OpenFileDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check);
QString OpenFileDialog2(QWidget *owner, const QString &filter, QString &startFolder, QString &title, bool check);
// Save dialog that asks before overwriting, unless the caller asks itself (confirmOverwrite false); title
// default "ファイルを保存する".
QString SaveFileDialog(QWidget *owner, const QString &filter, QString &startFolder, QString &title,
                       const QString &defaultName, bool confirmOverwrite = true);
// Asks for a PDF file in the folder remembered as "PDF保存場所" and remembers the folder of the choice.
QString SavePdfDialog(QWidget *owner);

// Folder browsers. The title defaults to "該当のﾌｫﾙﾀﾞを選択して下さい。" (BrowseForFolder) or
// "ﾌｫﾙﾀﾞを選択してください" (the other two); a given start folder is preselected.
QString BrowseForFolder(QWidget *owner, const QString &title, const QString &startFolder, bool newStyle, bool check);
QString BrowseForFolderAt(QWidget *owner, QString &title, const QString &startFolder, bool check);
QString BrowseForFolderAt2(QWidget *owner, const QString &startFolder, QString &title);
// The browser of a folder box's 参照: at the typed folder when it names one (BrowseForFolder), else a fresh one
// (BrowseForFolderAt). The title goes to either, empty leaving each its default; check applies to the fresh one.
QString BrowseFromTyped(QWidget *owner, const QString &typed, const QString &title = QString(), bool check = false);
// The same from the box's text; a chosen folder replaces it. True when one was chosen.
bool BrowseIntoBox(QWidget *owner, QLineEdit *box, const QString &title = QString(), bool check = false);

// Open dialog with the defaults "ファイルを指定して下さい。", "すべてのﾌｧｲﾙ(*.*)|*.*" and the program folder;
// the filter is "description|pattern|...". The chosen path when it names an existing file, else empty. A
// cancel leaves the given file name as the choice.
QString SelectFileCD(QWidget *owner, const QString &title, const QString &startFolder, const QString &filter,
                     const QString &fileName);

// The printer set-up dialog "プリンタの設定 ※用紙設定は無効". On OK the chosen printer becomes the one
// reports print on (gszOutPrinterName) and the result is true; false on cancel.
bool ShowPrinterDialog(QWidget *owner);

} // namespace doza
