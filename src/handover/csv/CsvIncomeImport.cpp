/*
 * Turns each CSV record into one direct-method income card and, in the same transaction, updates
 * the register row of its lot. RunCsvIncomeImport reads the file, wraps each fitting record in
 * RecordItems, gets the title values from ReadTitle and hands both to WriteRecord. There FillCard
 * changes a card held in memory, CheckHeaderLengths and PlanCaseCard judge it, and after that
 * comes the write, followed by UpdateRegister and the commit. Items are addressed by number
 * throughout, so the name list, the value targets and the numbers in FillCard and UpdateRegister
 * must agree. Failures travel as exceptions to RunCsvIncomeImport, which ends the run there.
 */
#include "handover/csv/CsvIncomeImport.h"

#include <cmath>
#include <optional>
#include <vector>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/CsvReader.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "handover/csv/CsvImportReport.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QStringList BuildItemNames() {
    QStringList n = {"市区町村番号", "市区町村名", "標準宅地番号(文字20ﾊﾞｲﾄ)", "標準宅地番号1(数値4ﾊﾞｲﾄ)",
                     "標準宅地番号2(数値6ﾊﾞｲﾄ)", "分科会名", "評価員番号", "評価員名", "管理番号1", "管理番号2",
                     "用途", "建築面積", "構造", "階層F", "階層B", "延床面積", "指定建ぺい率", "基準建ぺい率",
                     "指定容積率", "基準容積率", "特例的容積率", "用途地域", "防火規制", "標準的画地地積",
                     "前面道路種別", "その他文字", "前面道路", "道路までの距離", "想定建物の概要",
                     "有効率の理由(%)", "有効率の理由(文章)"};
    const QStringList rent = {"階層min", "階層min種別", "階層max", "階層max種別", "用途", "床面積", "有効率",
                              "有効面積", "㎡当り賃料", "月額支払賃料", "保証金(月数)", "保証金", "権利金(月数)",
                              "権利金"};
    for (int line = 1; line <= 5; ++line)
        for (const QString &r : rent)
            n << r + QString::number(line);
    n << QStringList{"床面積計", "有効面積計", "月額支払賃料計", "保証金計", "権利金計", "年額支払賃料",
                     "共益費(円/㎡)", "年額共益費(円/㎡)", "共益費の算出根拠", "駐車場使用料", "台数",
                     "その他収入", "その他収入計", "賃倒れ損失根拠", "賃倒れ損失金額", "空室率A", "空室率B",
                     "空室等による損失額", "小計", "入居率(100-空室率A)", "保証金等の運用益", "償却年数",
                     "運用利回り", "年賦償還率", "権利金等の運用益及び償却額", "その他の収入に係る保証金等",
                     "入居率(100-空室率B)", "その他の収入に係る保証金等の運用益", "総収益/㎡"};
    const QStringList cases = {"実質賃料", "支払賃料", "事情補正", "時点修正", "標準化補正", "建物格差",
                               "地域要因比較", "基準階格差", "査定実質賃料", "査定支払賃料"};
    for (const char *x : {"A", "B", "C"})
        for (const QString &c : cases)
            n << QStringLiteral("事例") + QLatin1String(x) + c;
    n << QStringList{"標準的画地基準階実質賃料", "標準的画地基準階支払賃料", "基準階", "基準階地下文字",
                     "基準階判定フラグ"};
    // These 19 names fill items 166 to 184. They have no value row, but they keep the cost items
    // starting at 185.
    for (int i = 22; i <= 40; ++i)
        n << QStringLiteral("予備") + QString::number(i);
    n << QStringList{"修繕費実額相当額", "建物等の初期投資額", "建物等の初期投資額(㎡)", "設計管理料率",
                     "修繕費算出根拠率", "維持管理費実額相当額", "維持管理費算出根拠率", "公租公課土地実額相当額",
                     "公租公課土地算出根拠", "公租公課建物実額相当額", "公租公課建物算出根拠率1",
                     "公租公課建物算出根拠率2", "損害保険料実額相当額", "損害保険料算出根拠率",
                     "建物等の取壊費用の積立金実額相当額", "建物等の取壊費用の積立金算出根拠率", "その他費用",
                     "総費用(円/㎡)", "経費率", "躯体割合", "仕上割合", "設備割合", "未収入期間", "躯体の耐用年数",
                     "仕上の耐用年数", "設備の耐用年数", "元利逓増還元率", "躯体部分元利逓増還元率",
                     "仕上部分元利逓増還元率", "設備部分元利逓増還元率", "建物等に帰属する純収益(円/㎡)", "総収益",
                     "総費用", "純収益", "建物等の純収益", "土地に帰属する純収益", "未収入期間修正率",
                     "未収入純収益", "基本利率", "賃貸の変動率", "還元利回り", "収益価格", "1㎡収益価格"};
    return n;
}

// The destination of one numeric item. On page 3 a valueNo of 100 or more is a spread cell packed
// as 100 * row + column; otherwise it is an index into the page's number array. SetCardValue does
// the unpacking.
struct ValueTarget {
    int item;
    int page;
    int valueNo;
};

// Every numeric item and its value row(s) of 直接法２, in the order the card write takes them.
std::vector<ValueTarget> BuildValueTargets() {
    std::vector<ValueTarget> t;
    for (auto [item, v] : std::initializer_list<std::pair<int, int>>{
             {4, 4}, {5, 5}, {12, 7}, {14, 10}, {15, 11}, {16, 13}, {17, 23}, {18, 14}, {19, 15}, {20, 16},
             {21, 24}, {24, 17}, {27, 20}, {28, 21}, {30, 22}})
        t.push_back({item, 1, v});
    const int rentOffsets[14] = {3, -1, 4, -1, 5, 6, 7, 9, 10, 11, 12, 14, 13, 15};
    for (int line = 1; line <= 5; ++line)
        for (int i = 0; i < 14; ++i)
            if (rentOffsets[i] >= 0)
                t.push_back({32 + 14 * (line - 1) + i, 3, 100 * line + rentOffsets[i]});
    // Row 8 of the spread takes the totals, in the same columns as the rent lines above: 806 is
    // the floor area total under column 6. Numbers below 100 go to the number array of page 3.
    // Item 124 is listed twice because one yield feeds two inputs, 3 and 6.
    for (auto [item, v] : std::initializer_list<std::pair<int, int>>{
             {102, 806}, {103, 809}, {104, 811}, {105, 814}, {106, 815}, {107, 1}, {108, 13}, {109, 15},
             {111, 16}, {112, 17}, {113, 29}, {114, 10}, {116, 18}, {117, 20}, {118, 31}, {119, 21},
             {120, 22}, {121, 23}, {122, 4}, {123, 5}, {124, 3}, {124, 6}, {125, 8}, {126, 9}, {127, 25},
             {128, 26}, {129, 28}, {130, 12}})
        t.push_back({item, 3, v});
    // A case has 10 items in the CSV list but its rows on page 2 are 14 apart, beginning at 4.
    // Item 131 goes to 4, item 141 to 18 and item 160 to 28 + 4 + 9 = 41.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i)
            t.push_back({131 + 10 * k + i, 2, 14 * k + 4 + i});
    t.push_back({161, 2, 42});
    t.push_back({162, 2, 43});
    // Item 163 (基準階) is placed by item 164 and written apart.
    for (auto [item, p, v] : std::initializer_list<std::tuple<int, int, int>>{
             {185, 5, 2},  {186, 5, 0},  {187, 4, 8},  {188, 4, 10}, {189, 5, 1},  {190, 5, 5},  {191, 5, 4},
             {192, 5, 6},  {194, 5, 10}, {195, 5, 8},  {196, 5, 9},  {197, 5, 13}, {198, 5, 12}, {199, 5, 20},
             {200, 5, 19}, {201, 5, 21}, {202, 5, 23}, {203, 5, 24}, {204, 4, 1},  {205, 4, 19}, {206, 4, 2},
             {207, 4, 3},  {208, 4, 5},  {209, 4, 20}, {210, 4, 6},  {211, 4, 16}, {212, 4, 12}, {213, 4, 21},
             {214, 4, 14}, {215, 4, 18}, {216, 6, 0},  {217, 6, 1},  {218, 6, 2},  {219, 6, 3},  {220, 6, 4},
             {221, 6, 6},  {222, 6, 5},  {223, 4, 0},  {224, 4, 4},  {225, 6, 8},  {226, 6, 9},  {227, 6, 10}})
        t.push_back({item, p, v});
    return t;
}

// One record and the mapping that reads it.
class RecordItems {
public:
    // Both lists are held by reference, so the record's fields and the mapping must outlive this
    // object.
    RecordItems(const QStringList &fields, const QStringList &mapping) : fields_(fields), mapping_(mapping) {}
    // The field of the item's source column; nullopt when the item is unmapped.
    std::optional<QString> text(int item) const {
        // Column texts count from 1, so "3" gives k = 2, the third field. An empty cell or "0"
        // gives -1, which means unmapped, and so does an item number outside the mapping list.
        const QString cell = item >= 1 && item <= mapping_.size() ? mapping_[item - 1].trimmed() : QString();
        const double k = std::nearbyint(Val(cell) - 1); // a half goes to the even neighbour
        if (k < 0)
            return std::nullopt;
        // A column past the end of the record counts as mapped but empty. Its item therefore
        // overwrites the stored card value, where an unmapped item would keep it.
        return k < fields_.size() ? fields_[qsizetype(k)] : QString();
    }
    bool mapped(int item) const { return text(item).has_value(); }
    // An unmapped item and an empty field look alike here, so callers that must keep a stored
    // value ask mapped() first.
    QString str(int item) const { return text(item).value_or(QString()); }
    QString trimmed(int item) const { return str(item).trimmed(); }
    double number(int item) const { return Nz_Num(QVariant(str(item))); }

private:
    const QStringList &fields_;
    const QStringList &mapping_;
};

// The defaults stand when SI_01.MDB has no row under key 1: blank texts and zeros reach the card.
struct TitleValues {
    double appraiserCode = 0;
    QString appraiserName;
    QString era;
    double eraNo = 0;
    double year = 0;
};

// The prefecture is padded to two digits: stem sicd_4 with prefecture 5 names sicd_405.MDB.
QString LotCodeFile(const QString &stem, double prefCode) {
    return AddBackslash(folders().gszLotCodePath) + stem + VbFormat(prefCode, QStringLiteral("00")) +
           QStringLiteral(".MDB");
}

// ReadTitleAndAppraiser: nullopt when the title database is missing (the user has been told).
std::optional<TitleValues> ReadTitle(const CsvIncomeImportOptions &o, const RecordItems &r) {
    const QString path = LotFilePath(QStringLiteral("SI_01.MDB"));
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("初期設定を先に行ってください！"), vbExclamation);
        return std::nullopt;
    }
    TitleValues t;
    double titleCode = 0;
    QString titleName;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek works on the current index of a table-type recordset, so the index has to be chosen
        // first.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch()) {
            titleCode = Nz_Num(rs.Value(QStringLiteral("氏名№")));
            titleName = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("氏名"))));
            t.era = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("価格時点"))));
            t.year = std::nearbyint(Nz_Num(rs.Value(QStringLiteral("価格年"))));
            t.eraNo = std::nearbyint(Nz_Num(rs.Value(QStringLiteral("価格時点№"))));
        }
        rs.Close();
    });
    // Option 2 takes code and name from the title row. Options 0 and 1 both take the code from
    // item 7, rounded so that 12.5 becomes 12; 0 then reads the name from item 8, and 1 looks it
    // up by code. With item 7 unmapped the code is 0, and option 1 leaves the name blank; FillCard
    // writes these even over a stored card.
    if (o.appraiserOption == 2) {
        t.appraiserCode = titleCode;
        t.appraiserName = titleName;
        return t;
    }
    t.appraiserCode = r.mapped(7) ? double(qint32(std::nearbyint(r.number(7)))) : 0;
    if (o.appraiserOption == 0)
        t.appraiserName = r.trimmed(8);
    else if (r.mapped(7))
        t.appraiserName = LotCode_Lookup(LotCodeFile(QStringLiteral("sicd_4"), o.prefCode), t.appraiserCode,
                                         QStringLiteral("IDX2"))
                              .trimmed();
    return t;
}

// Card inputs of a value row of 直接法２ (the card's own addresses, so its load shows them).
void SetCardValue(CardBuffer &card, int page, int valueNo, double value) {
    // Undoes the packing of BuildValueTargets: 206 is row 2, column 6, and 806 is row 8, column 6.
    if (page == 3 && valueNo >= 100) {
        const int row = valueNo / 100, col = valueNo % 100;
        if (col == 5)
            return; // the rent line's use is the header's 収益用途 text; the card keeps no number for it
        card.setCell(QStringLiteral("vaSpread_S01_3"), col, row, CellText(value));
        return;
    }
    // The page picks the array and valueNo the index, so page 4 with value 8 is ImN_S01_4, input
    // 8.
    card.setNumber(QStringLiteral("ImN_S01_") + QString::number(page), valueNo, value);
}

const QString kTexts1 = QStringLiteral("ImT_S01_1");

double CodeOf(const QString &master, const QString &text) {
    return Mst_CodeByText(AddBackslash(folders().gszUnifiedCodePath) + master, 4, 0, text);
}

void FillCard(CardBuffer &card, const CsvIncomeImportOptions &o, const RecordItems &r, const TitleValues &t,
              const CaseKey &key) {
    // The card comes in either loaded from the database or cleared. Writes guarded by mapped()
    // keep a stored value the CSV has no column for; the unguarded ones, such as the key, the
    // title values and the lot number, replace it for every record.
    card.setText(kTexts1, 0, key.kanri1);
    card.setNumber(QStringLiteral("ImN_S01_1"), 0, key.kanri2);
    card.setText(kTexts1, 1, t.era);
    card.setCode(1, 1, t.eraNo);
    for (int i = 0; i < 3; ++i)
        card.setNumber(QStringLiteral("SSOption_S01_1"), i, i == 2 ? 1 : 0); // 一般
    card.setText(kTexts1, 2, r.trimmed(3));
    card.setCode(2, 1, 0);
    card.setText(kTexts1, 3, t.appraiserName);
    card.setCode(3, 1, t.appraiserCode);
    // Coded header texts: the code follows the text the header holds after this record. Each code sits at its
    // text input's index, where the card reads it: 構造２ is input 8 (input 7 is the present use's 構造１).
    struct Coded {
        int item;
        int input;
        const char *master;
    };
    // The text to code is read back from the card and not from the record, so an unmapped item
    // still gets the code of its stored text. Input 6 has no master, and its code is left alone.
    for (const Coded &c : {Coded{11, 6, nullptr}, Coded{13, 8, "CODE_042.MDB"}, Coded{22, 10, "CODE_017.MDB"},
                           Coded{23, 13, "CODE_018.MDB"}, Coded{25, 14, "CODE_010.MDB"}}) {
        if (r.mapped(c.item))
            card.setText(kTexts1, c.input, r.str(c.item));
        if (c.master)
            card.setCode(c.input, 1, CodeOf(QString::fromLatin1(c.master), card.text(kTexts1, c.input)));
    }
    if (r.mapped(29))
        card.setText(kTexts1, 15, r.str(29));
    // This text is not looked up in a master, so its code becomes 0 even when the text itself is
    // unmapped and kept.
    card.setCode(15, 1, 0);
    if (r.mapped(31))
        card.setText(kTexts1, 16, r.trimmed(31));
    card.setCode(16, 1, 0);
    for (int line = 1; line <= 5; ++line) {
        const int first = 32 + 14 * (line - 1);
        if (r.mapped(first + 1))
            card.setCell(QStringLiteral("vaSpread_S01_3"), 2, line, r.trimmed(first + 1));
        if (r.mapped(first + 4))
            card.setCell(QStringLiteral("vaSpread_S01_3"), 5, line, r.trimmed(first + 4));
    }
    if (r.mapped(110))
        card.setText(QStringLiteral("ImT_S01_3"), 1, r.str(110));
    if (r.mapped(115))
        card.setText(QStringLiteral("ImT_S01_3"), 2, r.str(115));
    if (r.mapped(193))
        card.setText(QStringLiteral("ImT_S01_5"), 0, r.str(193));

    card.setNumber(QStringLiteral("ImN_S01_1"), 1, t.year);
    card.setNumber(QStringLiteral("ImN_S01_1"), 2, o.prefCode);
    card.setNumber(QStringLiteral("ImN_S01_1"), 3, o.cityCode);
    // Items 4 and 5 belong to the lot number and are written even when unmapped, which is why the
    // loop below takes only items above 5.
    card.setNumber(QStringLiteral("ImN_S01_1"), 4, r.number(4));
    card.setNumber(QStringLiteral("ImN_S01_1"), 5, r.number(5));
    // Built for the first record and reused for the later ones, since the targets depend on no
    // input.
    static const std::vector<ValueTarget> targets = BuildValueTargets();
    for (const ValueTarget &v : targets)
        if (v.item > 5 && r.mapped(v.item))
            SetCardValue(card, v.page, v.valueNo, r.number(v.item));
    // Item 164 only chooses the row: exactly "B" after trimming selects 45, and anything else,
    // blank included, selects 44. Unless both columns are mapped, neither row is touched.
    if (r.mapped(163) && r.mapped(164))
        SetCardValue(card, 2, r.trimmed(164) == QLatin1String("B") ? 45 : 44, r.number(163));
}

// One choice of a register list: the accepted spellings joined by |, then the short name and the
// number that get stored.
struct Zoning {
    const char *texts;
    const char *shortName;
    qint16 number;
};

// The short name and number of a register list for the CSV text (exact match); nullopt for another text.
std::optional<std::pair<QString, qint16>> MatchTable(std::initializer_list<Zoning> table, const QString &text) {
    // Spellings are compared whole, so 商業地域 does not hit the row of 近隣商業地域. An empty text matches
    // nothing, because no row lists an empty spelling; UpdateRegister relies on this.
    for (const Zoning &z : table)
        if (QString::fromUtf8(z.texts).split(u'|').contains(text))
            return std::pair{QString::fromUtf8(z.shortName), z.number};
    return std::nullopt;
}

std::optional<std::pair<QString, qint16>> ZoningOf(const QString &t) {
    // Long, short and kanji-numeral spellings end in one stored form: 第一種低層住居専用地域 and 一低専 both
    // give １低専 with number 11.
    return MatchTable({{"近隣商業地域|近商", "近商", 4},
                       {"商業地域|商業", "商業", 5},
                       {"工業専用地域|工専", "工専", 6},
                       {"工業地域|工業", "工業", 7},
                       {"準工業地域|準工", "準工", 8},
                       {"第１種低層住居専用地域|１低専|第一種低層住居専用地域|一低専", "１低専", 11},
                       {"第２種低層住居専用地域|２低専|第二種低層住居専用地域|二低専", "２低専", 12},
                       {"第１種中高層住居専用地域|１中専|第一種中高層住居専用地域|一中専", "１中専", 13},
                       {"第２種中高層住居専用地域|２中専|第二種中高層住居専用地域|二中専", "２中専", 14},
                       {"第１種住居地域|１住居|第一種住居地域|一住居", "１住居", 15},
                       {"第２種住居地域|２住居|第二種住居地域|二住居", "２住居", 16},
                       {"準住居地域|準住居", "準住居", 17},
                       {"記載無し|無", "無", 0}},
                      t);
}

std::optional<std::pair<QString, qint16>> FireZoneOf(const QString &t) {
    return MatchTable({{"防火地域|防火", "防火", 1}, {"準防火地域|準防|準防火", "準防", 2}, {"無指定|無", "無", 0}}, t);
}

std::optional<std::pair<QString, qint16>> RoadKindOf(const QString &t) {
    // A road text outside this list gives nullopt. 道路 with number 0 is a listed text of its own
    // and not a fallback for the others.
    return MatchTable({{"国道", "国道", 10},
                       {"都道", "都道", 21},
                       {"道道", "道道", 22},
                       {"府道", "府道", 23},
                       {"県道", "県道", 24},
                       {"市道", "市道", 31},
                       {"区道", "区道", 32},
                       {"町道", "町道", 33},
                       {"村道", "村道", 34},
                       {"私道", "私道", 40},
                       {"農道", "農道", 51},
                       {"林道", "林道", 52},
                       {"区画街路", "区画街路", 60},
                       {"道路", "道路", 0}},
                      t);
}

// UpdateLotRegister inside the card's unit: nothing when the register or the lot is missing.
void UpdateRegister(LotTransaction &tx, const CsvIncomeImportOptions &o, const RecordItems &r) {
    const double m = CsvMunicipalityNumber(o.cityCode);
    const QString path = RegisterDbPath(m);
    // A missing register is not a failure: the return lets WriteRecord commit the card alone, and
    // the same holds below when the lot has no row. A register that exists but cannot be opened
    // throws instead, so the card is not committed either.
    if (!FileExists(path))
        return;
    const QString name = LotCode_Lookup(LotCodeFile(QStringLiteral("sicd_3"), o.prefCode), m, QStringLiteral("IDX2"));
    const LotKey lot{m, name, r.trimmed(3), r.number(4), r.number(5)};
    Database *db = tx.Open(path);
    if (!db)
        throw DbError(3051, QStringLiteral("登録データベースを開けません。"));
    Recordset &rs = tx.Table(db, QStringLiteral("主テーブル"));
    if (!SeekLot(rs, lot))
        return;
    rs.Edit();
    // No mapped() test is needed, since an unmapped item reads as empty and matches nothing. Both
    // fields then keep their values, as they do for an unlisted text. Name and number are set
    // together so that they stay a pair.
    auto put = [&](int item, auto match, const char *field, const char *numberField) {
        if (const auto hit = match(r.str(item))) {
            rs.SetValue(QString::fromUtf8(field), hit->first);
            rs.SetValue(QString::fromUtf8(numberField), hit->second);
        }
    };
    put(22, ZoningOf, "用途地域", "用途地域№");
    put(23, FireZoneOf, "防火規制", "防火規制№");
    put(25, RoadKindOf, "道路種別", "道路種別№");
    if (r.mapped(24)) {
        // The setting decides which one of the three area fields receives the value; the other two
        // keep what they hold.
        const int choice = gtSettings().CalcAreaChoice;
        const char *field = choice == 0 ? "地積" : choice == 2 ? "対象規模" : "標準規模";
        rs.SetValue(QString::fromUtf8(field), Val(r.str(24)));
    }
    // Val turns a text without a leading number into 0, so an empty cell in a mapped column stores
    // 0, while an unmapped item leaves the field alone.
    for (auto [item, field] : {std::pair{17, "指定建ぺい率"}, {19, "指定容積率"}, {20, "基準容積率"},
                               {21, "特例的容積率"}, {27, "道路幅員"}})
        if (r.mapped(item))
            rs.SetValue(QString::fromUtf8(field), Val(r.str(item)));
    rs.Update();
}

// The header field sizes the card's table does not enforce by itself; a longer text stops the run.
void CheckHeaderLengths(const CardBuffer &card) {
    struct Limit {
        const char *array;
        int index;
        int row;
        int size;
        const char *field;
    };
    static const Limit limits[] = {
        {"ImT_S01_1", 1, -1, 4, "KEY和暦"},       {"ImT_S01_1", 2, -1, 20, "宅地番号"},
        {"ImT_S01_1", 3, -1, 20, "評価員"},       {"ImT_S01_1", 6, -1, 24, "用途２"},
        {"ImT_S01_1", 8, -1, 6, "構造２"},        {"ImT_S01_1", 10, -1, 6, "用途地域"},
        {"ImT_S01_1", 13, -1, 6, "防火区分"},     {"ImT_S01_1", 14, -1, 10, "道路種類"},
        {"ImT_S01_1", 15, -1, 255, "最有効使用の判定"}, {"ImT_S01_1", 16, -1, 40, "有効率の理由"},
        {"ImT_S01_3", 1, -1, 64, "共益費の算出根拠"}, {"ImT_S01_3", 2, -1, 46, "貸倒損失の算出根拠"},
        {"ImT_S01_5", 0, -1, 40, "公租公課"},
    };
    // The size is counted in UTF-16 units, so a kana or common kanji counts as one: 用途２ takes 24
    // of them and the 25th throws. The check reads the finished card, so texts kept from a stored
    // card are measured too, and it runs before this record's card is written.
    for (const Limit &l : limits)
        if (card.text(QString::fromUtf8(l.array), l.index).size() > l.size)
            throw DbError(3163, QString::fromUtf8(l.field) + QStringLiteral("：フィールドが小さすぎて、追加しようとしたデータを格納できません。"));
    // The floor kind and use of the rent lines are spread cells and not text inputs, so the table
    // above cannot cover them.
    for (int line = 1; line <= 5; ++line) {
        if (card.cell(QStringLiteral("vaSpread_S01_3"), 2, line).size() > 4 ||
            card.cell(QStringLiteral("vaSpread_S01_3"), 5, line).size() > 24)
            throw DbError(3163, QStringLiteral("算出区分・収益用途：フィールドが小さすぎて、追加しようとしたデータを格納できません。"));
    }
}

// WriteIncomeCard and UpdateLotRegister of one record as one unit: a failure leaves neither written.
void WriteRecord(const CsvIncomeImportOptions &o, const RecordItems &r, const TitleValues &t, const CaseKey &key) {
    const QString path = JireiDB_Path(QStringLiteral("S01.MDB"));
    // A missing case database is created outside the transaction, so the new file stays even when
    // the record then fails.
    if (!FileExists(path)) {
        Database created;
        Create_ShuekiDB(QStringLiteral("SI_S01"), path, created);
    }
    LotTransaction tx;
    Database *db = tx.OpenToRead(path);
    if (!db)
        throw DbError(3051, QStringLiteral("事例データベースを開けません。"));
    CardBuffer card;
    // Loading the stored card first is what lets items without a CSV column survive an update. A
    // new key starts from a cleared card.
    if (CaseExists(*db, DirectCardKind(), key)) {
        ReadCaseCard(*db, DirectCardKind(), key, card);
    } else {
        card.setText(kTexts1, 0, key.kanri1);
        card.setNumber(QStringLiteral("ImN_S01_1"), 0, key.kanri2);
        ClearDirectCard(card);
    }
    FillCard(card, o, r, t, key);
    CheckHeaderLengths(card);
    // The plan is made against the database opened for reading. Only a plan with something in it
    // opens the file for writing; with an empty plan the card is left as stored and the register
    // update still runs.
    const CaseCardWrites writes = PlanCaseCard(*db, DirectCardKind(), key, card);
    if (!writes.empty()) {
        tx.Open(path);
        ApplyCaseCard(*db, key, writes);
    }
    UpdateRegister(tx, o, r);
    if (!tx.Commit())
        throw DbError(3051, QStringLiteral("保存できませんでした。"));
    // Set after the commit, so a failed record leaves the session on the key it had before.
    directCardSession().current = key;
}

} // namespace

const QStringList &CsvIncomeItemNames() {
    static const QStringList names = BuildItemNames();
    return names;
}

double CsvMunicipalityNumber(double cityCode) {
    // The limit itself is widened: 99 becomes 199, while 100 stays 100.
    return cityCode > 99 ? cityCode : cityCode + 100;
}

CsvIncomeImportResult RunCsvIncomeImport(const CsvIncomeImportOptions &o) {
    // Each early return below hands this back with completed still false, and with the count of
    // the cards saved up to then.
    CsvIncomeImportResult result;
    HourglassCursor hourglass;
    CsvImportTally tally;
    tally.fieldCount = o.fieldCount;
    tally.headerLine = o.headerLine;
    try {
        // Without the title page no card can be written: the run stops before anything is.
        if (!FileExists(LotFilePath(QStringLiteral("SI_01.MDB")))) {
            NormalCursor normal;
            MsgBox(QStringLiteral("初期設定を先に行ってください！"), vbExclamation);
            return result;
        }
        // All records are in memory before the first card is written, so a failure while reading
        // the file leaves the databases untouched.
        const std::vector<CsvRecord> records = ReadCsvFileWhole(o.csvPath, tally);
        bool first = true;
        int number = 0;
        for (const CsvRecord &record : records) {
            // Counts the header and the skipped records too, so it is the record's place in the
            // file and not the card count.
            ++number;
            const QStringList fields = record.Fields();
            // The header is passed over before CsvRecordFits sees it, so a header with another
            // number of fields is not judged as a record.
            const bool skipHeader = first && o.headerLine;
            first = false;
            if (skipHeader || !CsvRecordFits(fields, tally))
                continue;
            const RecordItems items(fields, o.sourceColumns);
            const std::optional<TitleValues> title = ReadTitle(o, items);
            if (!title)
                return result; // the title database went during the run: it stops after the box
            // Automatic numbers follow the imported count, so skipped records leave no gap. They
            // start at 1 in each run with an empty first part, and WriteRecord updates a card
            // already stored under such a key.
            const CaseKey key = o.autoNumber ? CaseKey{QString(), double(result.imported + 1)}
                                             : CaseKey{items.str(9), items.number(10)};
            if (key.IsEmpty()) {
                ++tally.noKey; // a card without a key cannot be stored or shown
                continue;
            }
            // Stays set when WriteRecord throws, so the tally given to CsvStopPlace carries the
            // number of the failing record.
            tally.writing = number;
            WriteRecord(o, items, *title, key);
            tally.writing = 0;
            ++result.imported;
        }
    } catch (const CsvFileRefused &e) {
        // The specific types stand ahead of std::exception, whose handler would otherwise take any
        // of them derived from it and lose their own number or message.
        NormalCursor normal;
        MsgBox(e.message, vbExclamation);
        return result;
    } catch (const CsvReaderError &e) {
        NormalCursor normal;
        ShowErrorBox(e.number, e.description);
        return result;
    } catch (const DbError &e) {
        NormalCursor normal;
        ShowErrorBox(e, CsvStopPlace(tally));
        return result;
    } catch (const std::exception &e) {
        NormalCursor normal;
        ShowErrorBox(0, QString::fromLocal8Bit(e.what()), CsvStopPlace(tally));
        return result;
    }
    NormalCursor normal;
    ShowCsvImportDone(QStringLiteral("CSV取込が完了しました。(") + QString::number(result.imported) +
                          QStringLiteral("件)") + kBreak + kBreak +
                          QStringLiteral("標準宅地番号を確認し、評価書－収益還元法の管理番号を確認して下さい！"),
                      tally);
    result.completed = true;
    return result;
}

} // namespace doza
