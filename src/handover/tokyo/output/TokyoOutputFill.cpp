/*
 * Gives the fillers two ways to the work files and the helpers that write cells. AttachTokyoLinks
 * attaches files to the scratch database under the names in kLinks, and TokyoLink gives the
 * matching table text for a query; Slot and SlotTable instead open a file on its own and keep it
 * for seeks. The fill also remembers the style name, the last lot's factor items and which
 * attachments have a main table. CloseSlots drops the open files and the first two of these, while
 * followLayout drops the last two when the scratch database's layout changes.
 */
#include "handover/tokyo/output/TokyoOutputFill.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/TokyoKey.h"
#include "platform/db/DbCore.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/AttachedFiles.h"
#include "settings/SettingsLoader.h"

namespace doza {

namespace {

// A link whose name differs from attachedAs is a further table of a file already listed: si12s
// reads サブテーブル1 of the file attached as si12m.
struct Link {
    const char *name;
    const char *file; // null: the ward register
    const char *table;
    const char *attachedAs;
};

// The links of the output, in the order the output checks their files; a file with two tables is attached
// once, under its first link's name.
constexpr Link kLinks[] = {
    {"si00m", "SI_00.mdb", "主テーブル", "si00m"},
    {"si01m", "SI_01.mdb", "主テーブル", "si01m"},
    {"si04m", "SI_04.mdb", "主テーブル", "si04m"},
    {"si05m", "SI_05.mdb", "主テーブル", "si05m"},
    {"si06m", "SI_06.mdb", "主テーブル", "si06m"},
    {"si07m", "SI_07.mdb", "主テーブル", "si07m"},
    {"si08m", "SI_08.mdb", "主テーブル", "si08m"},
    {"si09m", "SI_09.mdb", "主テーブル", "si09m"},
    {"si10m", "SI_10.mdb", "主テーブル", "si10m"},
    {"si_hm", nullptr, "主テーブル", "si_hm"},
    {"si_hs", nullptr, "サブテーブル", "si_hm"},
    {"si12m", "SI_12.mdb", "主テーブル", "si12m"},
    {"si12s", "SI_12.mdb", "サブテーブル1", "si12m"},
    {"si_opt_9", "SI_OPT_9.mdb", "主テーブル", "si_opt_9"},
    {"si_opt_13", "SI_OPT_13.mdb", "主テーブル", "si_opt_13"},
};

const Link *linkOf(const QString &name) {
    for (const Link &l : kLinks)
        if (name.compare(QLatin1String(l.name), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString fileOf(const Link &l, const QString &registerFile) {
    return l.file ? QString::fromLatin1(l.file) : registerFile;
}

// The cell type is set before the value, so the value goes into a cell that already has its number
// or text form. decimals counts for number cells only.
void putCell(ClaSpread &grid, int col, int row, const QVariant &value, bool number, int decimals) {
    grid.MoveActiveCell(col, row);
    if (number)
        grid.SetupCellTypeCurrency(col, row, decimals);
    else
        grid.SetupCellTypeEdit(col, row, 0, 9999, 6, 1, false);
    grid.CellValue(col, row, value);
}

} // namespace

// Null when the file is absent or does not open. Asking for the same file again returns the open
// database, while another file name replaces it, which ends the pointers got from the slot before.
Database *TokyoOutputFill::Slot(int slot, const QString &fileName) {
    if (auto it = dbs_.find(slot); it != dbs_.end()) {
        if (dbFiles_[slot].compare(fileName, Qt::CaseInsensitive) == 0)
            return &it->second;
        std::erase_if(tables_, [slot](const auto &t) { return t.first.first == slot; });
        DB_Close(it->second);
        dbs_.erase(it);
    }
    const QString path = workPath + fileName;
    if (!FileExists(path))
        return nullptr;
    Database db;
    if (!DB_Open(db, path))
        return nullptr;
    dbFiles_[slot] = fileName;
    return &(dbs_[slot] = db);
}

// Works only on a slot that Slot has filled. Later calls with the same slot and table share the
// record set, so its index and position are whatever the last user left: seek before reading.
Recordset *TokyoOutputFill::SlotTable(int slot, const QString &table) {
    auto db = dbs_.find(slot);
    if (db == dbs_.end())
        return nullptr;
    const std::pair<int, QString> at{slot, table};
    if (auto it = tables_.find(at); it != tables_.end())
        return &it->second;
    try {
        // The right side runs first, so an open that throws leaves no entry and the next call
        // tries again.
        return &(tables_[at] = db->second.OpenRecordset(table, RecordsetType::Table));
    } catch (const DbError &) {
        return nullptr;
    }
}

// Record sets are released before their databases are closed. Pointers from Slot and SlotTable are
// dead afterwards.
void TokyoOutputFill::CloseSlots() {
    workStyleName_.reset();
    lotAreaItems_.reset();
    tables_.clear();
    for (auto &[slot, db] : dbs_)
        DB_Close(db);
    dbs_.clear();
    dbFiles_.clear();
}

// What was learned about the attachments holds only for the same core with the same layoutChanges;
// otherwise it is forgotten and the new pair noted.
void TokyoOutputFill::followLayout() {
    DbCore *core = temp.core();
    const quint64 layout = core ? core->layoutChanges : 0;
    if (core != attachedCore_ || layout != attachedLayout_) {
        attachedMain_.clear();
        lotAreaItems_.reset();
        attachedCore_ = core;
        attachedLayout_ = layout;
    }
}

bool TokyoOutputFill::AttachedWithMainTable(const QString &alias) {
    followLayout();
    if (auto it = attachedMain_.find(alias); it != attachedMain_.end())
        return it->second;
    return attachedMain_[alias] = !AttachedTableFields(temp, alias, QStringLiteral("主テーブル")).isEmpty();
}

// Loaded once until CloseSlots, but written back to the settings at each call, because
// LotAreaItems puts a lot's own table name in the same field.
QString TokyoOutputFill::WorkStyleName() {
    if (!workStyleName_) {
        LoadStyleName(0, QString(), QString(), 0, 0);
        workStyleName_ = gtSettings().AdoptedTableName;
    }
    return gtSettings().AdoptedTableName = *workStyleName_;
}

// load has to fill items and return the table name. A second call for the same lot restores both
// without running load; only the last lot is kept. The copy is dropped before load runs, so a load
// that throws leaves nothing to reuse.
void TokyoOutputFill::LotAreaItems(const LotKey &key, const std::function<QString()> &load) {
    followLayout();
    if (lotAreaItems_ && lotAreaItems_->key == key) {
        items = lotAreaItems_->items;
        gtSettings().AdoptedTableName = lotAreaItems_->tableName;
        return;
    }
    lotAreaItems_.reset();
    const QString tableName = load();
    lotAreaItems_ = LotItems{key, tableName, items};
}

QString TokyoLink(const QString &link) {
    const Link *l = linkOf(link);
    if (!l)
        return link;
    return QStringLiteral("%1.[%2]").arg(QLatin1String(l->attachedAs), QString::fromUtf8(l->table));
}

// Stops at the first link that is unknown or does not attach. The attached list keeps a file from
// being attached twice: si12m and si12s share one attachment.
bool AttachTokyoLinks(AttachScope &scope, const TokyoOutputFill &fill, std::initializer_list<const char *> links) {
    QStringList attached;
    for (const char *name : links) {
        const Link *l = linkOf(QLatin1String(name));
        if (!l)
            return false;
        const QString as = QLatin1String(l->attachedAs);
        if (attached.contains(as))
            continue;
        const QString path = fill.workPath + fileOf(*l, fill.registerFile);
        if (!scope.attach(path, as, PasswordOfCode(DB_CheckPassword(path))))
            return false;
        attached << as;
    }
    return true;
}

// Only links that carry their own attachment name count, so the 15 links give 13 files.
std::vector<TokyoLinkFile> TokyoLinkFiles(const QString &registerFile) {
    std::vector<TokyoLinkFile> files;
    for (const Link &l : kLinks)
        if (QLatin1String(l.name) == QLatin1String(l.attachedAs))
            files.push_back({l.name, fileOf(l, registerFile)});
    return files;
}

// Returns whether the cell became a number cell; false also stands for a missing field, whose cell
// is not touched.
bool SetCellFromField(ClaSpread &grid, int col, int row, const Recordset &rs, const QString &fieldName) {
    const int i = rs.FieldIndex(fieldName);
    if (i < 0)
        return false;
    const QVariant v = rs.Value(i);
    const DbType t = rs.Field(i).type;
    const bool numberField = t == DbType::Byte || t == DbType::Integer || t == DbType::Long || t == DbType::Currency ||
                             t == DbType::Single || t == DbType::Double;
    // An expression column has no declared type: its value tells.
    const bool number = numberField && v.typeId() != QMetaType::QString;
    // The decimals are read from the second and third characters of the field name: 標準単価1 gives
    // 準単, which Val turns into 0.
    const int decimals = int(Val(fieldName.mid(1, 2)));
    putCell(grid, col, row, number ? QVariant(Nz_Num(v)) : QVariant(Nz_Str(v)), number, decimals);
    return number;
}

void SetCellValue(ClaSpread &grid, int col, int row, const QString &text, bool number, int decimals) {
    putCell(grid, col, row, text, number, decimals);
}

void SetCellsFromRow(ClaSpread &grid, int firstCol, int row, const Recordset &rs, int firstField) {
    for (int i = firstField; i < rs.FieldCount(); ++i)
        SetCellFromField(grid, firstCol + i - firstField, row, rs, rs.Field(i).name);
}

// A key without a row gives 0, the same as a stored 0.
double GetCaseValue(Recordset &values, const QString &caseKey, double caseNo, double page, double valueNo) {
    // A failing read goes to the filler, which ends its lot there: a 0 written for it would read as the case's value.
    // Set once: the seek that follows places the record set whatever it held.
    if (values.Index().compare(QLatin1String("IDX1"), Qt::CaseInsensitive) != 0)
        values.SetIndex(QStringLiteral("IDX1"));
    values.Seek(QStringLiteral("="), caseKey, caseNo, page, valueNo);
    return values.NoMatch() ? 0 : Nz_Num(values.Value(QStringLiteral("値")));
}

// Short and full forms lead to one name: 街路 gives 街路条件. A name not in the table becomes その他条件, and
// only an empty one follows emptyIsOther.
QString NormalizeJokenName(const QString &name, bool emptyIsOther) {
    static const struct {
        const char16_t *form;
        const char16_t *canonical;
    } forms[] = {{u"街路条件", u"街路条件"},   {u"街路", u"街路条件"},           {u"交通・接近条件", u"交通・接近条件"},
                 {u"接近", u"交通・接近条件"}, {u"交通接近", u"交通・接近条件"}, {u"交通", u"交通・接近条件"},
                 {u"環境条件", u"環境条件"},   {u"環境", u"環境条件"},           {u"行政的条件", u"行政的条件"},
                 {u"行政条件", u"行政的条件"}, {u"行政", u"行政的条件"},         {u"その他条件", u"その他条件"},
                 {u"その他", u"その他条件"},   {u"画地条件", u"画地条件"},       {u"画地", u"画地条件"}};
    if (name.isEmpty())
        return emptyIsOther ? QStringLiteral(u"その他条件") : QString();
    for (const auto &f : forms)
        if (name == QStringView(f.form))
            return QString::fromUtf16(f.canonical);
    return QStringLiteral(u"その他条件");
}

// Opens the register by itself, outside the slots; a lot without a row gives an empty text.
QString Get_LotYotoKubun(const QString &workPath, const LotKey &key) {
    QString use;
    WithOpenDatabase(workPath + TokyoRegisterFile(key.shikuNo), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, key))
            use = Nz_Str(rs.Value(QStringLiteral("用途区分")));
    });
    return use;
}

// Record 0 of a district and style holds the number of items in 要因項目, and the records from 1 to
// that number hold the items. With 3 and no record 2, entries 1 and 3 are written and nothing
// moves up. items is cleared first, so a missing record 0 leaves it empty.
void Set_Hyojunkomoku(FactorItemArrays &items, const QString &workPath, const QString &useDistrict,
                      const QString &styleName) {
    items.Clear();
    WithOpenDatabase(workPath + QStringLiteral("SI_YOU_2.MDB"), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), useDistrict, styleName, 0.0);
        const int count = rs.NoMatch() ? 0 : int(Val(Nz_Str(rs.Value(QStringLiteral("要因項目")))));
        for (int n = 1; n <= count; ++n) {
            rs.Seek(QStringLiteral("="), useDistrict, styleName, double(n));
            if (rs.NoMatch())
                continue;
            items.Reserve(n);
            items.gaszYouJoken[size_t(n)] = QStringLiteral(u"画地条件");
            items.gaszYouHikakuKomoku[size_t(n)] = Nz_Str(rs.Value(QStringLiteral("要因項目")));
            items.gaszYouHikakuHouhou[size_t(n)] = Nz_Str(rs.Value(QStringLiteral("比準方法")));
        }
    });
}

std::optional<TokyoUseDistrict> FindTokyoUseDistrict(const QString &value) {
    static const struct {
        const char16_t *forms[3]; // the full name first, the short form last
    } districts[] = {
        {{u"第一種低層住居専用地域", u"第１種低層住居専用地域", u"１低専"}},
        {{u"第二種低層住居専用地域", u"第２種低層住居専用地域", u"２低専"}},
        {{u"第一種中高層住居専用地域", u"第１種中高層住居専用地域", u"１中専"}},
        {{u"第二種中高層住居専用地域", u"第２種中高層住居専用地域", u"２中専"}},
        {{u"第一種住居地域", u"第１種住居地域", u"１住居"}},
        {{u"第二種住居地域", u"第２種住居地域", u"２住居"}},
        {{u"準住居地域", nullptr, u"準住居"}},
        {{u"近隣商業地域", nullptr, u"近商"}},
        {{u"商業地域", nullptr, u"商業"}},
        {{u"準工業地域", nullptr, u"準工"}},
        {{u"工業地域", nullptr, u"工業"}},
        {{u"工業専用地域", nullptr, u"工専"}},
        {{u"田園住居地域", nullptr, u"田園住"}},
    };
    // The register keeps what was typed or distributed: "1住居" is "１住居".
    const QString wide = ToWide(value);
    // Whole texts are compared after widening: 第1種住居地域 becomes 第１種住居地域, matches the second form
    // and gives 第一種住居地域 with １住居.
    for (const auto &d : districts)
        for (const char16_t *f : d.forms)
            if (f && wide == QStringView(f))
                return TokyoUseDistrict{QString::fromUtf16(d.forms[0]), QString::fromUtf16(d.forms[2])};
    return std::nullopt;
}

// Empty stays empty, so その他 means a text that is there but not known.
QString TokyoUseDistrictAbbrev(const QString &value) {
    if (value.isEmpty())
        return value;
    const std::optional<TokyoUseDistrict> d = FindTokyoUseDistrict(value);
    return d ? d->abbrev : QStringLiteral(u"その他");
}

} // namespace doza
