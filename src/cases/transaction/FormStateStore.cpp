/*
 * Keeps the values of a form's controls in four tables of a database file, one row per control,
 * index and, for grids, cell. FormState_Save chooses a table for each value and hands the set to
 * FormState_Store, which writes it in one transaction; FormState_Load takes the same choice the
 * other way. Both open a FormStateTables and call ReadOwner, which fetches all rows of one owner
 * into memory, so that Holds and Get seldom need a seek. ReadOwner must follow Open, because
 * opening and closing drop the rows read. Rows read lately are also shared between instances, tied
 * to the state of the connection.
 */
#include "cases/transaction/FormStateStore.h"

#include <algorithm>
#include <bit>
#include <map>

#include "cases/CaseRows.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/PerLayout.h"
#include "platform/text/VbText.h"
#include "storage/SentenceDbs.h"

namespace doza {

namespace {

// Indexed by slotOf, so the order must follow the values of FormStateTable.
const char *const kTables[] = {"文字テーブル", "数値テーブル", "SS文字テーブル", "SS数値テーブル"};

// None has no slot; Holds, Put and Get turn it away before they come here.
int slotOf(FormStateTable t) {
    return int(t) - 1;
}

bool isGrid(FormStateTable t) {
    return t == FormStateTable::GridText || t == FormStateTable::GridNumber;
}

bool isNumber(FormStateTable t) {
    return t == FormStateTable::Number || t == FormStateTable::GridNumber;
}

// Six parts for the plain tables, eight with row and column for the grids. Put names the fields by
// position, so its kKeyFields must keep this order.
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

// Row and column become 0 for the plain tables, so a value that happens to carry a cell position
// still finds its row. Storing and looking up both build their keys here.
ReadKey readKeyOf(int slot, const QString &control, double index, double row, double col, bool grid) {
    return grid ? ReadKey{slot, control, index, row, col} : ReadKey{slot, control, index, 0, 0};
}

// The owners' rows read lately, by connection: the latest last.
struct RememberedOwner {
    // Rows count only while the connection still gives this same stamp.
    ConnectionReadStamp at;
    FormStateOwner owner;
    QHash<ReadKey, QVariant> rows;
};
constexpr std::size_t kRememberedOwners = 8;

// One list for all instances, which lets a sheet opened again on an unchanged connection skip the
// four reads.
std::vector<RememberedOwner> &rememberedOwners() {
    static std::vector<RememberedOwner> owners;
    return owners;
}

const QString &tableName(int slot) {
    static const QString names[] = {QString::fromUtf8(kTables[0]), QString::fromUtf8(kTables[1]),
                                    QString::fromUtf8(kTables[2]), QString::fromUtf8(kTables[3])};
    return names[slot];
}

// The rows the last read found: the next one reserves room for as many.
std::size_t &lastReadCount() {
    static std::size_t count = 0;
    return count;
}

// The read of an owner's rows of one table, made from its layout once and kept while that layout lives.
struct OwnerRead {
    SqlText sql;
    DbType types[5] = {}; // コントロール名, インデックス番号, (行番号, 列番号,) データ
};

const OwnerRead &ownerReadOf(const std::shared_ptr<TableMeta> &meta, bool grid) {
    static PerLayout<bool, OwnerRead> known;
    return known.of(meta, grid, [&] {
        // A column absent from the layout ends the read with ItemNotFound before any SQL is made.
        const auto column = [&](const char *name) -> const ColumnMeta & {
            const QString n = QString::fromUtf8(name);
            const int col = meta->byFolded.value(FoldName(n), -1);
            if (col < 0)
                throw DbError::make(dberr::ItemNotFound, n);
            return meta->columns[std::size_t(col)];
        };
        OwnerRead read;
        // ReadOwner reads by position: 0 control, 1 index, 2 row and 3 column for grids, and the
        // data last, at 4 or 2. A column added here shifts those numbers.
        std::vector<const char *> wanted{"コントロール名", "インデックス番号"};
        if (grid)
            wanted.insert(wanted.end(), {"行番号", "列番号"});
        wanted.push_back("データ");
        QString list;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const ColumnMeta &c = column(wanted[i]);
            list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QuoteName(c.folded);
            read.types[i] = c.type;
        }
        QString where;
        // The placeholders must stand in the order of ownerKeyOf, whose values are bound to them
        // one by one.
        for (const char *k : {"項目", "番号1", "番号2", "番号3"})
            where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + QuoteName(column(k).folded) +
                     QStringLiteral(" = ?");
        read.sql = SqlText(QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + QuoteName(meta->folded) +
                           QStringLiteral(" WHERE ") + where);
        return read;
    });
}

} // namespace

// 0.0 and -0.0 are equal but differ in their bits, so both are hashed as 0; otherwise equal keys
// could land in different buckets.
size_t qHash(const FormStateTables::ReadKey &k, size_t seed) {
    // The few control names of a sheet differ in length or last letter; equal keys compare whole anyway.
    const auto bits = [](double d) { return d == 0 ? quint64(0) : std::bit_cast<quint64>(d); };
    const uint last = k.control.isEmpty() ? 0 : k.control.back().unicode();
    return qHashMulti(seed, k.slot, k.control.size(), last, bits(k.index), bits(k.row), bits(k.col));
}

// Control names match without regard to case, and the cell type matters only for the two grid
// names. An unknown control gives None, which Put ignores and Get answers with an empty value.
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

// Only the plain decimal form counts: "8" is a text cell, while "08" converts to 8 but does not
// read back the same and gives None.
FormStateTable FormStateGridTable(const QString &cellType) {
    bool ok = false;
    const int type = cellType.toInt(&ok);
    return ok && QString::number(type) == cellType ? FormStateGridTable(type) : FormStateTable::None;
}

FormStateTable FormStateGridTable(int cellType) {
    switch (cellType) {
    case 1:
    case 8:
        return FormStateTable::GridText;
    case 2:
    case 10:
    case 13:
        return FormStateTable::GridNumber;
    default:
        return FormStateTable::None;
    }
}

FormStateTables::~FormStateTables() {
    Close();
}

// Returns false for a missing file unless create is set. An instance can be opened again, as what
// it held is closed first.
bool FormStateTables::Open(const QString &path, bool create, bool joinSave) {
    Close();
    if (joinSave && LotTransaction::Running()) {
        // Inside a save the file joins it and is committed with the save's other files.
        LotTransaction join;
        // The creator is passed only when creating is allowed. It closes its own handle, leaving
        // the opening to the transaction.
        Database *db = join.Open(path, create ? [](const QString &p) {
            Database made;
            Create_DentakuDB(p, made);
            made.Close();
        } : std::function<void(const QString &)>());
        if (!db)
            return false;
        m_db = *db;
        // From here on the connection belongs to the save, and Close must only let go of it.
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

// The recordsets go before the connection they were opened on. Calling it twice does no harm,
// which the destructor relies on after an explicit close.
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

// Loads the owner's rows of all four tables, or takes them from the remembered list. Throws if no
// database is open or a table is missing.
void FormStateTables::ReadOwner(const FormStateOwner &owner) {
    m_readOwner.reset();
    m_read.clear();
    DbCore *core = m_db.core();
    if (!core)
        throw DbError::make(dberr::InvalidObject);
    // Taken before the rows are read, so they are remembered under the state the read started
    // from.
    const ConnectionReadStamp now = ReadStampOf(*core);
    const QVariantList ownerKey = ownerKeyOf(owner);
    auto &remembered = rememberedOwners();
    for (auto it = remembered.rbegin(); it != remembered.rend(); ++it)
        if (it->at == now && it->owner == owner) {
            // QHash shares its data until one side changes, so this copy is cheap and a later Put
            // does not alter the remembered rows.
            m_read = it->rows;
            m_readOwner = owner;
            return;
        }
    m_read.reserve(qsizetype(lastReadCount()));
    for (FormStateTable table :
         {FormStateTable::Text, FormStateTable::Number, FormStateTable::GridText, FormStateTable::GridNumber}) {
        const bool grid = isGrid(table);
        const int slot = slotOf(table);
        const std::shared_ptr<TableMeta> meta = core->table(tableName(slot));
        if (!meta)
            throw DbError::make(dberr::TableNotFound, tableName(slot));
        const OwnerRead &read = ownerReadOf(meta, grid);
        // One statement per table, kept in the connection's pool: the columns read straight from it.
        sqlite3_stmt *st = core->acquire(read.sql);
        // Gives the statement back to the pool on every way out, also when a read or core->fail
        // throws.
        struct Release {
            DbCore *core;
            sqlite3_stmt *st;
            ~Release() { core->release(st); }
        } release{core, st};
        // SQLite counts parameters from 1, the list from 0.
        for (int i = 0; i < ownerKey.size(); ++i)
            BindValue(st, i + 1, ownerKey[i]);
        // Each column as the variant read gives it; the control name, the same in most rows, made once.
        QByteArray lastControl;
        QString control;
        const auto text = [&](int i) {
            const DbType type = read.types[i];
            if ((type != DbType::Text && type != DbType::Memo) || sqlite3_column_type(st, i) == SQLITE_NULL)
                return ReadColumn(st, i, int(type)).toString();
            const QByteArrayView now(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                     sqlite3_column_bytes(st, i));
            // The null test forces the conversion on the first row, where an empty name would
            // otherwise equal the still empty lastControl.
            if (control.isNull() || now != QByteArrayView(lastControl)) {
                // SQLite's buffer lasts only until the next step, so the bytes are copied for
                // comparison with the next row.
                lastControl = now.toByteArray();
                control = QString::fromUtf8(now);
            }
            return control;
        };
        // NULL counts as 0. Plain floating columns are read directly; other types go through
        // ReadColumn so that their conversion is kept.
        const auto number = [&](int i) {
            const DbType type = read.types[i];
            const int storage = sqlite3_column_type(st, i);
            if (storage == SQLITE_NULL)
                return 0.0;
            if ((storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) &&
                (type == DbType::Double || type == DbType::Single || type == DbType::Currency))
                return sqlite3_column_double(st, i);
            return ReadColumn(st, i, int(type)).toDouble();
        };
        const int last = grid ? 4 : 2;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const double row = grid ? number(2) : 0;
            const double col = grid ? number(3) : 0;
            m_read.insert(readKeyOf(slot, text(0), number(1), row, col, grid), ReadColumn(st, last, int(read.types[last])));
        }
        // The loop also ends on an error. Without this test a broken read would pass for a
        // complete one with fewer rows.
        if (rc != SQLITE_DONE)
            core->fail(rc);
    }
    lastReadCount() = std::size_t(m_read.size());
    // Set only after all four tables are read. If one of them throws, m_readOwner stays empty and
    // readValue ignores the rows gathered so far.
    m_readOwner = owner;
    // A read inside a transaction may see writes that a rollback takes back.
    if (sqlite3_get_autocommit(core->db)) {
        // The oldest entry is at the front; with eight held, a ninth read pushes it out.
        if (remembered.size() >= kRememberedOwners)
            remembered.erase(remembered.begin());
        remembered.push_back({now, owner, m_read});
    }
}

// Tells whether a Put would change nothing. None counts as held because Put writes nothing for it,
// while an unread owner, a missing row or a stored NULL counts as not held. The value is converted
// as in Put, so the text "12" equals a stored 12.0.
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

// A null result means either that this owner was not read or that it has no such row; Get settles
// this with a seek. The pointer leads into m_read and must not be kept across an insert or Close.
const QVariant *FormStateTables::readValue(FormStateTable table, const FormStateOwner &owner,
                                           const FormStateValue &key) const {
    if (!m_readOwner || !(*m_readOwner == owner))
        return nullptr;
    const auto it = m_read.constFind(readKeyOf(slotOf(table), key.control, key.index, key.row, key.col, isGrid(table)));
    return it == m_read.cend() ? nullptr : &it.value();
}

// Opens the table on the first seek and keeps it until Close. The caller must check NoMatch before
// using the record.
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
    // The loop stops at the size of the key, so row and column fields are written for grids only.
    for (int i = 0; i < k.size(); ++i)
        rs.SetValue(QString::fromUtf8(kKeyFields[i]), k[i]);
    rs.SetValue(QStringLiteral("データ"), data);
    rs.Update();
    // Keeps the copy in step for later calls. With 1 stored and puts of 2 and then 1 for the same
    // key, the second would otherwise be compared with the old 1 and skipped, leaving 2.
    if (m_readOwner && *m_readOwner == owner)
        m_read.insert(readKeyOf(slotOf(table), key.control, key.index, key.row, key.col, isGrid(table)), data);
}

// An empty QVariant means no table or no row. A row holding NULL is different: it comes back
// through Nz_Num or Nz_Str.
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
        // Opened without creating and without joining the save, so the look uses a connection of
        // its own.
        if (!look.Open(path, false, false))
            return false;
        look.ReadOwner(owner);
        // Holds asks only the rows in memory, so ReadOwner has to come first. One differing value
        // sends the whole set on to the write below; an empty set returns true here.
        if (std::all_of(puts.begin(), puts.end(),
                        [&](const FormStatePut &p) { return look.Holds(p.table, owner, p.value, p.value.value); }))
            return true;
    }
    FormStateTables t;
    if (!t.Open(path, true))
        return false;
    t.db().BeginTrans();
    try {
        // Read inside the transaction, so the values compared and the rows written belong to the
        // same state.
        t.ReadOwner(owner);
        for (const FormStatePut &p : puts)
            t.Put(p.table, owner, p.value, p.value.value);
        t.db().CommitTrans();
    } catch (...) {
        // The set is stored whole or not at all, and the caller still receives the error.
        t.db().Rollback();
        throw;
    }
    return true;
}

bool FormState_Save(const QString &path, const FormStateOwner &owner, const std::vector<FormStateValue> &values) {
    std::vector<FormStatePut> puts;
    puts.reserve(values.size());
    // Values without a table are passed on as None and dropped by Put, so the caller need not
    // filter them.
    for (const FormStateValue &v : values)
        puts.push_back({FormStateTableOf(v.control, v.cellType), v});
    return FormState_Store(path, owner, puts);
}

void FormState_Load(const QString &path, const FormStateOwner &owner, std::vector<FormStateValue> &values) {
    // Cleared before opening, so a missing file leaves empty values and not those of an earlier
    // load.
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
