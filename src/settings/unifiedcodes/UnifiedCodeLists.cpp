#include "settings/unifiedcodes/UnifiedCodeLists.h"

#include <QDir>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/text/VbText.h"
#include "storage/MasterDbs.h"
#include "storage/FolderSettings.h"

namespace doza {

namespace {

struct GeneralCodeList {
    int no;
    const char16_t *name;
};

constexpr GeneralCodeList kGeneralLists[] = {
    {1, u"資格"},
    {2, u"役職"},
    {3, u"土地用途区分"},
    {4, u"形状"},
    {5, u"平坦"},
    {6, u"構造(事例)"},
    {7, u"方位"},
    {8, u"舗装状況"},
    {9, u"駅前区分"},
    {10, u"道路の種類"},
    {11, u"側道等接面状況"},
    {12, u"水道"},
    {13, u"ガス"},
    {14, u"下水道"},
    {15, u"近接区分"},
    {16, u"区域区分(地価調査)"},
    {17, u"用途地域"},
    {18, u"防火"},
    {19, u"その他の地域・地区等"},
    {20, u"高度区分"},
    {21, u"林地地域"},
    {22, u"高低位置"},
    {23, u"森林法"},
    {24, u"自然公園法"},
    {25, u"自然環境等"},
    {26, u"要因"},
    {27, u"搬出方法"},
    {28, u"地域特性"},
    {40, u"区域区分(事例)"},
    {41, u"区域区分(評価書)"},
    {42, u"構造(評価書)"},
    {51, u"土地の種別"},
    {52, u"宅地類型"},
    {53, u"取引時点"},
    {54, u"事情内容"},
    {55, u"契約当事者"},
    {56, u"自己取扱"},
    {57, u"取引当事者"},
    {58, u"舗装の状態"},
    {59, u"系統・連続性"},
    {60, u"水道詳細"},
    {61, u"ガス詳細"},
    {62, u"下水道詳細"},
    {63, u"画地高低差"},
    {64, u"有無"},
    {65, u"良否"},
    {66, u"強弱"},
    {67, u"高低"},
    {68, u"多少"},
    {69, u"林地類型"},
    {70, u"保安林の種類"},
    {74, u"斜面型"},
    {75, u"斜面の位置"},
    {76, u"土壌の良否"},
    {77, u"地質"},
    {78, u"崩壊状態"},
    {79, u"資料の確認"},
    {80, u"接面状況"},
    {81, u"縄状態"},
    {82, u"舗装の状態(H23)"},
    {83, u"系統・連続性(H23)"},
    {84, u"接面状況(H23)"},
    {85, u"ＯＡフロアー"},
    {86, u"オートロック"},
    {87, u"月額年額区分"},
    {88, u"借地開始時期"},
    {89, u"年号"},
    {90, u"測地系区分"},
    {91, u"事例区分(賃貸)"},
    {92, u"賃料水準"},
    {93, u"契約形態"},
    {94, u"エレベーター"},
    {95, u"配分法の適用"},
    {96, u"共益費との関係"},
    {97, u"駐車場料金との関係"},
    {98, u"優劣"},
    {100, u"賃貸用途"},
    {101, u"賃貸階層"},
    {102, u"賃貸形式"},
    {103, u"賃貸内装"},
    {104, u"賃貸品等"},
    {105, u"賃貸建築"},
    {106, u"土地の種別(H28)"},
    {107, u"その他の地域・地区等(H29)"},
    {108, u"林地地域(H30)"},
    {109, u"林地地域(事例)"},
    {110, u"ガス詳細(2020)"},
};

// Lists kept in the files but not offered for editing.
constexpr int kHiddenGeneralLists[] = {26, 42};

constexpr FactorCodeList kFactorLists[] = {
    {u"010101", u"宅地", u"個別・標準", u"街路条件"},       {u"010102", u"宅地", u"個別・標準", u"交通・接近条件"},
    {u"010103", u"宅地", u"個別・標準", u"環境条件"},       {u"010104", u"宅地", u"個別・標準", u"画地条件"},
    {u"010105", u"宅地", u"個別・標準", u"行政的条件"},     {u"010106", u"宅地", u"個別・標準", u"その他"},
    {u"010201", u"宅地", u"地域要因", u"街路条件"},         {u"010202", u"宅地", u"地域要因", u"交通・接近条件"},
    {u"010203", u"宅地", u"地域要因", u"環境条件"},         {u"010204", u"宅地", u"地域要因", u"行政的条件"},
    {u"010205", u"宅地", u"地域要因", u"その他"},           {u"020101", u"見込地", u"個別・標準", u"画地条件"},
    {u"020102", u"見込地", u"個別・標準", u"行政的条件"},   {u"020103", u"見込地", u"個別・標準", u"その他"},
    {u"020201", u"見込地", u"地域要因", u"交通・接近条件"}, {u"020202", u"見込地", u"地域要因", u"環境条件"},
    {u"020203", u"見込地", u"地域要因", u"宅地造成条件"},   {u"020204", u"見込地", u"地域要因", u"行政的条件"},
    {u"020205", u"見込地", u"地域要因", u"その他"},         {u"030101", u"林地", u"個別・標準", u"交通・接近条件"},
    {u"030102", u"林地", u"個別・標準", u"自然的条件"},     {u"030103", u"林地", u"個別・標準", u"宅地化条件"},
    {u"030104", u"林地", u"個別・標準", u"行政的条件"},     {u"030105", u"林地", u"個別・標準", u"その他"},
    {u"030201", u"林地", u"地域要因", u"交通・接近条件"},   {u"030202", u"林地", u"地域要因", u"自然的条件"},
    {u"030203", u"林地", u"地域要因", u"宅地化条件"},       {u"030204", u"林地", u"地域要因", u"行政的条件"},
    {u"030205", u"林地", u"地域要因", u"その他"},           {u"010107", u"宅地", u"個別・標準", u"行政的条件(H30)"},
    {u"010206", u"宅地", u"地域要因", u"行政的条件(H30)"},
};

const QString kTable = QStringLiteral("コード表");
const QString kTextFields[] = {QStringLiteral("内容"), QStringLiteral("評価書"), QStringLiteral("官報公示")};

QString cell(const QStringList &row, int col) {
    return col <= row.size() ? row[col - 1] : QString();
}

} // namespace

QString GeneralCodeListName(int no) {
    for (const GeneralCodeList &l : kGeneralLists)
        if (l.no == no)
            return QString::fromUtf16(l.name);
    return QString();
}

bool GeneralCodeListHidden(int no) {
    for (int hidden : kHiddenGeneralLists)
        if (no == hidden)
            return true;
    return GeneralCodeListName(no).isEmpty();
}

std::span<const FactorCodeList> FactorCodeLists() {
    return kFactorLists;
}

QString UnifiedCodeFileName(UnifiedCodeSet set, int row) {
    if (set == UnifiedCodeSet::General)
        return row >= 1 && row <= kGeneralCodeLists ? QStringLiteral("CODE_%1.MDB").arg(row, 3, 10, QLatin1Char('0'))
                                                    : QString();
    if (row < 1 || row > int(std::size(kFactorLists)))
        return QString();
    return QStringLiteral("CODE_026_") + QString::fromUtf16(kFactorLists[row - 1].code).trimmed() +
           QStringLiteral(".MDB");
}

QString UnifiedCodePath(UnifiedCodeSet set, int row) {
    const QString name = UnifiedCodeFileName(set, row);
    return name.isEmpty() ? QString() : ResolvePath(AddBackslash(folders().gszUnifiedCodePath) + name);
}

QString UnifiedCodeBasePath(UnifiedCodeSet set, int row) {
    const QString name = UnifiedCodeFileName(set, row);
    if (name.isEmpty())
        return QString();
    EnsureKihonTree();
    return ResolvePath(AddBackslash(AppPath()) + QStringLiteral("KIHON/CODE/") + name);
}

void kan_code_init(const QString &path) {
    const QString folder = folders().gszUnifiedCodePath;
    if (!FolderExists(folder))
        QDir().mkdir(folder);
    if (!FileExists(path)) {
        Database db;
        Create_CodeDB(1, 1, path, db);
    }
}

CodeGridRows EmptyUnifiedCodeRows() {
    return CodeGridRows(kUnifiedCodeRows, QStringList(kUnifiedCodeCols, QString()));
}

bool ReadUnifiedCodeRows(const QString &path, bool basic, CodeGridRows &rows) {
    if (basic && FileExists(path))
        SetAttr(path, vbNormal); // installed copies may come read-only
    CodeGridRows read = EmptyUnifiedCodeRows();
    const bool opened = WithOpenDatabase(
        path,
        [&](Database &db) {
            Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const double r = Nz_Num(rs.Value(QStringLiteral("行番号")));
                if (r < 1 || r > kUnifiedCodeRows || r != int(r))
                    continue;
                QStringList &cells = read[int(r) - 1];
                cells[0] = VbFormat(Nz_Num(rs.Value(QStringLiteral("コード"))), QStringLiteral("####"));
                for (int c = 2; c <= kUnifiedCodeCols; ++c)
                    cells[c - 1] = Nz_Str(rs.Value(kTextFields[c - 2]));
            }
            rs.Close();
        },
        MissingDatabase::Report);
    if (opened)
        rows = read;
    return opened;
}

void WriteUnifiedCodeRows(const QString &path, const CodeGridRows &rows) {
    kan_code_init(path);
    WithOpenDatabase(
        path,
        [&](Database &db) {
            db.BeginTrans();
            try {
                db.Execute(QStringLiteral("DELETE FROM コード表 WHERE 行番号 >= 1 AND 行番号 <= ?"),
                           {kUnifiedCodeRows});
                for (int r = 1; r <= kUnifiedCodeRows; ++r) {
                    const QStringList empty;
                    const QStringList &row = r <= rows.size() ? rows[r - 1] : empty;
                    db.Execute(QStringLiteral("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {r, Val(cell(row, 1)), cell(row, 2), cell(row, 3), cell(row, 4)});
                }
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                throw;
            }
        },
        MissingDatabase::Report);
}

} // namespace doza
