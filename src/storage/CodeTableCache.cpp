#include "storage/CodeTableCache.h"

#include <QHash>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

struct CachedTable {
    FileStamp stamp;
    std::shared_ptr<const CodeTable> table;
};

int g_depth = 0;
long g_opens = 0;

QHash<QString, CachedTable> &cached() {
    static QHash<QString, CachedTable> tables;
    return tables;
}

QVariant column(const Recordset &rs, int index) {
    return index < 0 ? QVariant() : rs.Value(index);
}

std::vector<CodeTableRow> walk(Recordset &rs) {
    const int code = rs.FieldIndex(QStringLiteral("コード"));
    const int name = rs.FieldIndex(QStringLiteral("内容"));
    const int hyoka = rs.FieldIndex(QStringLiteral("評価書"));
    const int kanpo = rs.FieldIndex(QStringLiteral("官報公示"));
    const int rowNo = rs.FieldIndex(QStringLiteral("行番号"));
    const int appraiser = rs.FieldIndex(QStringLiteral("評価員"));
    std::vector<CodeTableRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({column(rs, code), column(rs, name), column(rs, hyoka), column(rs, kanpo), column(rs, rowNo),
                        column(rs, appraiser)});
    return rows;
}

std::shared_ptr<CodeTable> readFile(const QString &file, const QString &tableName) {
    auto table = std::make_shared<CodeTable>();
    Database db;
    ++g_opens;
    try {
        if (!DB_OpenReadOnly(db, file)) {
            table->state = CodeTableState::Unopenable;
            return table;
        }
    } catch (const DbError &e) {
        // The opener's second attempt failed too: reported here, as a refusal.
        ShowErrorBox(e.number, e.description, file);
        table->state = CodeTableState::Unopenable;
        return table;
    }
    try {
        if (!db.HasTable(tableName)) {
            table->state = CodeTableState::NoTable;
        } else {
            Recordset rs = db.OpenRecordset(tableName, RecordsetType::Table);
            table->rows = walk(rs);
            if (db.GetTableDef(tableName).index(QStringLiteral("IDX1"))) {
                rs.SetIndex(QStringLiteral("IDX1"));
                table->indexRows = walk(rs);
            }
            rs.Close();
            table->state = CodeTableState::Read;
        }
    } catch (const DbError &) {
        table->rows.clear();
        table->indexRows.clear();
        table->state = CodeTableState::NoTable;
    }
    DB_Close(db);
    return table;
}

} // namespace

CodeTableCacheScope::CodeTableCacheScope() {
    ++g_depth;
}

CodeTableCacheScope::~CodeTableCacheScope() {
    if (--g_depth == 0)
        cached().clear();
}

bool CodeTableCacheScope::Active() {
    return g_depth > 0;
}

std::shared_ptr<const CodeTable> ReadCodeTable(const QString &path, const QString &table) {
    if (!FileExists(path)) {
        auto missing = std::make_shared<CodeTable>();
        missing->state = CodeTableState::Missing;
        return missing;
    }
    const QString file = ResolvePath(path);
    if (g_depth == 0)
        return readFile(file, table);
    const FileSnapshot now = SnapshotOfFile(file);
    const QString key = file + QLatin1Char('\n') + table;
    auto it = cached().find(key);
    if (it != cached().end() && it->stamp == now.stamp)
        return it->table;
    std::shared_ptr<const CodeTable> read = readFile(file, table);
    cached().insert(key, {now.stamp, read});
    return read;
}

long CodeTableFileOpens() {
    return g_opens;
}

} // namespace doza
