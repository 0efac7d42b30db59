#include "lots/LotOrder.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/ForwardRows.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

LotTreeRow RowOf(const Recordset &rs) {
    LotTreeRow row;
    row.parent = Nz_Num(rs.Value(QStringLiteral("親"))) == 1;
    row.position = Nz_Num(rs.Value(QStringLiteral("位置")));
    row.key = LotKeyOfRow(rs);
    if (!row.parent)
        row.parentKey = LotKeyOfRow(rs, QStringLiteral("親"));
    return row;
}

// The tree's columns by ordinal, found once for every row of a read; null when one is missing (the read by name
// then reports it).
struct TreeColumns {
    int parent = -1, position = -1;
    std::array<int, 5> key{}, parentKey{};

    static std::optional<TreeColumns> Of(const Recordset &rs) {
        QHash<QString, int> ordinals;
        for (int i = 0; i < rs.FieldCount(); ++i)
            ordinals.insert(FoldName(rs.Field(i).name), i);
        const auto find = [&](const QString &name, int &into) {
            into = ordinals.value(FoldName(name), -1);
            return into >= 0;
        };
        TreeColumns c;
        bool all = find(QStringLiteral("親"), c.parent) && find(QStringLiteral("位置"), c.position);
        const QStringList &f = LotKeyFields();
        for (int i = 0; i < 5 && all; ++i)
            all = find(f[i], c.key[size_t(i)]) && find(QStringLiteral("親") + f[i], c.parentKey[size_t(i)]);
        return all ? std::optional<TreeColumns>(c) : std::nullopt;
    }

    LotKey keyAt(const Recordset &rs, const std::array<int, 5> &at) const {
        return LotKey{Nz_Num(rs.Value(at[0])), Nz_Str(rs.Value(at[1])), Nz_Str(rs.Value(at[2])),
                      Nz_Num(rs.Value(at[3])), Nz_Num(rs.Value(at[4]))};
    }
    // RowOf by ordinal.
    LotTreeRow row(const Recordset &rs) const {
        LotTreeRow row;
        row.parent = Nz_Num(rs.Value(parent)) == 1;
        row.position = Nz_Num(rs.Value(position));
        row.key = keyAt(rs, key);
        if (!row.parent)
            row.parentKey = keyAt(rs, parentKey);
        return row;
    }
};

// A key whose numeric value is 0 is not written. The keys are formatted "000" parts, whose value is 0 exactly
// when no digit but 0 is in them.
QString NonZero(const QString &key) {
    for (const QChar c : key)
        if (c >= u'1' && c <= u'9')
            return key;
    return QString();
}

} // namespace

QString LotTreeDbPath() {
    return LotFilePath(QStringLiteral("SI_04.MDB"));
}

namespace {

// TreeSortKey of the position written on to `key`.
void AppendTreeSortKey(QString &key, double position) {
    // Every row of the tree is keyed: a whole 位置 from 1, as positions are, is written without the general
    // formatter (its digits, at least three).
    if (position >= 1 && position < 1e9 && position == std::floor(position)) {
        char digits[12];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, qint64(position));
        const qsizetype n = end.ptr - digits;
        for (qsizetype i = n; i < 3; ++i)
            key += u'0';
        key += QLatin1StringView(digits, n);
        return;
    }
    key += VbFormat(position, QStringLiteral("000"));
}

} // namespace

QString TreeSortKey(double parentPosition) {
    QString key;
    key.reserve(6);
    AppendTreeSortKey(key, parentPosition);
    return key;
}

QString TreeSortKey(double parentPosition, double childPosition) {
    QString key = TreeSortKey(parentPosition);
    AppendTreeSortKey(key, childPosition);
    return key;
}

namespace {

// The key in the five fields from `at`, as LotKeyOfRow reads it.
LotKey KeyAt(const ForwardRows &rs, int at) {
    return LotKey{ForwardNumber(rs, at), ForwardText(rs, at + 1), ForwardText(rs, at + 2), ForwardNumber(rs, at + 3),
                  ForwardNumber(rs, at + 4)};
}

// The tree's query parts: the columns it keeps and the order of IDX1 (its fields, then the row id); none when the
// table is not as the tree's layout makes it, for the walk to read (and report) it.
struct TreeQuery {
    QString select, order;
};

std::optional<TreeQuery> TreeQueryOf(Database &db) {
    const QString table = QStringLiteral("主テーブル");
    if (!db.HasTable(table))
        return std::nullopt;
    const TableDef def = db.GetTableDef(table);
    const IndexDef *index = def.index(QStringLiteral("IDX1"));
    if (!index || index->fields.isEmpty())
        return std::nullopt;
    QStringList columns{QStringLiteral("親"), QStringLiteral("位置")};
    columns += LotKeyFields();
    columns += ParentKeyFields();
    for (const QString &c : columns)
        if (!def.field(c))
            return std::nullopt;
    QStringList order;
    for (const QString &f : index->fields) {
        const bool descending = f.startsWith(u'-');
        const QString name = descending ? f.mid(1) : f;
        if (!def.field(name))
            return std::nullopt;
        order << QLatin1Char('[') + name + (descending ? QLatin1String("] DESC") : QLatin1String("]"));
    }
    QStringList select;
    for (const QString &c : columns)
        select << QLatin1Char('[') + c + QLatin1Char(']');
    return TreeQuery{select.join(QStringLiteral(", ")), order.join(QStringLiteral(", ")) + QStringLiteral(", rowid")};
}

// A row of the tree query's columns, added to the rows.
void AddTreeRowAt(const ForwardRows &rs, std::vector<LotTreeRow> &rows) {
    LotTreeRow &row = rows.emplace_back();
    row.parent = ForwardNumber(rs, 0) == 1;
    row.position = ForwardNumber(rs, 1);
    row.key = KeyAt(rs, 2);
    if (!row.parent)
        row.parentKey = KeyAt(rs, 7);
}

// The tree read in one forward pass over the columns it keeps, in the order a walk of IDX1 gives.
std::optional<std::vector<LotTreeRow>> ReadTreeForward(Database &db) {
    const std::optional<TreeQuery> query = TreeQueryOf(db);
    if (!query)
        return std::nullopt;
    ForwardRows rs(db, QStringLiteral("SELECT %1 FROM [主テーブル] ORDER BY %2").arg(query->select, query->order));
    std::vector<LotTreeRow> rows;
    while (rs.Next())
        AddTreeRowAt(rs, rows);
    return rows;
}

} // namespace

std::vector<LotTreeRow> ReadLotTree(Database &db) {
    if (std::optional<std::vector<LotTreeRow>> rows = ReadTreeForward(db))
        return *std::move(rows);
    std::vector<LotTreeRow> rows;
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    if (!rs.IsEOF())
        rs.MoveFirst();
    const std::optional<TreeColumns> columns = TreeColumns::Of(rs);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(columns ? columns->row(rs) : RowOf(rs));
    rs.Close();
    return rows;
}

namespace {

// KeyTreeRows; false when two parent rows have one key (the first stands for it).
bool KeyRowsOnce(std::vector<LotTreeRow> &rows) {
    // Each parent's 位置 formatted once, for itself and its children; the first parent row of a key stands for it:
    // the parents go in from the last, each replacing a later one of its key, so that each key is sought once.
    QHash<LotKey, QString> parentKeys;
    parentKeys.reserve(qsizetype(rows.size()));
    bool once = true;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        r->sortKey.clear();
        if (r->parent) {
            r->sortKey = TreeSortKey(r->position);
            const qsizetype before = parentKeys.size();
            parentKeys.insert(r->key, r->sortKey);
            once = once && parentKeys.size() > before;
        }
    }
    for (LotTreeRow &r : rows) {
        if (r.parent)
            r.sortKey = NonZero(r.sortKey);
        else if (auto it = parentKeys.constFind(r.parentKey); it != parentKeys.constEnd()) {
            QString key;
            key.reserve(it->size() + 3);
            key += *it;
            AppendTreeSortKey(key, r.position);
            r.sortKey = NonZero(key);
        }
    }
    return once;
}

// A sort key of up to eight Latin-1 characters packed into a number that compares as the text does (padded with
// zeros); none for a longer or wider key.
std::optional<quint64> PackedSortKey(const QString &key) {
    if (key.size() > 8)
        return std::nullopt;
    quint64 code = 0;
    for (qsizetype k = 0; k < 8; ++k) {
        const char16_t c = k < key.size() ? key[k].unicode() : 0;
        if (k < key.size() && (c == 0 || c >= 256))
            return std::nullopt;
        code = code << 8 | (c & 0xff);
    }
    return code;
}

// Every sort key of the rows is another.
bool SortKeysDiffer(const std::vector<LotTreeRow> &rows) {
    std::vector<quint64> codes;
    codes.reserve(rows.size());
    for (const LotTreeRow &r : rows) {
        const std::optional<quint64> code = PackedSortKey(r.sortKey);
        if (!code)
            return false;
        codes.push_back(*code);
    }
    std::sort(codes.begin(), codes.end());
    return std::adjacent_find(codes.begin(), codes.end()) == codes.end();
}

// A sort key packed as PackedSortKey packs its text, with the text's length.
struct PackedKey {
    quint64 code = 0;
    int size = 0;
};

constexpr int kPackedChars = 8;

int PackedShift(int at) {
    return 8 * (kPackedChars - 1 - at);
}

// TreeSortKey of the position, packed; none when its text does not pack.
std::optional<PackedKey> PackedTreeSortKey(double position) {
    if (position >= 1 && position < 1e9 && position == std::floor(position)) {
        char digits[12];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, qint64(position));
        const int n = int(end.ptr - digits);
        const int size = std::max(n, 3);
        if (size > kPackedChars)
            return std::nullopt;
        PackedKey key{0, size};
        for (int i = 0; i < size; ++i) {
            const char c = i < size - n ? '0' : digits[i - (size - n)];
            key.code |= quint64(uchar(c)) << PackedShift(i);
        }
        return key;
    }
    const QString text = TreeSortKey(position);
    const std::optional<quint64> code = PackedSortKey(text);
    if (!code)
        return std::nullopt;
    return PackedKey{*code, int(text.size())};
}

// A parent's key followed by its child's; none when the two do not fit in one.
std::optional<PackedKey> Joined(const PackedKey &parent, const PackedKey &child) {
    if (parent.size + child.size > kPackedChars)
        return std::nullopt;
    return PackedKey{parent.code | child.code >> (8 * parent.size), parent.size + child.size};
}

// NonZero of a packed key.
quint64 NonZeroCode(const PackedKey &key) {
    for (int i = 0; i < key.size; ++i) {
        const uchar c = uchar(key.code >> PackedShift(i));
        if (c >= '1' && c <= '9')
            return key.code;
    }
    return 0;
}

QString UnpackedSortKey(quint64 code) {
    int size = 0;
    while (size < kPackedChars && uchar(code >> PackedShift(size)) != 0)
        ++size;
    QString text(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        text[i] = QLatin1Char(char(uchar(code >> PackedShift(i))));
    return text;
}

// KeyRowsOnce with the keys packed into `codes`, one per row, and no text written; none when a key does not pack.
std::optional<bool> KeyRowsPacked(const std::vector<LotTreeRow> &rows, std::vector<quint64> &codes) {
    codes.assign(rows.size(), 0);
    QHash<LotKey, PackedKey> parentKeys;
    parentKeys.reserve(qsizetype(rows.size()));
    bool once = true;
    for (size_t i = rows.size(); i-- > 0;) {
        const LotTreeRow &r = rows[i];
        if (!r.parent)
            continue;
        const std::optional<PackedKey> key = PackedTreeSortKey(r.position);
        if (!key)
            return std::nullopt;
        codes[i] = NonZeroCode(*key);
        const qsizetype before = parentKeys.size();
        parentKeys.insert(r.key, *key);
        once = once && parentKeys.size() > before;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const LotTreeRow &r = rows[i];
        if (r.parent)
            continue;
        const auto it = parentKeys.constFind(r.parentKey);
        if (it == parentKeys.constEnd())
            continue;
        const std::optional<PackedKey> own = PackedTreeSortKey(r.position);
        const std::optional<PackedKey> key = own ? Joined(*it, *own) : std::nullopt;
        if (!key)
            return std::nullopt;
        codes[i] = NonZeroCode(*key);
    }
    return once;
}

// Every code is another: an open-addressed set of them, at least twice their number.
bool CodesDiffer(const std::vector<quint64> &codes) {
    int bits = 4;
    while ((size_t(1) << bits) < 2 * codes.size())
        ++bits;
    std::vector<quint64> slots(size_t(1) << bits, 0);
    const size_t mask = slots.size() - 1;
    bool empty = false; // the empty key packs as 0, which marks a free slot
    for (const quint64 code : codes) {
        if (code == 0) {
            if (empty)
                return false;
            empty = true;
            continue;
        }
        for (size_t at = size_t((code * 0x9E3779B97F4A7C15ull) >> (64 - bits));; at = (at + 1) & mask) {
            if (slots[at] == code)
                return false;
            if (slots[at] == 0) {
                slots[at] = code;
                break;
            }
        }
    }
    return true;
}

} // namespace

void KeyTreeRows(std::vector<LotTreeRow> &rows) {
    KeyRowsOnce(rows);
}

KeyedLotTree ReadPackedLotTree(Database &db) {
    const std::optional<TreeQuery> query = TreeQueryOf(db);
    if (!query) {
        std::vector<LotTreeRow> rows = ReadLotTree(db);
        KeyTreeRows(rows);
        return {std::move(rows), {}};
    }
    // Read as the file holds the rows, without a walk of the index that seeks each row: the order matters only
    // where rows share a key, and then IDX1's order of their row ids puts them back as ReadLotTree reads them.
    std::vector<LotTreeRow> rows;
    std::vector<qint64> ids;
    {
        // Counted first: the rows are made where they stay, not moved as the list grows.
        ForwardRows count(db, QStringLiteral("SELECT count(*) FROM [主テーブル]"));
        if (count.Next()) {
            rows.reserve(size_t(std::max<qint64>(0, count.Integer(0))));
            ids.reserve(rows.capacity());
        }
    }
    {
        ForwardRows rs(db, QStringLiteral("SELECT %1, rowid FROM [主テーブル]").arg(query->select));
        while (rs.Next()) {
            AddTreeRowAt(rs, rows);
            ids.push_back(rs.Integer(12));
        }
    }
    std::vector<quint64> codes;
    if (const std::optional<bool> once = KeyRowsPacked(rows, codes)) {
        if (*once && CodesDiffer(codes))
            return {std::move(rows), std::move(codes)};
    } else if (KeyRowsOnce(rows) && SortKeysDiffer(rows)) {
        return {std::move(rows), {}};
    }
    QHash<qint64, size_t> at;
    at.reserve(qsizetype(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
        at.insert(ids[i], i);
    std::vector<LotTreeRow> inKeyOrder;
    inKeyOrder.reserve(rows.size());
    ForwardRows rs(db, QStringLiteral("SELECT rowid FROM [主テーブル] ORDER BY %1").arg(query->order));
    while (rs.Next())
        if (const auto it = at.constFind(rs.Integer(0)); it != at.constEnd())
            inKeyOrder.push_back(std::move(rows[*it]));
    if (inKeyOrder.size() != ids.size())
        inKeyOrder = ReadLotTree(db);
    KeyTreeRows(inKeyOrder);
    return {std::move(inKeyOrder), {}};
}

std::vector<LotTreeRow> ReadKeyedLotTree(Database &db) {
    KeyedLotTree tree = ReadPackedLotTree(db);
    tree.WriteKeyTexts();
    return std::move(tree.rows);
}

bool KeyedLotTree::Before(size_t i, size_t j) const {
    const int c = packed.empty() ? rows[i].sortKey.compare(rows[j].sortKey)
                                 : (packed[i] < packed[j]   ? -1
                                    : packed[i] > packed[j] ? 1
                                                            : 0);
    return c < 0 || (c == 0 && i < j);
}

size_t KeyedLotTree::Place(size_t i) const {
    size_t before = 0;
    for (size_t j = 0; j < rows.size(); ++j)
        before += Before(j, i) ? 1 : 0;
    return before;
}

QString KeyedLotTree::KeyText(size_t i) const {
    return packed.empty() ? rows[i].sortKey : UnpackedSortKey(packed[i]);
}

void KeyedLotTree::WriteKeyTexts() {
    for (size_t i = 0; i < packed.size(); ++i)
        rows[i].sortKey = UnpackedSortKey(packed[i]);
    packed.clear();
}

std::vector<LotTreeRow> KeyedLotTree::Sorted() && {
    WriteKeyTexts();
    SortKeyedTreeRows(rows);
    return std::move(rows);
}

void SortKeyedTreeRows(std::vector<LotTreeRow> &rows) {
    // A stable sort by the keys as text. Keys of up to eight Latin-1 characters (every key of positions below
    // 1000) compare as their characters packed into a number, padded with zeros, do: the row order breaks ties.
    std::vector<std::pair<quint64, quint32>> packed;
    packed.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::optional<quint64> code = PackedSortKey(rows[i].sortKey);
        if (!code)
            break;
        packed.emplace_back(*code, quint32(i));
    }
    std::vector<quint32> order;
    order.reserve(rows.size());
    if (packed.size() == rows.size()) {
        std::sort(packed.begin(), packed.end());
        for (const auto &p : packed)
            order.push_back(p.second);
    } else {
        for (size_t i = 0; i < rows.size(); ++i)
            order.push_back(quint32(i));
        std::stable_sort(order.begin(), order.end(),
                         [&rows](quint32 a, quint32 b) { return rows[a].sortKey < rows[b].sortKey; });
    }
    std::vector<LotTreeRow> sorted;
    sorted.reserve(rows.size());
    for (quint32 i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

std::vector<LotTreeRow> InTreeOrder(std::vector<LotTreeRow> rows) {
    KeyTreeRows(rows);
    SortKeyedTreeRows(rows);
    return rows;
}

namespace {

QString TreeParentsSql(bool withPlacedChildren) {
    return withPlacedChildren
               ? QStringLiteral(
                     "SELECT 主テーブル.位置, 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                     "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ "
                     "FROM 主テーブル INNER JOIN 主テーブル AS 主テーブル_1 ON "
                     "(主テーブル.標準宅地番号２ = 主テーブル_1.親標準宅地番号２) AND "
                     "(主テーブル.標準宅地番号１ = 主テーブル_1.親標準宅地番号１) AND "
                     "(主テーブル.標準宅地番号 = 主テーブル_1.親標準宅地番号) AND "
                     "(主テーブル.市区町村 = 主テーブル_1.親市区町村) AND "
                     "(主テーブル.市区町村№ = 主テーブル_1.親市区町村№) "
                     "WHERE 主テーブル.親 = 1 AND 主テーブル_1.親 = 0 AND 主テーブル_1.位置 > 0 "
                     "GROUP BY 主テーブル.位置, 主テーブル.市区町村№, 主テーブル.市区町村, 主テーブル.標準宅地番号, "
                     "主テーブル.標準宅地番号１, 主テーブル.標準宅地番号２ ORDER BY 主テーブル.位置")
               // Only the key is read: the other columns of every parent would be converted for nothing.
               : QStringLiteral(
                     "SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル "
                     "WHERE 親 = 1 ORDER BY 位置");
}

} // namespace

TreeParentWalk::TreeParentWalk(Database &db, bool withPlacedChildren)
    : m_rows(std::make_unique<ForwardRows>(db, TreeParentsSql(withPlacedChildren))),
      // The key follows the placed-children query's 位置.
      m_at(withPlacedChildren ? 1 : 0) {}

TreeParentWalk::~TreeParentWalk() = default;

bool TreeParentWalk::Next() {
    return m_rows->Next();
}

bool TreeParentWalk::Is(const QString &lotNo, double lotNo1, double lotNo2) const {
    // The numbers first: most parents differ in them, and they are read without a text.
    return ForwardNumber(*m_rows, m_at + 3) == lotNo1 && ForwardNumber(*m_rows, m_at + 4) == lotNo2 &&
           ForwardText(*m_rows, m_at + 2) == lotNo;
}

LotKey TreeParentWalk::Key() const {
    return KeyAt(*m_rows, m_at);
}

std::vector<LotKey> TreeParents(Database &db, bool withPlacedChildren) {
    std::vector<LotKey> keys;
    TreeParentWalk walk(db, withPlacedChildren);
    while (walk.Next())
        keys.push_back(walk.Key());
    return keys;
}

std::vector<LotTreeRow> ChildLots(Database &db, const LotKey &parent) {
    QStringList where;
    for (const QString &field : ParentKeyFields())
        where << field + QStringLiteral(" = ?");
    std::vector<LotTreeRow> rows;
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 0 AND ") +
                                        where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY 位置"),
                                    RecordsetType::Snapshot, parent.Values());
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(RowOf(rs));
    rs.Close();
    return rows;
}

} // namespace doza
