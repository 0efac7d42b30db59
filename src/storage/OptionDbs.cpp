/*
 * Turns layout texts into databases in two ways. A new file goes through createOption, which
 * builds it from the whole layout and then records its version stamp. An existing file is opened,
 * the layout is parsed into table definitions, and changeInPlace applies the difference in one
 * transaction and closes the file. The in-place additions write no version stamp: the sub-table is
 * judged by the file type property and the point fields by their names, so repeating a finished
 * addition changes nothing.
 */
#include "storage/OptionDbs.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "storage/CreateDatabase.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

// Sheet 0 lists official points, sheet 1 benchmark points; one row per sheet and row number.
const char *const kLayoutOpt9 = R"(
table 主テーブル
SS番号              | Double    | 0 |
行番号              | Double    | 0 |
標準宅地番号        | Text(60)  |   | allowed
標準宅地番号2       | Double    | 0 |
標準宅地番号3       | Double    | 0 |
番号1               | Text(60)  |   | allowed
番号2               | Double    | 0 |
番号3               | Double    | 0 |
補正項目            | Text(200) |   | allowed
公示価格A           | Double    | 0 |
公示標準化補正B     | Double    | 0 |
公示補正後価格      | Double    | 0 |
基準価格A           | Double    | 0 |
基準時点修正後価格B | Double    | 0 |
基準時点修正率      | Double    | 0 |
基準標準化補正C     | Double    | 0 |
基準補正後価格1     | Double    | 0 |
基準補正後価格2     | Double    | 0 |
街路                | Double    | 0 |
交通                | Double    | 0 |
環境                | Double    | 0 |
画地                | Double    | 0 |
行政                | Double    | 0 |
その他              | Double    | 0 |
補正率              | Double    | 0 |
for i = 1..6
  条件{i}           | Text(20)  |   | allowed
  項目{i}           | Text(40)  |   | allowed
  率{i}             | Double    | 0 |
end
index IDX1 | primary | SS番号, 行番号
)";

// The first five fields are the lot key under this file's own names; 標準宅地番号 is a separate text.
const char *const kLayoutOpt13 = R"(
table 主テーブル
市区町村№                 | Double    | 0 |
市区町村                   | Text(30)  |   | allowed
標準宅地                   | Text(30)  |   | allowed
番号1                      | Double    | 0 |
番号2                      | Double    | 0 |
区名                       | Text(30)  |   | allowed
区番号                     | Text(30)  |   | allowed
用途地区                   | Text(30)  |   | allowed
標準宅地番号               | Text(30)  |   | allowed
修正内容                   | Memo      |   | allowed
基準年度                   | Double    | 0 |
評価員番号                 | Double    | 0 |
評価員氏名                 | Text(30)  |   | allowed
地積                       | Double    | 0 |
所在地番                   | Text(100) |   | allowed
所在地番(町名)             | Text(60)  |   | allowed
所在地番(丁目)             | Text(60)  |   | allowed
所在地番(番地)             | Text(60)  |   | allowed
所在地番(号)               | Text(60)  |   | allowed
筆数                       | Double    | 0 |
住居表示                   | Text(100) |   | allowed
住居表示(町名)             | Text(60)  |   | allowed
住居表示(丁目)             | Text(60)  |   | allowed
住居表示(番地)             | Text(60)  |   | allowed
住居表示(号)               | Text(60)  |   | allowed
占有者名                   | Text(100) |   | allowed
種類区分                   | Double    | 0 |
標準単価1                  | Double    | 0 |
標準単価2                  | Double    | 0 |
基準地価格                 | Double    | 0 |
基準地見込標準価格         | Double    | 0 |
基準地の見込6ケ月時点修正率 | Double    | 0 |
見込標準価格               | Double    | 0 |
見込鑑定価格               | Double    | 0 |
見込標準3カ年変動率        | Double    | 0 |
時点見込修正率             | Double    | 0 |
基準地標準価格             | Double    | 0 |
基準地の6ケ月時点修正率    | Double    | 0 |
標準価格                   | Double    | 0 |
鑑定評価額                 | Double    | 0 |
標準価格3カ年変動率        | Double    | 0 |
時点修正率6ケ月            | Double    | 0 |
公示地番号                 | Text(60)  |   | allowed
基準地番号                 | Text(60)  |   | allowed
標準的間口                 | Double    | 0 |
標準的奥行                 | Double    | 0 |
標準的地積                 | Double    | 0 |
個性率                     | Double    | 0 |
前基準年度路線価           | Double    | 0 |
緯度                       | Double    | 0 |
経度                       | Double    | 0 |
隣接                       | Text(10)  |   | allowed
代表(住宅)                 | Text(10)  |   | allowed
代表(商業)                 | Text(10)  |   | allowed
主要5地点                  | Text(10)  |   | allowed
補正の有無                 | Text(10)  |   | allowed
評価の有無                 | Text(10)  |   | allowed
道路幅員                   | Double    | 0 |
路線の種別                 | Text(10)  |   | allowed
最寄駅線                   | Text(50)  |   | allowed
最寄駅名                   | Text(50)  |   | allowed
最寄駅直線距離             | Double    | 0 |
商業中心名                 | Text(50)  |   | allowed
商業中心距離               | Double    | 0 |
用途地域                   | Text(20)  |   | allowed
容積率指定                 | Double    | 0 |
容積率基準                 | Double    | 0 |
特例的容積率               | Double    | 0 |
追加鑑定フラグ             | Double    | 0 |
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地, 番号1, 番号2
)";

// The text cells of the screen grids. %1, %2 and %3 are the sizes of 市区町村, 標準宅地番号 and 値.
const char *const kLayoutSubTable2 = R"(
table サブテーブル２
市区町村№     | Double    | 0 |
市区町村       | Text(%1)  |   | allowed
標準宅地番号   | Text(%2)  |   | allowed
標準宅地番号１ | Double    | 0 |
標準宅地番号２ | Double    | 0 |
№             | Double    | 0 |
列             | Double    | 0 |
行             | Double    | 0 |
値             | Text(%3)  |   | allowed
index IDX1 | primary | 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行
)";

// What 主テーブル of a point database gained after its first releases, in the order it is appended.
const char *const kLayoutPointAdditions = R"(
table 主テーブル
備考           | Memo      |   | allowed
標準化街路     | Double    | 0 |
標準化交通     | Double    | 0 |
標準化環境     | Double    | 0 |
標準化画地     | Double    | 0 |
標準化行政     | Double    | 0 |
標準化その他   | Double    | 0 |
前年価格       | Double    | 0 |
対前年変動率   | Double    | 0 |
月率変動率     | Double    | 0 |
for i = 1..6
  標準化条件{i}   | Text(20) |   | allowed
  標準化内訳№{i} | Double   | 0 |
  標準化内訳{i}   | Text(20) |   | allowed
  標準化格差{i}   | Double   | 0 |
end
)";

void createOption(long fileNo, const QString &path, Database &db, const char *layout, const char *fileName) {
    CreateDatabaseFromSchema(path, db, {QString::fromUtf8(layout), QString()});
    // Comes after the creation, so a creation that throws leaves no stamp behind. The stamp goes
    // under the fixed name given here, not one taken from path.
    WriteSchemaVersion(fileNo, QString::fromUtf8(fileName));
}

// Runs the steps on the open file in one transaction, so a failure leaves it as it was; always closes it.
template <class Steps> void changeInPlace(Database &db, Steps steps) {
    // BeginTrans sits inside the try as well, so the file is also closed when the transaction
    // cannot even start.
    try {
        db.BeginTrans();
        steps();
        db.CommitTrans();
    } catch (...) {
        // An error of the rollback itself is swallowed here, so that the caller receives the first
        // failure, the one that explains what went wrong.
        try {
            // The depth is 0 when BeginTrans failed, and then there is nothing to roll back.
            if (db.TransactionDepth() > 0)
                db.Rollback();
        } catch (...) {
        }
        // Close before rethrowing: the callers have no cleanup of their own for steps that fail.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// The sizes fill the layout's three text fields. The file type serves twice, as the test for a
// finished file and as the value written at the end.
void addSubTable2(const QString &path, const QString &fileType, int townSize, int lotSize, int valueSize) {
    // The existence test comes first, so the type is asked only of a file that is there. A file
    // whose type differs from fileType goes on to be opened.
    if (!FileExists(path) || Db_GetFileType(path) == fileType)
        return;
    Database db;
    if (!DB_Open(db, path))
        return; // the opener has shown its error box
    // Each arg() replaces the lowest placeholder left, so the order of the calls matters: 10, 20
    // and 100 give Text(10) for 市区町村, Text(20) for 標準宅地番号 and Text(100) for 値.
    const std::vector<TableDef> tables =
        ParseSchemaText(QString::fromUtf8(kLayoutSubTable2).arg(townSize).arg(lotSize).arg(valueSize));
    // Table and property must arrive together. If the table were kept without the property, the
    // next call would not recognise the file as finished and would fail on creating the table
    // again.
    changeInPlace(db, [&] {
        db.CreateTableDef(tables.front());
        const QString property = QString::fromUtf8(kFileTypeProperty);
        db.CreateProperty(property, fileType);
        db.SetProperty(property, fileType);
    });
}

} // namespace

void CreateDb_SI_OPT_9(long fileNo, const QString &path, Database &db) {
    createOption(fileNo, path, db, kLayoutOpt9, "SI_OPT_9.MDB");
}

// Reads the size from the same layout the file is created with, so a changed Text(n) there takes
// effect here without a second list to maintain.
int SI_OPT_9_TextSize(const QString &field) {
    // Parsed at the first call and kept until the program ends, which also keeps the field pointer
    // below valid.
    static const std::vector<TableDef> tables = ParseSchemaText(QString::fromUtf8(kLayoutOpt9));
    // Numbered fields are looked up by their expanded names: 項目3 comes from the loop line 項目{i}
    // and gives 40. 率3 is found too but is a Double, so it gives 0, as does an unknown name, for
    // which the pointer is null.
    const FieldDef *f = tables.front().field(field);
    return f && f->type == DbType::Text ? f->size : 0;
}

void CreateDb_SI_OPT_13(long fileNo, const QString &path, Database &db) {
    createOption(fileNo, path, db, kLayoutOpt13, "SI_OPT_13.MDB");
}

void AddSubTable2_SI_05(const QString &path) {
    // This text must stay equal to the type the finished files carry; with another one they would
    // be taken for unfinished and changed again.
    addSubTable2(path, QStringLiteral("SI_05"), 10, 20, 100);
}
void AddSubTable2_SI_06(const QString &path) {
    addSubTable2(path, QStringLiteral("SI_06"), 10, 20, 100);
}
// The cost-approach file keeps longer texts.
void AddSubTable2_SI_07(const QString &path) {
    // 255 is the most a Text field of a Jet database can hold; longer text would need a Memo
    // field.
    addSubTable2(path, QStringLiteral("SI_07"), 255, 255, 255);
}
void AddSubTable2_SI_08(const QString &path) {
    addSubTable2(path, QStringLiteral("SI_08"), 10, 20, 100);
}

// Works field by field, so a file that has only some of the additions gets just the rest. One that
// already has 備考 but nothing else gains 33 fields: 9 single ones and 4 for each of the 6 breakdown
// lines.
void AddPointStandardizationFields(const QString &path) {
    if (!FileExists(path))
        return;
    Database db;
    if (!DB_Open(db, path))
        return; // the opener has shown its error box
    // Only the table name and the field list of this definition are used; the table itself is
    // never created from it.
    const TableDef additions = ParseSchemaText(QString::fromUtf8(kLayoutPointAdditions)).front();
    changeInPlace(db, [&] {
        // Read before the first field is added, so a file without the table fails here with
        // nothing changed.
        const TableDef current = db.GetTableDef(additions.name);
        for (const FieldDef &f : additions.fields) {
            // Compares names only: a field already there keeps its type and size even where the
            // layout says otherwise. New fields are appended in layout order, after those the
            // table has.
            if (!current.field(f.name))
                db.AddField(additions.name, f);
        }
    });
}

} // namespace doza
