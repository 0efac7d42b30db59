/*
 * Checks the file, folder and printer dialogs at two levels. The first fixture puts a handler in
 * place of the dialogs, so a test sets an answer, calls the function and reads back the title,
 * start folder and filter it asked for. The second removes the handler and looks at Qt's real
 * dialog from a timer while the call is blocked, then rejects it. Both put the previous handler
 * back, as it is shared by the whole program.
 */
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Answers every dialog with the queued value (no value = cancel) and keeps the requests.
class FileDialogs : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrinterSettings();
        // The handler captures this fixture, so it must be taken out again before the fixture is
        // gone. It copies the request, which lets a test look at it after the call has returned.
        m_previous = SetFileDialogHandler([this](const FileDialogRequest &r) {
            requests.push_back(r);
            return answer;
        });
    }
    void TearDown() override {
        SetFileDialogHandler(m_previous);
        ResetPrinterSettings();
        TestEnv::TearDown();
    }
    // Stays in force for every following dialog until a test changes it; reset() makes the next
    // ones cancel.
    std::optional<QString> answer;
    std::vector<FileDialogRequest> requests;

private:
    FileDialogHandler m_previous;
};

// Ends every part with a NUL, the last one included, which is the form of the filter lists the
// callers pass: description, pattern, description, pattern. A plain literal would be cut at its
// first NUL when turned into a QString.
QString nulJoined(std::initializer_list<const char *> parts) {
    QString out;
    for (const char *p : parts)
        out += QString::fromUtf8(p) + QChar(0);
    return out;
}

// The program name under which the remembered PDF folder is stored.
QString exeName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

TEST_F(FileDialogs, FiltersBecomeQtFiltersMatchingEitherCase) {
    // *.* becomes *, because Qt would otherwise leave out names without a dot.
    EXPECT_EQ(QtFileFilter(nulJoined({"Accessファイル (*.mdb)", "*.mdb", "全て", "*.*"})),
              "Accessファイル (*.mdb) (*.mdb *.MDB);;全て (*)");
    // Each pattern is listed as given, then in lower and upper case, with repeats dropped: *.Txt
    // gives three forms, *.csv two.
    EXPECT_EQ(QtFileFilter("CSV|*.csv;*.Txt", QLatin1Char('|')), "CSV (*.csv *.CSV *.Txt *.txt *.TXT)");
    EXPECT_EQ(QtFileFilter(""), "");
}

TEST_F(FileDialogs, OpenDialogsFillDefaultsIntoTheCallersValuesAndReturnEmptyOnCancel) {
    // Both functions have to behave the same, so they run through the same steps.
    for (auto open : {&OpenFileDialog, &OpenFileDialog2}) {
        requests.clear();
        // A folder of blanks counts as none given.
        QString folder = "  ";
        QString title;
        answer = path("data/a.mdb");
        EXPECT_EQ(open(nullptr, nulJoined({"MDB", "*.mdb"}), folder, title, true), path("data/a.mdb"));
        // Folder and title are passed by reference, and the defaults are written back into the
        // caller's variables.
        EXPECT_EQ(folder, programFolder());
        EXPECT_EQ(title, "ファイルを開く");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, FileDialogRequest::OpenFile);
        EXPECT_EQ(requests[0].startFolder, programFolder());
        EXPECT_EQ(requests[0].filter, "MDB (*.mdb *.MDB)");

        answer.reset();
        folder = "/given";
        title = "選択";
        // A cancel still goes through the dialog with the given folder and title; only the result
        // is empty.
        EXPECT_EQ(open(nullptr, "", folder, title, false), "");
        EXPECT_EQ(requests.back().startFolder, "/given");
        EXPECT_EQ(requests.back().title, "選択");
    }
}

TEST_F(FileDialogs, SaveDialogProposesTheDefaultName) {
    QString folder;
    QString title;
    answer = "/tmp/out.csv";
    EXPECT_EQ(SaveFileDialog(nullptr, nulJoined({"CSV", "*.csv"}), folder, title, "一覧.csv"), "/tmp/out.csv");
    EXPECT_EQ(title, "ファイルを保存する");
    EXPECT_EQ(folder, programFolder());
    EXPECT_EQ(requests.back().kind, FileDialogRequest::SaveFile);
    EXPECT_EQ(requests.back().fileName, "一覧.csv");
    answer.reset();
    EXPECT_EQ(SaveFileDialog(nullptr, "", folder, title, "x"), "");
}

TEST_F(FileDialogs, PdfDialogRemembersTheFolderOfTheChoiceOnly) {
    answer = path("Work/a.pdf");
    EXPECT_EQ(SavePdfDialog(nullptr), path("Work/a.pdf"));
    // A reference into the vector, good only until the next dialog adds a request, so everything
    // read from it comes before that.
    const FileDialogRequest &first = requests.back();
    EXPECT_EQ(first.title, "PDF保存場所");
    EXPECT_EQ(first.fileName, "新しいﾌｧｲﾙ.pdf");
    EXPECT_EQ(first.startFolder, programFolder()); // nothing remembered yet
    EXPECT_EQ(first.filter, "PDFﾌｧｲﾙ (*.pdf) (*.PDF *.pdf)");
    // The folder is stored with a closing slash and is handed to the next dialog in that form.
    EXPECT_EQ(GetAppSetting(exeName(), "PDF保存場所"), path("Work") + "/");

    answer.reset();
    EXPECT_EQ(SavePdfDialog(nullptr), "");
    EXPECT_EQ(requests.back().startFolder, path("Work") + "/");
    // A cancel has no folder to remember and must not wipe the stored one.
    EXPECT_EQ(GetAppSetting(exeName(), "PDF保存場所"), path("Work") + "/");
}

TEST_F(FileDialogs, FolderBrowsersDefaultTheirTitlesAndPreselectTheStartFolder) {
    answer = "/data/2027";
    EXPECT_EQ(BrowseForFolder(nullptr, "", "/data", true, false), "/data/2027");
    EXPECT_EQ(requests.back().kind, FileDialogRequest::Folder);
    EXPECT_EQ(requests.back().title, "該当のﾌｫﾙﾀﾞを選択して下さい。");
    EXPECT_EQ(requests.back().startFolder, "/data");

    QString title;
    // The default title is written back to the caller here, and an empty start folder stays empty,
    // whereas the file dialogs fall back to the program folder.
    EXPECT_EQ(BrowseForFolderAt(nullptr, title, "", true), "/data/2027");
    EXPECT_EQ(title, "ﾌｫﾙﾀﾞを選択してください");
    EXPECT_EQ(requests.back().startFolder, "");

    title = "移行元";
    // The root folder comes back as it is, without being trimmed to an empty string, which would
    // read as a cancel.
    answer = "/";
    EXPECT_EQ(BrowseForFolderAt2(nullptr, "/mnt", title), "/");
    EXPECT_EQ(requests.back().title, "移行元");
    EXPECT_EQ(requests.back().startFolder, "/mnt");

    answer.reset();
    EXPECT_EQ(BrowseForFolder(nullptr, "x", "/data", false, true), "");
    EXPECT_EQ(BrowseForFolderAt2(nullptr, "/mnt", title), "");
}

// 参照 beside a folder box: only a typed folder that exists (in any letter case) opens the browser there, under
// BrowseForFolder's title; nothing, blanks or a missing folder open a fresh one under the other title. A given
// title goes to both; a cancel leaves the box as typed.
TEST_F(FileDialogs, FolderBoxBrowseStartsAtTheTypedFolderOnlyWhenItExists) {
    const QString typed = path("Typed");
    ASSERT_TRUE(QDir().mkpath(typed));
    const QString atTyped = "該当のﾌｫﾙﾀﾞを選択して下さい。", fresh = "ﾌｫﾙﾀﾞを選択してください";
    // The second case starts at the folder as it was typed, not as it is spelled on disk.
    const struct {
        QString text, title, askedTitle, askedStart;
    } cases[] = {
        {typed, "", atTyped, typed},
        {path("TYPED"), "", atTyped, path("TYPED")},
        {path("Typed/missing"), "", fresh, ""},
        {"", "", fresh, ""},
        {"   ", "", fresh, ""},
        {typed, "移行元", "移行元", typed},
        {"", "移行元", "移行元", ""},
    };
    QLineEdit box;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.title.toStdString());
        // The box is filled again for each case because the choice at the end of the previous one
        // replaced its text.
        box.setText(c.text);
        answer.reset();
        EXPECT_FALSE(BrowseIntoBox(nullptr, &box, c.title));
        EXPECT_EQ(box.text(), c.text);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().kind, FileDialogRequest::Folder);
        EXPECT_EQ(requests.back().title, c.askedTitle);
        EXPECT_EQ(requests.back().startFolder, c.askedStart);
        answer = "/data/2027";
        // The same choice without a box: the typed text goes in and the chosen folder is returned,
        // with the same title rule.
        EXPECT_EQ(BrowseFromTyped(nullptr, c.text, c.title), "/data/2027");
        EXPECT_EQ(requests.back().title, c.askedTitle);
        EXPECT_TRUE(BrowseIntoBox(nullptr, &box, c.title));
        EXPECT_EQ(box.text(), "/data/2027");
    }
}

TEST_F(FileDialogs, SelectFileReturnsOnlyExistingFilesAndACancelKeepsTheGivenName) {
    // The file has to exist, since a chosen name is checked on disk before it is returned.
    writeFile("in/data.csv", "a");
    answer = path("in/data.csv");
    EXPECT_EQ(SelectFileCD(nullptr, "", "", "", ""), path("in/data.csv"));
    EXPECT_EQ(requests.back().title, "ファイルを指定して下さい。");
    EXPECT_EQ(requests.back().filter, "すべてのﾌｧｲﾙ(*.*) (*)");
    EXPECT_EQ(requests.back().startFolder, programFolder());

    answer = path("in/missing.csv");
    // A name typed into the dialog can point at nothing; the result is then empty, the same as for
    // a cancel with no given name.
    EXPECT_EQ(SelectFileCD(nullptr, "t", "/x", "CSV|*.csv", ""), "");

    answer.reset();
    EXPECT_EQ(SelectFileCD(nullptr, "", "", "", ""), "");
    // The last argument is the name the caller already had, and a cancel returns it in place of an
    // empty string.
    EXPECT_EQ(SelectFileCD(nullptr, "", "", "", path("in/data.csv")), path("in/data.csv"));
}

TEST_F(FileDialogs, PrinterSetupKeepsTheChosenPrinterAndCancelChangesNothing) {
    printerSettings().gszOutPrinterName = "Old";
    answer.reset();
    EXPECT_FALSE(ShowPrinterDialog(nullptr));
    EXPECT_EQ(printerSettings().gszOutPrinterName, "Old");
    EXPECT_EQ(requests.back().kind, FileDialogRequest::PrinterSetup);
    EXPECT_EQ(requests.back().title, "プリンタの設定 ※用紙設定は無効");
    // The printer in use is passed along so that the dialog can start from it.
    EXPECT_EQ(requests.back().printerName, "Old");

    answer = "Office Laser";
    EXPECT_TRUE(ShowPrinterDialog(nullptr));
    EXPECT_EQ(printerSettings().gszOutPrinterName, "Office Laser");
}

namespace {

// Qt's own file dialog, shown offscreen and turned away once looked at.
class QtFileDialogs : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // An empty handler lets the functions open the real dialog.
        m_previous = SetFileDialogHandler({});
    }
    void TearDown() override {
        SetFileDialogHandler(m_previous);
        TestEnv::TearDown();
    }

    // Runs look on the dialog once it is shown; look turns it away.
    void whenShown(QTimer &timer, std::function<void(QFileDialog *)> look) {
        // The function under test blocks until its dialog closes, so a short repeating timer looks
        // for the dialog from inside that wait. The timer belongs to the caller and must outlive
        // the call. If look never closed the dialog, the test would hang.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&timer, look = std::move(look)] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped first, so that look runs once even if it lets events through.
            timer.stop();
            look(dialog);
        });
        timer.start();
    }

private:
    FileDialogHandler m_previous;
};

TEST_F(QtFileDialogs, TheDateColumnShowsAModificationTimeWhole) {
    // Two digits in the month, day and hour make this one of the longest texts the column has to
    // hold.
    const QString sample =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    for (const bool save : {false, true}) {
        // Stays at -1 if the tree view is not found, which fails the width check below.
        int dateWidth = -1;
        int textWidth = 0;
        QTimer timer;
        whenShown(timer, [&](QFileDialog *dialog) {
            // Looked at once the dialog has laid itself out.
            QTimer::singleShot(100, dialog, [&, dialog] {
                // The view is found by the object name Qt gives it inside its own file dialog.
                if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
                    // Section 3 of Qt's file list is the modification date, after name, size and
                    // type.
                    dateWidth = view->header()->sectionSize(3);
                    textWidth = view->fontMetrics().horizontalAdvance(sample);
                    // A wide enough column is no use if it has to be scrolled to, so all the
                    // columns together must fit the view.
                    EXPECT_LE(view->header()->length(), view->viewport()->width()) << "the date lies in view";
                }
                dialog->reject();
            });
        });
        QString folder = QDir::tempPath();
        QString title;
        const QString chosen = save ? SaveFileDialog(nullptr, QString(), folder, title, QStringLiteral("a.csv"))
                                    : OpenFileDialog(nullptr, QString(), folder, title, false);
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_GT(dateWidth, textWidth) << (save ? "save" : "open");
    }
}

// The file-type choice shows each description as the system gives it, without the patterns the dialog filters by.
TEST_F(QtFileDialogs, FileTypesShowTheirDescriptionsAsGiven) {
    for (const bool pdf : {true, false}) {
        QStringList shown;
        QTimer timer;
        whenShown(timer, [&](QFileDialog *dialog) {
            // If Qt's combo box is not found, the list stays empty and the comparison below fails.
            if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    shown << types->itemText(i);
            dialog->reject();
        });
        QString folder = QDir::tempPath();
        QString title;
        const QString chosen =
            pdf ? SavePdfDialog(nullptr)
                : OpenFileDialog(nullptr, nulJoined({"Accessファイル (*.mdb)", "*.mdb", "すべて", "*.*"}), folder,
                                 title, false);
        EXPECT_TRUE(chosen.isEmpty());
        // Only the closing bracket with the patterns is dropped: PDFﾌｧｲﾙ (*.pdf) (*.PDF *.pdf) is
        // shown as PDFﾌｧｲﾙ (*.pdf), its own bracket kept.
        EXPECT_EQ(shown, pdf ? QStringList{"PDFﾌｧｲﾙ (*.pdf)"} : QStringList({"Accessファイル (*.mdb)", "すべて"}))
            << shown.join(" | ").toStdString();
    }
}

// A file type whose pattern holds Japanese characters keeps its description and lists only the files it names.
TEST_F(QtFileDialogs, AFileTypeOfJapanesePatternShowsItsNameAndItsFilesOnly) {
    const QString folder = path("in");
    QDir().mkpath(folder);
    // One name fits both text patterns, one fits *.txt alone, and the last fits neither and must
    // stay out of both lists.
    for (const char *name : {"0001標準宅地.txt", "比準表.txt", "memo.csv"}) {
        QFile f(folder + "/" + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList shown;
    QStringList listed[2];
    QTimer timer;
    whenShown(timer, [&](QFileDialog *dialog) {
        if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                shown << types->itemText(i);
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        const auto files = [view] {
            QStringList names;
            // Counts the rows under the view's root index, the folder on show; a missing view
            // gives an empty list instead of a crash.
            for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                names << view->model()->index(r, 0, view->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // Qt reads the folder in the background, so the list is looked at after a wait. The dialog
        // pointer and files are copied because the function holding them has returned by then.
        QTimer::singleShot(300, dialog, [&, dialog, files] {
            listed[0] = files();
            // Selecting the filter in code does not send the signal that a user's choice would, so
            // it is emitted by hand.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            Q_EMIT dialog->filterSelected(dialog->nameFilters().value(1));
            QTimer::singleShot(300, dialog, [&, dialog, files] {
                listed[1] = files();
                dialog->reject();
            });
        });
    });
    // The start folder is the one with the three files, and the first pair of the filter is the
    // one in force when the dialog opens.
    SelectFileCD(nullptr, "ﾌｧｲﾙの参照", folder,
                 "標準宅地ﾌｧｲﾙ(標準宅地.txt)|*標準宅地.txt|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*", QString());
    EXPECT_EQ(shown, QStringList({"標準宅地ﾌｧｲﾙ(標準宅地.txt)", "ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "すべてのﾌｧｲﾙ (*.*)"}))
        << shown.join(" | ").toStdString();
    EXPECT_EQ(listed[0], QStringList({"0001標準宅地.txt"}));
    EXPECT_EQ(listed[1], QStringList({"0001標準宅地.txt", "比準表.txt"}));
}

} // namespace
