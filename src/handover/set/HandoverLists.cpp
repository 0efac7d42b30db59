// The lists of the hand-over screens, their ticking, the folder settings and the start of the memo program.
#include <QStringList>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverKinds.h"
#include "handover/set/HandoverRuns.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

using namespace handover_list;

// Headers of the create list from column 2; the restore list drops 整理番号.
const char *const kCreateHeads[kCreateCols - 1] = {"整理番号",
                                                   "標準宅地",
                                                   "",
                                                   "",
                                                   "略称",
                                                   "用途",
                                                   "所在及び地番",
                                                   "担当鑑定士",
                                                   "①時点修正率",
                                                   "①価格",
                                                   "②時点修正率",
                                                   "②価格",
                                                   "③時点修正率",
                                                   "③価格",
                                                   "（今回メモ）標準価格Ａ",
                                                   "（前回）　　標準価格Ｂ",
                                                   "（今回）メモ鑑定価格Ｃ",
                                                   "（前回）　　鑑定価格Ｄ",
                                                   "Ａ／Ｂ(%)",
                                                   "Ｃ／Ｄ(%)",
                                                   "備　考"};
const double kCreateWidths[kCreateCols - 1] = {5, 8, 4, 4, 8, 8, 18, 10, 6, 8, 6, 8, 6, 8, 10, 10, 10, 10, 6, 6, 20};

// Create-list columns that hold numbers (right-aligned).
bool createNumberCol(int c) {
    return c == 2 || c == 4 || c == 5 || (c >= kCreateRates && c <= 21);
}

void setUpList(GridModel &g, int cols, int firstHead) {
    g.SetMaxCols(cols);
    g.SetMaxRows(0);
    g.SetColHeaderDisplay(0);
    g.SetCellType(GridBlock(kTick, kGridAll), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(kTick, kGridAll), true);
    g.SetColWidth(kTick, 3);
    g.SetText(kTick, 0, QString());
    g.SetCellType(GridBlock(2, kGridAll, cols, kGridAll), kCellTypeEdit);
    g.SetLock(GridBlock(2, kGridAll, cols, kGridAll), true);
    g.SetProtect(true); // only the ticks change by hand
    const int shift = firstHead - 2;
    for (int c = 2; c <= cols; ++c) {
        const int head = c + shift; // the create list's column of the same content
        g.SetText(c, 0, U(kCreateHeads[head - 2]));
        g.SetColWidth(c, kCreateWidths[head - 2]);
        if (createNumberCol(head))
            g.SetTypeHAlign(GridBlock(c, kGridAll), 1);
    }
}

// A number as the lists show it: 0 as an empty cell.
QString shownNumber(double v) {
    return v == 0 ? QString() : CStr(v);
}

HandoverKindCalls &kindCalls() {
    static HandoverKindCalls calls = DefaultHandoverKindCalls();
    return calls;
}

} // namespace

void SetUpCreateList(GridModel &grid, bool oldScreen) {
    setUpList(grid, oldScreen ? kCreateColsOld : kCreateCols, 2);
}

void SetUpRestoreList(GridModel &grid, bool oldScreen) {
    setUpList(grid, oldScreen ? kRestoreColsOld : kRestoreCols, 3);
}

void FillCreateLotList(HandoverContext &ctx, bool reportFlag) {
    GridModel *list = ctx.createList;
    if (!list)
        return;
    const QString folder = AddBackslash(ctx.workFolder);
    const QString base = SetFileBase(ctx.shikuNo);
    const QString registerPath = folder + U("SI_") + base + U("_H.MDB");
    if (!FileExists(registerPath)) {
        if (reportFlag)
            MsgBox(U("データが存在しません！"), vbOKOnly | vbExclamation);
        return;
    }
    list->SetMaxRows(0);
    Database db;
    if (!DB_Open(db, registerPath))
        return;
    QString sql = U("SELECT * From 主テーブル");
    QVariantList params;
    if (ctx.shikuNo != 0) {
        sql += U(" WHERE 市区町村№=?");
        params << ctx.shikuNo;
    }
    sql += U(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    list->SetReDraw(false);
    {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        while (!rs.IsEOF()) {
            const int row = list->MaxRows() + 1;
            list->SetMaxRows(row);
            list->SetText(2, row, CStr(Nz_Num(rs.Value(U("整理番号")))));
            list->SetText(3, row, Nz_Str(rs.Value(U("標準宅地番号"))));
            list->SetText(4, row, shownNumber(Nz_Num(rs.Value(U("標準宅地番号１")))));
            list->SetText(5, row, shownNumber(Nz_Num(rs.Value(U("標準宅地番号２")))));
            list->SetText(6, row, Nz_Str(rs.Value(U("略称"))));
            list->SetText(7, row, Nz_Str(rs.Value(U("用途区分"))));
            list->SetText(8, row, Nz_Str(rs.Value(U("所在地番"))));
            list->SetText(9, row, Nz_Str(rs.Value(U("担当鑑定士"))));
            list->SetText(kTick, row, U("0"));
            rs.MoveNext();
        }
    }
    list->SetReDraw(true);
    DB_Close(db);

    const int rows = list->MaxRows();
    const auto keyOf = [&](int row) {
        return LotKey{ctx.shikuNo, ctx.shiku, list->GetText(3, row), Nz_Num(list->GetText(4, row)),
                      Nz_Num(list->GetText(5, row))};
    };
    const auto fillFrom = [&](const QString &path, const QString &table, const QStringList &fields, int firstCol,
                              const char *textField) {
        if (rows == 0 || !FileExists(path))
            return;
        Database other;
        if (!DB_Open(other, path))
            return;
        {
            Recordset rs = other.OpenRecordset(table, RecordsetType::Table);
            for (int row = 1; row <= rows; ++row) {
                if (!SeekLot(rs, keyOf(row)))
                    continue;
                for (int i = 0; i < fields.size(); ++i)
                    list->SetText(firstCol + i, row, shownNumber(Nz_Num(rs.Value(fields[i]))));
                if (textField)
                    list->SetText(firstCol + int(fields.size()), row, Nz_Str(rs.Value(U(textField))));
            }
        }
        DB_Close(other);
    };
    fillFrom(folder + U("SI_OPT_006.MDB"), U("サブテーブル"),
             {U("時点修正率1"), U("価格1"), U("時点修正率2"), U("価格2"), U("時点修正率3"), U("価格3")}, kCreateRates,
             nullptr);
    if (!ctx.oldScreen)
        fillFrom(folder + U("SI_") + base + U("_M.MDB"), U("主テーブル"),
                 {U("今回標準価格A"), U("前回標準価格B"), U("今回鑑定価格C"), U("前回鑑定価格D"), U("率1"), U("率2")},
                 kCreatePriceA, "代表不動産鑑定士意見");
    if (rows > 0)
        list->SetActiveCell(kTick, 1);
}

void TickRows(GridModel &grid, int mode, int column) {
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (mode == 1)
            grid.SetText(kTick, row, column >= 1 && Nz_Num(grid.GetText(column, row)) == 0 ? U("0") : U("1"));
        else if (mode == 2)
            grid.SetText(kTick, row, U("0"));
    }
}

void TickRowSpan(GridModel &grid, int from, int to) {
    if (from < 1 || to < from)
        return;
    for (int row = from; row <= std::min(to, grid.MaxRows()); ++row)
        if (grid.GetText(kTick, row) != u"1")
            grid.SetText(kTick, row, U("1"));
}

int CountTicked(const GridModel &grid) {
    int n = 0;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.GetText(kTick, row) == u"1")
            ++n;
    return n;
}

void ShowTimeCorrectionColumns(HandoverContext &ctx) {
    const bool shown = ctx.kinds[1];
    for (int i = 0; i < 6; ++i) {
        if (ctx.createList)
            ctx.createList->SetColHidden(kCreateRates + i, !shown);
        if (ctx.restoreList)
            ctx.restoreList->SetColHidden(kRestoreRates + i, !shown);
    }
}

void StartPnoteProgram(const HandoverScreenHooks &hooks) {
    QString folder = ReadIni(U("QvPnote_2027"), U("Path"));
    for (;;) {
        const QString program = AddBackslash(folder) + U("QvPnote_2027.exe");
        const bool folderThere = !Trim(folder).isEmpty() && FolderExists(folder);
        if (folderThere && FileExists(program)) {
            ShellOpenFile(nullptr, program, 1);
            return;
        }
        MsgBox(folderThere ? program + U("が存在しません！") : U("パスが指定されていないか存在しません！"),
               vbOKOnly | vbExclamation);
        PnoteLink &link = Pnote();
        link.gbPnoteOk = 0;
        link.gszPnotePath.clear();
        if (hooks.openPnoteDialog)
            hooks.openPnoteDialog(U("パス指定"));
        if (link.gbPnoteOk == 0)
            return;
        folder = link.gszPnotePath;
    }
}

HandoverFolderSettings ReadHandoverSettings() {
    HandoverFolderSettings s;
    s.source = ReadIni(U("FD"), U("Path"));
    s.dest = ReadIni(U("FD"), U("Path1"));
    if (s.dest.isEmpty())
        s.dest = s.source;
    const QString opt = Trim(ReadIni(U("SI_FD_2027"), U("Opt")));
    if (opt == u"0" || opt == u"1")
        s.restoreOption = opt.toInt();
    return s;
}

void WriteHandoverSettings(const QString &source, const QString &dest, int restoreOption) {
    WriteIni(U("FD"), U("Path"), QString(), source);
    WriteIni(U("FD"), U("Path1"), QString(), dest);
    if (restoreOption == 0 || restoreOption == 1)
        WriteIni(U("SI_FD_2027"), U("Opt"), QString(), QString::number(restoreOption));
}

HandoverKindCalls DefaultHandoverKindCalls() {
    using Rest = bool (*)(HandoverContext &, double, const QString &);
    const auto byValue = [](Rest reader) -> HandoverKindCalls::Rest {
        return [reader](HandoverContext &ctx, double &shikuNo, QString &shiku) { return reader(ctx, shikuNo, shiku); };
    };
    HandoverKindCalls c;
    for (int k = 0; k < 4; ++k)
        for (const bool zip : {true, false})
            (zip ? c.copy : c.copyTxt)[size_t(k)] = [k, zip](HandoverContext &ctx, double shikuNo,
                                                              const QString &shiku) {
                return k == 0 ? SI_02h_plan(ctx, shikuNo, shiku, zip) : SI_03_plan(k, ctx, shikuNo, shiku, zip);
            };
    c.rest = {SI_02h_rest, byValue(SI_03_rest), byValue(SI_03s_rest), byValue(SI_03k_rest)};
    c.restTxt = {SI_02h_rest_txt, byValue(SI_03_rest_txt), byValue(SI_03s_rest_txt), byValue(SI_03k_rest_txt)};
    c.fileVer = Ger_FileVer;
    return c;
}

HandoverKindCalls SetHandoverKindCallsForTests(HandoverKindCalls calls) {
    std::swap(kindCalls(), calls);
    return calls;
}

const HandoverKindCalls &CurrentHandoverKindCalls() {
    return kindCalls();
}

} // namespace doza
