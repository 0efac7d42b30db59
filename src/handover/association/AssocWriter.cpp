#include "handover/association/AssocWriter.h"

#include <QFile>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "exchange/KyokaiFmt.h"
#include "common/UncarriedTexts.h"
#include "handover/association/AssocFill.h"
#include "lots/LotNavigation.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

namespace {

using Filler = void (*)(ClsKyokaiFmt &, const AssocLot &);

struct AssocFile {
    const char *name;
    const char16_t *statusPrefix;
    std::vector<Filler> fillers; // in this order: a later one may overwrite what an earlier one set
};

const AssocFile &fileOf(int kind) {
    static const AssocFile kFiles[kAssocFileCount] = {
        {ClsKyokaiFmt::UNIFMT_HYOUTAKU_10,
         u"ただいま、①鑑定評価書・様式１他  [",
         {PRN_COMMON, PRN_SI_01, PRN_SI_10, PRN_SI_02, PRN_SI_00, PRN_SI_03_3, PRN_SI_05, PRN_SI_08}},
        {ClsKyokaiFmt::UNIFMT_HYOUTAKU_20,
         u"ただいま、②鑑定評価書・様式２他  [",
         {PRN_COMMON, PRN_SI_02, PRN_SI_05, PRN_SI_06, PRN_SI_07, PRN_SI_00}},
        {ClsKyokaiFmt::UNIFMT_HYOUTAKU_30,
         u"ただいま、③鑑定評価書・様式３他  [",
         {PRN_COMMON, PRN_SI_02, PRN_SI_09, PRN_SI_08, PRN_SI_12, PRN_SI_00}},
        {ClsKyokaiFmt::UNIFMT_HYOUTAKU_40, u"ただいま、④鑑定評価書・様式４  [", {PRN_COMMON, PRN_SI_02_1}},
    };
    return kFiles[kind - 1];
}

bool knownKind(int kind) {
    return kind >= 1 && kind <= kAssocFileCount;
}

void showStatus(const RunHooks &hooks, const QString &text) {
    if (hooks.status)
        hooks.status(text);
}

void showMeter(const RunHooks &hooks, int done, int total) {
    if (hooks.progress)
        hooks.progress(done, total);
}

// Notes every text of the record that the file cannot carry as the line writes it (without CR, LF and TAB),
// and every text written without them.
void checkTexts(const ClsKyokaiFmt &rec, const QString &lot, UncarriedTexts &problems) {
    for (const ColumnDef &c : rec.Columns())
        if (const std::optional<QString> t = rec.QuotedText(c))
            problems.check(lot, c.ColName, *t, CsvLineBreaks::Remove, {});
}

// The file's lines for the marked rows, made in the run before any file is written.
bool makeLines(ClsKyokaiFmt &rec, AssocRun &run, int kind) {
    // The fillers open the same few files for every lot: they stay open for the file's run.
    const DbKeepOpenScope keepFilesOpen;
    const AssocFile &file = fileOf(kind);
    const QString name = QString::fromLatin1(file.name);
    QStringList &lines = run.lines[size_t(kind - 1)];
    lines.clear();
    // Without its layout the record would write another file's columns: nothing reaches the file then.
    const bool made = rec.InitClass(name, 3);
    if (made && run.options.withColumnNames)
        lines << rec.RsNameLine();
    CityPrintNames cityNames;
    AssocLot lot;
    lot.cityNames = &cityNames;
    lot.key.shikuNo = run.options.shikuNo;
    lot.key.shiku = run.options.shiku;
    lot.pageKind = kind;
    lot.workFolder = run.options.workFolder;
    for (const AssocGridRow &row : run.rows) {
        if (!row.marked)
            continue;
        lot.key.lotNo = row.lotNo;
        lot.key.lotNo1 = row.lotNo1;
        lot.key.lotNo2 = row.lotNo2;
        showMeter(run.hooks, ++run.meter, run.meterMax);
        if (!made || !Check_LotRow(row, run.options.byAbbrev))
            continue;
        lot.taxUse = row.taxUse;
        lot.cityCode = row.cityCode;
        lot.appraiserNo = row.appraiserNo;
        lot.appraiserName = row.appraiserName;
        lot.designation = AssocLotDesignation(row, run.options.byAbbrev);
        rec.ClearData();
        for (Filler fill : file.fillers) {
            // A damaged database ends that filler only: its columns keep what they hold, the lot is still
            // written. The box is shown once per run, not once per lot.
            try {
                fill(rec, lot);
            } catch (const DbError &e) {
                if (!run.dbErrorShown) {
                    run.dbErrorShown = true;
                    ShowErrorBox(e);
                }
            }
        }
        checkTexts(rec, lot.designation, run.uncarried[size_t(kind - 1)]);
        lines << rec.RecordLine();
    }
    if (!made)
        run.failedFiles << name;
    return made;
}

} // namespace

bool AssocWriteLines(ClsKyokaiFmt &rec, const AssocRun &run, int kind) {
    const QString name = AssocFileName(kind);
    if (!rec.InitClass(name, 3) || !rec.FileWriteOpenText(AddBackslash(run.options.workFolder) + name, true))
        return false;
    for (const QString &line : run.lines[size_t(kind - 1)])
        rec.FileWriteLine(line);
    return rec.FileCloseText();
}

QString AssocFileName(int kind) {
    return knownKind(kind) ? QString::fromLatin1(fileOf(kind).name) : QString();
}

QString AssocStatusPrefix(int kind) {
    return knownKind(kind) ? QString::fromUtf16(fileOf(kind).statusPrefix) : QString();
}

QString AssocLotDesignation(const AssocGridRow &row, bool byAbbrev) {
    return byAbbrev ? RTrimBlanks(row.abbrev) : LotLabel(row.lotNo, row.lotNo1, row.lotNo2, U("－"));
}

bool Check_LotRow(const AssocGridRow &row, bool byAbbrev) {
    return row.cityCode != 0 && !Trim(AssocLotDesignation(row, byAbbrev)).isEmpty() && row.appraiserNo != 0;
}

int MAIN_BAN(const std::vector<AssocGridRow> &rows) {
    int marked = 0;
    for (const AssocGridRow &row : rows)
        marked += row.marked ? 1 : 0;
    return marked;
}

AssocSkippedLots AssocSkipped(const std::vector<AssocGridRow> &rows, bool byAbbrev) {
    AssocSkippedLots skipped;
    for (const AssocGridRow &row : rows) {
        if (!row.marked || Check_LotRow(row, byAbbrev))
            continue;
        if (row.cityCode == 0)
            ++skipped.noRegister;
        else if (Trim(AssocLotDesignation(row, byAbbrev)).isEmpty())
            ++skipped.noDesignation;
        else
            ++skipped.noAppraiser;
    }
    return skipped;
}

QString AssocSkippedText(const AssocSkippedLots &skipped, int marked, bool byAbbrev) {
    if (skipped.total() == 0)
        return {};
    QString text = U("印を付けた標準宅地") + QString::number(marked) + U("件のうち、") +
                   QString::number(skipped.total()) + U("件は協会フォーマットに出力していません。");
    const auto reason = [&](int count, const QString &why) {
        if (count > 0)
            text += U("\r\n・") + why + U("：") + QString::number(count) + U("件");
    };
    reason(skipped.noRegister, U("標準宅地調書が入力されていない（市区町村コードがない）"));
    reason(skipped.noDesignation, byAbbrev ? U("略称がない（略称で印刷する設定）") : U("標準宅地番号がない"));
    reason(skipped.noAppraiser, U("標準宅地調書の鑑定評価員コード（評価員番号）がない"));
    return text;
}

QString AssocMemoPricesMissingText(double shikuNo) {
    return U("この市区町村のメモ価格のファイル（") + MemoPriceDbFileName(long(shikuNo), MemoPriceDb::M) +
           U("）はまだありません（メモ価格が一度も入力されていません）。") + U("\r\n") +
           U("HYOUTAKU_10.TXT の「前回標準価格」「前回鑑定価格」「ブロック幹事等意見」は空欄で出力しました。");
}

bool HYOUTAKU_10(ClsKyokaiFmt &rec, AssocRun &run) {
    return makeLines(rec, run, 1);
}

bool HYOUTAKU_20(ClsKyokaiFmt &rec, AssocRun &run) {
    return makeLines(rec, run, 2);
}

bool HYOUTAKU_30(ClsKyokaiFmt &rec, AssocRun &run) {
    return makeLines(rec, run, 3);
}

bool HYOUTAKU_40(ClsKyokaiFmt &rec, AssocRun &run) {
    return makeLines(rec, run, 4);
}

AssocWriteResult MAIN_CNV(AssocRun &run) {
    const int marked = MAIN_BAN(run.rows);
    if (marked == 0) {
        MsgBox(U("作成したい標準宅地にチェックして下さい！"), vbExclamation);
        return AssocWriteResult::NothingMarked;
    }
    run.skipped = AssocSkipped(run.rows, run.options.byAbbrev);
    if (run.skipped.total() == marked) {
        // Four files holding no lot would replace the last run's as if they were its result. The meter and the
        // status line do not show the last run's end for a run that makes nothing.
        showMeter(run.hooks, 0, 4 * marked);
        showStatus(run.hooks, QString());
        MsgBox(U("協会フォーマットに出力できる標準宅地がないため、ファイルを作成しませんでした。") + U("\r\n") +
                   AssocSkippedText(run.skipped, marked, run.options.byAbbrev),
               vbExclamation);
        return AssocWriteResult::NothingToWrite;
    }
    run.memoPricesMissing =
        !FileExists(AddBackslash(run.options.workFolder) + MemoPriceDbFileName(long(run.options.shikuNo), MemoPriceDb::M));
    run.meter = 0;
    run.meterMax = 4 * marked;
    run.failedFiles.clear();
    run.uncarried = {};
    run.dbErrorShown = false;
    showMeter(run.hooks, 0, run.meterMax);
    showStatus(run.hooks, U("ただいま、準備中です・・・"));
    if (run.hooks.aborted()) {
        showStatus(run.hooks, QString());
        return AssocWriteResult::Stopped;
    }
    // A lot database the opener refuses (in use, a password it does not know) is told once, not for every lot.
    const DbRefusalToldOnceScope refusalsToldOnce;
    ClsKyokaiFmt rec;
    bool (*const writers[kAssocFileCount])(ClsKyokaiFmt &, AssocRun &) = {HYOUTAKU_10, HYOUTAKU_20, HYOUTAKU_30,
                                                                          HYOUTAKU_40};
    for (int kind = 1; kind <= kAssocFileCount; ++kind) {
        showStatus(run.hooks, AssocStatusPrefix(kind) + AssocFileName(kind) + U("]  作成中・・"));
        writers[kind - 1](rec, run);
    }
    showStatus(run.hooks, QString());
    // A text the files cannot carry as they stand is named before any of them is written.
    QStringList uncarried;
    for (int kind = 1; kind <= kAssocFileCount; ++kind)
        if (!run.uncarried[size_t(kind - 1)].isEmpty())
            uncarried << run.uncarried[size_t(kind - 1)].message(AssocFileName(kind));
    if (!uncarried.isEmpty()) {
        showMeter(run.hooks, 0, run.meterMax);
        MsgBox(uncarried.join(U("\r\n\r\n")), vbExclamation);
        return AssocWriteResult::Uncarried;
    }
    for (int kind = 1; kind <= kAssocFileCount; ++kind)
        if (!run.failedFiles.contains(AssocFileName(kind)) && !AssocWriteLines(rec, run, kind))
            run.failedFiles << AssocFileName(kind);
    if (run.failedFiles.isEmpty())
        return AssocWriteResult::Written;
    // A file that is missing or left from an earlier run must not be copied as this run's.
    MsgBox(U("協会フォーマットのファイルを作成できませんでした。") + U("\r\n") + run.failedFiles.join(U("\r\n")),
           vbExclamation);
    return AssocWriteResult::Failed;
}

QString AssocRemovedText(const AssocRun &run) {
    QStringList notices;
    for (int kind = 1; kind <= kAssocFileCount; ++kind)
        if (const QString n = run.uncarried[size_t(kind - 1)].removedNotice(AssocFileName(kind)); !n.isEmpty())
            notices << n;
    return notices.join(U("\r\n\r\n"));
}

AssocCopyResult FD_COPY(int lnBusu, const QString &workFolder, const QString &destination, const RunHooks &hooks) {
    const QString kCrLf = U("\r\n");
    const QString ended = U("複写終了");
    const int copies = lnBusu < 1 ? 1 : lnBusu;
    for (int n = 1; n <= copies; ++n) {
        showMeter(hooks, 0, kAssocFileCount);
        if (copies > 1) {
            QString prompt = QString::number(n) + U("部目のデータを作成します。") + kCrLf;
            if (n > 1)
                prompt += U("次のディスクに差し替えてください｡ ") + kCrLf;
            prompt += U("準備は良いですか？") + kCrLf;
            if (MsgBox(prompt, vbOKCancel | vbQuestion) == vbCancel) {
                showStatus(hooks, ended);
                return AssocCopyResult::Stopped;
            }
        }
        for (int kind = 1; kind <= kAssocFileCount; ++kind) {
            if (hooks.aborted()) {
                showStatus(hooks, ended);
                return AssocCopyResult::Stopped;
            }
            const QString name = AssocFileName(kind);
            showStatus(hooks, AssocStatusPrefix(kind) + name + U("]") + U("を複写しています..."));
            // The copy would make a missing destination folder anew: a medium taken out is asked for instead.
            for (int error = DestinationFolderError(destination); error != 0;
                 error = DestinationFolderError(destination)) {
                if (!AskFileErrorRetry(error, U("複写エラー"))) {
                    showStatus(hooks, ended);
                    return AssocCopyResult::Ended;
                }
            }
            const QString source = AddBackslash(workFolder) + name;
            if (FileExists(source))
                CopyFileAsk(source, AddBackslash(destination) + name, false);
            showMeter(hooks, kind, kAssocFileCount);
        }
    }
    showStatus(hooks, ended);
    return AssocCopyResult::Done;
}

} // namespace doza
