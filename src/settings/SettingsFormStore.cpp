/*
 * Moves the settings dialog's controls between a SettingsForm and the settings database. Both
 * directions walk the same control table and derive the same item keys, so what WriteControls
 * stores is what ReadControls finds. Saving writes a marker row in the main table together with
 * the items; loading reads the items only if that marker exists. WriteSettingsPreset joins the
 * two: it loads the stored state, lays a preset over it and saves the result.
 */
#include "settings/SettingsFormStore.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/fs/FsPath.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
const QString kPage = QStringLiteral("頁番号");
const QString kIndex = QStringLiteral("インデックス番号");
const QString kRow = QStringLiteral("行番号");
const QString kColumn = QStringLiteral("列番号");
const QString kData = QStringLiteral("データ");

// The four item tables, open on their key.
struct ItemTables {
    // The tables stay open for the whole pass, so an item costs one seek and not another opening.
    // The index has to be set before the first seek.
    explicit ItemTables(Database &db) {
        for (SettingsTable t :
             {SettingsTable::Text, SettingsTable::Number, SettingsTable::GridText, SettingsTable::GridNumber}) {
            Recordset &rs = of(t);
            rs = db.OpenRecordset(SettingsTableName(t), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
        }
    }
    // The enum value is the array position, so the four tables must keep the values 0 to 3.
    Recordset &of(SettingsTable t) { return tables[static_cast<int>(t)]; }

    // Seeks the key; true when its row exists (and is current).
    bool seek(const SettingsItemKey &key) {
        // Grid items are found by page, grid, row and column, plain items by page and index alone.
        // The values must follow the order of the index columns.
        Recordset &rs = of(key.table);
        if (isGrid(key.table))
            rs.Seek(QStringLiteral("="), kSettingsPage, key.index, key.row, key.column);
        else
            rs.Seek(QStringLiteral("="), kSettingsPage, key.index);
        return !rs.NoMatch();
    }
    // Reads the current row, so it is valid only straight after seek returned true for the same
    // key.
    QVariant data(const SettingsItemKey &key) { return of(key.table).Value(kData); }

    // Adds the row of the key or updates it.
    void put(const SettingsItemKey &key, const QVariant &value) {
        Recordset &rs = of(key.table);
        if (seek(key))
            rs.Edit();
        else
            rs.AddNew();
        // The key columns are set on both paths: a new row needs them, and on an existing one they
        // repeat what the seek matched.
        rs.SetValue(kPage, kSettingsPage);
        rs.SetValue(kIndex, key.index);
        if (isGrid(key.table)) {
            rs.SetValue(kRow, key.row);
            rs.SetValue(kColumn, key.column);
        }
        rs.SetValue(kData, value);
        rs.Update();
    }

    static bool isGrid(SettingsTable t) { return t == SettingsTable::GridText || t == SettingsTable::GridNumber; }

    std::array<Recordset, 4> tables;
};

void OpenOrThrow(Database &db, const QString &path) {
    // The opener has shown the error box; the caller's error handling gets the failure.
    if (!DB_Open(db, path))
        throw DbError::make(dberr::CannotOpen, path);
}

QString TargetPath(const QString &path) {
    // An empty path stands for the open work file's database.
    return path.isEmpty() ? SettingsDbPath() : ResolvePath(path);
}

bool HasMainRow(Database &db) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), kSettingsPage);
    const bool found = !rs.NoMatch();
    rs.Close();
    return found;
}

// Marks the file as saved. Without this row LoadSettingsForm would show the preset alone and pass
// over the stored items.
void WriteMainRow(Database &db) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), kSettingsPage);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(kPage, kSettingsPage);
    rs.Update();
    rs.Close();
}

void WriteControls(Database &db, const SettingsForm &form) {
    ItemTables items(db);
    for (const SettingsControl &c : SettingsControls()) {
        switch (c.kind) {
        case SettingsControlKind::Text:
            items.put(ItemKeyOf(c.kind, c.index), form.Text(c.index));
            break;
        case SettingsControlKind::Combo:
            items.put(ItemKeyOf(c.kind, c.index), form.ComboText());
            break;
        case SettingsControlKind::Check:
            // Checks go into the number table as their value, not as a flag, and ReadControls
            // turns them back with ToSettingsInteger.
            items.put(ItemKeyOf(c.kind, c.index), double(form.Check(c.index)));
            break;
        case SettingsControlKind::Option:
            // A chosen option is stored as -1, the numeric form of True in Visual Basic; reading
            // accepts any value other than 0.
            items.put(ItemKeyOf(c.kind, c.index), form.Option(c.index) ? -1.0 : 0.0);
            break;
        case SettingsControlKind::Grid: {
            const SettingsGrid &g = SettingsGridOf(c.index);
            for (int r = 1; r <= g.rows; ++r) {
                for (int col = 1; col <= g.columns; ++col) {
                    switch (GridCellKindOf(c.index, r, col)) {
                    case GridCellKind::Text:
                        items.put(GridItemKey(c.index, r, col), form.GridText(c.index, r, col));
                        break;
                    case GridCellKind::Number:
                        items.put(GridItemKey(c.index, r, col), form.GridNumber(c.index, r, col));
                        break;
                    // Labels have no stored value. They must be skipped here, since GridItemKey
                    // would give them a key in the grid text table.
                    case GridCellKind::Label:
                        break;
                    }
                }
            }
            break;
        }
        }
    }
}

void ReadControls(Database &db, SettingsForm &form) {
    ItemTables items(db);
    for (const SettingsControl &c : SettingsControls()) {
        if (c.kind == SettingsControlKind::Grid) {
            const SettingsGrid &g = SettingsGridOf(c.index);
            for (int r = 1; r <= g.rows; ++r) {
                for (int col = 1; col <= g.columns; ++col) {
                    const GridCellKind kind = GridCellKindOf(c.index, r, col);
                    const SettingsItemKey key = GridItemKey(c.index, r, col);
                    // A cell without a row keeps what the form already holds, which is the preset
                    // that LoadSettingsForm put there.
                    if (kind == GridCellKind::Label || !items.seek(key))
                        continue;
                    if (kind == GridCellKind::Text)
                        form.SetGridText(c.index, r, col, Nz_Str(items.data(key)));
                    else
                        form.SetGridNumber(c.index, r, col, Nz_Num(items.data(key)));
                }
            }
            continue;
        }
        const SettingsItemKey key = ItemKeyOf(c.kind, c.index);
        if (!items.seek(key))
            continue;
        const QVariant data = items.data(key);
        switch (c.kind) {
        case SettingsControlKind::Text:
            form.SetText(c.index, Nz_Str(data));
            break;
        case SettingsControlKind::Combo:
            // The text is selected only if it is among the combo's items, so those must be set
            // before loading; otherwise the selection is cleared.
            form.SelectComboText(Nz_Str(data));
            break;
        case SettingsControlKind::Check:
            form.SetCheck(c.index, ToSettingsInteger(Nz_Num(data)));
            break;
        case SettingsControlKind::Option:
            // Works whichever option of a group comes first. If the preset chose 73 and the file
            // holds 27, option 73 is read as 0 and cleared, then 27 is chosen; in the reverse
            // order choosing 27 would already clear 73.
            form.SetOption(c.index, Nz_Num(data) != 0);
            break;
        case SettingsControlKind::Grid:
            break;
        }
    }
}

} // namespace

// The inner handler undoes the transaction and the outer one closes the database, so a failing
// BeginTrans closes the file without a rollback.
void SaveSettingsDb(const SettingsForm &form, const QString &path) {
    const QString file = TargetPath(path);
    if (!FileExists(file))
        CreateDb_SI_SET_1(file);
    Database db;
    OpenOrThrow(db, file);
    try {
        db.BeginTrans();
        try {
            WriteMainRow(db);
            WriteControls(db, form);
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    // Runs after the commit, and also when another path was given; it takes no path itself.
    LoadSettings();
}

void LoadSettingsForm(SettingsForm &form, const QString &path) {
    const QString file = TargetPath(path);
    if (!FileExists(file))
        return;
    Database db;
    // Opening comes before the defaults, so a file that cannot be opened leaves the form as it
    // was.
    OpenOrThrow(db, file);
    try {
        // Without the marker row the item tables are not read at all.
        const bool saved = HasMainRow(db);
        // Controls without a stored row show the 2027 standard.
        SetSettingsDefaults(form, std::nullopt, kStandardStyle2027);
        if (saved)
            ReadControls(db, form);
    } catch (...) {
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

void EnsureSettingsDb() {
    if (FileExists(SettingsDbPath()))
        return;
    WriteSettingsPreset(1);
}

int WriteSettingsPreset(int nMode) {
    // Rejects other modes before any folder or file is created.
    if (nMode != 1 && nMode != 2)
        return 0;
    const QString folder = WorkFolderPath();
    if (!FolderExists(folder))
        MakeFolderTree(folder);
    const QString path = SettingsDbPath();
    if (!FileExists(path))
        CreateDb_SI_SET_1(path);

    SettingsForm form;
    // Must precede the load, because a stored table name can only be selected from items already
    // present.
    form.SetComboItems(ComparisonTableNames(folder));
    LoadSettingsForm(form);
    // Applies when nothing was stored or the stored name is no longer among the items.
    if (!form.HasComboSelection())
        form.SelectComboText(QStringLiteral("2027標準"));
    // Laid over the loaded state, so values the preset does not touch are saved back as they were
    // stored.
    SetSettingsDefaults(form, std::nullopt, nMode == 1 ? kStandardStyle2027 : kTokyoStyle2027);
    SaveSettingsDb(form);
    return 1;
}

} // namespace doza
