/*
 * Lists the distinct texts that one item row holds across all points of a kind and replaces them
 * by what is entered beside them. LOAD_DATA fills the grid and its drop-down, and cnv_main later
 * walks the same grid and updates the item table once per replacement. The item name links the
 * parts: it is looked up in one table that gives both the row in the database and the choice
 * master. Kind and item are read again by each command, and the grid carries the values between
 * them.
 */
#include "cases/points/PointReplace.h"

#include "cases/points/PointCard.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "lots/StringReplace.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"

namespace doza {

namespace {

struct ReplaceItem {
    const char16_t *name;
    int row;
    int master; // simt_ number; 0 = none
};

// Two names share row 21 and differ only in their choice master, so a lookup has to go by name and
// not by row. The order here is also the order of PointReplaceItemNames.
const ReplaceItem kItems[] = {
    {u"舗装の有無", 4, 5},         {u"道路の種別", 5, 6},
    {u"道路の系統・連続性", 6, 8}, {u"街路その他", 7, 10},
    {u"上水道", 16, 17},           {u"下水道", 17, 18},
    {u"都市ガス", 18, 19},         {u"公害嫌悪施設の影響(住)", 19, 20},
    {u"自然的状態(住)", 20, 22},   {u"地域の種別(商)", 21, 46},
    {u"営業の種別(商)", 21, 23},   {u"土地区画整理事業等", 22, 24},
    {u"環境その他", 23, 25},       {u"区域", 25, 26},
    {u"用途地域", 26, 27},         {u"防火規制", 30, 28},
    {u"行政その他", 31, 29},       {u"最寄り駅名", 33, 0},
    {u"最寄りバス停名", 34, 0},    {u"圏域の中心名", 35, 0},
    {u"商業中心名", 36, 0},        {u"幹線道路名", 37, 0},
    {u"交通その他名", 38, 0},
};

// The pointer leads into the constant table and stays valid; callers have to expect null for a
// text that is no item name.
const ReplaceItem *FindItem(const QString &name) {
    for (const ReplaceItem &it : kItems)
        if (name == QString::fromUtf16(it.name))
            return &it;
    return nullptr;
}

// The distinct stored values of an item row, ascending; an empty (or missing) text is reported apart.
QStringList StoredValues(Database &db, int row, bool &hasEmpty) {
    QStringList values;
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT データ FROM サブテーブル１ WHERE 行番号 = ? GROUP BY データ ORDER BY データ"),
        RecordsetType::Snapshot, {double(row)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString v = Nz_Str(rs.Value(0));
        // An empty text and NULL form two groups in the query, so both are folded into the one
        // flag and the grid gets a single blank row.
        if (v.isEmpty())
            hasEmpty = true;
        else
            values << v;
    }
    return values;
}

// In SQL an equality test does not match NULL, so the empty value needs a condition of its own.
void Replace(Database &db, int row, const QString &before, const QString &after) {
    // A point without a stored text holds the empty value too.
    if (before.isEmpty())
        db.Execute(QStringLiteral("UPDATE サブテーブル１ SET データ = ? WHERE 行番号 = ? AND "
                                  "(データ = '' OR データ IS NULL)"),
                   {after, double(row)});
    else
        db.Execute(QStringLiteral("UPDATE サブテーブル１ SET データ = ? WHERE 行番号 = ? AND データ = ?"),
                   {after, double(row), before});
}

} // namespace

QStringList PointReplaceItemNames() {
    QStringList names;
    for (const ReplaceItem &it : kItems)
        names << QString::fromUtf16(it.name);
    return names;
}

int PointReplaceRow(const QString &itemName) {
    const ReplaceItem *it = FindItem(itemName);
    return it ? it->row : 0;
}

PointReplace::PointReplace() {
    SetupReplacementGrid(m_grid);
}

QString PointReplace::databasePath() const {
    // Every option other than 0 selects the second kind.
    return PointDbPath(kindOption == 0 ? QStringLiteral("公示地") : QStringLiteral("基準地"));
}

bool PointReplace::itemChosen() const {
    if (!itemName.isEmpty())
        return true;
    MsgBox(QStringLiteral("項目を選択して下さい！"), vbExclamation);
    return false;
}

// A result of 0 stands for a missing file as well as for an unknown item name, and callers stop on
// either.
int PointReplace::itemRow(QString &path) {
    // The kind and the item are read anew by each button.
    path = databasePath();
    if (!FileExists(path)) {
        m_grid.SetMaxRows(0);
        return 0;
    }
    return PointReplaceRow(itemName);
}

void PointReplace::LOAD_DATA() {
    if (!itemChosen())
        return;
    // The old values go before any check of the file or the item name, so a load that stops early
    // does not leave the former item's texts on view.
    m_grid.ClearText(GridBlock(kGridAll, kGridAll));
    QString path;
    const int row = itemRow(path);
    if (row == 0)
        return;
    QStringList values;
    bool hasEmpty = false;
    try {
        // The list is assigned only once the whole query has been read, so a failed read shows no
        // partial list.
        WithOpenDatabase(path, [&](Database &db) { values = StoredValues(db, row, hasEmpty); });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
    // The loop below fills only the rows with a text: three values and an empty one make four
    // rows, of which the last stays blank.
    m_grid.SetMaxRows(int(values.size()) + (hasEmpty ? 1 : 0));
    for (int r = 1; r <= values.size(); ++r)
        m_grid.SetText(1, r, values[r - 1]);
    Set_SSCombo();
}

void PointReplace::Set_SSCombo() {
    // The list is emptied first because an item without a master returns right after, and the
    // choices of the item before it would remain.
    m_grid.SetTypeComboBoxList(GridBlock(2, kGridAll), QString());
    const ReplaceItem *item = FindItem(itemName);
    if (!item || item->master == 0)
        return;
    m_grid.SetTypeComboBoxList(GridBlock(2, kGridAll),
                               ReplacementChoices(LotMasterPath(item->master)).join(QLatin1Char('\t')));
}

void PointReplace::cnv_main() {
    // Without loaded rows the command ends silently, before the question of a missing item can
    // come up.
    const int rows = m_grid.MaxRows();
    if (rows < 1)
        return;
    meterMax = rows;
    meterValue = 0;
    if (!itemChosen())
        return;
    QString path;
    const int row = itemRow(path);
    if (row == 0)
        return;
    try {
        // Rows apply in order, each stored as it is counted: A → B then B → C leaves C, and a failure keeps the
        // rows before it.
        WithOpenDatabase(path, [&](Database &db) {
            // The grid walk knows nothing of the database; the callback ties each pair of texts to
            // the open file and the item row.
            ReplaceGridRows(m_grid, itemName, statusText, meterValue, progress,
                            [&](const QString &before, const QString &after) { Replace(db, row, before, after); });
        });
    } catch (const DbError &e) {
        // The meter still holds the count reached at the failure, and the error box uses it to
        // tell where the replacement stopped.
        statusText.clear();
        ShowErrorBox(e, ReplacementStopPlace(path, meterValue));
        return;
    }
    FinishReplacement(statusText, progress);
}

} // namespace doza
