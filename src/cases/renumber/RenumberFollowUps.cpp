/*
 * Carries a renumbering into the records that stand beside the case: its correction rows, its
 * drawing rows with their picture files, and the approach records that name it. Each step walks
 * the same RenumberRow list, acts only on rows that take part, and does nothing when the database
 * it needs is null. The correction and drawing steps first look for the new key and leave a row
 * out, with a message, when it is already there; the link step makes no such check and also resets
 * the grid marks.
 */
#include "cases/renumber/RenumberFollowUps.h"

#include <cmath>
#include <deque>

#include "cases/renumber/DrawingMoves.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// One pair of link fields (管理k/番号k and the like) moved from the current key to the new one.
class LinkUpdate {
public:
    // Table and field names cannot be bound, so they are written into the statement, while the
    // keys are bound. %2 and %3 each appear twice, because the fields that are set are also the
    // ones searched.
    LinkUpdate(Database &db, const QString &table, const QString &textField, const QString &numberField)
        : m_st(db, QStringLiteral("UPDATE [%1] SET [%2] = ?, [%3] = ? WHERE [%2] = ? AND [%3] = ?")
                       .arg(table, textField, numberField)) {}
    // Parameters 1 and 2 are the new key, 3 and 4 the current one. When no record names the
    // current key the statement changes nothing, which is an ordinary result.
    void Run(const RenumberRow &row) {
        m_st.Bind(1, row.newKey1);
        m_st.Bind(2, row.newKey2);
        m_st.Bind(3, row.curKey1);
        m_st.Bind(4, row.curKey2);
        m_st.Run();
    }

private:
    PreparedStatement m_st;
};

// The rental slots of the direct-method cards: the cards whose slot names the current key are found first, then
// their header field and value row are changed, as one update over the two tables joined would.
void MoveRentalLinks(Database &db, const RenumberRow &row) {
    for (int k = 1; k <= 3; ++k) {
        const QString field = QStringLiteral("㎡管理番号%1").arg(k);
        // Slot k pairs a header field with a value row: for k = 2 the text is in ㎡管理番号2 and the
        // number in value row 2/14.
        const double valueNo = kRentalSlotValueNumbers[k - 1];
        // The cards are collected in full and the recordset is closed before any update. A slot is
        // recognised by its header text and its value row together, so once one of them had
        // changed, the other could no longer be found by the current key.
        std::vector<std::pair<QVariant, QVariant>> cards;
        {
            Recordset rs = db.OpenRecordset(
                QStringLiteral(
                    "SELECT h.管理１, h.管理２ FROM 直接法１ AS h INNER JOIN 直接法２ AS v ON h.管理１ = v.管理１ "
                    "AND h.管理２ = v.管理２ WHERE h.[%1] = ? AND v.頁番号 = 2 AND v.値番号 = ? AND v.値 = ?")
                    .arg(field),
                RecordsetType::Snapshot, {row.curKey1, valueNo, row.curKey2});
            for (; !rs.IsEOF(); rs.MoveNext())
                cards.emplace_back(rs.Value(0), rs.Value(1));
            rs.Close();
        }
        // k1 and k2 are the key of the card holding the slot, not of the case being renumbered;
        // the card's own key stays unchanged.
        for (const auto &[k1, k2] : cards) {
            db.Execute(QStringLiteral("UPDATE 直接法１ SET [%1] = ? WHERE 管理１ = ? AND 管理２ = ?").arg(field),
                       {row.newKey1, k1, k2});
            db.Execute(QStringLiteral(
                           "UPDATE 直接法２ SET 値 = ? WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 2 AND 値番号 = ?"),
                       {row.newKey2, k1, k2, valueNo});
        }
    }
}

} // namespace

void ShowKeyAlreadyUsed(const RenumberRow &row) {
    MsgBox(row.newKey1 + u' ' + QString::number(std::round(row.newKey2), 'f', 0) +
               QStringLiteral("の管理番号は既に存在しているので変換できませんでした。"),
           vbExclamation);
}

void Henkan_Hosei(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *hosei) {
    const QString kind = QString::fromUtf16(run.kind.correctionKind);
    if (!hosei || kind.isEmpty())
        return;
    Recordset rs = hosei->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    PreparedStatement move(*hosei, QStringLiteral("UPDATE 主テーブル SET 管理番号 = ?, 番号１ = ? WHERE 種類 = ? AND "
                                                  "管理番号 = ? AND 番号１ = ? AND 番号２ = 0"));
    // The kind is the same for every row, so it is bound once and kept; the loop binds only the
    // four key parts again.
    move.Bind(3, kind);
    for (const RenumberRow &row : rows) {
        if (!row.TakesPart())
            continue;
        // The lookup and the update both use 番号２ = 0, so correction rows with another 番号２ are
        // neither checked nor moved.
        rs.Seek(QStringLiteral("="), {kind, row.newKey1, row.newKey2, 0.0});
        if (!rs.NoMatch()) {
            ShowKeyAlreadyUsed(row);
            continue;
        }
        move.Bind(1, row.newKey1);
        move.Bind(2, row.newKey2);
        move.Bind(4, row.curKey1);
        move.Bind(5, row.curKey2);
        move.Run();
    }
    rs.Close();
}

void Henkan_Map(const KeyChangeRun &run, std::span<const RenumberRow> rows, LotTransaction &tx, Database *map,
                DrawingMoves &drawings) {
    if (!map)
        return;
    const QString kind =
        QString::fromUtf16(run.kind.drawingKind); // 直接法 has none: its rows are sought under the empty text
    const QString code = QString::fromUtf16(run.kind.drawingCode);
    // The picture files are renamed only when the user asked for it and the kind has a drawing
    // code, as the new file name is built from that code.
    const bool renameFiles = run.renameDrawings && !code.isEmpty();
    // This is a reference to a table held by the transaction, which is why it is not closed here,
    // unlike the one in Henkan_Hosei.
    Recordset &rs = tx.Table(map, QStringLiteral("図形１"));
    rs.SetIndex(QStringLiteral("IDX1"));
    for (const RenumberRow &row : rows) {
        if (!row.TakesPart())
            continue;
        rs.Seek(QStringLiteral("="), {kind, row.newKey1, row.newKey2, 0.0});
        if (!rs.NoMatch()) {
            ShowKeyAlreadyUsed(row);
            continue;
        }
        // The first seek only showed that the new key is free. This second one puts the recordset
        // on the row to change, which Edit needs.
        rs.Seek(QStringLiteral("="), {kind, row.curKey1, row.curKey2, 0.0});
        // A case without a drawing row has nothing to move, so no message is shown.
        if (rs.NoMatch())
            continue;
        rs.Edit();
        rs.SetValue(QStringLiteral("管理番号"), row.newKey1);
        rs.SetValue(QStringLiteral("管理番号１"), row.newKey2);
        // Without renaming, only the key changes and both picture fields keep their old file
        // names.
        if (renameFiles) {
            for (int drawing : {1, 2}) {
                const QString field = drawing == 1 ? QStringLiteral("位置図") : QStringLiteral("地形図");
                const QString oldName = Nz_Str(rs.Value(field));
                // The file keeps its own extension: a JPEG renamed to ".bmp" would no longer be what its name says.
                const QString newName = MapPicFileName(drawing, row.newKey1, row.newKey2, code, GetExtension(oldName));
                const bool renamed = Henkan_MapFile(drawings, run.folder + oldName, run.folder + newName);
                // The field takes the new name only when Henkan_MapFile reports success; otherwise
                // it is emptied, so the row does not name a file that was not put there.
                rs.SetValue(field, renamed ? newName : QString());
            }
        }
        rs.Update();
    }
}

void Henkan_Hyoka(const KeyChangeRun &run, std::span<const RenumberRow> rows, Database *link, GridModel &grid) {
    // Without its file the step does nothing, the marks included; 取引林地 has no file to change.
    if (!run.followReports || (run.kind.link != KeyChangeLink::None && !link))
        return;
    std::deque<LinkUpdate> updates; // not movable: a deque grows in place
    // The statements are prepared once and run for every row.
    if (link) {
        const QString main = QStringLiteral("主テーブル");
        switch (run.kind.link) {
        case KeyChangeLink::Si05Slots:
            // Each of the five slots gets its own statement, since a record may name the case in
            // any of them. One that names it in slots 2 and 4 has both changed.
            for (int k = 1; k <= 5; ++k)
                updates.emplace_back(*link, main, QStringLiteral("管理%1").arg(k), QStringLiteral("番号%1").arg(k));
            break;
        case KeyChangeLink::Si06Direct:
            updates.emplace_back(*link, main, QStringLiteral("直管理"), QStringLiteral("直番号"));
            break;
        case KeyChangeLink::Si06Indirect:
            updates.emplace_back(*link, main, QStringLiteral("間管理"), QStringLiteral("間番号"));
            break;
        case KeyChangeLink::Si07:
            updates.emplace_back(*link, main, QStringLiteral("管理"), QStringLiteral("番号"));
            break;
        // A rental slot keeps its text and its number in two tables, which a LinkUpdate on one
        // table cannot express; MoveRentalLinks handles it per row below.
        case KeyChangeLink::S01RentalSlots:
        case KeyChangeLink::None:
            break;
        }
    }
    for (const RenumberRow &row : rows) {
        if (link && row.TakesPart()) {
            for (LinkUpdate &u : updates)
                u.Run(row);
            if (run.kind.link == KeyChangeLink::S01RentalSlots)
                MoveRentalLinks(*link, row);
        }
        // This runs for every row of the list, including those that take no part, and for a kind
        // without a link as well.
        grid.SetText(KeyCol::Mark, row.gridRow, QStringLiteral("0"));
    }
}

} // namespace doza
