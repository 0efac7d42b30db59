/*
 * Builds the CSV text of the list from the grid and delivers it to a chosen folder.
 * WriteTimeListCsv checks the characters, asks about an existing file, writes the bytes of
 * TimeListCsvBytes to a work copy, copies that to the target and deletes it. Only after a
 * successful copy is the folder stored for LastTimeListCsvFolder, so a refusal or failure leaves
 * the remembered one alone. The column range Kubun to Note, the headings and IsTextColumn serve
 * both the output and the character check and must change together.
 */
#include "reports/lists/TimeListCsv.h"

#include <QDir>
#include <QSaveFile>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/UncarriedTexts.h"
#include "grid/GridModel.h"
#include "lots/TimeRateList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/VbText.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListPrint.h"

namespace doza::time_list {

namespace {

using namespace time_rate_list;

QString Quoted(const QString &text) {
    return CsvQuoted(text, CsvLineBreaks::Keep); // a quote in a remark must not end the item
}

// Decides both which cells are quoted and which are checked for characters CP932 lacks; the rest
// pass through Val and so hold digits only.
bool IsTextColumn(int col) {
    return col == Kubun || col == LotNo || col == Location || col == Note;
}

const QString kCrLf = QStringLiteral("\r\n");

// One heading per column, indexed by col - Kubun, so a column added or moved in the grid needs the
// same change here.
const char *const kHeadings[] = {"区分",         "標準宅地", "番",    "号",      "所在地番", "標準価格",
                                 "鑑定評価価格", "①修正率",  "①価格", "②修正率", "②価格",    "③修正率",
                                 "③価格",        "④修正率",  "④価格", "備考"};

} // namespace

QByteArray TimeListCsvBytes(const GridModel &grid, bool borderMark) {
    QStringList head;
    for (int col = Kubun; col <= Note; ++col) {
        QString h = QString::fromUtf8(kHeadings[col - Kubun]);
        // Rates sit two columns apart, so this is the fourth rate. Only its heading changes; the
        // cells are still written as numbers.
        if (col == Rate1 + 6 && borderMark)
            h = QStringLiteral("ﾎﾞｰﾀﾞｰﾏｰｸ");
        head << Quoted(h.trimmed());
    }
    QString out = head.join(u',') + kCrLf;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        QStringList items;
        // An empty cell in a number column comes out as 0, not as an empty item.
        for (int col = Kubun; col <= Note; ++col)
            items << (IsTextColumn(col) ? Quoted(grid.GetText(col, row)) : CStr(Val(grid.GetText(col, row))));
        out += items.join(u',') + kCrLf;
    }
    return ToCp932(out);
}

QString LastTimeListCsvFolder() {
    return ReadIni(kScreenName, QStringLiteral("CSVPath"), WorkFolderVovovIni());
}

bool WriteTimeListCsv(QObject *owner, const QString &folder, const GridModel &grid, bool borderMark) {
    if (folder.isEmpty())
        return false;
    // The folder dialog has just closed: every box of the output stands over the screen, which stays in front.
    const MsgBoxOwnerScope boxesOver(owner);
    // A text CP932 cannot hold is named with its lot and column before anything is asked or written.
    UncarriedTexts uncarried;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int col = Kubun; col <= Note; ++col)
            if (IsTextColumn(col))
                uncarried.checkCharacters(grid.GetText(LotNo, row) + QStringLiteral("（") + QString::number(row) +
                                              QStringLiteral("行目）"),
                                          QString::fromUtf8(kHeadings[col - Kubun]), grid.GetText(col, row));
    if (!uncarried.isEmpty()) {
        MsgBox(uncarried.message(kCsvFileName), vbOKOnly | vbExclamation);
        return false;
    }
    const QString target = QDir(folder).filePath(kCsvFileName);
    // The second button, cancel, is the default, so pressing Enter keeps the existing file.
    if (FileExists(target) && MsgBox(QStringLiteral("[") + target + QStringLiteral("]は既に存在します。") + kCrLf +
                                         QStringLiteral("上書きしてもよろしいですか？"),
                                     vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;

    // The work copy is written whole before it replaces an older one, then copied over in one step.
    const QString work = QDir(WorkFolderPath()).filePath(kCsvFileName);
    QSaveFile file(work);
    // The tests run in order and stop at the first failure. Without a commit QSaveFile discards
    // what was written, and an older work copy stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(TimeListCsvBytes(grid, borderMark)) < 0 || !file.commit()) {
        MsgBox(QStringLiteral("[") + work + QStringLiteral("]を作成できませんでした。") + kCrLf + file.errorString(),
               vbOKOnly | vbCritical);
        return false;
    }
    // The result is kept until the work copy is deleted, so that copy goes away whether or not the
    // copying succeeded.
    const bool copied = CopyFileAsk(work, target, false);
    ShellDelete(work, kShellDeleteFlags);
    if (!copied)
        return false;
    WriteIni(kScreenName, QStringLiteral("CSVPath"), WorkFolderVovovIni(), folder);
    MsgBox(QStringLiteral("完了しました！"), vbOKOnly | vbInformation);
    ExploreFolder(owner, folder);
    return true;
}

} // namespace doza::time_list
