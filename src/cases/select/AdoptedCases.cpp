/*
 * Collects the keys of the cases that lots name in their approach records, and fills or colours a
 * result grid with them. The collectors open the folder's register beside an approach database,
 * walk its records, drop those whose lot SeekLot does not find and gather the remaining keys
 * without repeats. The rental collector goes one step further, through a third database of
 * direct-method cases. The list functions then hand the keys, or the rows of a direct query, to a
 * CaseReader that must be set to a key before a row is filled. Read errors end up either in a text
 * of file names for the caller or in a message box.
 */
#include "cases/select/AdoptedCases.h"

#include <QSet>
#include <array>
#include <optional>

#include "cases/search/CaseReader.h"
#include "cases/select/SelectSort.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Closes on every path; a file that is missing, refused or unreadable leaves the handle closed.
struct OpenDb {
    Database db;
    bool damaged = false; // the file is there but is no database this program can read
    std::optional<DbError> failure; // why, when damaged
    // False has three causes: no such file, a refusal by DB_Open, or a DbError. Only the last sets
    // `damaged`, which lets callers stay silent about an absent file and report an unreadable one.
    bool open(const QString &path) {
        if (!FileExists(path))
            return false;
        try {
            return DB_Open(db, path);
        } catch (const DbError &e) {
            damaged = true;
            failure = e;
            return false;
        }
    }
    ~OpenDb() {
        if (db.IsOpen())
            db.Close();
    }
};

// With an empty folder the bare name is returned, because a leading slash would point at the root
// directory.
QString inFolder(const QString &folder, const QString &name) {
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

QString registerPath(const QString &folder) {
    return inFolder(folder, RegisterDbFileName(long(titleInfo().gdShikuNo)));
}

// The files a reader could not read, with the engine's word, for the caller to tell.
void noteUnread(QString *unread, const QStringList &files, const QString &why = QString()) {
    // A null `unread` means the caller wants no report; MarkAdoptedRows relies on this.
    if (!unread)
        return;
    // The line break goes between entries, never in front of the first: files A and B with the
    // reason W give "A\nB\nW".
    for (const QString &f : files)
        *unread += (unread->isEmpty() ? QString() : QStringLiteral("\n")) + f;
    if (!why.isEmpty())
        *unread += QStringLiteral("\n") + why;
}

// Opens both; a file that is there but cannot be opened is noted. False unless both are open.
bool openBoth(OpenDb &a, const QString &pathA, OpenDb &b, const QString &pathB, QString *unread) {
    // The second file is not tried when the first does not open, so one call notes at most one
    // damaged file.
    const bool opened = a.open(pathA) && b.open(pathB);
    if (a.damaged)
        noteUnread(unread, {pathA});
    if (b.damaged)
        noteUnread(unread, {pathB});
    return opened;
}

// A slot with an empty 管理１ and the number 12 counts for the list but not for the colouring.
bool slotTaken(const QString &kanri1, double kanri2, bool listing) {
    const bool text = !kanri1.isEmpty(), number = kanri2 != 0;
    return listing ? text || number : text && number;
}

// Collects distinct keys in the order they come.
struct KeyList {
    std::vector<CaseKey> keys;
    QSet<QString> seen;
    void add(const QString &kanri1, double kanri2) {
        // The zero character keeps the two parts apart: without it "A1" with 2 and "A" with 12
        // would both read "A12". Seventeen significant digits are enough to tell any two different
        // doubles apart.
        if (seen.contains(kanri1 + QChar(0) + QString::number(kanri2, 'g', 17)))
            return;
        seen.insert(kanri1 + QChar(0) + QString::number(kanri2, 'g', 17));
        keys.push_back({kanri1, kanri2});
    }
};

// KeyList keeps the first occurrence of a key, so this lot order also decides the order of the
// transaction cases returned.
const QString kLotOrder = QStringLiteral(" ORDER BY 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");

// The rental cases of one direct-method case's three slots (値番号 0, 14 and 28 of page 2 hold their 管理２).
void addRentalSlots(Database &direct, const QString &kanri1, double kanri2, KeyList &out) {
    // Text and number of a slot are stored apart: slot 2 has its text in ㎡管理番号2 of the header
    // table and its number under 値番号 14. A slot with either part blank or zero yields no row.
    static constexpr std::array<int, 3> kItems{0, 14, 28};
    for (int i = 0; i < 3; ++i) {
        // A column name cannot be bound as a parameter, so it is written into the SQL text, while
        // the three values are bound in the order of their question marks.
        const QString field = QStringLiteral("[直接法１].[㎡管理番号%1]").arg(i + 1);
        Recordset rs = direct.OpenRecordset(
            QStringLiteral("SELECT %1, [直接法２].値 FROM [直接法１] INNER JOIN [直接法２] ON ([直接法１].管理２ = "
                           "[直接法２].管理２) AND ([直接法１].管理１ = [直接法２].管理１) WHERE [直接法２].頁番号 = 2 "
                           "AND [直接法２].値番号 = ? AND %1 <> '' AND [直接法２].値 <> 0 AND [直接法１].管理１ = ? "
                           "AND [直接法１].管理２ = ?")
                .arg(field),
            RecordsetType::Snapshot, {kItems[i], kanri1, kanri2});
        for (; !rs.IsEOF(); rs.MoveNext())
            out.add(Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1)));
    }
}

} // namespace

std::vector<CaseKey> AdoptedTransactionCases(const QString &folder, bool listing, const std::optional<LotKey> &shownLot,
                                             QString *unread) {
    KeyList out;
    // Declared outside the try block, so the recordsets inside it are destroyed before these
    // databases close.
    OpenDb reg, sales;
    const QString salesPath = inFolder(folder, QStringLiteral("SI_05.MDB"));
    try {
        if (!openBoth(reg, registerPath(folder), sales, salesPath, unread))
            return {};
        Recordset lots = reg.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset rs =
            sales.db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル") + kLotOrder, RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const LotKey lot = LotKeyOfRow(rs);
            // A case used by the shown lot alone is thereby left out, but one that another lot
            // also uses is still collected.
            if (shownLot && lot == *shownLot)
                continue;
            // The register is looked up at the first filled slot and the answer reused for the
            // rest of the five, so a record with no filled slot costs no lookup.
            bool seekDone = false, exists = false;
            for (int n = 1; n <= 5; ++n) {
                const QString kanri1 = Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n)));
                const double kanri2 = Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n)));
                if (!slotTaken(kanri1, kanri2, listing))
                    continue;
                if (!seekDone) {
                    exists = SeekLot(lots, lot);
                    seekDone = true;
                }
                if (exists)
                    out.add(kanri1, kanri2);
            }
        }
    } catch (const DbError &e) {
        // A damaged record file adopts what was read before it.
        noteUnread(unread, {registerPath(folder), salesPath}, e.description);
    }
    // `out.keys` is a member, not a local variable, so without std::move the vector would be
    // copied.
    return std::move(out.keys);
}

std::vector<CaseKey> AdoptedSlotCases(const QString &folder, const QString &approachFile, const QString &kanriField,
                                      const QString &numberField, QString *unread) {
    KeyList out;
    OpenDb reg, approach;
    const QString approachPath = inFolder(folder, approachFile);
    try {
        if (!openBoth(reg, registerPath(folder), approach, approachPath, unread))
            return {};
        Recordset lots = reg.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // The field names become part of the SQL text, so they must be real columns of 主テーブル in
        // the approach file. Sorting by them returns the keys in key order, not in lot order.
        Recordset rs = approach.db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル WHERE [%1] <> '' OR [%2] <> 0 ORDER BY [%1], [%2]")
                .arg(kanriField, numberField),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (SeekLot(lots, LotKeyOfRow(rs)))
                out.add(Nz_Str(rs.Value(kanriField)), Nz_Num(rs.Value(numberField)));
        }
    } catch (const DbError &e) {
        noteUnread(unread, {registerPath(folder), approachPath}, e.description);
    }
    return std::move(out.keys);
}

// Follows a chain: an income record names a direct-method case, and the slots of that case name
// the rental cases. `listing` loosens only the first link; the rental slots need both parts either
// way.
std::vector<CaseKey> AdoptedRentalCases(const QString &folder, const QString &directDbPath, bool listing,
                                        QString *unread) {
    KeyList out;
    OpenDb reg, direct, income;
    const QString incomePath = inFolder(folder, QStringLiteral("SI_06.MDB"));
    try {
        // The direct-method file is tried only after the other two are open, and its damage is
        // noted here because openBoth knows just its own pair.
        if (!openBoth(reg, registerPath(folder), income, incomePath, unread) || !direct.open(directDbPath)) {
            if (direct.damaged)
                noteUnread(unread, {directDbPath});
            return {};
        }
        Recordset lots = reg.db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // The inserted operator plays the part of slotTaken: a record with 直管理 filled and 直番号 0 is
        // selected with OR but not with AND.
        Recordset rs = income.db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル WHERE 直管理 <> '' %1 直番号 <> 0 ORDER BY 直管理, 直番号")
                .arg(listing ? QStringLiteral("OR") : QStringLiteral("AND")),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (!SeekLot(lots, LotKeyOfRow(rs)))
                continue;
            addRentalSlots(direct.db, Nz_Str(rs.Value(QStringLiteral("直管理"))),
                           Nz_Num(rs.Value(QStringLiteral("直番号"))), out);
        }
    } catch (const DbError &e) {
        // The handler does not know which database raised the error, so it names all three.
        noteUnread(unread, {registerPath(folder), incomePath, directDbPath}, e.description);
    }
    return std::move(out.keys);
}

int KanriBangou_Kensaku(const SelectCaseSource &source, const QString &kanriName, bool withoutCircumstance,
                        GridModel &result) {
    // The rows only: a block on an empty list would reach the headings.
    if (result.MaxRows() > 0)
        result.ClearText(GridBlock(0, 1, result.MaxCols(), result.MaxRows()));
    result.SetMaxRows(0);
    OpenDb cases;
    if (!cases.open(source.dbPath)) {
        // A file that cannot be read is told as such, never as one without cases.
        if (cases.failure)
            ShowErrorBox(*cases.failure, source.dbPath);
        return -1;
    }
    const QString &h = source.header, &v = source.values;
    QString sql;
    // Values are appended in the order their question marks enter the SQL: a rental search without
    // circumstance for "A" binds 3, then "A".
    QVariantList params;
    if (withoutCircumstance) {
        // 事情補正 of 100: no circumstance correction.
        const int page = source.kind == u"賃貸" ? 3 : 4;
        // The WHERE clause tests columns of the joined value table, so a case that has no such
        // item drops out in spite of the LEFT JOIN.
        sql = QStringLiteral("SELECT [%1].管理１, [%1].管理２, [%2].値 FROM [%1] LEFT JOIN [%2] ON ([%1].管理２ = "
                             "[%2].管理２) AND ([%1].管理１ = [%2].管理１) WHERE [%2].頁番号 = ? AND [%2].値番号 = 2 "
                             "AND [%2].値 = 100")
                  .arg(h, v);
        params << page;
    } else {
        sql = QStringLiteral("SELECT [%1].管理１, [%1].管理２ FROM [%1] WHERE ([%1].管理１ <> '' OR [%1].管理２ <> 0)")
                  .arg(h);
    }
    // Both queries above already end in a WHERE clause, which is why this condition can simply be
    // added with AND.
    if (!kanriName.isEmpty()) {
        sql += QStringLiteral(" AND [%1].管理１ = ?").arg(h);
        params << kanriName;
    }
    sql += QStringLiteral(" ORDER BY [%1].管理１, [%1].管理２").arg(h);
    int rows = 0;
    try {
        Recordset rs = cases.db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        CaseReader reader(cases.db, h, v, source.codes);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The row has to exist before fillRow writes to it; grid rows count from 1.
            result.SetMaxRows(++rows);
            reader.setKey({Nz_Str(rs.Value(0)), Nz_Num(rs.Value(1))});
            if (source.fillRow)
                source.fillRow(result, reader, rows);
        }
    } catch (const DbError &e) {
        result.SetMaxRows(0); // no part of a file cut short
        ShowErrorBox(e, source.dbPath);
        return -1;
    }
    if (rows == 0) {
        // Row 0 is no data row, so nothing can be taken from the empty list by way of the active
        // row.
        result.SetActiveCell(0, 0);
        Beep();
        MsgBox(QStringLiteral("抽出データが存在しません！"), vbExclamation);
        return 0;
    }
    result.SetActiveCell(1, 1);
    return rows;
}

void TellAdoptedUnread(const QString &unread, GridModel &result) {
    result.SetMaxRows(0);
    MsgBox(QStringLiteral("採用事例の一覧を作れませんでした。次のファイルを読めませんでした：\n") + unread,
           vbExclamation);
}

int Jirei_Kensaku_SaiyoJirei(const SelectCaseSource &source, GridModel &result) {
    result.SetMaxRows(0);
    OpenDb cases;
    if (!cases.open(source.dbPath)) {
        // An absent case database gives an empty list without a message; only a damaged one is
        // reported.
        if (cases.damaged)
            TellAdoptedUnread(source.dbPath, result);
        return 0;
    }
    const QString folder = LotWorkFolder();
    QString unread;
    const std::vector<CaseKey> keys =
        source.kind == u"賃貸" ? AdoptedRentalCases(folder, JireiDB_Path(QStringLiteral("S01.MDB")), true, &unread)
                               : AdoptedTransactionCases(folder, true, std::nullopt, &unread);
    // One unreadable file discards the keys already collected, so a partial list is not passed off
    // as the full one.
    if (!unread.isEmpty()) {
        TellAdoptedUnread(unread, result);
        return 0;
    }
    try {
        CaseReader reader(cases.db, source.header, source.values, source.codes);
        for (const CaseKey &k : keys) {
            if (FindRowByKey(result, k.kanri1, k.kanri2))
                continue;
            reader.setKey(k);
            // Tested before the row is added; otherwise a key that the case database does not hold
            // would leave a blank row.
            if (!reader.hasHeader())
                continue;
            result.SetMaxRows(result.MaxRows() + 1);
            if (source.fillRow)
                source.fillRow(result, reader, result.MaxRows());
        }
    } catch (const DbError &e) {
        TellAdoptedUnread(source.dbPath + QStringLiteral("\n") + e.description, result);
    }
    // After a read error the list has been emptied, so this returns 0.
    return result.MaxRows();
}

int MarkAdoptedRows(const QString &kind, GridModel &grid, const QString &folder, bool colour,
                    const std::optional<LotKey> &shownLot) {
    const int rows = grid.MaxRows();
    // The reset comes before the test of `colour`, so that switching the option off also removes
    // the old colouring.
    if (rows > 0)
        grid.SetBackColor(GridBlock(1, 1, grid.MaxCols(), rows), kColorWindow);
    if (!colour || rows < 1)
        return 0;
    const QString f = folder.isEmpty() ? JireiDB_Folder() : folder;
    std::vector<CaseKey> keys;
    // No `unread` is passed, so read errors stay silent here and the keys found before the error
    // are still coloured. Any other kind leaves the key list empty.
    if (kind == u"取引宅地")
        keys = AdoptedTransactionCases(f, false, shownLot);
    else if (kind == u"賃貸")
        keys = AdoptedRentalCases(f, inFolder(f, QStringLiteral("SI_S01.MDB")), false);
    int coloured = 0;
    for (const CaseKey &k : keys) {
        // Row 0 means the case is not in the grid; it is then skipped and not counted.
        if (const int r = FindRowByKey(grid, k.kanri1, k.kanri2)) {
            grid.SetBackColor(GridBlock(1, r, grid.MaxCols(), r), kAdoptedBackColor);
            ++coloured;
        }
    }
    return coloured;
}

} // namespace doza
