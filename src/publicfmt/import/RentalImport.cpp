/*
 * Writes the ticked rental records of a staged text into the rental case database. The run walks
 * the list and the text in step, taking one whole record per row whether ticked or not, so that
 * each key meets its own record. For a ticked row the header fields, values and codes are first
 * gathered in memory, then the overwrite question is settled, and only then are the three tables
 * written in one transaction. The overwrite answer lives in the application context, is reset at
 * the start of a run and carries over from case to case within it.
 */
#include "publicfmt/import/RentalImport.h"

#include <QFile>

#include <optional>
#include <tuple>
#include <vector>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/PubImportRun.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/CodeTableCache.h"
#include "storage/MasterLookups.h"
#include "storage/RentalCaseDb.h"

namespace doza {

namespace {

QString text(const ClsPubFmt2027 &r, const char *name) {
    return r.COLDATA(U(name)).toString();
}

// A column taken as number: numeric columns as they are, texts by their leading number (empty = 0).
double number(const ClsPubFmt2027 &r, const char *name) {
    const QVariant v = r.COLDATA(U(name));
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return Val(v.toString());
}

QString digitsOf(double v) {
    // Goes through a whole number because QString::number would print the double 20260401 as
    // 2.02604e+07. Any fraction is cut off.
    return QString::number(qint64(v));
}

QString padZeroRight(const QString &s, int width) {
    return s.size() >= width ? s : s + QString(width - s.size(), u'0');
}

struct EraParts {
    QString era;
    double year = 0, month = 0, day = 0;
};

// A yyyymmdd (or yyyymm) date column as era name, era year, month and day; all empty for 0.
EraParts eraPartsOf(double column) {
    EraParts p;
    if (column == 0)
        return p;
    // Filling up to eight digits lets a date without a day pass: 202604 becomes "20260400", which
    // gives month 4 and day 0.
    const QString padded = padZeroRight(digitsOf(column), 8);
    ClsDate date;
    date.SetSeirekiDate(padded);
    date.GetWareki();
    p.era = date.Era();
    // The era year is the first two characters of the converted date, while month and day come
    // from the western digits. Values below 0 are raised to 0.
    p.year = std::max(0.0, Val(date.WarekiDate().left(2)));
    p.month = std::max(0.0, Val(padded.mid(4, 2)));
    p.day = std::max(0.0, Val(padded.mid(6, 2)));
    return p;
}

// Goes by way of the era name, since the era master is asked by name here. A date that falls in no
// era gives 0.
double eraCodeOfDate(const QString &yyyymmdd) {
    ClsDate date;
    date.SetSeirekiDate(yyyymmdd);
    date.GetWareki();
    return date.Era().isEmpty() ? 0 : double(Mst001_CodeByName(date.Era()));
}

// Mst_LookupByMode of the value in that code database of the unified code folder: 内容 (mode 3) or 官報公示
// (mode 4); empty for a blank value, a missing database or a code it lacks.
QString codeName(const QString &folder, int kind, int mode, const QString &value) {
    return Mst_LookupByMode(AddBackslash(folder) + U("CODE_") + VbFormat(double(kind), U("000")) + U(".MDB"), mode, 0,
                            value);
}

QString buildingEra(const QString &v) {
    if (v == u"1")
        return U("昭和");
    if (v == u"2")
        return U("平成");
    if (v == u"3")
        return U("令和");
    if (v == u"0")
        return U("不詳");
    // An empty or unknown code gives no name, which differs from "0", whose name is "不詳".
    return QString();
}

QString remarks(const ClsPubFmt2027 &r) {
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    const char *names[4] = {"[特記事項][その他特記事項1]", "[特記事項][その他特記事項2]", "[特記事項][その他特記事項3]",
                            "[特記事項][その他特記事項4]"};
    for (int i = 0; i < 4; ++i) {
        const QString part = text(r, names[i]);
        out += part;
        // The length is counted in bytes, so a double-byte character counts as two. A part longer
        // than 117 bytes runs straight on into the next; a shorter one, even an empty one, ends
        // with a line break. Nothing follows the fourth part.
        if (i < 3 && AnsiLen(part) <= 117)
            out += crlf;
    }
    return out;
}

using Row = std::tuple<int, int, double>;

// One cell of a case is a row addressed by case key, page and number: it is edited when present
// and added when not. Overwriting a case therefore replaces the cells written here and leaves its
// other cells as they are. The caller must have set the index, because the seek relies on it.
void writeRow(Recordset &rows, const QString &kanri1, double kanri2, const Row &row) {
    const auto [page, no, value] = row;
    rows.Seek(QStringLiteral("="), kanri1, kanri2, double(page), double(no));
    if (rows.NoMatch()) {
        rows.AddNew();
    } else {
        rows.Edit();
    }
    rows.SetValue(U("管理１"), kanri1);
    rows.SetValue(U("管理２"), kanri2);
    rows.SetValue(U("頁番号"), double(page));
    rows.SetValue(U("値番号"), double(no));
    rows.SetValue(U("値"), value);
    rows.Update();
}

QString keyText(const QString &kanri1, double kanri2, const char *dash) {
    return kanri1 + U(dash) + VbFormat(kanri2, U("######"));
}

} // namespace

// Gives 1 when the case was written, 0 when the user kept the stored one and -1 when the writing
// failed and was rolled back. A database error before the transaction, such as one from the era
// master, is thrown to the caller instead.
int SAVE_SO_05(const ClsPubFmt2027 &r, const QString &kanri1, double kanri2, const RentalSaveContext &c) {
    Database &db = *c.db;
    // Only a text with this identification code carries the collection number in its spare
    // columns. For other texts the case number field and value 1/4 are not touched, so an
    // overwritten case keeps what it had there.
    const bool ours = text(r, "[区分][識別コード]") == u"VESTREL";

    // The header fields in the order they are set; a code column gives the name of its code.
    std::vector<std::pair<QString, QVariant>> header;
    auto field = [&](const char *name, const QVariant &v) { header.emplace_back(U(name), v); };
    // A code database that cannot be read leaves its field out, as a value that does not fit it.
    auto lookedUp = [&](const char *name, int kind, int mode, const QString &value) {
        try {
            field(name, codeName(c.codeFolder, kind, mode, value));
        } catch (const DbError &) {
        }
    };
    auto coded = [&](const char *name, int kind, const char *column) { lookedUp(name, kind, 3, text(r, column)); };
    auto gazette = [&](const char *name, int kind, const char *column) { lookedUp(name, kind, 4, text(r, column)); };
    const EraParts survey = eraPartsOf(number(r, "[調査年月日]"));
    const double rentDate = number(r, "[時点修正率][賃貸時点]");
    const EraParts rent = eraPartsOf(rentDate);
    field("管理１", kanri1);
    field("管理２", kanri2);
    // The text as it is; the Integer field takes a number and leaves out a text it cannot hold, as below.
    field("事例区分公開", text(r, "[公開区分][賃貸事例区分]"));
    if (ours)
        field("事例番号", text(r, "[文字フリー項目][文字予備1]"));
    field("評価員", text(r, "[収集者][評価員名]"));
    field("調査和暦", survey.era);
    // Written empty rather than left out, so that overwriting a case clears what the field held.
    field("郵便検索", QString());
    field("郵便番号", text(r, "[郵便番号]"));
    const QString place = text(r, "[所在及び地番][所在地]");
    // The chome option changes only the place name; the lot number and its addition are joined on
    // as they came.
    field("所在地番", (c.chomeDigits ? Chome_KanjiToDigits(place) : place) + text(r, "[所在及び地番][地番]") +
                          text(r, "[所在及び地番][その他の地番等]"));
    field("住居表示", text(r, "[住居表示]"));
    field("ビルアパート名", text(r, "[ビル・アパート名]"));
    coded("土地の種別", 106, "[行政的情報等][土地の種別]");
    coded("共益費との関係", 96, "[賃貸契約内容][共益費との関係]");
    coded("駐車場料金との関係", 97, "[賃貸契約内容][駐車場料金との関係]");
    coded("賃料水準", 92, "[賃料水準][賃料水準との関係]");
    coded("契約形態", 93, "[賃貸契約内容][契約形態]");
    coded("階層１", 101, "[賃貸物件内容][階層(自)地上地下]");
    coded("階層２", 101, "[賃貸物件内容][階層(至)地上地下]");
    gazette("方位", 7, "[賃貸物件内容][方位]");
    field("間取り", text(r, "[賃貸物件内容][間取り]"));
    field("賃貸和暦", rent.era);
    coded("契約賃貸", 102, "[賃貸物件内容][賃貸形式コード]");
    field("契約賃貸他", text(r, "[賃貸物件内容][賃貸形式その他]"));
    coded("契約用途", 100, "[賃貸物件内容][賃貸用途コード]");
    field("契約用途他", text(r, "[賃貸物件内容][賃貸用 その他]"));
    coded("契約内装", 103, "[賃貸物件内容][内装コード]");
    field("契約内装他", text(r, "[賃貸物件内容][内装その他]"));
    // These three flags pass through FlagText01 before their names are looked up, while the code
    // rows below store the plain column numbers.
    lookedUp("ＯＡフロアー", 85, 3, FlagText01(text(r, "[賃貸物件内容][設備ＯＡフロア]")));
    lookedUp("オートロック", 86, 3, FlagText01(text(r, "[賃貸物件内容][設備オートロック]")));
    lookedUp("ＥＶ", 94, 3, FlagText01(text(r, "[賃貸物件内容][設備ＥＶ]")));
    field("設備他", text(r, "[賃貸物件内容][設備その他内容]"));
    coded("事情の有無", 64, "[取引の事情][事情の有無]");
    field("事情の内容", text(r, "[取引の事情][事情の内容]"));
    field("建物用途", text(r, "[建物情報][建物・用途]"));
    coded("品等", 104, "[行政的情報等][建物品等]");
    gazette("構造", 42, "[建物情報][構造・区分]");
    field("その他構造", text(r, "[建物情報][構造・その他]"));
    const QString buildEraColumn = text(r, "[建物情報][建築時期・年号]");
    field("建築和暦", buildingEra(buildEraColumn));
    field("最寄り駅線", text(r, "[交通接近情報][最寄駅路線名]"));
    field("最寄り駅", text(r, "[交通接近情報][最寄駅名]"));
    gazette("最寄り駅方位", 7, "[交通接近情報][最寄駅からの方位]");
    field("最寄りバス停", text(r, "[交通接近情報][最寄バス停名]"));
    gazette("最寄りバス停方位", 7, "[交通接近情報][最寄バス停からの方位]");
    field("自然環境", text(r, "[環境情報][日照景観等]"));
    field("周辺利用状況", text(r, "[環境情報][周囲の利用状況]"));
    coded("区域区分", 41, "[行政的情報等][区域区分]");
    gazette("用途地域", 17, "[行政的情報等][用途地域]");
    field("特記事項", remarks(r));

    // Each entry is a page, a number and a value. The order of the entries does not matter, as
    // each is sought by its own address, but an address given twice would keep the later value.
    std::vector<Row> values;
    auto value = [&](int page, int no, double v) { values.emplace_back(page, no, v); };
    auto col = [&](const char *name) { return number(r, name); };
    const double circumstance = col("[取引の事情][事情補正率]");
    value(1, 2, col("[市区町村][都道府県コード]"));
    value(1, 3, col("[市区町村][市区町村コード]"));
    if (ours)
        value(1, 4, col("[数値フリー項目][数値予備1]"));
    value(1, 5, survey.year);
    value(1, 6, survey.month);
    value(1, 7, survey.day);
    value(1, 8, col("[賃貸物件内容][階層(自)階数]"));
    value(1, 9, col("[賃貸物件内容][階層(至)階数]"));
    value(1, 10, col("[賃貸物件内容][契約面積]"));
    value(1, 11, rent.year);
    value(1, 12, rent.month);
    value(1, 13, rent.day);
    value(1, 14, col("[時点修正率][契約期間]"));
    value(1, 15, col("[賃貸契約内容][運用利回り]"));
    value(1, 16, col("[賃貸契約内容][償却年数]"));
    value(1, 17, col("[賃貸契約内容][月額支払賃料総額]"));
    value(1, 18, col("[賃貸契約内容][月額支払賃料単価]"));
    value(1, 21, col("[賃貸契約内容][保証金等総額]"));
    value(1, 22, col("[賃貸契約内容][保証金等単価]"));
    value(1, 23, col("[賃貸契約内容][権利金等総額]"));
    value(1, 24, col("[賃貸契約内容][権利金等単価]"));
    value(1, 19, col("[賃貸契約内容][月額実質賃料総額]"));
    value(1, 20, col("[賃貸契約内容][月額実質賃料単価]"));
    value(1, 29, col("[賃貸契約内容][共益費総額]"));
    value(1, 28, col("[賃貸契約内容][共益費単価]"));
    // The only amount of money that is converted on the way: 120000 in the column is stored as
    // 10000.
    value(1, 30, col("[賃貸契約内容][駐車場料金単価]") / 12);
    // Stored as the distance from 100: 105 gives 5 and 95 gives -5. A column of 0 stays 0, where
    // the subtraction would give -100. Page 3 takes the same column unconverted.
    value(1, 25, circumstance == 0 ? 0 : circumstance - 100);
    value(2, 0, col("[建物情報][階数・地上]"));
    value(2, 1, col("[建物情報][階数・地下]"));
    value(2, 2, col("[建物情報][延床面積]"));
    value(2, 3, col("[建物情報][建築時期・年]"));
    value(2, 4, col("[建物情報][建築時期・月]"));
    value(2, 9, col("[交通接近情報][最寄駅道路距離]"));
    value(2, 10, col("[交通接近情報][最寄バス停道路距離]"));
    value(2, 11, col("[行政的情報等][指定建蔽率]"));
    value(2, 13, col("[行政的情報等][指定容積率]"));
    // Page 3 repeats the two unit rents stored on page 1 as numbers 20 and 18, so a change of
    // their source columns has to be made in both places.
    value(3, 0, col("[賃貸契約内容][月額実質賃料単価]"));
    value(3, 1, col("[賃貸契約内容][月額支払賃料単価]"));
    value(3, 2, circumstance);
    value(3, 3, col("[時点修正率][月率変動率]"));
    value(3, 4, col("[時点修正率][時点修正率]"));
    value(3, 5, col("[標準化補正][標準化補正率]"));

    const QString rentDigits = digitsOf(rentDate);
    std::vector<Row> codeRows;
    auto code = [&](int page, int no, double v) { codeRows.emplace_back(page, no, v); };
    // The rows with a fixed 0 are written as well: when a case is overwritten they replace the
    // codes it held before.
    code(1, 2, 0);
    code(1, 3, col("[収集者][評価員番号]"));
    // The era name found above is only the test for a usable date; the code itself is looked up
    // from the date padded to eight digits.
    code(1, 5, survey.era.isEmpty() ? 0 : eraCodeOfDate(padZeroRight(digitsOf(col("[調査年月日]")), 8)));
    code(1, 6, 0);
    code(1, 7, col("[郵便番号]"));
    for (int n = 8; n <= 11; ++n)
        code(1, n, 0);
    code(1, 12, col("[行政的情報等][土地の種別]"));
    code(1, 30, col("[賃貸契約内容][共益費との関係]"));
    code(1, 31, col("[賃貸契約内容][駐車場料金との関係]"));
    code(1, 32, col("[賃料水準][賃料水準との関係]"));
    code(1, 33, col("[賃貸契約内容][契約形態]"));
    code(1, 34, col("[賃貸物件内容][設備ＯＡフロア]"));
    code(1, 35, col("[賃貸物件内容][設備オートロック]"));
    code(1, 36, col("[賃貸物件内容][設備ＥＶ]"));
    code(1, 13, col("[賃貸物件内容][階層(自)地上地下]"));
    code(1, 14, col("[賃貸物件内容][階層(至)地上地下]"));
    code(1, 15, col("[賃貸物件内容][方位]"));
    code(1, 16, 0);
    // Year and month with the day set to 01, so that a column without a day still gives a full
    // date: 202604 becomes "20260401".
    code(1, 17, rentDate == 0 ? 0 : eraCodeOfDate(rentDigits.left(4) + rentDigits.mid(4, 2) + U("01")));
    code(1, 18, col("[賃貸物件内容][賃貸用途コード]"));
    code(1, 19, 0);
    code(1, 20, col("[賃貸物件内容][賃貸形式コード]"));
    code(1, 21, 0);
    code(1, 22, col("[賃貸物件内容][内装コード]"));
    code(1, 23, 0);
    code(1, 27, 0);
    code(1, 28, col("[取引の事情][事情の有無]"));
    code(1, 29, 0);
    code(2, 0, 0);
    code(2, 1, col("[行政的情報等][建物品等]"));
    code(2, 2, col("[建物情報][構造・区分]"));
    code(2, 3, 0);
    // "0" is the one code with a name in the header ("不詳") but no era behind it: it is stored as 0
    // without asking the era master.
    const QString buildEraName = buildEraColumn == u"0" ? QString() : buildingEra(buildEraColumn);
    code(2, 4, buildEraName.isEmpty() ? 0 : double(Mst001_CodeByName(buildEraName)));
    code(2, 8, 0);
    code(2, 9, 0);
    code(2, 10, col("[交通接近情報][最寄駅からの方位]"));
    code(2, 11, 0);
    code(2, 12, col("[交通接近情報][最寄バス停からの方位]"));
    code(2, 13, 0);
    code(2, 14, 0);
    code(2, 15, col("[行政的情報等][区域区分]"));
    code(2, 16, col("[行政的情報等][用途地域]"));
    for (int n = 17; n <= 19; ++n)
        code(2, n, 0);

    Recordset h = db.OpenRecordset(U("賃貸事例１"), RecordsetType::Table);
    h.SetIndex(U("IDX1"));
    // The row found here is the one edited further down, so nothing may move this recordset in
    // between.
    h.Seek(QStringLiteral("="), kanri1, kanri2);
    const bool found = !h.NoMatch();
    // With the answer at 2 the question is skipped and a stored case is overwritten at once. The
    // text has to be in the application context before the call, since AskOverwrite takes no
    // argument.
    if (found && appContext().giMsg1Answer != 2) {
        appContext().gszMsg1Text =
            keyText(kanri1, kanri2, "－") + U("の事例は既に存在しています。上書きしても良いですか？");
        const int answer = AskOverwrite();
        // Both answers leave the stored case alone, and nothing has been written up to here.
        // Whether the run goes on is decided by the caller from giMsg1Answer.
        if (answer == 1 || answer == 3)
            return 0;
    }

    // The case is one unit: every row of it is kept, or none.
    db.BeginTrans();
    try {
        if (found)
            h.Edit();
        else
            h.AddNew();
        for (const auto &[name, v] : header) {
            try {
                h.SetValue(name, v);
            } catch (const DbError &) {
                // A value that does not fit its field is left out; the rest of the case is still written.
            }
        }
        // A failure from here on is not confined to one field: it reaches the outer handler and
        // undoes the whole case.
        h.Update();
        Recordset v2 = db.OpenRecordset(U("賃貸事例２"), RecordsetType::Table);
        v2.SetIndex(U("IDX1"));
        for (const Row &row : values)
            writeRow(v2, kanri1, kanri2, row);
        Recordset v3 = db.OpenRecordset(U("賃貸事例３"), RecordsetType::Table);
        v3.SetIndex(U("IDX1"));
        for (const Row &row : codeRows)
            writeRow(v3, kanri1, kanri2, row);
        db.CommitTrans();
    } catch (...) {
        // The pending edit is dropped before the rollback. Each of the two steps swallows its own
        // failure, so that the rollback is tried in either case and the caller still gets -1.
        try {
            if (h.EditMode() != 0)
                h.CancelUpdate();
        } catch (...) {
        }
        try {
            db.Rollback();
        } catch (...) {
        }
        return -1;
    }
    return 1;
}

int JIREI_S05(const QString &folder, const QString &dbName, PubImportRun &run) {
    PubRunHooks &hooks = run.hooks;
    int total = 0;
    for (const PubImportRow &row : run.rows)
        total += row.ticked ? 1 : 0;
    if (hooks.progress)
        hooks.progress(0, total);
    // imported moves the meter and counts the ticked rows dealt with, including those kept or
    // failed; written counts the saved cases alone and is the result.
    int imported = 0;
    int written = 0;
    // Reset so that an answer given in an earlier run does not decide the overwriting in this one.
    appContext().giMsg1Answer = 0;
    run.stopped = run.openFailed = false;

    const QString path = AddBackslash(folder) + dbName;
    Database db;
    try {
        if (!FileExists(path))
            Create_ChintaiDB(U("SI_S05"), 0, path, db);
        if (!DB_Open(db, path)) {
            // Both flags are set, because stopped alone also stands for a stop by the user or a
            // text that cannot be read.
            run.stopped = run.openFailed = true;
            return 0;
        }
    } catch (const DbError &e) {
        MsgBox(U("賃貸事例を取り込めませんでした。\n[") + path + U("]\n") + e.description, vbCritical);
        run.stopped = run.openFailed = true;
        return 0;
    }
    // Declared before the record and its closer, so on leaving the function the text is closed
    // first and the database last, whichever way the function ends.
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};

    // The code lists and the era master are read once for the run.
    const CodeTableCacheScope cache;
    ClsPubFmt2027 record;
    RentalSaveContext context{&db, folders().gszUnifiedCodePath, run.options.chomeDigits};
    if (!record.InitClass(1, 3) || !record.FileReadOpenText(run.stagedFilePath)) {
        MsgBox(U("ファイルが存在しません。\n[") + run.stagedFilePath + U("]"), vbCritical);
        run.stopped = true;
        return 0;
    }
    struct FileCloser {
        ClsPubFmt2027 &r;
        ~FileCloser() { r.FileCloseText(); }
    } fileCloser{record};

    // The next record that reads whole; records the listing gave no row are passed over.
    auto readRecord = [&]() {
        for (;;) {
            // A result of -3 marks a line to pass over: if the second line of the text gives it,
            // the second call here delivers the third line, which is the one the second list row
            // was made from.
            const int got = record.FileReadExJIREI();
            if (got == 0)
                return true;
            if (got != -3)
                return false;
        }
    };
    // True means that the user wants to go on with the next row; this one is left out and keeps
    // its tick.
    auto cannotImport = [&](const PubImportRow &row) {
        return MsgBox(U("『") + keyText(row.key1, row.key2, "-") +
                          U("』\n\nは取り込めません。\nこのまま処理を継続しますか？\n"),
                      vbYesNo | vbCritical) == vbYes;
    };

    for (int i = 0; i < int(run.rows.size()); ++i) {
        // Asked between the rows only, so a stop never breaks off a case half-way.
        if (hooks.aborted()) {
            run.stopped = true;
            break;
        }
        PubImportRow &row = run.rows[size_t(i)];
        if (run.showRow)
            run.showRow(i);
        if (!row.ticked) {
            // An unticked row must still use up its record. Without this read, a ticked second row
            // after an unticked first one would save the first record under the second row's key.
            readRecord();
            continue;
        }
        if (hooks.status)
            hooks.status(U("ただいま、賃貸事例") + keyText(row.key1, row.key2, "－") + U("読込中・・"));
        int result = 0;
        if (!readRecord()) {
            if (!cannotImport(row)) {
                run.stopped = true;
                break;
            }
        } else {
            try {
                result = SAVE_SO_05(record, row.key1, row.key2, context);
            } catch (const DbError &) {
                // Catches what is thrown outside the transaction; a failure inside it already
                // comes back as -1. Both lead to the same question.
                result = -1;
            }
            if (result < 0 && !cannotImport(row)) {
                run.stopped = true;
                break;
            }
        }
        // Tested after the save because the overwrite question is asked inside it. The cases
        // written earlier in the run are committed and stay.
        if (appContext().giMsg1Answer == 3) {
            Beep();
            MsgBox(U("処理を中止しました。"), vbOKOnly);
            run.stopped = true;
            break;
        }
        ++imported;
        if (hooks.progress)
            hooks.progress(imported, total);
        // The tick goes only after the case is committed, so after a stop the remaining ticks show
        // what is still to be imported. A kept case (0) or a failed one keeps its tick too.
        if (result == 1) {
            ++written;
            row.ticked = false;
            if (hooks.untick)
                hooks.untick(i);
        }
    }
    // Reached after a stop as well: the list returns to its first row however the loop ended.
    if (run.showRow)
        run.showRow(0);
    return written;
}

} // namespace doza
