#include "cases/transaction/FormStateStore.h"

#include <algorithm>

#include "cases/CaseRows.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/text/VbText.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

const char *const kTables[] = {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"};

int slotOf(FormStateTable t) {
    return int(t) - 1;
}

bool isGrid(FormStateTable t) {
    return t == FormStateTable::GridText || t == FormStateTable::GridNumber;
}

bool isNumber(FormStateTable t) {
    return t == FormStateTable::Number || t == FormStateTable::GridNumber;
}

QVariantList keyOf(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key) {
    QVariantList k{owner.item, owner.no1, owner.no2, owner.no3, key.control, key.index};
    if (isGrid(table))
        k << key.row << key.col;
    return k;
}

QVariantList ownerKeyOf(const FormStateOwner &owner) {
    return {owner.item, owner.no1, owner.no2, owner.no3};
}

using ReadKey = FormStateTables::ReadKey;

ReadKey readKeyOf(int slot, const QString &control, double index, double row, double col, bool grid) {
    return grid ? ReadKey{slot, control, index, row, col} : ReadKey{slot, control, index, 0, 0};
}

// The owners' rows read lately, by connection: the latest last.
struct RememberedOwner {
    ConnectionReadStamp at;
    FormStateOwner owner;
    QHash<ReadKey, QVariant> rows;
};
constexpr std::size_t kRememberedOwners = 8;

std::vector<RememberedOwner> &rememberedOwners() {
    static std::vector<RememberedOwner> owners;
    return owners;
}

} // namespace

size_t qHash(const FormStateTables::ReadKey &k, size_t seed) {
    return qHashMulti(seed, k.slot, k.control, k.index, k.row, k.col);
}

FormStateTable FormStateTableOf(const QString &controlName, const QString &cellType) {
    auto is = [&](const char *name) { return controlName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Imtext1") || is("Combo1"))
        return FormStateTable::Text;
    if (is("ImNumber1") || is("Check1") || is("Option1"))
        return FormStateTable::Number;
    if (is("Vspread1") || is("SS1"))
        return FormStateGridTable(cellType);
    return FormStateTable::None;
}

FormStateTable FormStateGridTable(const QString &cellType) {
    if (cellType == QLatin1String("1") || cellType == QLatin1String("8"))
        return FormStateTable::GridText;
    if (cellType == QLatin1String("2") || cellType == QLatin1String("10") || cellType == QLatin1String("13"))
        return FormStateTable::GridNumber;
    return FormStateTable::None;
}

FormStateTables::~FormStateTables() {
    Close();
}

bool FormStateTables::Open(const QString &path, bool create, bool joinSave) {
    Close();
    if (joinSave && LotTransaction::Running()) {
        // Inside a save the file joins it and is committed with the save's other files.
        LotTransaction join;
        Database *db = join.Open(path, create ? [](const QString &p) {
            Database made;
            Create_DentakuDB(p, made);
            made.Close();
        } : std::function<void(const QString &)>());
        if (!db)
            return false;
        m_db = *db;
        m_joined = true;
    } else {
        if (!FileExists(path)) {
            if (!create)
                return false;
            Create_DentakuDB(path, m_db);
        }
        if (!DB_Open(m_db, path))
            return false;
    }
    // The tables are opened for seeking when a seek is wanted: after ReadOwner most sheets need none.
    return true;
}

void FormStateTables::Close() {
    for (Recordset &rs : m_rs)
        Dbc_Close(rs);
    if (m_joined)
        m_db = Database(); // the save closes it
    else if (m_db.IsOpen())
        DB_Close(m_db);
    m_joined = false;
    m_readOwner.reset();
    m_read.clear();
}

void FormStateTables::ReadOwner(const FormStateOwner &owner) {
    m_readOwner.reset();
    m_read.clear();
    DbCore *core = m_db.core();
    if (!core)
        throw DbError::make(dberr::InvalidObject);
    const ConnectionReadStamp now = ReadStampOf(*core);
    const QVariantList ownerKey = ownerKeyOf(owner);
    auto &remembered = rememberedOwners();
    for (auto it = remembered.rbegin(); it != remembered.rend(); ++it)
        if (it->at == now && it->owner == owner) {
            m_read = it->rows;
            m_readOwner = owner;
            return;
        }
    for (FormStateTable table :
         {FormStateTable::Text, FormStateTable::Number, FormStateTable::GridText, FormStateTable::GridNumber}) {
        const bool grid = isGrid(table);
        const QString name = QString::fromUtf8(kTables[slotOf(table)]);
        const std::shared_ptr<TableMeta> meta = core->table(name);
        if (!meta)
            throw DbError::make(dberr::TableNotFound, name);
        // One statement per table, kept in the connection's pool: the columns read straight from it.
        QStringList wanted{QStringLiteral("コントロール名"), QStringLiteral("インデックス番号")};
        if (grid)
            wanted << QStringLiteral("行番号") << QStringLiteral("列番号");
        wanted << QStringLiteral("データ");
        std::vector<int> types;
        QString list;
        for (const QString &w : wanted) {
            const int col = meta->byFolded.value(FoldName(w), -1);
            if (col < 0)
                throw DbError::make(dberr::ItemNotFound, w);
            list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QuoteName(meta->columns[std::size_t(col)].folded);
            types.push_back(int(meta->columns[std::size_t(col)].type));
        }
        QString where;
        for (const char *k : {"項目", "番号1", "番号2", "番号3"}) {
            const int col = meta->byFolded.value(FoldName(QString::fromUtf8(k)), -1);
            if (col < 0)
                throw DbError::make(dberr::ItemNotFound, QString::fromUtf8(k));
            where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                     QuoteName(meta->columns[std::size_t(col)].folded) + QStringLiteral(" = ?");
        }
        sqlite3_stmt *st = core->acquire(QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") +
                                         QuoteName(meta->folded) + QStringLiteral(" WHERE ") + where);
        struct Release {
            DbCore *core;
            sqlite3_stmt *st;
            ~Release() { core->release(st); }
        } release{core, st};
        for (int i = 0; i < ownerKey.size(); ++i)
            BindValue(st, i + 1, ownerKey[i]);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int last = int(types.size()) - 1;
            const double row = grid ? ReadColumn(st, 2, types[2]).toDouble() : 0;
            const double col = grid ? ReadColumn(st, 3, types[3]).toDouble() : 0;
            m_read.insert(readKeyOf(slotOf(table), ReadColumn(st, 0, types[0]).toString(),
                                    ReadColumn(st, 1, types[1]).toDouble(), row, col, grid),
                          ReadColumn(st, last, types[std::size_t(last)]));
        }
        if (rc != SQLITE_DONE)
            core->fail(rc);
    }
    m_readOwner = owner;
    // A read inside a transaction may see writes that a rollback takes back.
    if (sqlite3_get_autocommit(core->db)) {
        if (remembered.size() >= kRememberedOwners)
            remembered.erase(remembered.begin());
        remembered.push_back({now, owner, m_read});
    }
}

bool FormStateTables::Holds(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key,
                            const QVariant &value) const {
    if (table == FormStateTable::None)
        return true;
    const QVariant *stored = readValue(table, owner, key);
    if (!stored || stored->isNull())
        return false;
    const QString text = Nz_Str(value);
    return isNumber(table) ? stored->toDouble() == Val(text) : stored->toString() == text;
}

const QVariant *FormStateTables::readValue(FormStateTable table, const FormStateOwner &owner,
                                           const FormStateValue &key) const {
    if (!m_readOwner || !(*m_readOwner == owner))
        return nullptr;
    const auto it = m_read.constFind(readKeyOf(slotOf(table), key.control, key.index, key.row, key.col, isGrid(table)));
    return it == m_read.cend() ? nullptr : &it.value();
}

Recordset &FormStateTables::seek(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key) {
    Recordset &rs = m_rs[slotOf(table)];
    if (!rs.IsOpen()) {
        rs = m_db.OpenRecordset(QString::fromUtf8(kTables[slotOf(table)]), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
    }
    rs.Seek(QStringLiteral("="), keyOf(table, owner, key));
    return rs;
}

void FormStateTables::Put(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key,
                          const QVariant &value) {
    if (table == FormStateTable::None)
        return;
    if (Holds(table, owner, key, value))
        return;
    const QString text = Nz_Str(value);
    const QVariant data = isNumber(table) ? QVariant(Val(text)) : QVariant(text);
    Recordset &rs = seek(table, owner, key);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    const QVariantList k = keyOf(table, owner, key);
    static const char *const kKeyFields[] = {"項目",   "番号1", "番号2", "番号3", "コントロール名", "インデックス番号",
                                             "行番号", "列番号"};
    for (int i = 0; i < k.size(); ++i)
        rs.SetValue(QString::fromUtf8(kKeyFields[i]), k[i]);
    rs.SetValue(QStringLiteral("データ"), data);
    rs.Update();
    if (m_readOwner && *m_readOwner == owner)
        m_read.insert(readKeyOf(slotOf(table), key.control, key.index, key.row, key.col, isGrid(table)), data);
}

QVariant FormStateTables::Get(FormStateTable table, const FormStateOwner &owner, const FormStateValue &key) {
    if (table == FormStateTable::None)
        return {};
    if (const QVariant *stored = readValue(table, owner, key))
        return isNumber(table) ? QVariant(Nz_Num(*stored)) : QVariant(Nz_Str(*stored));
    Recordset &rs = seek(table, owner, key);
    if (rs.NoMatch())
        return {};
    const QVariant v = rs.Value(QStringLiteral("データ"));
    return isNumber(table) ? QVariant(Nz_Num(v)) : QVariant(Nz_Str(v));
}

bool FormState_Store(const QString &path, const FormStateOwner &owner, const std::vector<FormStatePut> &puts) {
    if (LotTransaction::Running() && FileExists(path) && !LotTransaction().IsOpen(path)) {
        // A look first, outside the save: a set stored as it is leaves the file out of the save's unit.
        FormStateTables look;
        if (!look.Open(path, false, false))
            return false;
        look.ReadOwner(owner);
        if (std::all_of(puts.begin(), puts.end(),
                        [&](const FormStatePut &p) { return look.Holds(p.table, owner, p.value, p.value.value); }))
            return true;
    }
    FormStateTables t;
    if (!t.Open(path, true))
        return false;
    t.db().BeginTrans();
    try {
        t.ReadOwner(owner);
        for (const FormStatePut &p : puts)
            t.Put(p.table, owner, p.value, p.value.value);
        t.db().CommitTrans();
    } catch (...) {
        t.db().Rollback();
        throw;
    }
    return true;
}

bool FormState_Save(const QString &path, const FormStateOwner &owner, const std::vector<FormStateValue> &values) {
    std::vector<FormStatePut> puts;
    puts.reserve(values.size());
    for (const FormStateValue &v : values)
        puts.push_back({FormStateTableOf(v.control, v.cellType), v});
    return FormState_Store(path, owner, puts);
}

void FormState_Load(const QString &path, const FormStateOwner &owner, std::vector<FormStateValue> &values) {
    for (FormStateValue &v : values)
        v.value = QVariant();
    FormStateTables t;
    if (!t.Open(path, false))
        return;
    t.ReadOwner(owner);
    for (FormStateValue &v : values)
        v.value = t.Get(FormStateTableOf(v.control, v.cellType), owner, v);
}

} // namespace doza
