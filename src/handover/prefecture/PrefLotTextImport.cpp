/*
 * Moves lots from a quoted text file into the work databases in two separate steps with the grid
 * between them. ReadTakuchiText lists the file's lines as grid rows. ImportTakuchiText later takes
 * the municipality and appraiser from the title page, checks the ticked rows as a whole and stores
 * them one by one. Each lot passes through storeLot, which writes the register, the prices and the
 * lot tree inside one LotTransaction. Values stay text in the grid and are converted only while
 * being stored. Exceptions carry a failure out of the nested calls to the function that shows the
 * message.
 */
#include "handover/prefecture/PrefLotTextImport.h"

#include <QSet>
#include <optional>
#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/TextFile.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

constexpr int kTickCol = 1;

// A failure of one read, told with the read's message.
struct TakuchiReadError : std::runtime_error {
    // The message is kept twice: what() holds it as UTF-8, while text keeps the QString that the
    // handler shows.
    explicit TakuchiReadError(const QString &what) : std::runtime_error(what.toStdString()), text(what) {}
    QString text;
};

// A value of a lot that cannot be stored; ends the run at that lot.
struct TakuchiValueError : std::runtime_error {
    explicit TakuchiValueError(const QString &what) : std::runtime_error(what.toStdString()), text(what) {}
    QString text;
};

// A file the opener refused; it has told the user.
struct TakuchiRefused {};

// Spaces around a field and tabs inside it do not belong to the value.
QString cleanField(const QString &field) {
    QString t = field;
    t.replace(u'\t', u' ');
    return Trim(t);
}

// Only the first field is compared, so a lot line whose first field equals the first heading would
// be passed over too. value(0) gives an empty string for an empty list instead of failing.
bool isHeadingLine(const QStringList &fields) {
    return Trim(fields.value(0)) == StandardLotHeadings().value(0);
}

// Needs a full line of fields, because the indexes are not checked here; the caller's field count
// test guarantees it. Grid column 3 takes fields[1] and column 208 takes fields[206].
void appendRow(GridModel &grid, const QStringList &fields) {
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    grid.SetText(kTickCol, row, QStringLiteral("0"));
    // The first field goes through a number, so "0012" is listed as "12" and a text without
    // leading digits as "0".
    grid.SetText(2, row, CStr(Val(fields[0])));
    for (int c = 3; c <= kTakuchiGridColumns; ++c)
        grid.SetText(c, row, cleanField(fields[c - 2]));
}

// The values of one grid row by file column.
class TakuchiRow {
public:
    TakuchiRow(const GridModel &grid, int row) : m_grid(grid), m_row(row) {}
    // File columns count from 1 and the tick takes the first grid column, so file column 3 is read
    // from grid column 4, which appendRow filled from fields[2].
    QString text(int column) const { return m_grid.GetText(column + 1, m_row); }
    // An empty cell reads as 0, so callers cannot tell a missing number from a zero.
    double number(int column) const { return Val(text(column)); }

private:
    // Held by reference: the grid must outlive the row object, and a changed cell is seen at the
    // next read.
    const GridModel &m_grid;
    int m_row;
};

// Compares the two values as numbers, so 0.5 and 0 give 高低差, while 1 and "1.0", or two empty
// cells, give 等高.
QString levelClass(const TakuchiRow &r, int first, int second) {
    return r.number(first) != r.number(second) ? U("高低差") : U("等高");
}

// Converting a double outside int's range is undefined in C++, so such a value, or a NaN, becomes
// 0 first. A fraction is cut off: 12.9 gives 12.
int wholeNumber(double v) {
    return (v > -2147483648.0 && v < 2147483648.0) ? int(v) : 0;
}

// The coordinate's digits with "." after the integer digits; none for 0. A text the layout never writes (a
// point, a sign, fewer digits) cannot be stored.
std::optional<double> coordinate(const TakuchiRow &r, int column, int integerDigits) {
    const double v = r.number(column);
    // Zero stands for no coordinate, and an empty cell arrives here as zero as well.
    if (v == 0)
        return std::nullopt;
    // The check runs on the number written back as text, not on the cell, so leading zeros are
    // gone before the digits are counted.
    const QString digits = CStr(v);
    bool allDigits = digits.size() >= integerDigits;
    for (QChar ch : digits)
        allDigits = allDigits && ch >= u'0' && ch <= u'9';
    if (!allDigits)
        throw TakuchiValueError(U("座標の値「%1」が正しくありません。").arg(r.text(column)));
    // With two integer digits 356812345 becomes 35.6812345; with three, 1397671248 becomes
    // 139.7671248. Exactly as many digits as the integer part leaves an empty fraction.
    return Val(digits.left(integerDigits) + u'.' + digits.mid(integerDigits));
}

struct TitleStart {
    double shikuNo = 0;
    QString shiku;
    QString appraiser;
};

// The title page's municipality and appraiser; none after its message.
std::optional<TitleStart> readTitle() {
    // The title page must exist before any lot can be stored, since its municipality number is
    // part of each lot's key and also selects the register and price files.
    const QString path = ResolvePath(LotFilePath(QStringLiteral("SI_01.MDB")));
    if (!FileExists(path)) {
        MsgBox(U("表題入力を行ってから、ファイルを取り込んでください。"), vbExclamation);
        return std::nullopt;
    }
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return std::nullopt;
    // Stays empty when page 1 has no row, which is then handled like a municipality number of 0.
    std::optional<TitleStart> title;
    try {
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 市区町村コード№, 市区町村コード, 氏名 FROM 主テーブル WHERE 頁番号 = 1"),
            RecordsetType::Snapshot);
        if (!rs.IsEOF())
            title = TitleStart{Nz_Num(rs.Value(0)), RTrimBlanks(Nz_Str(rs.Value(1))), RTrimBlanks(Nz_Str(rs.Value(2)))};
        rs.Close();
    } catch (...) {
        // The database is closed before the exception travels on to ImportTakuchiText, which shows
        // a DbError as its stop message.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    if (!title || title->shikuNo == 0) {
        MsgBox(U("表題入力で市区町村を入力してください。"), vbExclamation);
        return std::nullopt;
    }
    return title;
}

// The whole lot number comes from file column 3 and the last two key parts stay 0. Within one
// municipality that text alone tells lots apart, which is why checkKeys compares nothing else.
LotKey rowKey(const TitleStart &title, const TakuchiRow &r) {
    return LotKey{title.shikuNo, title.shiku, r.text(3), 0, 0};
}

// Every ticked row names a lot of its own that the files can hold; false after the message.
bool checkKeys(const GridModel &grid, const std::vector<int> &rows) {
    // All rows are checked before the first is stored: a bad number in the tenth ticked row would
    // otherwise surface with nine lots already committed.
    QSet<QString> seen;
    for (int row : rows) {
        const QString lotNo = TakuchiRow(grid, row).text(3);
        QString problem;
        if (lotNo.isEmpty())
            problem = U("%1行目に画地番号がありません。").arg(row);
        else if (!LotNoFitsFiles(lotNo))
            problem = LotNoTooLongMessage() + U("（%1行目 %2）").arg(row).arg(lotNo);
        else if (seen.contains(lotNo))
            problem = U("画地番号「%1」の行が複数選ばれています。取り込む行を一つにしてください。").arg(lotNo);
        if (!problem.isEmpty()) {
            MsgBox(problem + U("\n取込は行いませんでした。"), vbExclamation);
            return false;
        }
        seen.insert(lotNo);
    }
    return true;
}

Database &openLotDb(LotTransaction &tx, const QString &fileName,
                    const std::function<void(long, const QString &, Database &)> &create) {
    // A null result is turned into an exception so that the call can stand as an argument of the
    // store functions; storeLot catches it and gives up the lot.
    Database *db = OpenWorkDbInSave(tx, fileName, create);
    if (!db)
        throw TakuchiRefused{};
    return *db;
}

Recordset seekOrAdd(Database &db, const QString &table, const LotKey &key, bool clearNew) {
    // The returned recordset is already in edit or add mode on the lot's row, and the caller must
    // finish with Update for the values to be written.
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        // Only a new row is initialised. An existing row keeps whatever the caller does not write.
        if (clearNew)
            INIT_Field(rs);
    }
    return rs;
}

// How a register field is made from its file column.
// LevelClass compares the column with the next; Appraiser names the column's appraiser number.
enum class RegConv { Text, Number, Shape, Frontage, LevelCode, Direction, LevelClass, Appraiser };

// One entry maps one file column, counted from 1, to one register field. A column may feed several
// fields: 157 gives both the appraiser's number and the name, and 12 gives both 地積 and 対象規模.
struct RegisterColumn {
    const char16_t *field;
    int column;
    RegConv conv;
    bool fieldSet; // through Field_Set (cut to the field), else assigned as it is
};

// In the order written, after the key, the short name, the filing number and the district.
// clang-format off
constexpr RegisterColumn kRegisterColumns[] = {
    {u"担当鑑定士№", 157, RegConv::Number, true},
    {u"担当鑑定士", 157, RegConv::Appraiser, true},
    {u"所在地番", 7, RegConv::Text, true},
    {u"住居表示", 9, RegConv::Text, true},
    {u"所有者名", 10, RegConv::Text, false},
    {u"地積", 12, RegConv::Number, false},
    {u"近隣地域", 75, RegConv::Text, false},
    {u"道路方位", 72, RegConv::Direction, true},
    {u"施設名", 43, RegConv::Text, false},
    {u"指定建ぺい率", 56, RegConv::Number, false},
    {u"指定容積率", 57, RegConv::Number, false},
    {u"標準規模", 79, RegConv::Number, false},
    {u"標準形状", 80, RegConv::Shape, false},
    {u"標準間口", 81, RegConv::Number, false},
    {u"標準奥行", 82, RegConv::Number, false},
    {u"標準高低差区分", 84, RegConv::LevelClass, true},
    {u"標準高低差", 83, RegConv::LevelCode, false},
    {u"標準高低差１", 84, RegConv::Number, true},
    {u"標準高低差２", 85, RegConv::Number, true},
    {u"標準接面関係", 86, RegConv::Frontage, false},
    {u"標準標準的使用", 77, RegConv::Text, false},
    {u"対象規模", 12, RegConv::Number, false},
    {u"対象間口", 64, RegConv::Number, false},
    {u"対象奥行", 65, RegConv::Number, false},
    {u"対象高低差区分", 70, RegConv::LevelClass, true},
    {u"対象高低差", 69, RegConv::LevelCode, false},
    {u"対象高低差１", 70, RegConv::Number, true},
    {u"対象高低差２", 71, RegConv::Number, true},
    {u"対象形状", 66, RegConv::Shape, false},
    {u"対象接面関係", 67, RegConv::Frontage, false},
    {u"対象利用現況", 76, RegConv::Text, false},
    {u"対象最有効使用", 78, RegConv::Text, false},
};
// clang-format on

// The appraiser name carries over from lot to lot: a number the master lacks keeps the name found last.
QVariant registerValue(const TakuchiRow &r, const RegisterColumn &c, QString &appraiser) {
    switch (c.conv) {
    case RegConv::Text:
        return r.text(c.column);
    case RegConv::Number:
        return r.number(c.column);
    case RegConv::Shape:
        return cnvKeikyo(r.number(c.column));
    case RegConv::Frontage:
        return convSetsumenKankei(r.number(c.column));
    case RegConv::LevelCode:
        return convKoteisa(r.number(c.column));
    case RegConv::Direction:
        return cnvSetsumenHoui(r.number(c.column));
    case RegConv::LevelClass:
        // Also reads the following column, so an entry with column 84 compares 84 with 85, and the
        // two must stay adjacent in the file layout.
        return levelClass(r, c.column, c.column + 1);
    case RegConv::Appraiser:
        // The name is looked up into the caller's variable, which is how it survives from one lot
        // to the next.
        GetAppraiserName(r.number(c.column), appraiser);
        return appraiser;
    }
    return {};
}

void storeRegister(Database &db, const TakuchiRow &r, const LotKey &key, QString &appraiser) {
    Recordset rs = seekOrAdd(db, QStringLiteral("主テーブル"), key, true);
    WriteLotKey(rs, key);
    Field_Set(rs, U("略称"), r.text(3));
    rs.SetValue(U("整理番号"), r.number(1));
    Field_Set(rs, U("予備数字"), QString());
    // The district text is derived from the code in column 156 and then itself decides 用途区分, so it
    // has to be worked out first.
    const QString district = convYotoChiku(wholeNumber(r.number(156)));
    Field_Set(rs, U("予備文字"), district);
    rs.SetValue(U("用途区分"), convYotoKubun(district));
    for (const RegisterColumn &c : kRegisterColumns) {
        const QString field = QString::fromUtf16(c.field);
        const QVariant value = registerValue(r, c, appraiser);
        if (c.fieldSet)
            Field_Set(rs, field, value);
        else
            rs.SetValue(field, value);
    }
    // A zero coordinate writes nothing, so a lot stored earlier keeps its latitude or longitude.
    // An unusable one throws before Update, and the lot is not committed.
    if (const auto lat = coordinate(r, 207, 2))
        rs.SetValue(U("緯度"), *lat);
    if (const auto lon = coordinate(r, 206, 3))
        rs.SetValue(U("経度"), *lon);
    rs.Update();

    // The second table of the same database holds the free texts under the same key; it gets its
    // own row even when the main row already existed.
    Recordset sub = seekOrAdd(db, QStringLiteral("サブテーブル"), key, true);
    WriteLotKey(sub, key);
    const std::pair<const char16_t *, int> others[] = {{u"街路その他", 24}, {u"交通その他", 38}, {u"環境その他", 49},
                                                       {u"行政その他", 58}, {u"標準その他", 87}, {u"対象その他", 73}};
    for (const auto &[field, column] : others)
        sub.SetValue(U(field), r.text(column));
    sub.Update();
}

void storePrices(Database &db, const TakuchiRow &r, const LotKey &key) {
    // A new row keeps the table's defaults in the fields not written here.
    Recordset rs = seekOrAdd(db, QStringLiteral("主テーブル"), key, false);
    WriteLotKey(rs, key);
    const std::pair<const char16_t *, int> prices[] = {
        {u"今回標準価格A", 15}, {u"前回標準価格B", 14}, {u"今回鑑定価格C", 155}, {u"前回鑑定価格D", 154}};
    for (const auto &[field, column] : prices)
        rs.SetValue(U(field), r.number(column));
    // The rates are calculated from the record's own fields, so the four prices must be set before
    // this is called.
    const auto rate = [&rs](const char16_t *a, const char16_t *b) {
        return ChangeRate(Nz_Num(rs.Value(U(a))), Nz_Num(rs.Value(U(b))));
    };
    Field_Set(rs, U("率1"), rate(u"今回標準価格A", u"前回標準価格B"));
    Field_Set(rs, U("率2"), rate(u"今回鑑定価格C", u"前回鑑定価格D"));
    rs.Update();
}

// One lot in all three files, committed as one unit; false when a file was refused.
bool storeLot(const GridModel &grid, int row, const TitleStart &title, QString &appraiser) {
    // Returning false ends the whole run without a further message from the caller.
    const TakuchiRow r(grid, row);
    const LotKey key = rowKey(title, r);
    const long shikuNo = long(title.shikuNo);
    try {
        // Lives inside the try block, so an exception from any of the three stores ends the
        // transaction before Commit is reached.
        LotTransaction tx;
        storeRegister(openLotDb(tx, RegisterDbFileName(shikuNo),
                                [shikuNo](long fileNo, const QString &path, Database &db) {
                                    CreateDb_H(fileNo, path, db, RegisterDbFileName(shikuNo), false);
                                }),
                      r, key, appraiser);
        storePrices(openLotDb(tx, MemoPriceDbFileName(shikuNo, MemoPriceDb::M),
                              [shikuNo](long fileNo, const QString &path, Database &db) {
                                  CreateDb_M(fileNo, path, db, MemoPriceDbFileName(shikuNo, MemoPriceDb::M), false);
                              }),
                    r, key);
        // The result is not needed: a lot already in the tree keeps its position, and the import
        // goes on either way.
        AppendParentLot(openLotDb(tx, QStringLiteral("SI_04.MDB"), &CreateDb_SI_04), key);
        if (!tx.Commit())
            return false;
    } catch (const TakuchiRefused &) {
        return false;
    }
    // Set only after the commit, so the register screen's key names the last lot that was really
    // stored.
    registerEntry().registerKey = key;
    return true;
}

} // namespace

Database *OpenWorkDbInSave(LotTransaction &tx, const QString &fileName,
                           const std::function<void(long, const QString &, Database &)> &create) {
    const long fileNo = workFile().glFileNo;
    // The callback captures fileNo and create by reference, so it is valid only until this
    // function returns.
    return tx.Open(ResolvePath(LotFilePath(fileName)), [&](const QString &path) {
        Database made;
        create(fileNo, path, made);
    });
}

bool AppendParentLot(Database &db, const LotKey &key) {
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (SeekLot(rs, key))
        return false;
    // Max over no rows gives Null, which Nz_Num turns into 0, so the first parent lot gets
    // position 1. With positions 1, 2 and 5 the next is 6; gaps are not filled.
    double last = 0;
    {
        Recordset m =
            db.OpenRecordset(QStringLiteral("SELECT Max(位置) FROM 主テーブル WHERE 親 = 1"), RecordsetType::Snapshot);
        if (!m.IsEOF())
            last = Nz_Num(m.Value(0));
    }
    rs.AddNew();
    // Must match the 親 = 1 filter of the query above, or the next lot added would be given the
    // same position again.
    rs.SetValue(QStringLiteral("親"), 1.0);
    WriteLotKey(rs, key);
    rs.SetValue(QStringLiteral("親標準宅地番号"), QString());
    rs.SetValue(QStringLiteral("親標準宅地番号１"), 0.0);
    rs.SetValue(QStringLiteral("親標準宅地番号２"), 0.0);
    rs.SetValue(QStringLiteral("位置"), last + 1);
    rs.Update();
    return true;
}

double ChangeRate(double a, double b) {
    // A zero b would divide by zero, and a zero on either side means there is no pair of prices to
    // compare. Otherwise 103000 against 98000 gives 105.1.
    if (a == 0 || b == 0)
        return 0;
    return RoundValue(a / b * 100, 1, -1);
}

bool ReadTakuchiText(GridModel &grid, const QString &path, PrefSkippedLines *skipped) {
    // A line ends at CR LF or at a lone CR.
    QuotedLineReader reader(true);
    bool ok = true;
    PrefSkippedLines passed;
    passed.fieldCount = kPrefLotColumns;
    {
        // Redrawing stays off until the end of this block, which covers clearing, filling and the
        // failure paths alike.
        const GridRedrawOff hold(&grid);
        // Rows of an earlier file never stay beside a failure to read this one.
        grid.SetMaxRows(0);
        try {
            if (!reader.Open(path))
                throw TakuchiReadError(U("ファイルを開けません。"));
            // A NUL or bytes that are no CP932 text would be listed and stored as they decode: refused first.
            if (const QString fault = TextFileFaultMessage(path); !fault.isEmpty())
                throw TakuchiReadError(fault);
            QStringList fields;
            // The first line is used up as the heading: only its field count is tested, and it is
            // never listed.
            if (!reader.Next(fields))
                throw TakuchiReadError(U("ファイルが空です。"));
            // A file of another layout would list nothing without a word.
            if (fields.size() != kPrefLotColumns)
                throw TakuchiReadError(U("見出し行が%1項目です（%2項目の標準宅地.txtではありません）。")
                                           .arg(fields.size())
                                           .arg(kPrefLotColumns));
            while (reader.Next(fields)) {
                // appendRow indexes the fields without checking, so this test must come before it.
                // The line number is noted for the completion message.
                if (fields.size() != kPrefLotColumns) {
                    passed.note(reader.LineNo());
                    continue;
                }
                if (isHeadingLine(fields))
                    continue;
                appendRow(grid, fields);
            }
        } catch (const TakuchiReadError &e) {
            // The handler for this type has to precede the one for std::exception, its base class,
            // which would otherwise catch it.
            ok = false;
            MsgBox(U("標準宅地の取り込みに失敗しました。 ｴﾗｰ内容：") + e.text);
        } catch (const std::exception &e) {
            ok = false;
            MsgBox(U("標準宅地の取り込みに失敗しました。 ｴﾗｰ内容：") + QString::fromUtf8(e.what()));
        }
        reader.Close();
    }
    // Handed over after a failure too, with the lines passed over up to that point.
    if (skipped)
        *skipped = passed;
    return ok;
}

void ImportTakuchiText(GridModel &grid, const PrefSkippedLines &skipped) {
    // The row being stored, for the stop message; it is still 0 when the failure comes from the
    // title page or the checks.
    int at = 0;
    try {
        const std::optional<TitleStart> title = readTitle();
        if (!title)
            return;
        const std::vector<int> rows = TickedRows(grid, kTickCol);
        if (!checkKeys(grid, rows))
            return;
        // Starts with the title page's name, so a first lot whose appraiser number is not found
        // gets that one.
        QString appraiser = title->appraiser;
        // The row is recorded before storeLot runs, so that the handlers below can name the lot
        // that failed.
        for (int row : rows)
            if (at = row; !storeLot(grid, row, *title, appraiser))
                return;
    } catch (const DbError &e) {
        MsgBox(PrefStoppedText(e.description, at), vbExclamation);
        return;
    } catch (const TakuchiValueError &e) {
        MsgBox(PrefStoppedText(e.text, at), vbExclamation);
        return;
    }
    // Reached only when no ticked row failed or was refused.
    MsgBox(PrefCompletionText(skipped), vbInformation);
}

} // namespace doza
