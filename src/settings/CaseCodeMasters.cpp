#include "settings/CaseCodeMasters.h"

#include <QFile>
#include <QFileInfo>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/PreparedStatement.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "storage/MasterDbs.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

struct CaseMasterDef {
    const char16_t *text;
    int itemLength;
    int rows;
};

constexpr CaseMasterDef kMasters[kCaseMasterCount] = {
    {u"和暦", 4, 10},         {u"県コード", 8, 50},        {u"市区町村", 20, 200},
    {u"鑑定評価員", 20, 600}, {u"公示所属分科会", 16, 50}, {u"標準地番号", 20, 0},
    {u"基準地番号", 20, 0},   {u"最寄り駅の性格", 30, 0},  {u"危険嫌悪施設有無", 2, 50},
};

const CaseMasterDef *def(int no) {
    return no >= 1 && no <= kCaseMasterCount ? &kMasters[no - 1] : nullptr;
}

constexpr int kMunicipalities = 3;
constexpr int kMirrorStandard = 6;
constexpr int kMirrorBenchmark = 7;

// Appraiser fields in grid columns 2 to 9.
const char16_t *const kAppraiserFields[] = {u"評価員",         u"TEL",          u"住所", u"自宅住所", u"鑑定士名カナ",
                                            u"都道府県コード", u"分科会コード", u"FAX"};
constexpr int kNumericAppraiserCols[] = {7, 8};
// Municipality fields in grid columns 2 to 5.
const char16_t *const kMunicipalityFields[] = {u"内容", u"印刷内容", u"標準地番号", u"基準地番号"};

int createKind(int no) {
    if (no == kMunicipalities)
        return 5;
    if (no == kCaseAppraiserMaster)
        return 2;
    if (no == kMirrorStandard || no == kMirrorBenchmark)
        return 3;
    return 1;
}

QString cell(const QStringList &row, int col) {
    return col <= row.size() ? row[col - 1] : QString();
}

QVariant codeValue(const QString &text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(Val(text));
}

QString codeText(double code) {
    return code == 0 ? QString() : CStr(code);
}

// Writes one numbered row: edits the record of 行番号 r, or adds it.
void putNumbered(Database &db, double r, const QStringList &names, const QVariantList &values) {
    QString set;
    for (const QString &n : names)
        set += (set.isEmpty() ? QString() : QStringLiteral(", ")) + n + QStringLiteral(" = ?");
    QVariantList params = values;
    params << r;
    if (db.Execute(QStringLiteral("UPDATE マスタ SET ") + set + QStringLiteral(" WHERE 行番号 = ?"), params) > 0)
        return;
    QString marks = QStringLiteral("?");
    for (int i = 0; i < names.size(); ++i)
        marks += QStringLiteral(", ?");
    QVariantList insert{r};
    insert << values;
    db.Execute(QStringLiteral("INSERT INTO マスタ (行番号, ") + names.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (") + marks + QStringLiteral(")"),
               insert);
}

template <class Work> void inTransaction(const QString &path, Work &&work) {
    WithOpenDatabase(
        path,
        [&](Database &db) {
            db.BeginTrans();
            try {
                work(db);
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                throw;
            }
        },
        MissingDatabase::Report);
}

} // namespace

QString CaseMasterListText(int no) {
    const CaseMasterDef *d = def(no);
    return d ? QString::fromUtf16(d->text) : QString();
}

int CaseMasterItemLength(int no) {
    const CaseMasterDef *d = def(no);
    return d ? d->itemLength : 0;
}

bool CaseMasterPerPrefecture(int no) {
    return no >= kMunicipalities && no <= kMirrorBenchmark;
}

QString CaseMasterPath(int no, int prefCode) {
    QString name = QStringLiteral("mst_%1").arg(no, 3, 10, QLatin1Char('0'));
    if (no > 2)
        name += QStringLiteral("_%1").arg(CaseMasterPerPrefecture(no) ? prefCode : 0, 2, 10, QLatin1Char('0'));
    return ResolvePath(AddBackslash(folders().gszCaseMasterPath) + name + QStringLiteral(".MDB"));
}

int kan_mst1_init(int no, int prefCode) {
    const QString folder = folders().gszCaseMasterPath;
    if (!FolderExists(folder))
        MakeFolderTree2(folder);
    const QString path = CaseMasterPath(no, prefCode);
    if (!FileExists(path)) {
        Database db;
        Create_MasterDB(createKind(no), CaseMasterItemLength(no), path, db);
    }
    return CaseMasterItemLength(no);
}

std::vector<LotCodeEditorColumn> CaseMasterColumns(int no) {
    const LotCodeEditorColumn code{u"ｺｰﾄﾞ", 5, 5, false};
    switch (no) {
    case 1:
    case 2:
    case 5:
    case 9: {
        const int chars = std::min(16, CaseMasterItemLength(no));
        return {code, {u"項目", chars, double(chars), false}};
    }
    case kMunicipalities:
        return {code,
                {u"項目", 20, 20, false},
                {u"印刷内容", 30, 30, false},
                {u"標準地番号", 20, 20, false},
                {u"基準地番号", 20, 20, false}};
    case kCaseAppraiserMaster:
        return {code,
                {u"鑑定評価員", 20, 20, false},
                {u"ＴＥＬ", 15, 15, true},
                {u"住所", 60, 60, true},
                {u"自宅住所", 60, 60, true},
                {u"鑑定士名ｶﾅ", 20, 20, false},
                {u"都道府県コード", 4, 4, false},
                {u"分科会コード", 4, 4, false},
                {u"ＦＡＸ", 15, 15, true}};
    default:
        return {};
    }
}

int CaseMasterRows(int no) {
    const CaseMasterDef *d = def(no);
    return d && !CaseMasterColumns(no).empty() ? d->rows : 0;
}

QString CaseMasterBasePath(int no, int prefCode) {
    const QString name = QFileInfo(CaseMasterPath(no, prefCode)).fileName();
    EnsureKihonTree();
    return ResolvePath(AddBackslash(AppPath()) + QStringLiteral("KIHON/MST/") + name);
}

QString CaseMasterBackupPattern(int no) {
    const QString stem = QStringLiteral("mst_%1").arg(no, 3, 10, QLatin1Char('0'));
    return no <= 2 ? stem + QStringLiteral(".MDB") : stem + QStringLiteral("_??.MDB");
}

CaseMasterGrid kan_mst1_sp_init(int no, int prefCode) {
    CaseMasterGrid grid;
    grid.no = no;
    grid.prefCode = prefCode;
    const int colCount = int(CaseMasterColumns(no).size());
    for (int r = 0; r < CaseMasterRows(no); ++r)
        grid.rows << QStringList(QList<QString>(colCount));
    return grid;
}

CaseMasterGrid kan_mst1_get(int no, int prefCode, bool fromBasic) {
    CaseMasterGrid grid = kan_mst1_sp_init(no, prefCode);
    const int rowCount = int(grid.rows.size());
    if (rowCount == 0)
        return grid;
    kan_mst1_init(no, prefCode);
    const int colCount = int(CaseMasterColumns(no).size());
    QString source = CaseMasterPath(no, prefCode);
    if (fromBasic) {
        // The user's codes are replaced by the basic master's at the next save.
        if (no == kCaseAppraiserMaster)
            grid.loadedCodes = kan_mst1_get(no, prefCode).loadedCodes;
        source = CaseMasterBasePath(no, prefCode);
        if (FileExists(source))
            QFile::setPermissions(source, QFile::permissions(source) | QFileDevice::WriteOwner);
    }
    grid.loaded = WithOpenDatabase(
        source,
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("マスタ"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            int next = 0;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                if (no == kCaseAppraiserMaster) {
                    const double code = Nz_Num(rs.Value(QStringLiteral("コード")));
                    if (code == 0)
                        continue;
                    grid.loadedCodes.insert(code);
                    // Every coded record gets a row, so that all of them are shown and saved again.
                    if (next >= grid.rows.size())
                        grid.rows << QStringList(QList<QString>(colCount));
                    QStringList &row = grid.rows[next++];
                    row[0] = VbFormat(code, QStringLiteral("#####"));
                    for (int c = 2; c <= 9; ++c) {
                        const QVariant v = rs.Value(QString::fromUtf16(kAppraiserFields[c - 2]));
                        const bool numeric = c == kNumericAppraiserCols[0] || c == kNumericAppraiserCols[1];
                        row[c - 1] = numeric ? codeText(Nz_Num(v)) : Nz_Str(v);
                    }
                    continue;
                }
                const int r = int(Nz_Num(rs.Value(QStringLiteral("行番号"))));
                if (r < 1 || r > rowCount)
                    continue;
                QStringList &row = grid.rows[r - 1];
                row[0] = codeText(Nz_Num(rs.Value(QStringLiteral("コード"))));
                if (no == kMunicipalities) {
                    for (int c = 2; c <= 5; ++c)
                        row[c - 1] = Nz_Str(rs.Value(QString::fromUtf16(kMunicipalityFields[c - 2])));
                } else {
                    row[1] = Nz_Str(rs.Value(QStringLiteral("内容")));
                }
            }
            rs.Close();
        },
        MissingDatabase::Report);
    if (!grid.loaded) {
        const bool replace = grid.replaceAll;
        grid = kan_mst1_sp_init(no, prefCode);
        grid.replaceAll = replace;
        grid.loaded = false;
        return grid;
    }
    SortCodeRows(grid.rows, 1, int(grid.rows.size()), {{1}});
    return grid;
}

void kan_mst1_put(const CaseMasterGrid &grid) {
    if (CaseMasterRows(grid.no) == 0)
        return;
    kan_mst1_init(grid.no, grid.prefCode);
    inTransaction(CaseMasterPath(grid.no, grid.prefCode), [&](Database &db) {
        if (grid.no == kCaseAppraiserMaster) {
            if (grid.replaceAll)
                db.Execute(QStringLiteral("DELETE FROM マスタ"));
            db.Execute(QStringLiteral("DELETE FROM マスタ WHERE コード IS NULL OR コード = 0"));
            for (double code : grid.loadedCodes)
                db.Execute(QStringLiteral("DELETE FROM マスタ WHERE コード = ?"), {code});
            // Two statements compiled once: an import writes tens of thousands of rows.
            QStringList names{QStringLiteral("コード")};
            for (int c = 2; c <= 9; ++c)
                names << QString::fromUtf16(kAppraiserFields[c - 2]);
            PreparedStatement remove(db, QStringLiteral("DELETE FROM マスタ WHERE コード = ?"));
            PreparedStatement insert(db, QStringLiteral("INSERT INTO マスタ (") + names.join(QStringLiteral(", ")) +
                                             QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            QSet<double> written;
            for (const QStringList &row : grid.rows) {
                const double code = Val(cell(row, 1));
                if (code == 0)
                    continue;
                // After emptying the table only a code met twice in the grid has a record to replace.
                if (!grid.replaceAll || written.contains(code)) {
                    remove.Bind(1, code);
                    remove.Run();
                }
                written.insert(code);
                insert.Bind(1, code);
                for (int c = 2; c <= 9; ++c) {
                    const bool numeric = c == kNumericAppraiserCols[0] || c == kNumericAppraiserCols[1];
                    insert.Bind(c, numeric ? QVariant(Val(cell(row, c))) : QVariant(cell(row, c)));
                }
                insert.Run();
            }
            return;
        }
        for (int r = 1; r <= grid.rows.size(); ++r) {
            const QStringList &row = grid.rows[r - 1];
            if (grid.no == kMunicipalities) {
                QStringList names{QStringLiteral("コード")};
                QVariantList values{codeValue(cell(row, 1))};
                for (int c = 2; c <= 5; ++c) {
                    names << QString::fromUtf16(kMunicipalityFields[c - 2]);
                    values << cell(row, c);
                }
                putNumbered(db, r, names, values);
            } else {
                putNumbered(db, r, {QStringLiteral("コード"), QStringLiteral("内容")},
                            {codeValue(cell(row, 1)), cell(row, 2)});
            }
        }
    });
    if (grid.no == kMunicipalities)
        kan_mst1_put_HyokiNo(grid);
}

void kan_mst1_put_HyokiNo(const CaseMasterGrid &grid) {
    for (int no : {kMirrorStandard, kMirrorBenchmark}) {
        kan_mst1_init(no, grid.prefCode);
        const int col = no == kMirrorStandard ? 4 : 5;
        inTransaction(CaseMasterPath(no, grid.prefCode), [&](Database &db) {
            for (int r = 1; r <= grid.rows.size(); ++r)
                putNumbered(db, r, {QStringLiteral("内容")}, {cell(grid.rows[r - 1], col)});
        });
    }
}

void kan_mst1_put_SI(const CaseMasterGrid &grid) {
    // The case grid's columns are those of the standard-site code master of the same kind.
    if (grid.no == kMunicipalities)
        LotCode_SaveGrid(LotCodeCity, grid.prefCode, grid.rows);
    else if (grid.no == kCaseAppraiserMaster)
        LotCode_SaveGrid(LotCodeAppraiser, grid.prefCode, grid.rows, true);
}

} // namespace doza
