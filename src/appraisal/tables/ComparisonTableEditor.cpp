/*
 * Runs the comparison table editor between the key inputs, the grid and the database file. The
 * inputs in table.ImText1 can differ from pickList().hjnKey, the shared key of the table shown,
 * until the typed key is settled. Loading and saving go through the store functions, and SaveShown
 * decides between a plain save, an overwrite and a new key. Open has to come first, as it creates
 * the folder and file and sets the current state; Close saves and then empties the key texts.
 */
#include "appraisal/tables/ComparisonTableEditor.h"

#include <QDir>

#include "factors/FactorLookups.h"
#include "appraisal/tables/ComparisonTableCalc.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The position gives the condition number: ConditionList, ConditionName and BuiltInItems all index
// this array, so a new order would change the numbers.
constexpr const char *kConditions[] = {"街路条件", "交通条件", "環境条件", "行政条件", "画地条件", "その他条件"};

constexpr const char *kStreet[] = {"道路幅員", "舗装の有無", "道路の種別", "道路の系統・連続性", "街路その他"};
// The first six entries have to stay in front, because the combined list in BuiltInItems takes
// just those six.
constexpr const char *kTraffic[] = {
    "最寄り駅への距離",     "最寄りバス停への距離", "圏域の中心(住)", "商業中心への接近性(商)",
    "幹線道路への距離(工)", "交通その他",           "最寄り駅名",     "最寄り駅路線名",
    "最寄りバス停名",       "圏域の中心名",         "商業中心名",     "幹線道路名",
    "最寄公共施設への距離", "交通その他名"};
constexpr const char *kEnvironment[] = {"上水道",         "下水道",         "都市ガス",       "公害嫌悪施設の影響(住)",
                                        "自然的状態(住)", "営業の種別(商)", "地域の種別(商)", "土地区画整理事業等",
                                        "環境その他"};
constexpr const char *kAdministration[] = {"区域",       "用途地域", "指定建蔽率", "指定容積率",
                                           "基準容積率", "防火規制", "行政その他"};
constexpr const char *kLot[] = {"規模", "形状", "間口", "奥行", "高低差", "接面関係", "画地その他"};

template <size_t N> void Append(QStringList &list, const char *const (&items)[N], size_t count = N) {
    for (size_t i = 0; i < count && i < N; ++i)
        list << U(items[i]);
}

// The first five conditions get their own items. Anything else, その他条件 and an empty input included,
// gets the items of all five groups together, with the traffic group cut to six.
QStringList BuiltInItems(const QString &condition) {
    QStringList out;
    if (condition == U(kConditions[0]))
        Append(out, kStreet);
    else if (condition == U(kConditions[1]))
        Append(out, kTraffic);
    else if (condition == U(kConditions[2]))
        Append(out, kEnvironment);
    else if (condition == U(kConditions[3]))
        Append(out, kAdministration);
    else if (condition == U(kConditions[4]))
        Append(out, kLot);
    else {
        Append(out, kStreet);
        Append(out, kTraffic, 6);
        Append(out, kEnvironment);
        Append(out, kAdministration);
        Append(out, kLot);
    }
    return out;
}

bool HjnFileExists() {
    return FileExists(ComparisonTablePath());
}

// Compares the four key texts exactly and ignores the numbers that the key also carries.
bool SameKeyTexts(const HijunTableKey &a, const HijunTableKey &b) {
    return a.gszHjnYoutoKuiki == b.gszHjnYoutoKuiki && a.gszHjnHijunName == b.gszHjnHijunName &&
           a.gszHjnJoken == b.gszHjnJoken && a.gszHjnKomokuName == b.gszHjnKomokuName;
}

QString KeyText(const HijunTableKey &k) {
    return U("'") + k.gszHjnYoutoKuiki + U(" ") + k.gszHjnHijunName + U(" ") + k.gszHjnJoken + U(" ") +
           k.gszHjnKomokuName + U("'");
}

// The captions of the key inputs left empty, in the order of the screen.
QString MissingKeyParts(const HijunTableKey &k) {
    const std::pair<const char *, const QString *> parts[] = {{"用途区域", &k.gszHjnYoutoKuiki},
                                                               {"条件", &k.gszHjnJoken},
                                                               {"項目名", &k.gszHjnKomokuName},
                                                               {"比準表名", &k.gszHjnHijunName}};
    // Trimmed before the test, so an input of spaces counts as missing and is named in the
    // message.
    QStringList missing;
    for (const auto &[caption, text] : parts)
        if (text->trimmed().isEmpty())
            missing << U(caption);
    return missing.join(U("・"));
}

// Stays false when the file does not exist, and does not create it.
bool TableOnFile(const HijunTableKey &key) {
    bool found = false;
    if (HjnFileExists())
        WithOpenDatabase(ComparisonTablePath(), [&](Database &db) { found = ReadHijunHeader(db, key).has_value(); });
    return found;
}

} // namespace

// The handler keeps this editor's address, so the editor has to stay at the place where it was
// constructed.
HjnEditor::HjnEditor() {
    // Choosing an option, by hand or by loading a table, styles the grid.
    table.optionSelected = [this](HijunTable::Group group, int index) { ApplyHjnOptionStyle(table, group, index); };
}

void HjnEditor::Open(const HjnCellHeadings &cell) {
    headings = cell;
    WorkFileContext &wf = workFile();
    caption = U("比準表作成 [") + wf.gszWorkPath + U("]");
    // The folder has to exist before the database can be created in it, and the file before the
    // load below.
    QDir().mkpath(wf.gszWorkPath);
    pickList().gszMdbPath = ComparisonTablePath();
    if (!FileExists(pickList().gszMdbPath))
        CreateDb_SI_HJN(pickList().gszMdbPath);
    caption = U("比準表作成 [") + pickList().gszMdbPath + U("]");

    // Stands at 1 while the inputs and grid are being filled, and goes back to 0 at the end.
    hjnStore().giHjnNoAutoSave = 1;
    // Taken as a copy, so the lock test below judges the key that Open was called with, even if
    // the shared one changes meanwhile.
    const HijunTableKey key = pickList().hjnKey;
    table.SetInputKey(key);
    ClearGrid_HJN(table);
    // One filled part is enough to lock, be it a text or just a number.
    locked = !key.gszHjnYoutoKuiki.isEmpty() || !key.gszHjnHijunName.isEmpty() || !key.gszHjnJoken.isEmpty() ||
             !key.gszHjnKomokuName.isEmpty() || key.gdHjnYoutoKuikiNo != 0 || key.gdHjnYoutoNo != 0;
    if (locked)
        LoadDb_HJN(table);
    else
        LoadStyleName(0, QString(), QString(), 0, 0);
    wf.gvBatchMode = 0;
    hjnStore().giHjnNoAutoSave = 0;
    Set_Midasi(table);
}

void HjnEditor::LoadInputs() {
    LoadDb_HJN(table);
}

void HjnEditor::Save() {
    SaveDb_HJN(table);
}

// An incomplete key counts as unchanged, so a half-typed one does not start a save or a question.
bool HjnEditor::InputKeyChanged() const {
    const HijunTableKey in = table.InputKey();
    return HijunKeyComplete(in) && !SameKeyTexts(in, pickList().hjnKey);
}

// Four outcomes: an incomplete key is refused with the missing parts named, the current key is
// saved at once, a key already on file needs a Yes before it is overwritten, and a new key is left
// to LoadDb_HJN to settle.
bool HjnEditor::SaveShown() {
    const HijunTableKey in = table.InputKey();
    if (!HijunKeyComplete(in)) {
        MsgBox(U("比準表は保存していません。") + MissingKeyParts(in) + U("を入力して下さい。"), vbExclamation);
        return false;
    }
    // A reference to the shared key: the assignment in the overwrite branch moves the shown table
    // to the typed key, so that the following Save writes it there.
    HijunTableKey &current = pickList().hjnKey;
    if (SameKeyTexts(in, current)) {
        Save();
        return true;
    }
    if (TableOnFile(in)) {
        if (MsgBox(KeyText(in) + U(" の比準表は既に存在します！　表示している表で上書きしますか？"),
                   vbYesNo + vbQuestion) != vbYes)
            return false;
        // The shown table is saved under its own key first, as before any change of key.
        if (HijunKeyComplete(current))
            Save();
        current = in;
        Save();
        return true;
    }
    bool declined = false;
    LoadDb_HJN(table, &declined);
    // Besides a declined question, this catches a load after which the inputs and the current key
    // still differ. Saving then would store the table under a key the user does not see.
    if (declined || !SameKeyTexts(table.InputKey(), current))
        return false;
    Save();
    return true;
}

bool HjnEditor::SettleBeforeClose() {
    // A batch run carries its tables itself and asks its own questions.
    if (workFile().gvBatchMode == 1)
        return false;
    const HijunTableKey in = table.InputKey();
    if (InputKeyChanged())
        return SaveShown();
    // Reached without a complete new key. The warning appears if neither the inputs nor the
    // current key are complete and the grid holds rows; with a complete current key the table
    // still has a place to be saved.
    if (!HijunKeyComplete(in) && !HijunKeyComplete(pickList().hjnKey) && table.SS1().DataRowCnt() > 0)
        MsgBox(U("表示している比準表は保存していません。") + MissingKeyParts(in) + U("が入力されていません。"),
               vbExclamation);
    return false;
}

void HjnEditor::Step(int direction) {
    if (!HjnFileExists())
        return;
    // Saved before the keys are read, so that a table stored just now is already part of the list.
    Save();
    struct Key {
        QString texts[4]; // 用途区域, 比準表名, 条件, 項目名
    };
    std::vector<Key> keys;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 用途区域, 比準表名, 条件, 項目名 FROM 主テーブル "
                                          "ORDER BY 比準表名, 用途区域番号, 条件番号, 項目名"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back({{Nz_Str(rs.Value(0)), Nz_Str(rs.Value(1)), Nz_Str(rs.Value(2)), Nz_Str(rs.Value(3))}});
    });
    // The inputs are ordered 用途区域, 条件, 項目名, 比準表名, the query 用途区域, 比準表名, 条件, 項目名. Hence the indexes
    // 0, 3, 1, 2 here and again when the target key is written back.
    const QString inputs[4] = {table.ImText1[0], table.ImText1[3], table.ImText1[1], table.ImText1[2]};
    int found = -1;
    for (size_t i = 0; i < keys.size() && found < 0; ++i)
        if (std::equal(std::begin(inputs), std::end(inputs), keys[i].texts))
            found = int(i);
    int target;
    // A known key moves to its neighbour: of five tables, the last is index 4, and a step of +1
    // gives 5 and the message. Four empty inputs lead to the first table in either direction, and
    // an unknown key changes nothing.
    if (found >= 0) {
        target = found + direction;
        if (target < 0 || target >= int(keys.size())) {
            MsgBox(direction < 0 ? U("最初のデータです。") : U("最後のデータです。"), vbInformation);
            return;
        }
    } else if (std::all_of(std::begin(inputs), std::end(inputs), [](const QString &s) { return s.isEmpty(); }) &&
               !keys.empty()) {
        target = 0;
    } else {
        return;
    }
    const Key &k = keys[size_t(target)];
    table.ImText1[0] = k.texts[0];
    table.ImText1[3] = k.texts[1];
    table.ImText1[1] = k.texts[2];
    table.ImText1[2] = k.texts[3];
    LoadInputs();
}

bool HjnEditor::ClearScreen() {
    if (MsgBox(U("画面をクリアしても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return false;
    ClearShown();
    return true;
}

// The current key is emptied together with the inputs, so the blank grid is no longer tied to the
// table shown before. The headings are rewritten last, from the cleared titles.
void HjnEditor::ClearShown() {
    HijunTableKey &key = pickList().hjnKey;
    for (QString &t : table.ImText1)
        t.clear();
    key.gszHjnYoutoKuiki.clear();
    key.gszHjnHijunName.clear();
    key.gszHjnJoken.clear();
    key.gszHjnKomokuName.clear();
    key.gdHjnYoutoKuikiNo = 0;
    table.ImNumber1[0] = table.ImNumber1[1] = 0;
    ClearGrid_HJN(table);
    Set_Midasi(table);
}

bool HjnEditor::ClearTable() {
    if (MsgBox(U("表をクリアしても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return false;
    // Unlike ClearShown, this leaves the key inputs and the current key as they are.
    ClearGrid_HJN(table, true);
    Set_Midasi(table);
    return true;
}

// The table name comes from the adopted name in the settings, not from the input; the other three
// parts come from the inputs. An incomplete key or a missing file gives (0, 0).
std::pair<int, int> HjnEditor::LocateHjnCell(const HjnCellHeadings &cell) const {
    HijunTableKey key;
    key.gszHjnYoutoKuiki = table.ImText1[0];
    key.gszHjnJoken = table.ImText1[1];
    key.gszHjnKomokuName = table.ImText1[2];
    key.gszHjnHijunName = gtSettings().AdoptedTableName;
    if (!HijunKeyComplete(key) || !HjnFileExists())
        return {0, 0};
    std::pair<int, int> found{0, 0};
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        const std::optional<HijunTableHeader> header = ReadHijunHeader(db, key);
        if (!header || (header->category != 1 && header->category != 2))
            return;
        Recordset rs = db.OpenRecordset(U("SELECT 行番号, 列番号, 行タイトル, 列タイトル FROM 格差テーブル WHERE ") +
                                            U(kHijunKeyWhere) + U(" ORDER BY 行番号, 列番号"),
                                        RecordsetType::Snapshot, HijunKeyValues(key));
        // The values are used when both are given, otherwise both titles; one of each is not
        // mixed.
        const bool byValue = !cell.rowValue.isEmpty() && !cell.colValue.isEmpty();
        const double x = Val((byValue ? cell.rowValue : cell.rowTitle).trimmed());
        const double y = Val((byValue ? cell.colValue : cell.colTitle).trimmed());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString rowTitle = Nz_Str(rs.Value(2)), colTitle = Nz_Str(rs.Value(3));
            // Category 1 needs equal titles. Category 2 reads the titles as exclusive upper limits
            // and takes the first hit by row, then column number: with limits 5, 10 and 20, a
            // grade of 10 lands on 20, because 10 > 10 fails.
            const bool hit = header->category == 1 ? rowTitle == cell.rowTitle && colTitle == cell.colTitle
                                                   : Val(rowTitle) > x && Val(colTitle) > y;
            if (hit) {
                // The query delivers the row number first, but the result is column first, hence
                // the swap.
                found = {int(Nz_Num(rs.Value(1))), int(Nz_Num(rs.Value(0)))};
                return;
            }
        }
    });
    return found;
}

// Saving has to come before the key texts are emptied, since they name the table being stored.
void HjnEditor::Close(bool save) {
    if (save)
        Save();
    HijunTableKey &key = pickList().hjnKey;
    key.gszHjnYoutoKuiki.clear();
    key.gszHjnHijunName.clear();
    key.gszHjnJoken.clear();
    key.gszHjnKomokuName.clear();
}

QStringList HjnEditor::KomokuList() const {
    QStringList out = BuiltInItems(table.ImText1[1]);
    if (!HjnFileExists())
        return out;
    QString where;
    QVariantList params;
    const std::pair<const char *, QString> filters[] = {
        {"用途区域", table.ImText1[0]}, {"比準表名", table.ImText1[3]}, {"条件", table.ImText1[1]}};
    // An empty input drops its condition: with 用途区域 and 条件 filled the text is " WHERE 用途区域 = ? AND
    // 条件 = ?", and with none filled the names of the whole file are offered.
    for (const auto &[field, value] : filters)
        if (!value.isEmpty()) {
            where += (where.isEmpty() ? U(" WHERE ") : U(" AND ")) + U(field) + U(" = ?");
            params << value;
        }
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT DISTINCT 項目名 FROM 主テーブル") + where + U(" ORDER BY 項目名"),
                                        RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = Nz_Str(rs.Value(0));
            // Names from the file follow the built-in ones and are skipped when already listed.
            if (!name.isEmpty() && !out.contains(name))
                out << name;
        }
    });
    return out;
}

QStringList HjnEditor::HijunNameList() const {
    QStringList out;
    if (!HjnFileExists())
        return out;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT DISTINCT 比準表名 FROM 主テーブル ORDER BY 比準表名"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            if (!Nz_Str(rs.Value(0)).isEmpty())
                out << Nz_Str(rs.Value(0));
    });
    return out;
}

// Entries have the form " 1|街路条件": a space, the number, a bar and the name.
QStringList HjnEditor::ConditionList() {
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << QStringLiteral(" %1|").arg(i + 1) + U(kConditions[i]);
    return out;
}

QString HjnEditor::ConditionName(double number) {
    const int n = int(number);
    // A fraction fails the comparison with its whole part: 2.5 becomes 2, which differs, so the
    // result is empty. The range check keeps the index within 0 to 5.
    return n == number && n >= 1 && n <= 6 ? U(kConditions[n - 1]) : QString();
}

} // namespace doza
