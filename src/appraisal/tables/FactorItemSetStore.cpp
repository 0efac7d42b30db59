/*
 * Moves a factor-item set between its working record and the Access database of its kind, with the
 * layout of each kind taken from its YouinKind description. An interactive load first saves the
 * shown set under its current key, then takes the key from the inputs, reads the stored set and
 * fills the record. A save creates the database if needed and writes header, count row and item
 * rows in one transaction. Batch mode follows the same path but skips the save before loading and
 * uses the key and path already in the record.
 */
#include "appraisal/tables/FactorItemSetStore.h"

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "factors/FactorLookups.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/MissingDataQuestion.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool batchMode() {
    return workFile().gvBatchMode == 1;
}

} // namespace

// Every number other than 1, 2 and 3 creates the kind 4 database, so the caller must pass a valid
// kind.
void CreateYouinDb(int kind, const QString &path) {
    switch (kind) {
    case 1:
        CreateDb_SI_YOU_1(path);
        break;
    case 2:
        CreateDb_SI_YOU_2(path);
        break;
    case 3:
        CreateDb_SI_YOU_3(path);
        break;
    default:
        CreateDb_SI_YOU_4(path);
        break;
    }
}

namespace {

// The batch overwrite decision; the answer stays for the rest of the run.
bool mayOverwrite(const YouinItemSet &set) {
    AppContext &app = appContext();
    // 2 and 3 are standing answers that decide without a question; with any other value the user
    // is asked about this set.
    if (app.giMsg1Answer == 2)
        return true;
    if (app.giMsg1Answer == 3)
        return false;
    app.gszMsg1Text = set.youtoKuiki + U("－") + set.shoshikiName + U("は既に存在しています。上書きしても良いですか？");
    const int answer = AskOverwrite();
    return answer == 0 || answer == 2;
}

// Writes rows of one table by key: updates the row the key names, or adds it when there is none. Both
// statements are built once, so the engine prepares each once per save.
class KeyedWriter {
public:
    // With key fields 用途区域 and 書式名 and the field 用途区域番号, the update sets all three and then tests
    // the two keys. Table and field names go into the SQL text as they are, so they must come from
    // the code; the values are bound.
    KeyedWriter(Database &db, const QString &table, const QStringList &keyFields, const QStringList &fields)
        : m_db(db) {
        const QStringList all = keyFields + fields;
        QStringList sets;
        for (const QString &f : all)
            sets << f + U(" = ?");
        QStringList where;
        for (const QString &f : keyFields)
            where << f + U(" = ?");
        m_update = U("UPDATE ") + table + U(" SET ") + sets.join(U(", ")) + U(" WHERE ") + where.join(U(" AND "));
        m_insert = U("INSERT INTO ") + table + U(" (") + all.join(U(", ")) + U(") VALUES (") +
                   QStringList(all.size(), U("?")).join(U(", ")) + U(")");
    }
    void write(const QVariantList &keys, const QVariantList &values) {
        // The keys are bound twice, first for SET and then for WHERE, so the order must match the
        // statement built above. An update that touches no row means the key is new, and the
        // insert follows.
        if (m_db.Execute(m_update, keys + values + keys) == 0)
            m_db.Execute(m_insert, keys + values);
    }

private:
    Database &m_db;
    QString m_update;
    QString m_insert;
};

} // namespace

// Opens no transaction itself: the caller must hold one, or an error halfway leaves a partly
// written set. Nothing is deleted, so stored rows numbered above the kind's row count stay in the
// table.
void WriteYouinSet(Database &db, const YouinItemSet &set) {
    const YouinKind &k = set.Kind();
    const QVariantList key{set.youtoKuiki, set.shoshikiName};

    QStringList headerFields{U("用途区域番号")};
    QVariantList headerValues{set.youtoKuikiNo};
    if (k.hasStyleName) {
        headerFields << U("様式種類");
        headerValues << set.styleNameInput;
    }
    KeyedWriter(db, U("主テーブル"), {U("用途区域"), U("書式名")}, headerFields).write(key, headerValues);

    const QStringList rowKey{U("用途区域"), U("書式名"), U("行番号")};
    QStringList countFields{U(k.countField)};
    QVariantList countValues{QString::number(k.rows)};
    for (const char *f : k.countEmpty) {
        countFields << U(f);
        countValues << QString();
    }
    // Row 0 is not an item: it carries the row count as text in the kind's count field, which the
    // printing of kinds 1 and 2 reads back to know how many rows to place.
    KeyedWriter(db, U("サブテーブル1"), rowKey, countFields).write(key + QVariantList{0}, countValues);

    QStringList fields;
    for (const YouinColumn &c : k.stored)
        fields << U(c.field);
    KeyedWriter rows(db, U("サブテーブル1"), rowKey, fields);
    for (int row = 1; row <= k.rows; ++row) {
        QVariantList values;
        for (const YouinColumn &c : k.stored)
            values << set.Cell(c.col, row);
        rows.write(key + QVariantList{row}, values);
    }
}

namespace {

// Expects a record that was just cleared: fixed cells, and rows with no stored counterpart, keep
// what they hold.
void putRows(YouinItemSet &set, const YouinStoredRows &stored) {
    const YouinKind &k = set.Kind();
    for (const YouinStoredRows::Row &row : stored.rows) {
        if (row.no > k.rows)
            continue;
        for (int i = 0; i < static_cast<int>(k.stored.size()); ++i) {
            // The stored values follow the order of k.stored, so the same index picks both the
            // grid column and its value.
            const YouinColumn &c = k.stored[i];
            if (set.IsFixed(c.col, row.no))
                continue;
            // Kind 1 keeps the commercial-district item under the name of the style it was written in.
            const bool item = qstrcmp(c.field, "要因項目") == 0 || qstrcmp(c.field, "標宅項目") == 0;
            set.SetCell(c.col, row.no,
                        k.replacesCommercialName && item ? ChiikiShubetsuOfStyle(row.values[i]) : row.values[i]);
        }
    }
}

} // namespace

QString YouinDbPath(const YouinKind &kind) {
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + U(kind.fileName));
}

void ClearGrid_YOU(YouinItemSet &set, bool keepNumber) {
    set.Clear(keepNumber);
}

void LoadDb_YOU(YouinItemSet &set) {
    const YouinKind &k = set.Kind();
    if (!batchMode()) {
        // The save must come before the key changes, or the shown cells would be written under the
        // key of the set about to be loaded.
        SaveDb_YOU(set);
        set.youtoKuiki = set.youtoKuikiInput;
        set.shoshikiName = set.shoshikiNameInput;
        if (set.youtoKuiki.isEmpty() || set.shoshikiName.isEmpty())
            return;
        set.mdbPath = YouinDbPath(k);
        if (!FileExists(set.mdbPath))
            return;
    }
    // Everything is read into this buffer first; the record is changed only after the database
    // callback has ended, so a failed opening leaves its cells as they were.
    YouinStoredRows stored;
    const bool opened = WithOpenDatabase(
        set.mdbPath,
        [&](Database &db) {
            stored = ReadYouinHeader(db, k, set.youtoKuiki, set.shoshikiName);
            if (stored.found)
                ReadYouinRows(db, k, set.youtoKuiki, set.shoshikiName, stored);
        },
        MissingDatabase::Report);
    if (!opened)
        return;

    if (!stored.found) {
        Beep();
        const int answer = MsgBox(MissingDataQuestion(U("'") + set.shoshikiName + U("-") + set.youtoKuiki + U("' ")),
                                  vbYesNo | vbQuestion);
        // Yes keeps the shown cells, which now belong to the new key and are stored under it by
        // the next save; this is how a set is copied to another name. No starts from an empty set.
        // Both keep the number typed in.
        if (answer != vbYes)
            set.Clear(true);
        set.youtoKuikiNo = set.youtoKuikiNoInput;
        return;
    }
    set.Clear(true);
    // In batch use the key did not come from the inputs, so they are brought in line with it here.
    set.youtoKuikiInput = set.youtoKuiki;
    set.shoshikiNameInput = set.shoshikiName;
    set.youtoKuikiNoInput = stored.youtoKuikiNo;
    set.youtoKuikiNo = stored.youtoKuikiNo;
    if (k.hasStyleName)
        set.styleNameInput = stored.styleName;
    putRows(set, stored);
}

YouinSaveResult SaveDb_YOU(YouinItemSet &set) {
    const YouinKind &k = set.Kind();
    if (set.youtoKuiki.isEmpty() || set.shoshikiName.isEmpty())
        return YouinSaveResult::NoKey;
    if (!batchMode()) {
        // Interactively, a key of blanks only is refused, but one blank part beside a filled one
        // passes.
        if (Trim(set.youtoKuiki).isEmpty() && Trim(set.shoshikiName).isEmpty())
            return YouinSaveResult::NoKey;
        set.mdbPath = YouinDbPath(k);
    }
    if (!FileExists(set.mdbPath))
        CreateYouinDb(k.kind, set.mdbPath);

    YouinSaveResult result = YouinSaveResult::Saved;
    const bool opened = WithOpenDatabase(
        set.mdbPath,
        [&](Database &db) {
            // The question comes before the transaction starts, so a refused set leaves the
            // database untouched and no transaction waits for the user.
            if (batchMode() && ReadYouinHeader(db, k, set.youtoKuiki, set.shoshikiName).found && !mayOverwrite(set)) {
                result = YouinSaveResult::Skipped;
                return;
            }
            db.BeginTrans();
            try {
                WriteYouinSet(db, set);
                db.CommitTrans();
            } catch (...) {
                db.Rollback();
                // The error goes on to the caller after the rollback; no result value stands for a
                // failed write.
                throw;
            }
        },
        MissingDatabase::Report);
    return opened ? result : YouinSaveResult::NotOpened;
}

} // namespace doza
