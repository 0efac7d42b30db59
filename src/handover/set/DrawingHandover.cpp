#include "handover/set/DrawingHandover.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>
#include <vector>

#include "cases/drawingbackup/DrawingBackupRun.h"
#include "cases/drawingbackup/DrawingBackupText.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SequentialText.h"
#include "common/ShellOps.h"
#include "common/TextFile.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverPacking.h"
#include "handover/set/RegisterHandoverFile.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kDrawingListName = QStringLiteral("GenkyoMap.txt");

bool drawingRowTicked(const GridModel *list, int row) {
    return list && Val(list->GetText(1, row)) != 0;
}

int drawingTickedRows(const GridModel *list) {
    int n = 0;
    for (int r = 1; list && r <= list->MaxRows(); ++r)
        n += drawingRowTicked(list, r) ? 1 : 0;
    return n;
}

// The 17 items of a lot: its drawing record, or what the register record gives when it has none.
QVariantList drawingLineValues(const Recordset *drawing, const Recordset &reg, const LotKey &key) {
    QVariantList values;
    if (drawing) {
        for (const DrawingTextField &f : LotDrawingFields()) {
            const QVariant v = drawing->Value(QString::fromUtf8(f.name));
            values << (f.number ? QVariant(Nz_Num(v)) : QVariant(Nz_Str(v)));
        }
    } else {
        values << key.shikuNo << key.shiku << key.lotNo << key.lotNo1 << key.lotNo2
               << Nz_Str(reg.Value(QStringLiteral("用途区分"))) << Nz_Num(reg.Value(QStringLiteral("地積")))
               << Nz_Str(reg.Value(QStringLiteral("所在地番"))) << Nz_Str(reg.Value(QStringLiteral("住居表示")))
               << Nz_Str(reg.Value(QStringLiteral("所有者名"))) << QString() << QString() << QString() << QString()
               << 0.0 << 0.0;
    }
    values << QString();
    return values;
}

// The old layout's line: each of the 16 values followed by ",", as the drawing backup sets write it.
QString commaDrawingLine(const QVariantList &values) {
    QString line;
    for (qsizetype i = 0; i + 1 < values.size(); ++i) {
        const QVariant &v = values[i];
        line += v.typeId() == QMetaType::QString ? SequentialQuoted(v.toString()) : SequentialNumber(v.toDouble());
        line += QLatin1Char(',');
    }
    return line + QStringLiteral("\r\n");
}

QString drawingItemName(int i) {
    return size_t(i) < LotDrawingFields().size() ? QString::fromUtf8(LotDrawingFields()[size_t(i)].name)
                                                  : QString::number(i + 1);
}

// The drawing records on their primary key; none without a drawing database.
Recordset openDrawingRecords(Database &map, bool haveMap) {
    Recordset pics;
    if (haveMap) {
        pics = map.OpenRecordset(QStringLiteral("T_HYOTAKU"), RecordsetType::Table);
        pics.SetIndex(QStringLiteral("PrimaryKey"));
    }
    return pics;
}

LotKey drawingRowKey(const GridModel &list, int r, double shikuNo, const QString &shiku) {
    return {shikuNo, shiku, list.GetText(3, r), Val(list.GetText(4, r)), Val(list.GetText(5, r))};
}

bool seekDrawing(Recordset &pics, bool haveMap, const LotKey &key) {
    if (!haveMap)
        return false;
    pics.Seek(QStringLiteral("="), key.Values());
    return !pics.NoMatch();
}

struct DrawingWriteStop {};

void writeDrawings(HandoverContext &ctx, double shikuNo, const QString &shiku, HandoverLayout layout) {
    GridModel *list = ctx.createList;
    const int ticked = drawingTickedRows(list);
    if (ticked == 0)
        return;
    ctx.Meter(0, ticked);
    const QString tmp = AddBackslash(ctx.DrawingWorkFolder());
    const auto emptied = [&] {
        const int r = ShellDelete(tmp + QStringLiteral("*.*"), kShellDeleteFlags);
        return r == kShellOk || r == kShellFileNotFound;
    };
    if (IsDirectory(tmp) ? !emptied() : !MakeFolderTree(tmp)) {
        MsgBox(U("作業フォルダ(\\tmp)が作成できないので作業を続行できません。"), vbOKOnly | vbCritical);
        return;
    }
    const QString work = AddBackslash(ctx.workFolder);
    Database reg;
    if (!DB_Open(reg, work + RegisterDbFileName(long(shikuNo))))
        return;
    // Without a drawing database every lot is written from its register record.
    const QString drawingDb = work + QStringLiteral("GenkyoMap.MDB");
    Database map;
    const bool haveMap = FileExists(drawingDb);
    if (haveMap && !DB_Open(map, drawingDb)) {
        DB_Close(reg);
        return;
    }
    const auto closeAll = [&] {
        DB_Close(reg);
        if (haveMap)
            DB_Close(map);
    };

    const QString listPath = tmp + kDrawingListName;
    ClsTextFile barFile;
    QString commaText;
    if (layout == HandoverLayout::Bar) {
        if (!barFile.WriteOpenText(listPath, true)) {
            closeAll();
            MsgBox(U("[") + listPath + U("]が開けません。"), vbOKOnly | vbExclamation);
            return;
        }
        WriteHandoverItems(barFile, {QStringLiteral("SI2027"), double(ticked)}, HandoverLayout::Bar);
    } else {
        commaText = DrawingTextHeader(ticked);
    }

    DrawingFolderCopier toTmp(tmp, true);
    int passed = 0;
    // A text the 2027 layout cannot carry: the list is not delivered, and the lot and item are named.
    UncarriedTexts uncarried;
    const auto itemName = drawingItemName;
    try {
        Recordset main = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset pics = openDrawingRecords(map, haveMap);
        for (int r = 1; r <= list->MaxRows(); ++r) {
            if (!drawingRowTicked(list, r))
                continue;
            ++passed;
            const LotKey key = drawingRowKey(*list, r, shikuNo, shiku);
            for (;;) {
                try {
                    if (!SeekLot(main, key))
                        break;
                    const bool found = seekDrawing(pics, haveMap, key);
                    const QVariantList values = drawingLineValues(found ? &pics : nullptr, main, key);
                    // Once a text is named the list is not delivered: its pictures are not copied either.
                    if (found && uncarried.isEmpty()) {
                        for (int p = 10; p <= 13; ++p) {
                            const QString name = values[p].toString();
                            // A stored name that leaves the work folder is not followed; a missing picture is
                            // passed over.
                            if (name.isEmpty() || !IsPlainDrawingName(name) || !FileExists(work + name))
                                continue;
                            while (!toTmp.copy(work + name, name)) {
                                if (!DrawingRetryPrompt(75,
                                                        U("パス/ファイル アクセス エラーです。") + U("【Path】： ") +
                                                            toTmp.pathOf(name),
                                                        true, vbExclamation))
                                    throw DrawingWriteStop{};
                            }
                        }
                    }
                    if (layout == HandoverLayout::Bar) {
                        CheckHandoverItems(values, layout, RegisterLotLabel(key.lotNo, key.lotNo1, key.lotNo2), itemName,
                                           uncarried);
                        if (uncarried.isEmpty())
                            WriteHandoverItems(barFile, values, HandoverLayout::Bar);
                    } else {
                        for (qsizetype i = 0; i < values.size(); ++i)
                            if (values[i].typeId() == QMetaType::QString)
                                uncarried.checkCharacters(RegisterLotLabel(key.lotNo, key.lotNo1, key.lotNo2),
                                                          itemName(int(i)), values[i].toString());
                        commaText += commaDrawingLine(values);
                    }
                    break;
                } catch (const DbError &e) {
                    if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation))
                        throw DrawingWriteStop{};
                } catch (const TextFileError &e) {
                    if (!DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation))
                        throw DrawingWriteStop{};
                }
            }
            ctx.Meter(passed, ticked);
        }
    } catch (const DrawingWriteStop &) {
        barFile.CloseText();
        closeAll();
        return;
    } catch (const DbError &e) {
        barFile.CloseText();
        closeAll();
        DrawingRetryPrompt(int(e.number), e.description, true, vbExclamation);
        return;
    }
    barFile.CloseText();
    closeAll();
    if (!uncarried.isEmpty()) {
        QFile::remove(ResolvePath(listPath));
        MsgBox(uncarried.message(QFileInfo(listPath).fileName()), vbOKOnly | vbExclamation);
        return;
    }
    if (uncarried.anyRemoved())
        ctx.notices << uncarried.removedNotice(QFileInfo(listPath).fileName());

    if (layout == HandoverLayout::Comma) {
        const QByteArray bytes = ToCp932(commaText);
        for (;;) {
            QSaveFile file(listPath);
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
                break;
            if (!DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + listPath, true,
                                    vbExclamation))
                return;
        }
        PackPictureArchive(ctx, tmp, ctx.destFolder);
        MsgBox(CStr(passed) + U("件のデータを複写しました。"), vbOKOnly | vbInformation);
    } else {
        PackPictureArchive(ctx, tmp, ctx.StagingFolder());
    }
}

// The 2027 drawing list: after its header, one record of 17 items per line, up to `rows` records.
bool readBarDrawingList(const QString &path, int rows, DrawingText &text, QString &fault) {
    text = DrawingText();
    ClsTextFile file;
    if (!file.ReadOpenTextChecked(path, fault))
        return false;
    const QString bar = QStringLiteral("|");
    QStringList items;
    if (ReadHandoverLine(file, bar, items) && items.size() >= 2)
        text.declared = int(Val(items[1]));
    while (int(text.records.size()) < rows && ReadHandoverLine(file, bar, items)) {
        QStringList values;
        for (int i = 0; i < kLotDrawingValues; ++i)
            values << (i < items.size() ? RTrimBlanks(items[i]) : QString());
        text.records.push_back(values);
    }
    file.CloseText();
    return true;
}

// The old drawing list: its first line is passed over unread; then 17 items for every row of the restore list,
// as far as the file goes, so that item group r belongs to row r whatever count the first line gives.
bool readCommaDrawingList(const QString &path, int rows, DrawingText &text) {
    text = DrawingText();
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SequentialItemReader items(FromCp932(file.readAll()));
    items.text();
    items.text();
    while (int(text.records.size()) < rows) {
        QStringList values;
        for (int v = 0; v < kLotDrawingValues; ++v) {
            const std::optional<QString> value = items.text();
            if (!value) {
                text.complete = false;
                return true;
            }
            values << RTrimBlanks(*value);
        }
        text.records.push_back(values);
    }
    return true;
}

} // namespace

bool CheckDrawingListTexts(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    const GridModel *list = ctx.createList;
    if (drawingTickedRows(list) == 0)
        return true;
    const QString work = AddBackslash(ctx.workFolder);
    const QString drawingDb = work + QStringLiteral("GenkyoMap.MDB");
    Database reg, map;
    const bool haveMap = FileExists(drawingDb);
    // A database that cannot be read is the writer's to tell: it retries or gives up there.
    if (!DB_Open(reg, work + RegisterDbFileName(long(shikuNo))))
        return true;
    if (haveMap && !DB_Open(map, drawingDb)) {
        DB_Close(reg);
        return true;
    }
    UncarriedTexts uncarried;
    try {
        Recordset main = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset pics = openDrawingRecords(map, haveMap);
        for (int r = 1; r <= list->MaxRows(); ++r) {
            const LotKey key = drawingRowKey(*list, r, shikuNo, shiku);
            if (drawingRowTicked(list, r) && SeekLot(main, key))
                CheckHandoverItems(drawingLineValues(seekDrawing(pics, haveMap, key) ? &pics : nullptr, main, key),
                                   HandoverLayout::Bar, RegisterLotLabel(key.lotNo, key.lotNo1, key.lotNo2),
                                   drawingItemName, uncarried);
        }
    } catch (const DbError &) {
        // As above: the writer meets the same failure and asks its retry prompt.
    }
    DB_Close(reg);
    if (haveMap)
        DB_Close(map);
    if (uncarried.isEmpty())
        return true;
    MsgBox(uncarried.message(kDrawingListName), vbOKOnly | vbExclamation);
    return false;
}

void SI_02h_copy_pic(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeDrawings(ctx, shikuNo, shiku, HandoverLayout::Bar);
}

void SI_02h_copy_pic_txt(HandoverContext &ctx, double shikuNo, const QString &shiku) {
    writeDrawings(ctx, shikuNo, shiku, HandoverLayout::Comma);
}

void SI_02h_rest_pic(HandoverContext &ctx, double, const QString &) {
    GridModel *list = ctx.restoreList;
    const int ticked = drawingTickedRows(list);
    if (ticked == 0)
        return;
    const QString done = U("終了しました。");
    const auto noDrawings = [&] {
        MsgBox(U("現況図のデータは存在しませんでした。"), vbOKOnly | vbInformation);
        ctx.Status(done);
    };
    // Without a backup brought from the set nothing is stored, not even a list an earlier run left in the
    // drawing work folder.
    if (!LOAD_DATA_pic(ctx)) {
        noDrawings();
        return;
    }
    const DrawingProgress progress = HandoverProgress(ctx);
    progress.setMeter(0, ticked);
    const QString path = AddBackslash(ctx.DrawingWorkFolder()) + kDrawingListName;
    // Only a list that is not there at all has its own message; anything else in its place cannot be opened.
    EntryKind kind;
    ResolvePath(path, kind);
    if (kind == EntryKind::Missing) {
        noDrawings();
        return;
    }
    const int rows = list->MaxRows();
    DrawingText text;
    const bool bar = !ctx.oldScreen && ctx.zipRestore;
    QString fault;
    while (!(bar ? readBarDrawingList(path, rows, text, fault) : readCommaDrawingList(path, rows, text))) {
        // The old screen asks again (the user may set the list right); the 2027 screen names the file.
        if (ctx.oldScreen) {
            if (DrawingRetryPrompt(75, U("パス/ファイル アクセス エラーです。") + U("【Path】： ") + path, true,
                                   vbQuestion))
                continue;
        } else {
            MsgBox(fault.isEmpty() ? U("[") + path + U("]が開けません。") : fault + U("\n読込みを中止しました。"),
                   vbOKOnly | vbExclamation);
        }
        ctx.Status(done);
        return;
    }
    std::vector<bool> marked;
    for (int r = 1; r <= rows; ++r)
        marked.push_back(drawingRowTicked(list, r));
    RestoreDrawingRecords(DrawingSetKind::Lots, text, marked, progress, {});
    ctx.Status(done);
}

} // namespace doza
