// The create run, the restore listing and the restore run of the two hand-over screens.
#include "handover/set/HandoverRuns.h"

#include <utility>
#include <vector>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

using namespace handover_list;

const QString kCrLf = QStringLiteral("\r\n");

// Per kind 0 to 3: file suffix, status lines, overwrite question, missing-source message, and the register
// missing message (kinds 1 to 3; kind 0's own wording).
struct KindText {
    const char *suffix;
    const char *copying;
    const char *overwrite;
    const char *reading;
    const char *missing;
    const char *noRegister;
};
const KindText kKinds[4] = {
    {"_h", "ただ今、標準宅地調書複写中・・・", "の標準宅地調書を上書きしても良いですか？",
     "ただ今、標準宅地調書読込み中・・・", "の標準宅地調書のデータは存在しませんでした。",
     "の標準宅地調書が未入力なので複写出来ません！"},
    {"_m", "ただ今、メモ価格複写中・・・", "のメモ価格を上書きしても良いですか？", "ただ今、メモ価格読込み中・・・",
     "のメモ価格のデータは存在しませんでした。", "の標準宅地調書が未入力なのでメモ価格を読込み出来ません！"},
    {"_s", "ただ今、参考価格複写中・・・", "の参考価格を上書きしても良いですか？", "ただ今、参考価格読込み中・・・",
     "の参考価格のデータは存在しませんでした。", "の標準宅地調書が未入力なので参考価格を読込み出来ません！"},
    {"_k", "ただ今、項目内容複写中・・・", "の項目内容を上書きしても良いですか？", "ただ今、項目内容読込み中・・・",
     "の項目内容のデータは存在しませんでした。", "の標準宅地調書が未入力なので項目内容を読込み出来ません！"},
};

void say(const QString &text) {
    MsgBox(text, vbOKOnly | vbExclamation);
}

ErrInfo failureOf(const std::exception &e) {
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return {db->number, db->description};
    if (const auto *file = dynamic_cast<const TextFileError *>(&e))
        return {file->number, file->description};
    if (const auto *trace = dynamic_cast<const TraceLogError *>(&e))
        return trace->info();
    return {0, QString::fromUtf8(e.what())};
}

// Runs a file or database step; a failure asks the retry prompt ("オープンエラー"): OK runs the step again,
// Cancel gives false so that the run goes to its last step.
template <class Step> bool retrying(Step &&step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const HandoverGivenUp &) {
            return false; // the prompt inside the step was answered already
        } catch (const std::exception &e) {
            const ErrInfo err = failureOf(e);
            if (!DrawingRetryPrompt(int(err.number), err.description, true, vbQuestion))
                return false;
        }
    }
}

bool anyKind(const HandoverContext &ctx) {
    for (bool k : ctx.kinds)
        if (k)
            return true;
    return false;
}

QString registerDb(const HandoverContext &ctx) {
    return AddBackslash(ctx.workFolder) + U("SI_") + SetFileBase(ctx.shikuNo) + U("_H.MDB");
}

bool usableFolder(const QString &folder) {
    return !Trim(folder).isEmpty() && FolderExists(folder);
}

// The first row whose key equals the memo line's (number, name, lot number and its two number parts).
int rowOfKey(const GridModel &list, const HandoverContext &ctx, const QStringList &f) {
    for (int row = 1; row <= list.MaxRows(); ++row)
        if (Nz_Num(f.value(0)) == ctx.shikuNo && f.value(1) == ctx.shiku &&
            f.value(2) == RTrimBlanks(list.GetText(2, row)) && Nz_Num(f.value(3)) == Nz_Num(list.GetText(3, row)) &&
            Nz_Num(f.value(4)) == Nz_Num(list.GetText(4, row)))
            return row;
    return 0;
}

QString shown(const QString &numberText) {
    const double v = Nz_Num(numberText);
    return v == 0 ? QString() : CStr(v);
}

// One restore row from the register line's fields (counted from 1).
void addRestoreRow(GridModel &list, const std::function<QString(int)> &field) {
    const int row = list.MaxRows() + 1;
    list.SetMaxRows(row);
    list.SetText(kTick, row, U("0"));
    list.SetText(2, row, field(4));
    list.SetText(3, row, shown(field(5)));
    list.SetText(4, row, shown(field(6)));
    list.SetText(5, row, field(7));
    list.SetText(6, row, field(10));
    list.SetText(8, row, field(14));
    list.SetText(7, row, field(16));
}

void fillRates(GridModel &list, int row, const QStringList &f) {
    for (int i = 0; i < 6; ++i)
        list.SetText(kRestoreRates + i, row, shown(f.value(12 + i)));
}

// The listing of the 2027 screen; false when the user gave up a failed step (the rows so far stay).
bool list2027(HandoverContext &ctx, GridModel &list) {
    const HandoverKindCalls &calls = CurrentHandoverKindCalls();
    const QString base = SetFileBase(ctx.shikuNo);
    const QString staging = AddBackslash(ctx.StagingFolder());
    if (!ctx.zipRestore) {
        const QString source = AddBackslash(ctx.sourceFolder) + base + U("_H.txt");
        if (!FileExists(source)) {
            say(U("指定先には[") + source + U("]が存在しません。『参照』ﾎﾞﾀﾝを押して読込元を指定してください。"));
            return true;
        }
        if (!CopyFileShell(source, ctx.StagingFolder()))
            return true;
        CopyFileShell(AddBackslash(ctx.sourceFolder) + base + U("_m.txt"), ctx.StagingFolder());
    } else {
        if (ctx.shikuNo == 0)
            return true;
        if (!UnpackSetArchive(ctx, base + U("_h"), true))
            return true;
        // Only a ticked memo kind shows its prices here: an unticked one's archive is neither needed nor asked for.
        if (ctx.kinds[1])
            UnpackSetArchive(ctx, base + U("_m"), false);
    }
    if (ctx.shikuNo == 0 && ctx.shiku.isEmpty()) {
        say(U("市区町村を指定してください。"));
        return true;
    }
    const QString registerText = staging + base + U("_h.txt");
    if (!FileExists(registerText)) {
        say(U("指定したドライブには標準宅地調書ファイルが存在しません。"));
        return true;
    }
    QString tag;
    if (!retrying([&] { tag = calls.fileVer ? calls.fileVer(ctx, registerText) : QString(); }))
        return false;
    const QString sep = RestoreDelimiter(ctx);
    {
        ClsTextFile text;
        QString fault;
        if (!text.ReadOpenTextChecked(registerText, fault)) {
            say(fault.isEmpty() ? U("[") + registerText + U("]が開けません。") : SourceNamedFault(ctx, fault, registerText));
            return true;
        }
        if (text.FileReadExNonObj(false, sep) < 0) {
            say(U("ファイル「") + StagedTextName(ctx, registerText) + U("」にはデータがありません。"));
            return true;
        }
        const int lots = int(Nz_Num(text.COLDATA(2)));
        for (int n = 1; n <= lots; ++n) {
            const qint16 r = text.FileReadExNonObj(false, sep);
            if (r == -2)
                break; // fewer lines than the header says: no row without a line
            addRestoreRow(list, [&](int i) { return r == 0 ? Nz_Str(text.COLDATA(i)) : QString(); });
        }
    }
    const QString memoText = staging + base + U("_m.txt");
    if (!ctx.kinds[1] || !FileExists(memoText))
        return true;
    ClsTextFile memo;
    QString fault;
    if (!memo.ReadOpenTextChecked(memoText, fault)) {
        say(fault.isEmpty() ? U("[") + memoText + U("]が開けません。") : SourceNamedFault(ctx, fault, memoText));
        return true;
    }
    if (memo.FileReadExNonObj(false, sep) < 0)
        return true;
    const bool tagged = tag >= U("SI2027");
    const int lots = int(Nz_Num(memo.COLDATA(tagged ? 2 : 1)));
    for (int n = 1; n <= lots; ++n) {
        const qint16 r = memo.FileReadExNonObj(false, sep);
        if (r == -2)
            break;
        if (r != 0)
            continue;
        QStringList f;
        for (int i = 1; i <= 18; ++i)
            f << RTrimBlanks(Nz_Str(memo.COLDATA(i)));
        const int row = rowOfKey(list, ctx, f);
        if (row == 0)
            continue;
        fillRates(list, row, f);
        for (int i = 0; i < 6; ++i)
            list.SetText(kRestorePriceA + i, row, shown(f.value(5 + i)));
        list.SetText(kRestorePriceA + 6, row, f.value(11));
    }
    return true;
}

// Reads `count` items of the old layout, each right-trimmed; false at the end of the file.
bool readItems(ClsTextFile &text, int count, QStringList &items) {
    items.clear();
    QString item;
    for (int i = 0; i < count; ++i) {
        if (!text.FileReadItem(item))
            return false;
        items << RTrimBlanks(item);
    }
    return true;
}

// The listing of the old screen: item by item straight from the source folder.
void listOld(HandoverContext &ctx, GridModel &list) {
    if (ctx.shikuNo == 0 && ctx.shiku.isEmpty()) {
        say(U("市区町村を指定してください。"));
        return;
    }
    if (!usableFolder(ctx.sourceFolder)) {
        say(U("FDドライブを指定してください。"));
        return;
    }
    const QString base = AddBackslash(ctx.sourceFolder) + SetFileBase(ctx.shikuNo);
    const QString registerText = base + U("_h.txt");
    if (!FileExists(registerText)) {
        say(U("指定したドライブには標準宅地調書ファイルが存在しません。"));
        return;
    }
    QString tag;
    {
        ClsTextFile text;
        if (!text.ReadOpenText(registerText)) {
            say(U("[") + registerText + U("]が開けません。"));
            return;
        }
        QStringList head;
        if (!readItems(text, 1, head) || (head[0] != u"H27" && head[0] != u"H24"))
            return;
        tag = head[0];
        if (!readItems(text, 1, head))
            return;
        const int lots = int(Nz_Num(head[0]));
        const int perLot = tag == u"H27" ? 163 : 160;
        QStringList items;
        for (int n = 1; n <= lots; ++n) {
            if (!readItems(text, perLot, items))
                break; // a cut file: no row without its lot
            addRestoreRow(list, [&](int i) { return items.value(i - 1); });
        }
    }
    const QString memoText = base + U("_m.txt");
    if (!ctx.kinds[1] || !FileExists(memoText))
        return;
    ClsTextFile memo;
    if (!memo.ReadOpenText(memoText)) {
        say(U("[") + memoText + U("]が開けません。"));
        return;
    }
    QStringList f;
    if (!readItems(memo, 1, f))
        return;
    const int lots = int(Nz_Num(f[0]));
    const int perLot = tag == u"H27" ? 18 : 12;
    for (int n = 1; n <= lots; ++n) {
        if (!readItems(memo, perLot, f))
            break;
        if (const int row = rowOfKey(list, ctx, f))
            fillRates(list, row, f);
    }
}

} // namespace

void COPY_START(HandoverContext &ctx, const HandoverScreenHooks &hooks) {
    ctx.Status(QString());
    if (!anyKind(ctx)) {
        say(U("対象ファイルを選択して下さい！"));
        return;
    }
    if (!ctx.createList || CountTicked(*ctx.createList) == 0) {
        say(U("複写したい標準宅地を選択して下さい！"));
        return;
    }
    const QString dest = ctx.destFolder;
    if (!usableFolder(dest)) {
        say(U("作成先を指定してください。"));
        if (hooks.chooseDestFolder)
            hooks.chooseDestFolder();
        return;
    }
    if (MsgBox(AddBackslash(dest) + U("へ作成しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    const double shikuNo = ctx.shikuNo;
    const QString shiku = ctx.shiku;
    const HandoverKindCalls &calls = CurrentHandoverKindCalls();
    const bool zip = !ctx.oldScreen && ctx.zipCreate;
    ctx.notices.clear();
    // Every ticked kind is read and its texts checked before anything of the run is written: a kind that
    // names a text stops the run, and the set in the destination stays as it was. Once a kind is refused the
    // run will write nothing, so the kinds behind it are neither read nor asked about.
    std::vector<std::pair<int, HandoverKindPlan>> plans;
    bool given = false;
    bool refused = false;
    for (int k = 0; k < 4 && !given && !refused; ++k) {
        if (!ctx.kinds[size_t(k)])
            continue;
        const KindText &t = kKinds[k];
        ctx.Status(U(t.copying));
        if (!FileExists(registerDb(ctx))) {
            say(shiku + U(t.noRegister));
            continue;
        }
        const QString file = AddBackslash(dest) + SetFileBase(shikuNo) + U(t.suffix) + (zip ? U(".zip") : U(".txt"));
        if (FileExists(file) && MsgBox(shiku + U(t.overwrite), vbOKCancel | vbQuestion) != vbOK)
            continue;
        const HandoverKindCalls::Copy &planner = zip ? calls.copy[size_t(k)] : calls.copyTxt[size_t(k)];
        HandoverKindPlan plan;
        given = !retrying([&] {
            if (planner)
                plan = planner(ctx, shikuNo, shiku);
        });
        if (plan.state == HandoverKindPlan::State::Refused)
            refused = true;
        else if (plan.state == HandoverKindPlan::State::Ready)
            plans.emplace_back(k, std::move(plan));
    }
    if (!given && refused) {
        MsgBox(U("作成を中止しました。ファイルは作成していません。"), vbOKOnly | vbExclamation);
        ctx.Status(U("処理は終了しました。"));
        return;
    }
    QStringList made;
    for (auto &[k, plan] : plans) {
        if (given)
            break;
        ctx.Status(U(kKinds[k].copying));
        if (!ctx.oldScreen && !PrepareStagingFolder(ctx))
            return;
        QString name;
        given = !retrying([&] {
            if (plan.write)
                name = plan.write();
        });
        if (!name.isEmpty())
            made << name;
    }
    if (!given) {
        // The completion names the files made, and the texts written without their line breaks; a run that
        // made none says so.
        const QString notices = ctx.notices.isEmpty() ? QString() : kCrLf + kCrLf + ctx.notices.join(kCrLf + kCrLf);
        if (made.isEmpty())
            MsgBox(U("作成したファイルはありません。"), vbOKOnly | vbInformation);
        else if (ctx.oldScreen)
            MsgBox(U("作成しました！") + kCrLf + made.join(kCrLf) + notices, vbOKOnly | vbInformation);
        else if (MsgBox(U("作成しました！") + kCrLf + made.join(kCrLf) + notices + kCrLf + kCrLf + U("フォルダを開きますか？"),
                        vbOKCancel | vbInformation) == vbOK)
            ExploreFolder(nullptr, dest);
    }
    ctx.Status(U("処理は終了しました。"));
}

void SI_02_GET(HandoverContext &ctx, const HandoverScreenHooks &) {
    GridModel *list = ctx.restoreList;
    if (!list)
        return;
    if (ctx.oldScreen) {
        list->SetMaxRows(0);
        listOld(ctx, *list);
        return;
    }
    if (!PrepareStagingFolder(ctx))
        return;
    list->SetMaxRows(0);
    try {
        list2027(ctx, *list);
    } catch (const HandoverGivenUp &) {
        // Given up at an archive's prompt: the rows listed so far stay.
    }
    if (list->MaxRows() > 0)
        TickRows(*list, 1, 0);
}

void REST_START(HandoverContext &ctx, const HandoverScreenHooks &hooks) {
    ctx.Status(QString());
    if (!anyKind(ctx)) {
        say(U("対象ファイルを選択して下さい！"));
        return;
    }
    if (!ctx.restoreList || CountTicked(*ctx.restoreList) == 0) {
        say(U("取り込みたい標準宅地を選択して下さい！"));
        return;
    }
    const QString source = ctx.sourceFolder;
    if (!usableFolder(source)) {
        say(U("取込元を指定してください。"));
        if (hooks.chooseSourceFolder)
            hooks.chooseSourceFolder();
        return;
    }
    const QString question = ctx.oldScreen
                                 ? AddBackslash(source) + U("から取込します。") + kCrLf + U("よろしいですか？")
                                 : U("データを取込します。") + kCrLf + U("よろしいですか？");
    if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK)
        return;
    double shikuNo = ctx.shikuNo;
    QString shiku = ctx.shiku;
    const HandoverKindCalls &calls = CurrentHandoverKindCalls();
    const bool zip = !ctx.oldScreen && ctx.zipRestore;
    bool given = false;
    bool unread = false;
    for (int k = 0; k < 4 && !given; ++k) {
        if (!ctx.kinds[size_t(k)])
            continue;
        const KindText &t = kKinds[k];
        ctx.Status(U(t.reading));
        if (k > 0 && !FileExists(registerDb(ctx))) {
            say(shiku + U(t.noRegister));
            continue;
        }
        const QString file =
            AddBackslash(source) + SetFileBase(ctx.shikuNo) + U(t.suffix) + (zip ? U(".zip") : U(".txt"));
        if (!FileExists(file)) {
            say(shiku + U(t.missing));
            continue;
        }
        const HandoverKindCalls::Rest &reader = ctx.oldScreen ? calls.restTxt[size_t(k)] : calls.rest[size_t(k)];
        given = !retrying([&] {
            if (reader && !reader(ctx, shikuNo, shiku))
                unread = true;
        });
    }
    // A kind that could not be read has said so; the run does not then claim to be complete.
    if (!given && !unread)
        MsgBox(U("取込を完了しました！"), vbOKOnly | vbInformation);
    ctx.Status(U("処理は終了しました。"));
    if (hooks.clearMemoDirty)
        hooks.clearMemoDirty();
}

} // namespace doza
