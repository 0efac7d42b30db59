#include "handover/tokyo/output/TokyoLotList.h"

#include <QFile>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "grid/ClaSpread.h"
#include "handover/ReportDataFiles.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/Database.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// The files the output reads: the report's, then the Bureau's factors and the two files of the Bureau's tools.
// The factors' file is read like the others: missing, the columns taken from it would stay empty without a word.
std::vector<ReportDataFile> tokyoOutputFiles() {
    std::vector<ReportDataFile> files = ReportDataFiles();
    files.push_back({QStringLiteral("SI_12.mdb"), QStringLiteral("主税局要因データ(SI_12.mdb)が存在しません。")});
    files.push_back({QStringLiteral("SI_OPT_9.mdb"), QStringLiteral("③公示地・基準地補正率一覧表が存在しません。")});
    files.push_back({QStringLiteral("SI_OPT_13.mdb"), QStringLiteral("主税局データ用MDBが存在しません。")});
    return files;
}

// Point-table fields shown as they are (format column, field); the rest of the distributed columns follow.
struct FieldColumn {
    int column;
    const char16_t *field;
};
constexpr FieldColumn kFieldColumns[] = {
    {1, u"区名"},
    {2, u"区番号"},
    {3, u"用途地区"},
    {4, u"標準宅地番号"},
    {5, u"修正内容"},
    {8, u"種類区分"},
    {10, u"公示地番号"},
    {11, u"基準地番号"},
    {25, u"所在地番"},
    {26, u"所在地番(町名)"},
    {27, u"所在地番(丁目)"},
    {28, u"所在地番(番地)"},
    {29, u"所在地番(号)"},
    {30, u"住居表示"},
    {31, u"住居表示(町名)"},
    {32, u"住居表示(丁目)"},
    {33, u"住居表示(番地)"},
    {34, u"住居表示(号)"},
    {35, u"筆数"},
    {40, u"標準単価1"},
    {41, u"標準単価2"},
    {42, u"基準地価格"},
    {48, u"前基準年度路線価"},
    // The point table holds the longitude in 緯度 and the latitude in 経度, as the import stored them.
    {49, u"緯度"},
    {50, u"経度"},
    {51, u"隣接"},
    {52, u"代表(住宅)"},
    {53, u"代表(商業)"},
    {54, u"主要5地点"},
    {195, u"占有者名"},
    {199, u"路線の種別"},
    {204, u"最寄駅線"},
    {205, u"最寄駅名"},
    {206, u"最寄駅直線距離"},
    {213, u"商業中心名"},
    {214, u"商業中心距離"},
    {228, u"用途地域"},
    {230, u"容積率指定"},
    {231, u"容積率基準"},
    {232, u"特例的容積率"},
    {249, u"追加鑑定フラグ"},
};

constexpr int kBaseYear = 2027;

QString S(const char16_t *s) {
    return QString::fromUtf16(s);
}

template <class Step> void guarded(Step &&step) {
    try {
        step();
    } catch (const std::exception &) {
    }
}

// The record set's next row; false at its end or when it fails on its way.
bool nextRow(Recordset &rs) {
    try {
        rs.MoveNext();
        return !rs.IsEOF();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

TokyoOutputTitle ReadTokyoOutputTitle(const QString &workPath) {
    TokyoOutputTitle t;
    try {
        WithOpenDatabase(workPath + QStringLiteral("SI_01.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0);
            if (rs.NoMatch())
                return;
            t.found = true;
            t.priceEra = Nz_Str(rs.Value(QStringLiteral("価格時点")));
            t.priceYear = Nz_Num(rs.Value(QStringLiteral("価格年")));
            t.shikuNo = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
            t.shiku = Nz_Str(rs.Value(QStringLiteral("市区町村コード")));
            t.appraiser = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("氏名"))));
            t.appraiserNo = Nz_Num(rs.Value(QStringLiteral("氏名№")));
        });
    } catch (const DbError &) {
        // A title page that cannot be read leaves the fields empty, as one without its row.
    }
    return t;
}

QString TokyoOutputRegisterFile(double shikuNo) {
    return RegisterDbFileName(long(shikuNo));
}

bool OpenTempTokyoDb(Database &temp, const QString &workPath) {
    const QString path = workPath + kTempTokyoFile;
    if (FileExists(path)) {
        // A scratch file left by a run that ended without closing the screen is used as it is.
        try {
            temp = Database::OpenDatabase(ResolvePath(path));
            return true;
        } catch (const DbError &) {
            ReleaseKeptDatabase(ResolvePath(path));
            QFile::remove(ResolvePath(path));
        }
    }
    try {
        temp = Database::CreateDatabase(path);
        return true;
    } catch (const DbError &) {
        return false;
    }
}

void DropTempTokyoDb(Database &temp, const QString &workPath) {
    temp.Close();
    const QString path = workPath + kTempTokyoFile;
    if (!FileExists(path))
        return;
    // The work folder's connections are kept open after a close: the file's own goes with the file.
    ReleaseKeptDatabase(ResolvePath(path));
    QFile::remove(ResolvePath(path));
}

MissingReportData MissingTokyoOutputFiles(const QString &workPath, const QString &registerFile) {
    return FindMissingReportData(tokyoOutputFiles(), [&](const ReportDataFile &f) {
        return FileExists(workPath + (f.file.isEmpty() ? registerFile : f.file));
    });
}

bool TellMissingTokyoOutputFiles(const TokyoOutputFill &fill) {
    const MissingReportData missing = MissingTokyoOutputFiles(fill.workPath, fill.registerFile);
    if (!missing.any())
        return false;
    MsgBox(missing.lines, vbInformation);
    MsgBox(missing.closing(), vbOKOnly);
    return true;
}

int LoadLotList(TokyoOutputFill &fill, double *firstAppraiserNo) {
    if (TellMissingTokyoOutputFiles(fill))
        return -1;
    ClaSpread &grid = fill.grid;
    GridModel *g = grid.Spd;
    AttachScope scope(fill.temp);
    if (!AttachTokyoLinks(scope, fill, {"si_opt_13"}))
        return 0;
    Recordset rs;
    try {
        rs = fill.temp.OpenRecordset(QStringLiteral("SELECT * FROM %1 AS si_opt_13 ORDER BY [市区町村№], [市区町村], "
                                                    "[標準宅地], [番号1], [番号2]")
                                         .arg(TokyoLink(QStringLiteral("si_opt_13"))),
                                     RecordsetType::Snapshot);
        if (rs.IsEOF())
            return 0;
    } catch (const DbError &) {
        return 0;
    }
    const bool redraw = g->ReDraw();
    g->SetReDraw(false);
    bool first = true;
    // A record set that fails on its way ends the list with what it gave; repainting comes back below.
    for (bool more = !rs.IsEOF(); more; more = nextRow(rs)) {
        guarded([&] { grid.InsertRow(-3, 1); });
        const int row = g->MaxRows();
        for (const FieldColumn &f : kFieldColumns)
            guarded([&] { SetCellFromField(grid, f.column + 2, row, rs, S(f.field)); });
        guarded([&] { grid.CellValue(6 + 2, row, kBaseYear); });
        guarded([&] { grid.CellValue(7 + 2, row, Nz_Num(rs.Value(QStringLiteral("評価員番号")))); });
        guarded([&] { SetCellValue(grid, 36 + 2, row, CStr(Nz_Num(rs.Value(QStringLiteral("地積")))), true, 2); });
        guarded([&] { SetCellValue(grid, 197 + 2, row, CStr(Nz_Num(rs.Value(QStringLiteral("道路幅員")))), true, 1); });
        if (first) {
            first = false;
            guarded([&] {
                const double no = Nz_Num(rs.Value(QStringLiteral("評価員番号")));
                if (firstAppraiserNo)
                    *firstAppraiserNo = no;
            });
        }
    }
    g->SetReDraw(redraw);
    return g->MaxRows();
}

} // namespace doza
