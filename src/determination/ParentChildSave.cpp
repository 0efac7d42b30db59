// Saving the parent/child difference grids, handing the children's prices to the determination, and the
// choice of the parent lot shown.
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "determination/DecisionTransfer.h"
#include "determination/ParentChildScreen.h"
#include "lots/LotNavigation.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Val reads the leading number of the text, so an empty or wordy cell counts as 0 and is stored as
// 0.
double Cell(const GridModel &g, int col, int row) {
    return Val(g.GetText(col, row));
}

// Takes a QVariant because the same layout serves the numbers of サブテーブル and the condition texts of
// サブテーブル２. The № written here is the one SI_14_SAVE uses in its Seek; the two must stay equal.
void AddSubRow(Recordset &rs, const LotKey &key, int col, int row, const QVariant &value) {
    rs.AddNew();
    WriteLotKey(rs, key);
    rs.SetValue(QStringLiteral("№"), 2.0);
    rs.SetValue(QStringLiteral("列"), double(col));
    rs.SetValue(QStringLiteral("行"), double(row));
    rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

// Writes one lot: its main row, its price summary and its factor-grid cells. The caller has
// checked that the block has a key and opened the three recordsets, which are shared by all
// blocks.
void SaveBlock(ParentChildScreen &screen, Database &db, Recordset &main, Recordset &sub, Recordset &texts, int b) {
    const GridModel &h = screen.header;
    const GridModel &f = screen.factors;
    LotKey key = screen.BlockKey(b);
    // The lot's old cells go first because the loops below only add rows: without the delete a
    // second save would meet the rows of the first.
    for (const char *table : {"サブテーブル", "サブテーブル２"})
        db.Execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table) + QStringLiteral(" WHERE ") +
                       LotKeyWhere(),
                   key.Values());

    // The main row is edited in place when the lot has one, so fields not set here, such as 格差率合計２
    // for the parent, keep their stored values.
    if (SeekLot(main, key)) {
        main.Edit();
    } else {
        main.AddNew();
        WriteLotKey(main, key);
    }
    main.SetValue(QStringLiteral("用途区域番号"), screen.useDistrictNo());
    main.SetValue(QStringLiteral("用途区域"), screen.useDistrict());
    main.SetValue(U(u"標準価格１"), Cell(h, b, 3));
    main.SetValue(U(u"鑑定評価額１"), Cell(h, b, 4));
    main.SetValue(U(u"格差率合計１"), Cell(h, b + 2, 8));
    main.SetValue(U(u"標準価格２"), Cell(h, b, 7));
    main.SetValue(U(u"鑑定評価額２"), Cell(h, b, 8));
    if (b > kParentBlock)
        main.SetValue(U(u"格差率合計２"), Cell(h, b + 2, 5));
    // A blank or zero rate is stored as 100, the neutral percentage, so that a reader multiplying
    // by it gets the unchanged price.
    const double rate = Cell(h, b + 2, 3);
    main.SetValue(QStringLiteral("個性率"), rate == 0 ? 100.0 : rate);

    // The price list has three rows per lot, the header four columns: b = 5 gives row 3, b = 9 row
    // 6, b = 13 row 9. PutChildPrices does the reverse.
    const int totalRow = 3 * ((b - 5) / 4) + 3;
    UpdateLotSummary(QStringLiteral("SI_14"), key, Cell(h, b + 2, 8), Cell(h, b, 3), Cell(h, b, 4),
                     Cell(screen.prices, 7, totalRow), 0, QString(), PricesOnDetermination());
    main.Update();

    // The parent has no differences to itself. A child's decided and comparison columns lie four
    // to the left of its header block: b = 9 stores columns 5 and 6, b = 13 columns 9 and 10.
    if (b > kParentBlock) {
        for (int col : {b - 4, b - 3})
            for (int r = 1; r <= kFactorRows; ++r)
                AddSubRow(sub, key, col, r, Cell(f, col, r));
    }
    // The child at b = 9 has its conditions in column 4, the one at b = 13 in column 8. The same
    // formula would give 0 for the parent, whose conditions are in column 3.
    const int cond = b == kParentBlock ? kParentConditionCol : b - 5;
    for (int r = 1; r <= kFactorRows; ++r)
        AddSubRow(texts, key, cond, r, f.GetText(cond, r));
}

} // namespace

bool SI_14_SAVE(ParentChildScreen &screen) {
    const TitleInfo &title = titleInfo();
    // The municipality of the title is put into the screen's key before the checks, so the key
    // carries it even when the save is then refused.
    screen.screenKey.shikuNo = title.gdShikuNo;
    screen.screenKey.shiku = title.gszCityName;
    if (title.gdShikuNo == 0) {
        MsgBox(U(u"表題入力で、市区町村番号を入力して下さい。"), vbOKOnly | vbExclamation);
        return false;
    }
    if (screen.screenKey.IsEmpty())
        return false;
    try {
        LotTransaction save;
        Database *db = save.Open(LotFilePath(QStringLiteral("SI_14.MDB")), [](const QString &path) {
            Database created;
            CreateDb_SI_14(workFile().glFileNo, path, created);
        });
        if (!db)
            return false;
        // Opened as table recordsets because SeekLot and the Seek on IDX1 below work through an
        // index, which DAO offers for this type only.
        Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        Recordset sub = db->OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        Recordset texts = db->OpenRecordset(QStringLiteral("サブテーブル２"), RecordsetType::Table);
        // A block counts only when all four of its columns exist: with 16 columns the blocks start
        // at 5, 9 and 13.
        for (int b = kParentBlock; b + 3 <= screen.header.MaxCols(); b += 4) {
            // A block without a lot (the screen's lot is no parent) is not written under an empty key.
            if (screen.BlockKey(b).IsEmpty())
                continue;
            SaveBlock(screen, *db, main, sub, texts, b);
        }
        // Factor column 2 belongs to the screen's lot and not to a block, so it is saved apart.
        // The block loop writes columns from 5 up into this table, so the two cannot collide. Rows
        // of the screen's lot are gone if its block was just saved and may still stand if it was
        // not; hence the Seek, with an edit or an add.
        sub.SetIndex(QStringLiteral("IDX1"));
        for (int r = 1; r <= kFactorRows; ++r) {
            QVariantList k = screen.screenKey.Values();
            k << 2.0 << 2.0 << double(r);
            sub.Seek(QStringLiteral("="), k);
            const double v = Cell(screen.factors, 2, r);
            if (sub.NoMatch()) {
                AddSubRow(sub, screen.screenKey, 2, r, v);
            } else {
                sub.Edit();
                sub.SetValue(QStringLiteral("値"), v);
                sub.Update();
            }
        }
        // The recordsets are closed before the commit. An error thrown earlier skips Commit and
        // ends in the handler, which reports false.
        main.Close();
        sub.Close();
        texts.Close();
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_14.MDB")));
        return false;
    }
}

namespace {

// One child's prices; a database error is thrown to the caller.
bool PutChildPrices(ParentChildScreen &screen, int row) {
    // Row 3 gives block 5, row 6 block 9, row 9 block 13. Integer division would also send rows 1
    // and 2 to the parent's block, which the check on row < 3 stops.
    const int b = (row - 3) / 3 * 4 + 5;
    if (row < 3 || b + 3 > screen.header.MaxCols())
        return false;
    LotKey key = screen.BlockKey(b);
    if (key.IsEmpty())
        return false;
    const GridModel &p = screen.prices;
    return PutDecisionPrices(QStringLiteral("SI_14"), key, Cell(p, 4, row), Cell(p, 5, row), Cell(p, 7, row),
                             Cell(p, 8, row));
}

} // namespace

// Handles one row, the parent's row 3 included, and turns a database error into a message and
// false. The transfer of all children calls PutChildPrices directly instead, so that an error
// reaches its own handler and skips the commit.
bool SI_09_put(ParentChildScreen &screen, int row) {
    try {
        return PutChildPrices(screen, row);
    } catch (const DbError &e) {
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_09.MDB")));
        return false;
    }
}

bool SI_14_TransferPrices(ParentChildScreen &screen) {
    if (MsgBox(U(u"子宅地の価格を本評価に転送します。") + QLatin1Char('\n') + U(u"よろしいですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return false;
    try {
        // Every child in one save: a failure leaves the determination and the summary as they were.
        LotTransaction save;
        // Starts at row 6, the first child; row 3 is the parent, whose prices are not transferred.
        for (int row = 6; row <= screen.prices.MaxRows(); row += 3)
            PutChildPrices(screen, row);
        return save.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_09.MDB")));
        return false;
    }
}

// The move works on local copies, and the key inputs take them only when MoveLotInTree reports 1.
// The grids are not reloaded here.
int SI_14_next_prev(ParentChildScreen &screen, const QString &direction) {
    QString no = RTrimBlanks(screen.lotNo());
    double no1 = screen.lotNo1(), no2 = screen.lotNo2();
    if (MoveLotInTree(direction, QStringLiteral("SI_14"), no, no1, no2) != 1)
        return 0;
    screen.SetKeyInputs(no, no1, no2);
    return 1;
}

QStringList ParentPickList() {
    QStringList items;
    WithOpenDatabase(LotTreeDbPath(), [&](Database &db) {
        QStringList where;
        for (const QString &f : ParentKeyFields())
            where << f + QStringLiteral(" = ?");
        for (const LotKey &key : TreeParents(db, false)) {
            if (key.IsEmpty())
                continue;
            // Counts the lots whose parent fields hold this key. The values are bound in the order
            // of the conditions, so ParentKeyFields and LotKey::Values must list the key parts in
            // the same order.
            Recordset n = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 主テーブル WHERE ") +
                                               where.join(QStringLiteral(" AND ")),
                                           RecordsetType::Snapshot, key.Values());
            const bool hasChildren = !n.IsEOF() && Nz_Num(n.Value(0)) > 0;
            n.Close();
            if (!hasChildren)
                continue;
            QString no = key.lotNo;
            // Padding counts Cp932 bytes, where a kanji takes two: a name of three kanji gets 14
            // blanks. qMax keeps a name longer than 20 bytes from asking for a negative count.
            no += QString(qMax<qsizetype>(0, 20 - Cp932ByteLength(no)), QLatin1Char(' '));
            const QString no1 = key.lotNo1 == 0 ? QString() : CStr(key.lotNo1);
            items << no + QLatin1Char(' ') + no1.rightJustified(4) + U(u"－") + CStr(key.lotNo2).rightJustified(6);
        }
    });
    return items;
}

// Reads the item from the right, because the padded name varies in characters. For "A", 3 and 4
// the dash is at index 25: the four characters before it give 3, and dropping those and the blank
// leaves the name, trimmed to "A". A blank 番号１ comes back as 0.
bool ParsePickItem(const QString &item, QString &lotNo, double &lotNo1, double &lotNo2) {
    // The last dash is the separator, since the lot number itself may contain one. Five characters
    // must precede it: the blank and the four of 番号１.
    const qsizetype dash = item.lastIndexOf(U(u"－"));
    if (dash < 5)
        return false;
    const QString left = item.left(dash);
    lotNo2 = Val(Trim(item.mid(dash + 1)));
    lotNo1 = Val(Trim(left.right(4)));
    lotNo = RTrimBlanks(left.left(left.size() - 5));
    return true;
}

} // namespace doza
