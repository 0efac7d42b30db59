/*
 * Lists the distinct values one register field holds, offers new values from a choice master and
 * rewrites the field in all lots that hold an old value. LOAD_DATA fills the grid for the chosen
 * item, the user enters new values in column 2, and StartConversion asks before cnv_main turns
 * each grid row into one UPDATE, committed on its own. The item index selects the field and the
 * master throughout, so the grid has to be loaded again after the item changes. The free functions
 * hold no state and take the grid, status and meter from their caller.
 */
#include "lots/StringReplace.h"

#include <stdexcept>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterItems.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

QString registerPath() {
    return ResolvePath(RegisterDbPath(titleInfo().gdShikuNo));
}

} // namespace

const std::vector<StringReplace::Item> &StringReplace::Items() {
    // StringReplace::item is a position in this table, so inserting or moving an entry changes
    // what an index means. Entries may share a master: 標準画地形状 and 対象地形状 change different fields
    // but both take their choices from master 30.
    static const std::vector<Item> items = {
        {"舗装の有無", "道路舗装", 5},
        {"道路の種別", "道路種別", 6},
        {"道路の系統・連続性", "道路系統", 8},
        {"街路その他", "街路その他１", 10},
        {"上水道", "上水道", 17},
        {"下水道", "下水道", 18},
        {"都市ガス", "都市ガス", 19},
        {"公害嫌悪施設の影響(住)", "公害嫌悪", 20},
        {"自然的状態(住)", "自然的状態", 22},
        {"地域の種別(商)", "地域の種別", 46},
        {"営業の種別(商)", "営業種別", 23},
        {"土地区画整理事業等", "土地区画", 24},
        {"環境その他", "環境その他１", 25},
        {"区域", "区域", 26},
        {"用途地域", "用途地域", 27},
        {"防火規制", "防火規制", 28},
        {"行政その他", "行政その他１", 29},
        {"標準画地形状", "標準形状", 30},
        {"標準画地高低差", "標準比準高低差", 43},
        {"標準画地接面関係", "標準接面関係", 33},
        {"標準画地画地その他", "標準その他１", 34},
        {"対象地形状", "対象形状", 30},
        {"対象地高低差", "対象比準高低差", 43},
        {"対象地接面関係", "対象接面関係", 33},
        {"対象地画地その他", "対象その他１", 34},
    };
    return items;
}

// LOAD_DATA and cnv_main call this ahead of their try blocks, so the logic_error reaches their
// caller instead of becoming an error box.
const RegisterItem &StringReplace::RegisterItemOf(const Item &item) {
    // Every offered field is a text item of 主テーブル; the SQL names only fields of the item table.
    const RegisterItem *found = FindRegisterField(U(item.field));
    if (!found || found->input != RegInput::Text || found->table != RegTable::Main)
        throw std::logic_error("string replacement item outside the register's text items");
    return *found;
}

void SetupReplacementGrid(GridModel &grid) {
    grid.SetMaxCols(2);
    grid.SetMaxRows(0);
    grid.SetText(1, 0, U("変換前データ"));
    grid.SetText(2, 0, U("変換後データ"));
    grid.SetLock(GridBlock(1, kGridAll), true);
    grid.SetCellType(GridBlock(2, kGridAll), kCellTypeComboBox);
    grid.SetTypeComboBoxEditable(GridBlock(2, kGridAll), true);
    // Both columns fit the dialog's designed width: the new values are typed without scrolling.
    grid.SetColWidth(1, 22);
    grid.SetColWidth(2, 22);
}

QStringList ReplacementChoices(const QString &masterPath) {
    QStringList entries;
    try {
        WithOpenDatabase(masterPath, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // No seek comes first: setting the index alone gives the order, and the loop runs from
            // the first record to the end.
            for (; !rs.IsEOF(); rs.MoveNext())
                if (const QString v = Nz_Str(rs.Value(QStringLiteral("項目"))); !v.isEmpty())
                    entries << v;
        });
    } catch (const DbError &e) {
        // Entries read before the failure are kept and still returned.
        ShowErrorBox(e, masterPath);
    }
    return entries;
}

QString ReplacementStatusText(const QString &item, const QString &before, const QString &after) {
    return U("ただ今、「") + item + U("」の '") + before + U("' を　'") + after + U("' へ変換中．．．");
}

void ReplaceGridRows(const GridModel &grid, const QString &item, QString &status, int &meter,
                     const std::function<void()> &progress,
                     const std::function<void(const QString &before, const QString &after)> &apply) {
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const QString before = grid.GetText(1, r);
        const QString after = grid.GetText(2, r);
        // Set before `apply`, so the window already names the row while its update runs.
        status = ReplacementStatusText(item, before, after);
        if (progress)
            progress();
        // An empty new value means "leave as it is", so a replacement cannot blank a field. The
        // row is still counted below, which lets the meter reach the number of grid rows.
        if (!after.isEmpty())
            apply(before, after);
        // Not reached when `apply` throws, so the meter then holds the number of rows finished.
        ++meter;
    }
}

QString ReplacementStopPlace(const QString &path, int meter) {
    // If the second of three rows fails, the meter stands at 1 and the message names row 2.
    return QStringLiteral("%1 一覧の%2行目").arg(path).arg(meter + 1);
}

void FinishReplacement(QString &status, const std::function<void()> &progress) {
    // The line is emptied and repainted before the message box, which holds up the code until it
    // is answered.
    status.clear();
    if (progress)
        progress();
    MsgBox(U("変換作業が終了しました！"), vbInformation);
}

StringReplace::StringReplace() {
    SetupReplacementGrid(m_grid);
}

bool StringReplace::itemChosen() const {
    if (item >= 0 && item < int(Items().size()))
        return true;
    MsgBox(U("項目を選択して下さい！"), vbExclamation);
    return false;
}

void StringReplace::LOAD_DATA() {
    if (!itemChosen())
        return;
    // Column 2 is cleared too; otherwise values typed for the former item would stand beside those
    // of the new one.
    m_grid.ClearText(GridBlock(kGridAll, kGridAll));
    const QString path = registerPath();
    if (!FileExists(path)) {
        m_grid.SetMaxRows(0);
        return;
    }
    const QString field = QString::fromUtf8(RegisterItemOf(Items()[std::size_t(item)]).field);
    QStringList values;
    try {
        WithOpenDatabase(path, [&](Database &db) {
            // GROUP BY leaves one row per value, and HAVING drops Null as well as '', because a
            // comparison with Null is not true. The field name cannot be a parameter, so it is put
            // into the text.
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM 主テーブル GROUP BY %1 HAVING %1 <> '' "
                                                           "ORDER BY %1")
                                                .arg(field),
                                            RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                if (const QString v = Nz_Str(rs.Value(0)); !v.isEmpty())
                    values << v;
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
    // After a database error this lists the values read up to then.
    m_grid.SetMaxRows(int(values.size()));
    for (int r = 1; r <= values.size(); ++r)
        m_grid.SetText(1, r, values[r - 1]);
    if (!values.isEmpty())
        Set_SSCombo();
}

void StringReplace::Set_SSCombo() {
    if (item < 0 || item >= int(Items().size()))
        return;
    // Emptied first, so the former item's choices are gone even while an error box for the new
    // master is open.
    m_grid.SetTypeComboBoxList(GridBlock(2, kGridAll), QString());
    const QStringList entries = ReplacementChoices(LotMasterPath(Items()[std::size_t(item)].master));
    m_grid.SetTypeComboBoxList(GridBlock(2, kGridAll), entries.join(QLatin1Char('\t')));
}

void StringReplace::StartConversion() {
    const QString question = U("「変換前データ」を入力している「変換後データへ」") + QStringLiteral("\r\n") +
                             U("一括変換しても良いですか？") + QStringLiteral("\r\n");
    if (MsgBox(question, vbYesNo | vbQuestion) == vbYes)
        cnv_main();
}

void StringReplace::cnv_main() {
    const int rows = m_grid.MaxRows();
    if (rows < 1)
        return;
    // The maximum is the number of grid rows, not of replacements, because rows without a new
    // value are counted too.
    meterMax = rows;
    meterValue = 0;
    if (!itemChosen())
        return;
    const QString path = registerPath();
    if (!FileExists(path)) {
        m_grid.SetMaxRows(0);
        return;
    }
    const Item &chosen = Items()[std::size_t(item)];
    const QString field = QString::fromUtf8(RegisterItemOf(chosen).field);
    // The first placeholder is the new value and the second the old one; the list given to Execute
    // has to keep that order.
    const QString sql = QStringLiteral("UPDATE 主テーブル SET %1 = ? WHERE %1 = ?").arg(field);
    try {
        // Rows apply in order, each stored as it is counted: A → B then B → C leaves C, and a failure keeps the
        // rows before it.
        bool refused = false;
        ReplaceGridRows(m_grid, U(chosen.name), statusText, meterValue, progress,
                        [&](const QString &before, const QString &after) {
                            // After a refusal the walk goes on through the remaining rows, but
                            // they only move the status and meter and write nothing.
                            if (refused)
                                return;
                            LotTransaction tx;
                            Database *db = tx.Open(path);
                            refused = !db;
                            if (db) {
                                db->Execute(sql, {after, before});
                                refused = !tx.Commit();
                            }
                        });
        if (refused) {
            statusText.clear(); // the opener has told why
            return;
        }
    } catch (const DbError &e) {
        // meterValue is left as it stands, since the stop place is worked out from it.
        statusText.clear();
        ShowErrorBox(e, ReplacementStopPlace(path, meterValue));
        return;
    }
    FinishReplacement(statusText, progress);
}

} // namespace doza
