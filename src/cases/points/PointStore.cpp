// The point store: one point at a time between "SI_KOUJI.MDB" / "SI_KIJUN.MDB" and a point card.
#include <QVariantList>

#include "cases/points/PointCard.h"
#include "cases/points/PointItems.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/MissingDataQuestion.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/PublishedPointDb.h"

namespace doza {

namespace {

const QString kMainTable = QStringLiteral("主テーブル");
const QString kItemTable = QStringLiteral("サブテーブル１");
const QString kIdx1 = QStringLiteral("IDX1");
// The four placeholders take KeyValues in its order. The leading blank lets the text be appended
// directly to a statement.
const QString kKeyWhere = QStringLiteral(" WHERE 番号№ = ? AND 番号 = ? AND 番号１ = ? AND 番号２ = ?");

bool BatchMode() {
    return workFile().gvBatchMode != 0;
}

// This order is relied on in three places: the placeholders of kKeyWhere, the Seek on the index
// IDX1 and the first four entries of PointFieldSlots.
QVariantList KeyValues(const PointKey &key) {
    return {key.bangouNo, key.bangou, key.bangou1, key.bangou2};
}

// The recordset must be a table with IDX1 set. On success it stands on the point's row, which
// KJN_LoadCard then reads and WritePoint edits.
bool SeekPoint(Recordset &rs, const PointKey &key) {
    rs.Seek(QStringLiteral("="), KeyValues(key));
    return !rs.NoMatch();
}

PointKey KeyOfRow(const Recordset &rs) {
    return {Nz_Num(rs.Value(QStringLiteral("番号№"))), Nz_Str(rs.Value(QStringLiteral("番号"))),
            Nz_Num(rs.Value(QStringLiteral("番号１"))), Nz_Num(rs.Value(QStringLiteral("番号２")))};
}

// The not-found question; No (or silent) clears the card, Yes keeps it for a save under the new key. A No
// also leaves the card without a point, so that leaving it stores nothing under the declined key; a silent
// caller keeps the key to fill the card and save it.
void PointNotFound(PointCard &card, const QString &kind, bool silent) {
    if (silent) {
        KJN_ClearCard(card, kind);
        return;
    }
    const QString prompt = MissingDataQuestion(
        QStringLiteral("'") + PointNumberText(card.current) + QStringLiteral("' "), MissingDataMark::None);
    if (MsgBox(prompt, vbYesNo | vbQuestion) != vbYes) {
        KJN_ClearCard(card, kind);
        // KJN_ClearCard does not touch the current key, so it is emptied separately; KJN_LoadCard
        // skips saving a card whose current key is empty.
        card.current = {};
    }
}

// The card's current key must already be that of the row handed in, since the item rows are read
// by it. Item rows missing in the table are not touched, so the card has to be cleared before.
void FillCard(PointCard &card, Database &db, const Recordset &row) {
    for (const PointFieldSlot &f : PointFieldSlots()) {
        const QVariant v = row.Value(f.field);
        switch (f.kind) {
        case PointFieldSlot::Number:
            card.number[f.slot] = Nz_Num(v);
            break;
        case PointFieldSlot::Text:
            card.text[f.slot] = Nz_Str(v);
            break;
        case PointFieldSlot::Check:
            card.confirmed = Nz_Num(v) != 0;
            break;
        }
    }
    // All item rows of the point in one read.
    Recordset items = db.OpenRecordset(QStringLiteral("SELECT 行番号, データ FROM サブテーブル１") + kKeyWhere,
                                       RecordsetType::Snapshot, KeyValues(card.current));
    for (; !items.IsEOF(); items.MoveNext()) {
        const double r = Nz_Num(items.Value(0));
        // Rows outside the card's array are passed over, and so is a fractional number such as
        // 3.5. The range is tested first, so the conversion to int only sees values that fit.
        if (r >= 1 && r <= kPointRows && r == int(r))
            SetPointItemRow(card, int(r), Nz_Str(items.Value(1)));
    }
}

// The batch overwrite rule: true to overwrite an existing point.
bool OverwriteInBatch(const PointKey &key) {
    // The answer kept from an earlier question decides without asking again: 2 overwrites and 3
    // skips. With any other value the question is put, and 0 or 2 then mean overwriting.
    int answer = appContext().giMsg1Answer;
    if (answer == 2)
        return true;
    if (answer == 3)
        return false;
    appContext().gszMsg1Text = key.bangou + CStr(key.bangou1) + QStringLiteral("－") +
                               VbFormat(key.bangou2, QStringLiteral("######")) +
                               QStringLiteral("は既に存在しています。上書きしても良いですか？");
    answer = AskOverwrite();
    return answer == 0 || answer == 2;
}

// When the point exists, the recordset must still stand on its row, because Edit works on the
// current one. Main record and item rows share one transaction, so a failure halfway leaves the
// stored point as it was.
void WritePoint(Database &db, Recordset &main, bool exists, const PointCard &card) {
    const PointKey &key = card.current;
    db.BeginTrans();
    try {
        exists ? main.Edit() : main.AddNew();
        for (const PointFieldSlot &f : PointFieldSlots()) {
            switch (f.kind) {
            case PointFieldSlot::Number:
                main.SetValue(f.field, card.number[f.slot]);
                break;
            case PointFieldSlot::Text:
                main.SetValue(f.field, card.text[f.slot]);
                break;
            case PointFieldSlot::Check:
                main.SetValue(f.field, card.confirmed ? 1 : 0);
                break;
            }
        }
        // The key fields take the key the card holds, not what the key inputs show now.
        const QVariantList keyValues = KeyValues(key);
        // This runs after the loop above, which has just written the key inputs into the same four
        // fields.
        for (int i = 0; i < 4; ++i)
            main.SetValue(PointFieldSlots()[i].field, keyValues[i]);
        main.Update();

        Recordset items = db.OpenRecordset(kItemTable, RecordsetType::Table);
        items.SetIndex(kIdx1);
        // Every row is written, empty ones too; otherwise a text deleted on the card would live on
        // in the table.
        for (int r = 1; r <= kPointRows; ++r) {
            QVariantList itemKey = keyValues;
            itemKey << double(r);
            // The index of the item table has the row number as its fifth part, so each row is
            // found or added on its own.
            items.Seek(QStringLiteral("="), itemKey);
            items.NoMatch() ? items.AddNew() : items.Edit();
            for (int i = 0; i < 4; ++i)
                items.SetValue(PointFieldSlots()[i].field, keyValues[i]);
            items.SetValue(QStringLiteral("行番号"), double(r));
            // A cleared QString is null and not merely empty; it is stored as an empty text.
            items.SetValue(QStringLiteral("データ"), card.row[r].isNull() ? QStringLiteral("") : card.row[r]);
            items.Update();
        }
        db.CommitTrans();
    } catch (...) {
        // The error is passed on after the rollback so that the caller can report it.
        db.Rollback();
        throw;
    }
}

} // namespace

// The card's own path is the fallback when the kind yields none.
QString KJN_StorePath(const PointCard &card, const QString &kind) {
    const QString path = PointDbPath(kind);
    return path.isEmpty() ? card.mdbPath : path;
}

// Mode 0 loads the point of the current key, 1 the one before it and 2 the one after it in index
// order. Outside a batch the key comes from the key inputs and the path from the kind; in a batch
// the caller has set both on the card. The result is true only when a point was read into the
// card.
bool KJN_LoadCard(PointCard &card, const QString &kind, bool silent, int mode, bool saveFirst) {
    QString path;
    if (!BatchMode()) {
        // A point that cannot be stored stays on the card: nothing is loaded over it.
        if (saveFirst && !card.current.IsEmpty() && !KJN_SaveCard(card, kind))
            return false;
        // The key inputs are taken over only after the save, which still needs the key of the
        // point being left.
        card.current = card.keyInputs();
        if (mode == 0 && card.current.IsEmpty())
            return false;
        path = KJN_StorePath(card, kind);
        card.mdbPath = path;
    } else {
        if (mode == 0 && card.current.IsEmpty())
            return false;
        path = card.mdbPath;
    }
    if (!FileExists(path)) {
        PointNotFound(card, kind, silent || BatchMode());
        return false;
    }

    bool found = false;
    bool opened = false;
    try {
        opened = WithOpenDatabase(
            path,
            [&](Database &db) {
                Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
                rs.SetIndex(kIdx1);
                if (mode == 1 || mode == 2) {
                    if (SeekPoint(rs, card.current)) {
                        // At either end the key stays as it was, so after the message the same
                        // point is loaded again.
                        mode == 1 ? rs.MovePrevious() : rs.MoveNext();
                        if (mode == 1 ? rs.IsBOF() : rs.IsEOF())
                            MsgBox(mode == 1 ? QStringLiteral("最初のデータです。")
                                             : QStringLiteral("最後のデータです。"),
                                   vbInformation);
                        else
                            card.current = KeyOfRow(rs);
                    } else {
                        // A key that is not stored, such as an empty one, has no neighbours, so
                        // browsing starts at the first point.
                        rs.MoveFirst();
                        if (!rs.IsEOF())
                            card.current = KeyOfRow(rs);
                    }
                }
                card.setKeyInputs(card.current);
                // The point is sought again because browsing may have left the recordset before
                // the first or behind the last row.
                if (!SeekPoint(rs, card.current)) {
                    PointNotFound(card, kind, silent);
                    return;
                }
                // Clearing comes first so that nothing of the former point shows through where the
                // new one has no item row.
                KJN_ClearCard(card, kind);
                FillCard(card, db, rs);
                found = true;
            },
            MissingDatabase::Report);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
    // This also runs when the point was not found, so that the calculated values fit the card as
    // it was cleared or kept.
    if (opened)
        KJN_RecalcCard(card, false);
    return found;
}

// A file that cannot be read counts as not holding the point, and no error is shown.
bool KJN_PointStored(const PointCard &card, const QString &kind, const PointKey &key) {
    const QString path = KJN_StorePath(card, kind);
    if (key.IsEmpty() || !FileExists(path))
        return false;
    bool found = false;
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
            rs.SetIndex(kIdx1);
            found = SeekPoint(rs, key);
        });
    } catch (const DbError &) {
    }
    return found;
}

// A card without a current key has nothing to store and counts as success, so only the written
// flag tells whether a record was saved. Database errors pass through to the caller; KJN_SaveCard
// is the variant that shows them.
bool KJN_StoreCard(PointCard &card, const QString &kind, bool *written) {
    if (written)
        *written = false;
    if (card.current.IsEmpty())
        return true;
    // The calculated values are refreshed before writing so that they agree with the inputs stored
    // beside them.
    KJN_RecalcCard(card, false);
    const QString path = KJN_StorePath(card, kind);
    if (!FileExists(path)) {
        // The new database object lives only in this block, so it is gone before the file is
        // opened again below.
        Database created;
        KJN_CreateDb(path, created);
    }
    return WithOpenDatabase(
        path,
        [&](Database &db) {
            Recordset main = db.OpenRecordset(kMainTable, RecordsetType::Table);
            main.SetIndex(kIdx1);
            const bool exists = SeekPoint(main, card.current);
            // A declined overwrite leaves the written flag false, which KJN_SaveCard reports as
            // not saved.
            if (exists && BatchMode() && !OverwriteInBatch(card.current))
                return;
            WritePoint(db, main, exists, card);
            if (written)
                *written = true;
        },
        MissingDatabase::Report);
}

bool KJN_SaveCard(PointCard &card, const QString &kind) {
    if (card.current.IsEmpty())
        return false;
    bool written = false;
    try {
        KJN_StoreCard(card, kind, &written);
    } catch (const DbError &e) {
        ShowErrorBox(e, KJN_StorePath(card, kind));
        return false;
    }
    return written;
}

// Numbers 0 to 2, text 0 and the current key survive, so the card can still be saved under its
// key. Unlike ClearPointScreen this takes the era of today and leaves the year at 0.
void KJN_ClearCard(PointCard &card, const QString &kind) {
    for (int i = 3; i < kPointNumbers; ++i)
        card.number[i] = 0;
    for (int i = 1; i < kPointTexts; ++i)
        card.text[i] = QStringLiteral("");
    for (QString &r : card.row)
        r = QStringLiteral("");
    const QString era = Format_Wareki(TodayText(), QStringLiteral("GGG"));
    card.number[3] = double(Mst001_CodeByName(era));
    card.text[1] = era;
    if (kind == QStringLiteral("公示地"))
        card.number[5] = 1;
    else if (kind == QStringLiteral("基準地"))
        card.number[5] = 7;
    card.formulaLabel.clear();
}

// There is no card to fall back on for the path, so a kind without one ends here. Both tables are
// emptied of the key in one transaction, so no item rows remain without their main record.
bool KJN_DeletePoint(const QString &kind, const PointKey &key) {
    const QString path = PointDbPath(kind);
    if (path.isEmpty())
        return false;
    try {
        return WithOpenDatabase(path, [&](Database &db) {
            db.BeginTrans();
            try {
                db.Execute(QStringLiteral("DELETE FROM 主テーブル") + kKeyWhere, KeyValues(key));
                db.Execute(QStringLiteral("DELETE FROM サブテーブル１") + kKeyWhere, KeyValues(key));
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                throw;
            }
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
}

} // namespace doza
