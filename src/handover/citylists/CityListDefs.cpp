#include "handover/citylists/CityListDefs.h"

#include <QDir>
#include <optional>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

struct LinkRow {
    CityLink link;
    const char *local;
    const char *file; // null: the register, the memo prices or the city master as `kind` says
    const char *table;
    int kind; // 0 a file of the work folder, 1 the register, 2 the memo prices, 3 the city master
};

constexpr LinkRow kLinks[] = {
    {CityLink::si00m, "si00m", "SI_00.mdb", "主テーブル", 0},
    {CityLink::si04m, "si04m", "SI_04.mdb", "主テーブル", 0},
    {CityLink::si05m, "si05m", "SI_05.mdb", "主テーブル", 0},
    {CityLink::si06m, "si06m", "SI_06.mdb", "主テーブル", 0},
    {CityLink::si07m, "si07m", "SI_07.mdb", "主テーブル", 0},
    {CityLink::si08m, "si08m", "SI_08.mdb", "主テーブル", 0},
    {CityLink::si09m, "si09m", "SI_09.mdb", "主テーブル", 0},
    {CityLink::si12m, "si12m", "SI_12.mdb", "主テーブル", 0},
    {CityLink::si12s, "si12s", "SI_12.mdb", "サブテーブル１", 0},
    {CityLink::siyou2s, "siyou2s", "Si_you_2.mdb", "サブテーブル1", 0},
    {CityLink::si_hm, "si_hm", nullptr, "主テーブル", 1},
    {CityLink::si_hs, "si_hs", nullptr, "サブテーブル", 1},
    {CityLink::si_mm, "si_mm", nullptr, "主テーブル", 2},
    {CityLink::siOPT005, "siOPT005", "SI_OPT_005.mdb", "主テーブル", 0},
    {CityLink::mst003XX, "mst003XX", nullptr, "マスタ", 3},
};

const LinkRow &rowOf(CityLink link) {
    for (const LinkRow &r : kLinks)
        if (r.link == link)
            return r;
    return kLinks[0];
}

const char *const kKeyFields[] = {"市区町村№", "市区町村", "標準宅地番号", "標準宅地番号１", "標準宅地番号２"};

// The name of the scratch table a list fills, and of its columns.
const QString kListTable = QStringLiteral("一覧");
QString listColumn(size_t i) {
    return QStringLiteral("c%1").arg(i + 1);
}

int readPrefCode(const QString &folder) {
    int code = 0;
    const QString path = QDir::cleanPath(folder + QStringLiteral("../../mst/SET_001.mdb"));
    WithOpenDatabase(path, [&](Database &db) {
        try {
            Recordset rs = db.OpenRecordset(QStringLiteral("設定事項"), RecordsetType::Table);
            if (!rs.IsEOF())
                code = int(Nz_Num(rs.Value(QStringLiteral("内容"))));
        } catch (const DbError &) {
        }
    });
    return code;
}

QString readStyleName(const QString &folder) {
    QString name;
    WithOpenDatabase(folder + QStringLiteral("Si_set_1.mdb"), [&](Database &db) {
        try {
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT データ FROM 文字テーブル WHERE 頁番号 = 1 AND インデックス番号 = 100"),
                RecordsetType::Snapshot);
            if (!rs.IsEOF())
                name = Nz_Str(rs.Value(0));
        } catch (const DbError &) {
        }
    });
    return name;
}

// The municipality number of the title page's first row; false without the file or a row.
bool readMunicipality(const QString &folder, double *no) {
    bool found = false;
    WithOpenDatabase(folder + QStringLiteral("SI_01.mdb"), [&](Database &db) {
        try {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (rs.IsEOF())
                return;
            *no = Nz_Num(rs.Value(QStringLiteral("市区町村コード№")));
            found = true;
        } catch (const DbError &) {
        }
    });
    return found;
}

void setHeaders(GridModel &grid, const CityListDef &def) {
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const CityColumn &c = def.columns[i];
        if (grid.MaxRows() == 0 || !c.header.isEmpty())
            grid.SetText(int(i) + 1, 0, c.header.isEmpty() ? c.name.mid(3) : c.header);
    }
}

} // namespace

CityWorkFile ReadCityWorkFile(const QString &folderIn) {
    CityWorkFile w;
    w.folder = AddBackslash(folderIn);
    w.prefCode = readPrefCode(w.folder);
    w.styleName = readStyleName(w.folder);
    double no = 0;
    if (readMunicipality(w.folder, &no)) {
        w.registerDb = RegisterDbFileName(long(no));
        w.memoDb = MemoPriceDbFileName(long(no), MemoPriceDb::M);
    }
    w.useNames = LoadCityUseNames(w.folder);
    return w;
}

QString CityLinkName(CityLink link) {
    return QString::fromLatin1(rowOf(link).local);
}

CityLinkSource CityLinkOf(const CityWorkFile &w, CityLink link) {
    const LinkRow &r = rowOf(link);
    CityLinkSource s;
    s.local = QString::fromLatin1(r.local);
    s.table = QString::fromUtf8(r.table);
    switch (r.kind) {
    case 1:
        s.path = w.registerDb.isEmpty() ? QString() : w.folder + w.registerDb;
        break;
    case 2:
        s.path = w.memoDb.isEmpty() ? QString() : w.folder + w.memoDb;
        break;
    case 3:
        s.path = MunicipalityMasterPath(ReportDataFolder{w.folder, QString(), w.prefCode});
        s.withPassword = false;
        break;
    default:
        s.path = w.folder + QString::fromLatin1(r.file);
        break;
    }
    return s;
}

CityColumn CityText(const QString &name, const QString &source, const QString &header) {
    return {name, false, source, header};
}

CityColumn CityNumber(const QString &name, const QString &source, const QString &header) {
    return {name, true, source, header};
}

bool BuildCityList(CityListSession &s, const CityListDef &def) {
    for (const QString &file : def.required) {
        if (file.isEmpty() || !FileExists(s.work.folder + file)) {
            MsgBox(QStringLiteral("必要なデータが入力されていません"), vbOKOnly, QStringLiteral("データ不足"));
            return false;
        }
    }
    std::optional<HourglassCursor> wait;
    if (def.waitCursor)
        wait.emplace();
    s.label = def.name;
    TableDef table;
    table.name = kListTable;
    QStringList names, sources, shown;
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const CityColumn &c = def.columns[i];
        table.fields.push_back(c.number ? FieldDef::Of(listColumn(i), DbType::Double)
                                        : FieldDef{listColumn(i), DbType::Memo, 0, {}, true, false});
        names << listColumn(i);
        sources << c.source;
        shown << QStringLiteral("%1 AS [%2]").arg(listColumn(i), c.name);
    }
    {
        // The files are let go as soon as the rows are in the scratch table.
        CityLinkScope links(s.scratch);
        QStringList unlinked;
        for (CityLink l : def.links) {
            const CityLinkSource source = CityLinkOf(s.work, l);
            if (!links.link(source))
                unlinked << source.path + U("（") + source.table + U("）");
        }
        try {
            if (s.scratch.HasTable(kListTable))
                s.scratch.DeleteTableDef(kListTable);
            s.scratch.CreateTableDef(table);
            QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                              .arg(kListTable, names.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                                   def.from);
            if (!def.where.isEmpty())
                sql += QStringLiteral(" WHERE ") + def.where;
            if (!def.orderBy.isEmpty())
                sql += QStringLiteral(" ORDER BY ") + def.orderBy;
            s.scratch.Execute(sql);
        } catch (const DbError &e) {
            // A table that could not be linked fails the query: the list stays without rows, and says why.
            QString text = U("「") + def.name + U("」を作成できませんでした。一覧は空のままです。");
            if (!unlinked.isEmpty())
                text += U("\n") + U("次のデータを開けませんでした：") + U("\n") + unlinked.join(u'\n');
            else
                text += U("\n") + e.description;
            MsgBox(text, vbExclamation);
        }
    }
    s.lister.ListSqlRecord(QStringLiteral("SELECT %1 FROM %2").arg(shown.join(QStringLiteral(", ")), kListTable), true);
    if (s.grid.MaxRows() == 0)
        s.grid.SetMaxCols(int(def.columns.size()));
    setHeaders(s.grid, def);
    try {
        s.scratch.DeleteTableDef(kListTable);
    } catch (const DbError &) {
    }
    if (def.after)
        def.after(s);
    s.grid.SetColsFrozen(def.fixedCols);
    return true;
}

void NumberCityRows(CityListSession &s, int col) {
    for (int r = 1; r <= s.grid.MaxRows(); ++r)
        s.grid.SetText(col, r, QString::number(r));
}

// ---- shared expressions ----

QString CityKeyJoin(const QString &left, const QString &right, const QString &leftPrefix) {
    QStringList parts;
    for (const char *k : kKeyFields) {
        const QString field = QString::fromUtf8(k);
        parts << QStringLiteral("%1.[%2%3] = %4.[%3]").arg(left, leftPrefix, field, right);
    }
    return parts.join(QStringLiteral(" AND "));
}

namespace {

QString numberText(const QString &t, const QString &name, const QString &no1, const QString &no2,
                   const QString &afterName = QString()) {
    return QStringLiteral("Mid(IIf(%1.[%2] <> '', ' ' & %1.[%2] & '%5', '') & IIf(%1.[%3] <> 0, ' ' & %1.[%3], '') & "
                          "IIf(%1.[%4] <> 0, '-' & %1.[%4], ''), 2)")
        .arg(t, name, no1, no2, afterName);
}

} // namespace

QString CityLotNumber(const QString &table) {
    return numberText(table, QStringLiteral("標準宅地番号"), QStringLiteral("標準宅地番号１"),
                      QStringLiteral("標準宅地番号２"));
}

QString CityPointNumber(const QString &prefix, const QString &afterName) {
    return numberText(QStringLiteral("si08m"), prefix + QStringLiteral("番号"), prefix + QStringLiteral("番号１"),
                      prefix + QStringLiteral("番号２"), afterName);
}

QString CityPrefMark(int prefCode) {
    switch (prefCode) {
    case 1:
        return QStringLiteral("（道）");
    case 13:
        return QStringLiteral("（都）");
    case 26:
    case 27:
        return QStringLiteral("（府）");
    default:
        return QStringLiteral("（県）");
    }
}

QString CityLocation(bool withCityName) {
    return withCityName ? QStringLiteral("mst003XX.[印刷内容] & si_hm.[所在地番]") : QStringLiteral("si_hm.[所在地番]");
}

QString CityFamilyOrder() {
    return QStringLiteral("IIf(si04m.[親] = 1, si04m.[位置], si04m_1.[位置]), IIf(si04m.[親] = 1, 0, si04m.[位置])");
}

QString CityBreakdown(const QString &table, const QString &item, const QString &rate, int n) {
    QStringList parts;
    for (int k = 1; k <= n; ++k) {
        const QString i = QStringLiteral("%1.[%2%3]").arg(table, item).arg(k);
        const QString r = QStringLiteral("%1.[%2%3]").arg(table, rate).arg(k);
        // The line break is a character of the literal: the engine's SQL has no escape for it.
        parts << QStringLiteral("IIf(%1 <> '', '\n' & %1 & ' ' & Format(%2, '0.0'), '%3')")
                     .arg(i, r, k == 1 ? QStringLiteral("  ") : QString());
    }
    return QStringLiteral("Mid(%1, 2)").arg(parts.join(QStringLiteral(" & ")));
}

QString CitySupplyText() {
    return QStringLiteral("Mid(IIf(Nz(si_hm.[上水道], '無') <> '無', ',水道', '') & "
                          "IIf(Nz(si_hm.[都市ガス], '無') <> '無', ',ガス', '') & "
                          "IIf(Nz(si_hm.[下水道], '無') <> '無', ',下水', ''), 2)");
}

} // namespace doza
