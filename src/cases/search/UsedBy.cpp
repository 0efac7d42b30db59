/*
 * Finds the cases that approach records name and hands each key to a callback while the databases
 * are still open. ForEachCaseUse and Jirei_UsedByLots each prepare a UseScan for ScanUses, which
 * runs the kind's query and, where the scan asks for it, drops rows whose lot the register lacks.
 * For rental cases a row gives only a direct-method key, and a second query turns it into up to
 * three rental keys. On top of this, one caller ticks matching grid rows and the other collects
 * distinct keys.
 */
#include "cases/search/UsedBy.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <limits>
#include <optional>

#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/RegisterDb.h"

namespace doza {

size_t qHash(const UsedCaseKey &key, size_t seed) {
    // 0.0 and -0.0 are the same key.
    return qHashMulti(seed, key.text, key.number + 0.0, key.number2 + 0.0);
}

namespace {

// The columns of an approach record that name cases of a kind; %1 in a name is the slot number.
struct UseSource {
    const char16_t *kind;
    const char16_t *file;
    const char16_t *text;
    const char16_t *number;
    const char16_t *number2; // a published point's second number, else nullptr
    // Above 1, the column names must contain %1, which UseQuery replaces with 1 up to this number;
    // at 1 the names are used as they stand.
    int slots;
};

// 取引宅地 and 取引林地 read the same columns of the same file, so both kinds yield the same keys.
constexpr UseSource kSources[] = {
    {u"取引宅地", u"SI_05.MDB", u"管理%1", u"番号%1", nullptr, 5},
    {u"取引林地", u"SI_05.MDB", u"管理%1", u"番号%1", nullptr, 5},
    {u"直接法", u"SI_06.MDB", u"直管理", u"直番号", nullptr, 1},
    {u"間接法", u"SI_06.MDB", u"間管理", u"間番号", nullptr, 1},
    {u"造成", u"SI_07.MDB", u"管理", u"番号", nullptr, 1},
    {u"公示地", u"SI_08.MDB", u"公番号", u"公番号1", u"公番号2", 1},
    {u"基準地", u"SI_08.MDB", u"基番号", u"基番号1", u"基番号2", 1},
};
// Taken by position: a row inserted above 直接法 would make the rental search start from another
// kind.
constexpr const UseSource &kDirectSource = kSources[2];

// Gives nullptr for 賃貸 as well, which has no row of its own; callers must choose kDirectSource for
// it first.
const UseSource *SourceOf(const QString &kind) {
    for (const UseSource &s : kSources) {
        if (kind == QString::fromUtf16(s.kind))
            return &s;
    }
    return nullptr;
}

// A database opened for one operation and read in one transaction; closed when the scope ends.
class ReadDb {
public:
    // A missing file or a refused open leaves the object closed, so test isOpen() before using
    // db().
    explicit ReadDb(const QString &path) {
        if (FileExists(path) && DB_Open(m_db, path))
            m_db.BeginTrans();
    }
    ~ReadDb() {
        if (!m_db.IsOpen())
            return;
        // An exception leaving a destructor would end the program, and the database must still be
        // closed after a failed rollback.
        try {
            m_db.Rollback();
        } catch (const DbError &) {
        }
        DB_Close(m_db);
    }
    ReadDb(const ReadDb &) = delete;
    ReadDb &operator=(const ReadDb &) = delete;
    bool isOpen() const { return m_db.IsOpen(); }
    Database &db() { return m_db; }

private:
    Database m_db;
};

// The uses of the approach table: one SELECT per slot joined by UNION (which also drops repeated rows), in
// key order. `bothParts` asks for the text and the number of the key, else either will do.
QString UseQuery(const UseSource &s, bool bothParts) {
    QStringList selects;
    for (int i = 1; i <= s.slots; ++i) {
        // For slot 2 of 取引宅地, 管理%1 becomes 管理2 and 番号%1 becomes 番号2.
        const auto name = [&](const char16_t *f) {
            const QString n = QString::fromUtf16(f);
            return s.slots > 1 ? n.arg(i) : n;
        };
        const QString text = name(s.text), number = name(s.number);
        // The key columns come first because KeyOfRow reads them by position; the aliases give the
        // slots common names for the ORDER BY.
        QString sel = QStringLiteral("SELECT [%1] AS 管理番号1, [%2] AS 管理番号2").arg(text, number);
        if (s.number2)
            sel += QStringLiteral(", [%1] AS 管理番号3").arg(name(s.number2));
        sel +=
            QStringLiteral(", 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル WHERE "
                           "([%1] <> '') %3 ([%2] <> 0)")
                .arg(text, number, bothParts ? QStringLiteral("AND") : QStringLiteral("OR"));
        // Only published points get here, and they are scanned with bothParts false, so a point
        // named by its second number alone still counts.
        if (s.number2)
            sel += QStringLiteral(" OR ([%1] <> 0)").arg(name(s.number2));
        selects << sel;
    }
    return selects.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 管理番号1, 管理番号2") +
           (s.number2 ? QStringLiteral(", 管理番号3") : QString());
}

// The rental slots of a direct-method case: the text parts in its header (㎡管理番号1 to 3), the number
// parts at page 2, items 0, 14 and 28 of its value table.
QString RentalSlotQuery() {
    QStringList selects;
    // Paired with the slots by position: slot 3 joins ㎡管理番号3 with item 28. The inner join drops a
    // slot that has no such value row.
    const int items[] = {0, 14, 28};
    for (int j = 1; j <= 3; ++j) {
        selects << QStringLiteral(
                       "SELECT 直接法１.㎡管理番号%1 AS 管理番号1, 直接法２.値 AS 管理番号2 FROM 直接法１ INNER "
                       "JOIN 直接法２ ON (直接法１.管理２ = 直接法２.管理２) AND (直接法１.管理１ = 直接法２.管理１) "
                       "WHERE 直接法２.頁番号 = 2 AND 直接法２.値番号 = %2 AND 直接法１.㎡管理番号%1 <> '' AND "
                       "直接法２.値 <> 0 AND 直接法１.管理１ = ? AND 直接法１.管理２ = ?")
                       .arg(j)
                       .arg(items[j - 1]);
    }
    return selects.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 管理番号1, 管理番号2");
}

// The third column is a key part only for published points; in the other approach queries it is
// 市区町村№, and the rental slot query has no third column.
UsedCaseKey KeyOfRow(const Recordset &rs, bool point) {
    return {Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)), point ? Nz_Num(rs.Value(2)) : 0.0};
}

struct UseScan {
    QString folder;
    QString s01Path;
    bool bothParts = false; // the key needs its text and its number
    // Affects rental scans only; for the other kinds the lot is checked regardless.
    bool rentalLotsInRegister = true;
};

// The callback must expect repeated keys: UNION drops rows that are equal in the lot columns too,
// so a case used by two lots arrives twice.
bool ScanUses(const UseScan &scan, const UseSource &src, bool rental,
              const std::function<void(const UsedCaseKey &)> &use) {
    // A DbError thrown by the callback is caught here as well, so it is shown and ends the scan
    // instead of reaching the caller.
    try {
        ReadDb reg(scan.folder + QLatin1Char('/') + RegisterDbFileName(long(titleInfo().gdShikuNo)));
        if (!reg.isOpen())
            return false;
        // Opened for rental cases only, and built in place because ReadDb cannot be copied.
        std::optional<ReadDb> s01;
        if (rental) {
            s01.emplace(scan.s01Path);
            if (!s01->isOpen())
                return false;
        }
        // Without this file no lot names a case, which is an empty result and not a failure. The
        // register and the direct-method cases are tested earlier because their absence returns
        // false.
        ReadDb approach(scan.folder + QLatin1Char('/') + QString::fromUtf16(src.file));
        if (!approach.isOpen())
            return true;
        // The recordsets are declared after the databases they read, so they are destroyed before
        // the rollback and close.
        Recordset lots = reg.db().OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        const QString rentalSql = rental ? RentalSlotQuery() : QString();
        const bool checkLots = !rental || scan.rentalLotsInRegister;
        Recordset rs = approach.db().OpenRecordset(UseQuery(src, scan.bothParts), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (checkLots && !SeekLot(lots, LotKeyOfRow(rs)))
                continue;
            const UsedCaseKey key = KeyOfRow(rs, src.number2 != nullptr);
            if (!rental) {
                use(key);
                continue;
            }
            // Each of the three SELECTs in the slot query has its own two placeholders, so the
            // text and number are passed three times, six values in all.
            QVariantList params;
            for (int j = 0; j < 3; ++j)
                params << key.text << key.number;
            Recordset slots = s01->db().OpenRecordset(rentalSql, RecordsetType::Snapshot, params);
            for (; !slots.IsEOF(); slots.MoveNext())
                use(KeyOfRow(slots, false));
        }
        return true;
    } catch (const DbError &e) {
        // What was read so far stands, and the user knows that the rest was not.
        ShowErrorBox(e);
        return false;
    }
}

// The case-list columns of a key: 2 (text) and 3, for published points 3 and 4 (numbers).
UsedCaseKey ListRowKey(const GridModel &list, int row, bool point) {
    // Must build keys in the same form as KeyOfRow, or the hash lookup finds no row.
    return {list.GetText(2, row), Val(list.GetText(3, row)) + 0.0, point ? Val(list.GetText(4, row)) + 0.0 : 0.0};
}

} // namespace

bool ForEachCaseUse(const QString &folder, const QString &kindName,
                    const std::function<void(const UsedCaseKey &)> &use) {
    const bool rental = kindName == u"賃貸";
    const UseSource *src = rental ? &kDirectSource : SourceOf(kindName);
    if (!src)
        return false;
    UseScan scan;
    scan.folder = folder;
    scan.s01Path = JireiDB_Path(QStringLiteral("S01.MDB"));
    return ScanUses(scan, *src, rental, use);
}

int Jirei_UsedByKind(const QString &kindName, GridModel &list) {
    const bool point = kindName == u"公示地" || kindName == u"基準地";
    // The first row of each key, made once when the first use comes.
    QHash<UsedCaseKey, int> rows;
    bool indexed = false;
    int ticked = 0;
    ForEachCaseUse(LotWorkFolder(), kindName, [&](const UsedCaseKey &key) {
        if (!indexed) {
            indexed = true;
            rows.reserve(list.MaxRows());
            for (int r = list.MaxRows(); r >= 1; --r)
                rows.insert(ListRowKey(list, r, point), r); // from the last row: the first one stays
        }
        const auto it = rows.constFind(key);
        // A row that already has its tick is not counted again, whether from an earlier use or
        // from before the call.
        if (it == rows.cend() || list.GetText(1, *it) == QLatin1String("1"))
            return;
        list.SetText(1, *it, QStringLiteral("1"));
        ++ticked;
    });
    return ticked;
}

void Jirei_MarkUsedBy(const QString &kindName, GridModel &list) {
    int count = 0;
    if (list.MaxRows() > 0) {
        // Cleared before the scan, since a tick left from an earlier run would be missing from the
        // count.
        list.SetText(GridBlock(1, 1, 1, list.MaxRows()), QStringLiteral("0"));
        count = Jirei_UsedByKind(kindName, list);
    }
    MsgBox(count > 0 ? QString::number(count) + QStringLiteral("件の該当しました。")
                     : QStringLiteral("該当事例はありません。"),
           vbInformation);
}

int Jirei_UsedByLots(const QString &kindText, QStringList &texts, QList<qint32> &numbers) {
    texts.clear();
    numbers.clear();
    UseScan scan;
    scan.folder = JireiDB_Folder();
    // Returns 0 quietly before the kind is examined, so without a register the user is not asked
    // to choose one.
    if (!FileExists(scan.folder + QLatin1Char('/') + RegisterDbFileName(long(titleInfo().gdShikuNo))))
        return 0;
    struct Text {
        const char16_t *text;
        const char16_t *kind;
    };
    static constexpr Text kTexts[] = {
        {u"取引(宅地・見込地)", u"取引宅地"},
        {u"取引宅地", u"取引宅地"},
        {u"取引(林地)", u"取引宅地"},
        {u"収益(直接)", u"直接法"},
        {u"直接法", u"直接法"},
        {u"収益(間接)", u"間接法"},
        {u"造成事例", u"造成"},
        {u"造成", u"造成"},
        {u"賃貸事例", u"賃貸"},
    };
    QString kind;
    for (const Text &t : kTexts) {
        if (kindText == QString::fromUtf16(t.text))
            kind = QString::fromUtf16(t.kind);
    }
    if (kind.isEmpty()) {
        MsgBox(QStringLiteral("事例の種類を選択してください！"), vbInformation);
        return 0;
    }
    const bool rental = kind == u"賃貸";
    scan.bothParts = true;
    // Rental keys are collected even when the register no longer holds the lot, and the
    // direct-method cases come from SI_S01.MDB in the same folder.
    scan.rentalLotsInRegister = false;
    scan.s01Path = scan.folder + QStringLiteral("/SI_S01.MDB");
    QSet<UsedCaseKey> seen;
    // The result is not used: after a read error, which ScanUses has already shown, the keys
    // gathered so far are returned.
    ScanUses(scan, rental ? kDirectSource : *SourceOf(kind), rental, [&](const UsedCaseKey &key) {
        // The range is tested on the rounded double, because converting one outside qint32 is
        // undefined; a number such as 3000000000 is skipped.
        const double n = std::nearbyint(key.number);
        if (key.text.isEmpty() || key.number == 0 || seen.contains(key) || n < std::numeric_limits<qint32>::min() ||
            n > std::numeric_limits<qint32>::max())
            return;
        seen.insert(key);
        // Both lists grow together, so equal indexes belong to the same key.
        texts << key.text;
        numbers << qint32(n);
    });
    return int(texts.size());
}

} // namespace doza
