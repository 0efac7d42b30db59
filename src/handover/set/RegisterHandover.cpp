#include <QFileInfo>
#include <memory>
#include <vector>

#include "cases/drawingbackup/DrawingBackupSet.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "grid/GridModel.h"
#include "handover/set/DrawingHandover.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/HandoverPacking.h"
#include "handover/set/RegisterHandoverFile.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

bool registerRowTicked(const GridModel *list, int row) {
    return list && Val(list->GetText(1, row)) != 0;
}

int registerTickedRows(const GridModel *list) {
    int n = 0;
    for (int r = 1; list && r <= list->MaxRows(); ++r)
        n += registerRowTicked(list, r) ? 1 : 0;
    return n;
}

void registerOpenFailed(const QString &path) {
    MsgBox(U("[") + path + U("]が開けません。"), vbOKOnly | vbExclamation);
}

QString registerFileTag(const QString &path, const QString &delimiter) {
    if (!FileExists(path))
        return QString();
    ClsTextFile file;
    if (!file.ReadOpenText(path))
        return QString();
    QStringList items;
    const QString tag = ReadHandoverLine(file, delimiter, items) && !items.isEmpty() ? items[0] : QString();
    file.CloseText();
    return tag;
}

enum class RegisterRead {
    Read,     // the lines of the lots found (up to a stop at a retry prompt)
    Unopened, // the register database could not be opened (the opener has told the user)
    Refused,  // a text the layout cannot carry was named
};

// Reads the lines of the create list's ticked lots, checking every text before anything is written: a text the
// layout cannot carry is named with its lot and item.
RegisterRead readRegisterLines(HandoverContext &ctx, double shikuNo, const QString &shiku, int count,
                               HandoverLayout layout, int ticked, const QString &fileName,
                               std::vector<QVariantList> &lines, QString &removedNotice) {
    Database db;
    if (!DB_Open(db, AddBackslash(ctx.workFolder) + RegisterDbFileName(long(shikuNo))))
        return RegisterRead::Unopened;
    const auto itemName = [](int i) { return QString::fromUtf16(RegisterHandoverLayout()[size_t(i)].field); };
    GridModel *list = ctx.createList;
    int passed = 0;
    bool stopped = false;
    UncarriedTexts uncarried;
    ctx.Meter(0, ticked);
    Recordset main, sub;
    for (int r = 1; !stopped && r <= list->MaxRows(); ++r) {
        if (!registerRowTicked(list, r))
            continue;
        ++passed;
        const LotKey key =
            LotKey::FromInputs(shikuNo, shiku, list->GetText(3, r), Val(list->GetText(4, r)), Val(list->GetText(5, r)));
        for (;;) {
            try {
                if (!main.IsOpen())
                    main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                if (!sub.IsOpen())
                    sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
                if (SeekLot(main, key)) {
                    // A lot without its text row goes with empty texts.
                    const bool hasSub = SeekLot(sub, key);
                    std::vector<int> breaksRemoved;
                    QVariantList values = RegisterLineValues(main, hasSub ? &sub : nullptr, count, &breaksRemoved);
                    CheckHandoverItems(values, layout, RegisterLineLabel(values), itemName, uncarried, breaksRemoved);
                    lines.push_back(std::move(values));
                }
                break;
            } catch (const DbError &e) {
                if (!DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion)) {
                    stopped = true;
                    break;
                }
            }
        }
        ctx.Meter(passed, ticked);
    }
    main.Close();
    sub.Close();
    DB_Close(db);
    if (!uncarried.isEmpty()) {
        MsgBox(uncarried.message(fileName), vbOKOnly | vbExclamation);
        return RegisterRead::Refused;
    }
    if (uncarried.anyRemoved())
        removedNotice = uncarried.removedNotice(fileName);
    return RegisterRead::Read;
}

// Writes the header and the lines read at `path`; false when the file could not be made (told here). A stop at
// a retry prompt keeps the lines written so far.
bool writeRegisterLines(const QString &path, const QString &tag, int ticked, HandoverLayout layout,
                        const std::vector<QVariantList> &lines) {
    ClsTextFile file;
    if (!file.WriteOpenText(path, true)) {
        registerOpenFailed(path);
        return false;
    }
    const auto writeLine = [&](const QVariantList &values) {
        for (;;) {
            try {
                WriteHandoverItems(file, values, layout);
                return true;
            } catch (const TextFileError &e) {
                if (!DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion))
                    return false;
            }
        }
    };
    if (writeLine({tag, double(ticked)}))
        for (const QVariantList &values : lines)
            if (!writeLine(values))
                break;
    file.CloseText();
    return true;
}

// While a batch run drives the stores, the overwrite box decides on an existing lot (remembering its answer);
// otherwise it is overwritten.
bool mayOverwriteLot(const QStringList &items) {
    if (workFile().gvBatchMode != 1)
        return true;
    AppContext &app = appContext();
    if (app.giMsg1Answer == 2)
        return true;
    if (app.giMsg1Answer == 3)
        return false;
    app.gszMsg1Text = RegisterLineLabel(items) + U("は既に存在しています。上書きしても良いですか？");
    const int answer = AskOverwrite();
    return answer == 0 || answer == 2;
}

enum class RegisterReadMode {
    Lines, // one lot per line, split at the separator
    Items, // the old screen's item reader, one lot per line
};

// The items of the next lot line; false at the end of the file. The old screen takes the items one by one, as
// its listing does, but a lot ends with its line: a line of too few or too many items is one wrong lot, not a
// shift of every later lot into the wrong fields.
bool readRegisterLine(ClsTextFile &file, RegisterReadMode mode, const QString &delimiter, QStringList &items) {
    if (mode == RegisterReadMode::Lines) {
        if (!ReadHandoverLine(file, delimiter, items))
            return false;
        for (QString &item : items)
            item = RTrimBlanks(item);
        return true;
    }
    items.clear();
    QString item;
    while (file.FileReadItem(item)) {
        items << RTrimBlanks(item);
        if (file.LastItemEndedLine())
            break;
    }
    return !items.isEmpty();
}

// Stores the lot lines of the file that belong to the ticked rows of the restore list (row r is lot line r),
// each lot in both tables as one unit: a failure leaves it as it was. The register database is opened (made
// when missing) for the first lot to store and stays open for the run.
// False when the file could not be read or the user stopped the run.
bool storeRegisterFile(HandoverContext &ctx, const QString &path, int count, RegisterReadMode mode,
                       const QString &delimiter) {
    ClsTextFile file;
    QString fault;
    if (!file.ReadOpenTextChecked(path, fault)) {
        if (fault.isEmpty())
            registerOpenFailed(path);
        else
            MsgBox(SourceNamedFault(ctx, fault, path) + U("\n読込みを中止しました。"), vbOKOnly | vbExclamation);
        return false;
    }
    QStringList items;
    if (mode == RegisterReadMode::Lines) {
        ReadHandoverLine(file, delimiter, items);
    } else {
        QString item;
        file.FileReadItem(item);
        file.FileReadItem(item);
    }
    const QString dbPath = AddBackslash(ctx.workFolder) + RegisterDbFileName(long(ctx.shikuNo));
    Database db;
    const auto openDb = [&] {
        if (db.IsOpen())
            return true;
        if (!FileExists(dbPath)) {
            Database made;
            CreateDb_H(workFile().glFileNo, dbPath, made, QFileInfo(dbPath).fileName(), false);
        }
        return DB_Open(db, dbPath);
    };
    GridModel *list = ctx.restoreList;
    const int ticked = registerTickedRows(list);
    int processed = 0;
    QStringList refused;
    bool stopped = false;
    for (int r = 1; !stopped && r <= list->MaxRows(); ++r) {
        if (!readRegisterLine(file, mode, delimiter, items))
            break; // no line left for this row or the rows below it
        if (!registerRowTicked(list, r))
            continue;
        if (items.size() != count) {
            // A text that split its line would put every later item into the wrong field.
            refused << RegisterLineLabel(items);
        } else if (!openDb()) {
            stopped = true;
        } else {
            const LotKey key{ctx.shikuNo, ctx.shiku, items[3], Val(items[4]), Val(items[5])};
            for (;;) {
                try {
                    LotTransaction tx;
                    Database *unit = tx.Adopt(db);
                    Recordset &main = tx.Table(unit, QStringLiteral("主テーブル"));
                    Recordset &sub = tx.Table(unit, QStringLiteral("サブテーブル"));
                    const bool exists = SeekLot(main, key);
                    if (exists && !mayOverwriteLot(items))
                        break;
                    const bool subExists = SeekLot(sub, key);
                    if (exists)
                        main.Edit();
                    else
                        main.AddNew();
                    if (subExists)
                        sub.Edit();
                    else
                        sub.AddNew();
                    StoreRegisterItems(main, sub, items, count);
                    main.Update();
                    sub.Update();
                    if (!tx.Commit())
                        stopped = true;
                    break;
                } catch (const DbError &e) {
                    if (!DrawingRetryPrompt(int(e.number), e.description, true, vbQuestion)) {
                        stopped = true;
                        break;
                    }
                }
            }
        }
        ++processed;
        ctx.Meter(processed, ticked);
    }
    file.CloseText();
    if (db.IsOpen())
        DB_Close(db);
    if (!refused.isEmpty())
        MsgBox(U("項目数が正しくないため、次の宅地は取り込みませんでした。") + QStringLiteral("\r\n") +
                   refused.join(QStringLiteral("\r\n")),
               vbOKOnly | vbExclamation);
    return !stopped;
}

// The checks before a reader stores anything: a ticked row and the screen's municipality.
bool registerReadChecks(const HandoverContext &ctx) {
    if (registerTickedRows(ctx.restoreList) == 0) {
        MsgBox(U("取り込みたい宅地にチェックして下さい！"), vbOKOnly | vbExclamation);
        return false;
    }
    if (ctx.shikuNo == 0 || RTrimBlanks(ctx.shiku).isEmpty()) {
        Beep();
        MsgBox(U("市区町村を選択して下さい！"), vbOKOnly | vbExclamation);
        if (ctx.focusMunicipality)
            ctx.focusMunicipality();
        return false;
    }
    return true;
}

} // namespace

QString Ger_FileVer(const HandoverContext &ctx, const QString &path) {
    return registerFileTag(path, RestoreDelimiter(ctx));
}

HandoverKindPlan SI_02h_plan(HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip) {
    HandoverKindPlan plan;
    const int ticked = registerTickedRows(ctx.createList);
    if (ticked == 0) {
        MsgBox(U("複写したい標準宅地を選択して下さい！"), vbOKOnly | vbExclamation);
        return plan;
    }
    const QString tag = zip ? QStringLiteral("SI2027")
                        : ctx.oldScreen && ctx.oldTag == QLatin1String("H24") ? QStringLiteral("H24")
                                                                               : QStringLiteral("H27");
    const int count = zip ? kRegisterItemsFull : RegisterItemCount(tag);
    const HandoverLayout layout = zip ? HandoverLayout::Bar : HandoverLayout::Comma;
    const QString base = SetFileBase(shikuNo);
    const QString name = base + QStringLiteral("_h.txt");
    ctx.Status(U("ただ今、「") + shiku + U("」標準宅地調書複写中・・・"));
    auto lines = std::make_shared<std::vector<QVariantList>>();
    // Texts written without their line breaks are named in the completion, once the file is made.
    QString removed;
    switch (readRegisterLines(ctx, shikuNo, shiku, count, layout, ticked, name, *lines, removed)) {
    case RegisterRead::Unopened:
        return plan;
    case RegisterRead::Refused:
        plan.state = HandoverKindPlan::State::Refused;
        return plan;
    case RegisterRead::Read:
        break;
    }
    // The drawing list travels in the register's archive: its texts are checked with the register's.
    if (zip && ctx.kinds[4] && !CheckDrawingListTexts(ctx, shikuNo, shiku)) {
        plan.state = HandoverKindPlan::State::Refused;
        return plan;
    }
    plan.state = HandoverKindPlan::State::Ready;
    plan.write = [&ctx, shikuNo, shiku, lines, ticked, tag, layout, zip, base, name, removed]() -> QString {
        const auto made = [&ctx, &removed](const QString &file) {
            if (!file.isEmpty() && !removed.isEmpty())
                ctx.notices << removed;
            return file;
        };
        if (zip) {
            const bool written =
                writeRegisterLines(AddBackslash(ctx.StagingFolder()) + name, tag, ticked, layout, *lines);
            if (ctx.kinds[4])
                SI_02h_copy_pic(ctx, shikuNo, shiku);
            const bool packed =
                PackHandOverSet(ctx, ctx.StagingFolder(), ctx.destFolder, base + QStringLiteral("_h"), 1);
            return made(written && packed ? base + QStringLiteral("_h.zip") : QString());
        }
        const QString copy = AddBackslash(ctx.workFolder) + name;
        bool copied = false;
        if (writeRegisterLines(copy, tag, ticked, layout, *lines)) {
            const QString target = AddBackslash(ctx.destFolder) + name;
            if (FileExists(target))
                ShellDelete(target, kShellDeleteFlags);
            QString drive = ctx.destFolder;
            if (CheckDiskSpaceForFile(drive, copy) != 0)
                MsgBox(U("ディスクの容量が足りません！別のディスクに複写して下さい。"), vbOKOnly | vbExclamation);
            else
                copied = CopyFileShell(copy, target);
        }
        if (ctx.kinds[4])
            SI_02h_copy_pic_txt(ctx, shikuNo, shiku);
        return made(copied ? name : QString());
    };
    return plan;
}

void SI_02h_copy(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    if (const HandoverKindPlan plan = SI_02h_plan(ctx, shikuNo, shiku, true); plan.write)
        plan.write();
}

void SI_02h_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    if (const HandoverKindPlan plan = SI_02h_plan(ctx, shikuNo, shiku, false); plan.write)
        plan.write();
}

bool SI_02h_rest(HandoverContext &ctx, double &shikuNo, QString &shiku) {
    ctx.Status(U("ただ今、「") + shiku + U("」標準宅地調書読込み中・・・"));
    if (!PrepareStagingFolder(ctx))
        return false;
    const QString base = SetFileBase(shikuNo);
    const QString staging = AddBackslash(ctx.StagingFolder());
    if (ctx.zipRestore) {
        if (!UnpackSetArchive(ctx, base + QStringLiteral("_h"), true))
            return false;
    } else {
        const QString source = AddBackslash(ctx.sourceFolder);
        if (ShellCopy(ResolvePath(source + base + QStringLiteral("_h.txt")), staging, kShellCopyFlags) != kShellOk)
            return false;
        // A set without drawings has no backup beside it.
        const int r =
            ShellCopy(source + QString::fromUtf16(kLotDrawingSetName) + QStringLiteral("*"), staging, kShellCopyFlags);
        if (r != kShellOk && r != kShellFileNotFound)
            return false;
    }
    const QString path = staging + base + QStringLiteral("_H.txt");
    const int count = RegisterItemCount(Ger_FileVer(ctx, path));
    if (!registerReadChecks(ctx))
        return false;
    shikuNo = ctx.shikuNo;
    shiku = ctx.shiku;
    ctx.Meter(0, registerTickedRows(ctx.restoreList));
    bool read = false;
    if (count == 0 && FileExists(path))
        MsgBox(U("[") + path + U("]は取り込めない形式です。"), vbOKOnly | vbExclamation);
    else
        read = storeRegisterFile(ctx, path, count, RegisterReadMode::Lines, RestoreDelimiter(ctx));
    if (ctx.kinds[4])
        SI_02h_rest_pic(ctx, shikuNo, shiku);
    ctx.Status(U("終了しました。"));
    return read;
}

bool SI_02h_rest_txt(HandoverContext &ctx, double &shikuNo, QString &shiku) {
    ctx.Status(U("ただ今、「") + shiku + U("」標準宅地調書読込み中・・・"));
    const QString path = AddBackslash(ctx.sourceFolder) + SetFileBase(ctx.shikuNo) + QStringLiteral("_H.txt");
    // Any tag but "H24" is read as "H27"; the option follows the file.
    ctx.oldTag = registerFileTag(path, QStringLiteral(",")) == QLatin1String("H24") ? QStringLiteral("H24")
                                                                                    : QStringLiteral("H27");
    const int count = RegisterItemCount(ctx.oldTag);
    if (!registerReadChecks(ctx))
        return false;
    ctx.Meter(0, registerTickedRows(ctx.restoreList));
    shikuNo = ctx.shikuNo;
    shiku = ctx.shiku;
    const bool read = storeRegisterFile(ctx, path, count, RegisterReadMode::Items, QStringLiteral(","));
    if (ctx.kinds[4])
        SI_02h_rest_pic(ctx, shikuNo, shiku);
    ctx.Status(U("終了しました。"));
    return read;
}

} // namespace doza
