/*
 * Turns standard lots into comma-separated text lines in two layouts, a topology one and a
 * prefectural one, and writes finished lines to a file. StandardLotReader seeks a lot by its key
 * and collects its register row, plus the sub-table and memo rows where they exist.
 * TopologyLotLine and PrefLotLine then fill a list of fields from those rows, driven by a column
 * table each, and join it. Headings, code tables and both layouts share one column numbering that
 * starts at 1, so a change to the numbering touches them all.
 */
#include "handover/lottext/StandardLotText.h"

#include <QDir>
#include <QHash>
#include <utility>
#include <vector>

#include "exchange/ColumnTextFile.h"
#include "exchange/FieldText.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "common/UncarriedTexts.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// The position is the column number: the entry at index 0 is column 1. Inserting or removing a
// heading shifts the later ones against the column numbers used in codeTableOf, kTopoColumns and
// kPrefColumns.
const char16_t *const kHeadings[kStandardLotFullColumns] = {
    // 1
    u"ＩＤ番号",
    u"画地区分",
    u"画地番号",
    u"適用地区",
    u"市町村コード",
    u"町名コード",
    u"町丁目字",
    u"地番",
    u"住居表示",
    u"所有者",
    u"地目",
    u"地積",
    u"価格時点",
    u"前回価格",
    u"価格",
    u"事情補正時点修正率",
    u"時点修正率の内訳",
    u"建付減価率",
    u"街路条件１",
    u"街路条件２",
    // 21
    u"街路条件３",
    u"街路条件４",
    u"街路条件５",
    u"他街路条件名",
    u"他街路条件格差",
    u"交通接近条件１",
    u"交通接近条件１距離",
    u"交通接近条件２",
    u"交通接近条件２距離",
    u"交通接近条件３",
    u"交通接近条件３距離",
    u"交通接近条件４",
    u"交通接近条件４距離",
    u"交通接近条件５",
    u"交通接近条件５距離",
    u"交通接近条件６",
    u"交通接近条件６距離",
    u"他交通条件名",
    u"他交通条件格差",
    u"環境条件１",
    // 41
    u"環境条件２",
    u"環境条件３",
    u"公害施設名",
    u"環境条件４",
    u"環境条件５",
    u"環境条件６",
    u"環境条件７",
    u"環境条件８",
    u"他環境条件名",
    u"他環境条件格差",
    u"行政的条件１",
    u"行政的条件２",
    u"行政的条件３",
    u"行政的条件４",
    u"行政的条件５",
    u"指定建ぺい率",
    u"指定容積率",
    u"他行政的条件名",
    u"他行政的条件格差",
    u"個別系統連続性",
    // 61
    u"個別道路幅員",
    u"個別交通接近",
    u"個別環境条件",
    u"間口",
    u"奥行",
    u"画地の形状",
    u"接面関係",
    u"側道等幅員",
    u"高低差区分",
    u"接面高低差１",
    u"接面高低差２",
    u"接面方位",
    u"他画地条件名",
    u"他画地条件格差",
    u"近隣地域範囲",
    u"利用現況",
    u"標準的使用",
    u"最有効使用",
    u"標準規模",
    u"標準形状",
    // 81
    u"標準間口",
    u"標準奥行",
    u"標準高低差区分",
    u"標準接面高低差１",
    u"標準接面高低差２",
    u"標準接面関係",
    u"標準その他",
    u"規模格差",
    u"間口格差",
    u"奥行格差",
    u"高低差格差",
    u"形状格差",
    u"接面格差",
    u"方位格差",
    u"個性率標準化補正",
    u"取１街路補正",
    u"取１交通補正",
    u"取１環境補正",
    u"取１行政補正",
    u"取２街路補正",
    // 101
    u"取２交通補正",
    u"取２環境補正",
    u"取２行政補正",
    u"取３街路補正",
    u"取３交通補正",
    u"取３環境補正",
    u"取３行政補正",
    u"取４街路補正",
    u"取４交通補正",
    u"取４環境補正",
    u"取４行政補正",
    u"取５街路補正",
    u"取５交通補正",
    u"取５環境補正",
    u"取５行政補正",
    u"公街路補正",
    u"公交通補正",
    u"公環境補正",
    u"公行政補正",
    u"基街路補正",
    // 121
    u"基交通補正",
    u"基環境補正",
    u"基行政補正",
    u"取時点修正率",
    u"取時点修正率補正",
    u"取１街路補正名",
    u"取１交通補正名",
    u"取１環境補正名",
    u"取１行政補正名",
    u"取２街路補正名",
    u"取２交通補正名",
    u"取２環境補正名",
    u"取２行政補正名",
    u"取３街路補正名",
    u"取３交通補正名",
    u"取３環境補正名",
    u"取３行政補正名",
    u"取４街路補正名",
    u"取４交通補正名",
    u"取４環境補正名",
    // 141
    u"取４行政補正名",
    u"取５街路補正名",
    u"取５交通補正名",
    u"取５環境補正名",
    u"取５行政補正名",
    u"公街路補正名",
    u"公交通補正名",
    u"公環境補正名",
    u"公行政補正名",
    u"基街路補正名",
    u"基交通補正名",
    u"基環境補正名",
    u"基行政補正名",
    u"前回鑑定価格",
    u"今回鑑定価格",
    u"用途地区",
    u"評価員番号",
    u"備考１",
    u"備考２",
    u"備考３",
    // 161
    u"備考４",
    u"備考５",
    u"備考６",
    u"備考７",
    u"備考８",
    u"備考９",
    u"備考１０",
    u"自然公園法",
    u"備考１１",
    u"備考１２",
    u"備考１３",
    u"備考１４",
    u"備考１５",
    u"備考１６",
    u"備考１７",
    u"備考１８",
    u"備考１９",
    u"備考２０",
    u"交通接近条件７",
    u"交通接近条件８",
    // 181
    u"交通接近条件８距離",
    u"交通接近条件９",
    u"交通接近条件９距離",
    u"その他条件名",
    u"その他条件格差",
    u"取１その他補正",
    u"取２その他補正",
    u"取３その他補正",
    u"取４その他補正",
    u"取５その他補正",
    u"取１その他補正名",
    u"取２その他補正名",
    u"取３その他補正名",
    u"取４その他補正名",
    u"取５その他補正名",
    u"公その他補正",
    u"基その他補正",
    u"公その他補正名",
    u"基その他補正名",
    u"旧画地番号",
    // 201
    u"前回時点１",
    u"前回時点２",
    u"前回時点３",
    u"測地系区分",
    u"座標コード",
    u"座標X",
    u"座標Y",
    u"公示地基準地番号_1",
    u"公示地基準地番号_2",
    u"備考２１",
    u"備考２２",
    u"備考２３",
    u"備考２４",
    u"備考２５",
    u"備考２６",
    u"備考２７",
    u"備考２８",
    u"備考２９",
    u"備考３０",
};

using CodeTable = QHash<QString, int>;

// Returns the table that turns a stored text into the number for a topology column. The tables are
// static, so the returned reference stays valid and they are built once. A column without a table
// gets the empty one, in which each lookup fails.
const CodeTable &codeTableOf(int column) {
    static const CodeTable none;
    static const CodeTable roadSystem{{U(u"良"), 1}, {U(u"普通"), 4},       {U(u"劣"), 2},
                                      {U(u"否"), 2}, {U(u"行き止まり"), 3}, {U(u"階段"), 5}};
    static const CodeTable roadKind{{U(u"国道"), 1}, {U(u"都道"), 2}, {U(u"県道"), 2},
                                    {U(u"市道"), 2}, {U(u"農道"), 5}, {U(u"私道"), 4}};
    // Several spellings may share one code: 有 and 舗装 both give 1. The lookup compares whole texts,
    // so each spelling found in the register needs its own entry.
    static const CodeTable pavement{{U(u"有"), 1}, {U(u"無"), 2}, {U(u"舗装"), 1}, {U(u"未舗装"), 2}};
    static const CodeTable water{{U(u"有"), 1}, {U(u"無"), 2}, {U(u"引込可"), 1}, {U(u"専用水道"), 1}, {U(u"水道"), 1}};
    static const CodeTable haveNot{{U(u"有"), 1}, {U(u"無"), 2}};
    static const CodeTable gas{
        {U(u"有"), 1}, {U(u"無"), 2}, {U(u"都市ガス"), 1}, {U(u"簡易ガス"), 1}, {U(u"引込可"), 1}};
    static const CodeTable naturalState{{U(u"平坦地"), 1}, {U(u"高台地"), 2}, {U(u"低　地"), 3},
                                        {U(u"傾斜地"), 4}, {U(u"埋立地"), 5}, {U(u"その他"), 6}};
    static const CodeTable commercialArea{{U(u"高度商業地域"), 1},
                                          {U(u"準高度商業地域"), 2},
                                          {U(u"普通商業地域"), 3},
                                          {U(u"近隣商業地域"), 4},
                                          {U(u"郊外路線商業地域"), 5}};
    static const CodeTable readjustment{
        {U(u"施行済"), 1}, {U(u"施行中"), 2}, {U(u"未施行"), 3}, {U(u"事業計画なし"), 4}};
    static const CodeTable planningArea{
        {U(u"市街化区域"), 1}, {U(u"市街化調整区域"), 3}, {U(u"非線引都市計画区域"), 2}, {U(u"都市計画区域外"), 4}};
    static const CodeTable zoning{{U(u"１低専"), 1}, {U(u"２低専"), 2}, {U(u"１中専"), 3}, {U(u"２中専"), 4},
                                  {U(u"１住居"), 5}, {U(u"２住居"), 6}, {U(u"準住居"), 7}, {U(u"近商"), 8},
                                  {U(u"商業"), 9},   {U(u"準工"), 10},  {U(u"工業"), 11},  {U(u"工専"), 12},
                                  {U(u"指定無"), 13}};
    static const CodeTable fireZone{{U(u"防火地域"), 1}, {U(u"準防火地域"), 2}, {U(u"無"), 3},
                                    {U(u"防火"), 4},     {U(u"準防火"), 5},     {U(u"無指定"), 6}};
    static const CodeTable shape{{U(u"正方形"), 1},       {U(u"ほぼ正方形"), 2},   {U(u"長方形"), 3},
                                 {U(u"ほぼ長方形"), 4},   {U(u"台形"), 5},         {U(u"ほぼ台形"), 6},
                                 {U(u"不整形"), 7},       {U(u"ほぼ整形"), 8},     {U(u"整形"), 8},
                                 {U(u"正方形地"), 1},     {U(u"ほぼ正方形地"), 2}, {U(u"長方形地"), 3},
                                 {U(u"ほぼ長方形地"), 4}, {U(u"台形地"), 5},       {U(u"ほぼ台形地"), 6},
                                 {U(u"不整形地"), 7},     {U(u"ほぼ整形地"), 8},   {U(u"整形地"), 8}};
    static const CodeTable frontage{{U(u"角地"), 1},   {U(u"準角地"), 2}, {U(u"２方路"), 3},
                                    {U(u"３方路"), 4}, {U(u"４方路"), 5}, {U(u"中間画地"), 6}};
    static const CodeTable height{{U(u"高"), 2}, {U(u"低"), 3}};
    static const CodeTable direction{{U(u"東"), 1},   {U(u"南"), 2},   {U(u"西"), 3},
                                     {U(u"北"), 4},   {U(u"南東"), 5}, {U(u"南西"), 6},
                                     {U(u"北西"), 7}, {U(u"北東"), 8}, {U(u"接面道路無"), 9}};
    static const CodeTable district{{U(u"高度商業地区Ⅰ"), 10}, {U(u"繁華街"), 11},       {U(u"高度商業地区Ⅱ"), 12},
                                    {U(u"普通商業地区"), 13},  {U(u"大工場地区"), 21},   {U(u"中小工場地区"), 22},
                                    {U(u"家内工業地区"), 23},  {U(u"併用住宅地区"), 31}, {U(u"高級住宅地区"), 32},
                                    {U(u"普通住宅地区"), 33},  {U(u"集団地区"), 41},     {U(u"村落地区"), 42},
                                    {U(u"観光地区"), 51}};
    // Columns that describe the same property of the lot and of the standard plot share a table,
    // such as 66 and 80 for the shape. A new Code entry in kTopoColumns needs a case here, or its
    // column comes out as an empty text.
    switch (column) {
    case 19:
        return roadSystem;
    case 20:
        return roadKind;
    case 22:
        return pavement;
    case 40:
        return water;
    case 41:
    case 44:
        return haveNot;
    case 42:
        return gas;
    case 45:
        return naturalState;
    case 46:
        return commercialArea;
    case 47:
        return readjustment;
    case 51:
        return planningArea;
    case 52:
        return zoning;
    case 55:
        return fireZone;
    case 66:
    case 80:
        return shape;
    case 67:
    case 86:
        return frontage;
    case 69:
    case 83:
        return height;
    case 72:
        return direction;
    case 156:
        return district;
    default:
        return none;
    }
}

// A text in the Write form: in quotes as it stands, a quote inside written once. The runs name a text the
// file cannot carry (LotLineTexts) before they write.
QString quoted(const QString &text) {
    return QuotedAsIs(text);
}

// Notes the texts of a line as they are put in, by column, for the run's check.
struct LineTexts {
    // Null switches the check off, and the line is then built in the same way without notes.
    UncarriedTexts *problems;
    // Held by reference, so the caller's string must outlive this object; both line builders
    // create it as a local.
    const QString &where;
    void check(int column, const QString &text) const {
        if (problems)
            problems->check(where, StandardLotHeadings().value(column - 1), text, CsvLineBreaks::Keep, {});
    }
    // Checking and quoting go together here so that a text from the records is reported under the
    // heading of the column it is written to. Fixed texts and codes go straight to quoted and are
    // not checked.
    QString quote(int column, const QString &text) const {
        check(column, text);
        return quoted(text);
    }
};

// Two quote characters, which is an empty text in the file. It differs from an empty QString,
// which leaves nothing at all between the commas.
const QString &emptyText() {
    static const QString e = QStringLiteral("\"\"");
    return e;
}

// A value in the Write form: texts quoted, numbers bare, a null (or a field the row lacks) as #NULL#.
QString writeForm(const QVariant &v, const LineTexts &texts, int column) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("#NULL#");
    // What is neither an integer nor a floating value is turned into text by toString and quoted.
    if (IsIntegerVariant(v) || IsFloatVariant(v))
        return FieldNumberText(v.toDouble());
    return texts.quote(column, v.toString());
}

QString number(double value) {
    return FieldNumberText(value);
}

// A name the row lacks gives an invalid QVariant, which writeForm treats like a stored null.
QVariant field(const QVariantMap &row, const char16_t *name) {
    return row.value(QString::fromUtf16(name));
}

// Nz_Str of a text field, as a quoted text.
QString prefText(const QVariantMap &row, const char16_t *name, const LineTexts &texts, int column) {
    return texts.quote(column, Nz_Str(field(row, name)));
}

double prefNumber(const QVariantMap &row, const char16_t *name) {
    return Nz_Num(field(row, name));
}

// A null gives an empty text, and a text shorter than count comes back whole.
QString firstChars(const QVariant &v, int count) {
    return (v.isNull() || !v.isValid()) ? QString() : v.toString().left(count);
}

} // namespace

// Writes lines that were prepared beforehand. If complete is false the file is not opened, so an
// existing one keeps its content, and the user gets the same message as for a failed write.
bool WriteStandardLotFile(const QString &path, const QStringList &lines, bool complete) {
    bool written = false;
    if (complete) {
        StandardLotTextWriter file;
        if (file.Open(path)) {
            for (const QString &line : lines)
                file.WriteLine(line);
            // Success is decided by Close, after the last line has been handed over; a file that
            // opened but did not close properly still counts as failed.
            written = file.Close();
        }
    }
    if (!written)
        MsgBox(QDir::toNativeSeparators(path) + U("を出力できませんでした。"), vbExclamation);
    return written;
}

const QStringList &StandardLotHeadings() {
    static const QStringList list = [] {
        QStringList l;
        for (const char16_t *h : kHeadings)
            l << QString::fromUtf16(h);
        return l;
    }();
    return list;
}

// Gives the column number from 1, so ＩＤ番号 gives 1 and 画地番号 gives 3. An unknown heading gives 0,
// which is not a column.
int StandardLotColumnOf(const QString &heading) {
    static const QHash<QString, int> byHeading = [] {
        QHash<QString, int> h;
        const QStringList &l = StandardLotHeadings();
        for (int i = 0; i < l.size(); ++i)
            h.insert(l[i], i + 1);
        return h;
    }();
    return byHeading.value(heading, 0);
}

QString StandardLotHeadingLine(int columns) {
    QStringList out;
    const QStringList &l = StandardLotHeadings();
    // The second test cuts a request for more columns than there are headings.
    for (int i = 0; i < columns && i < l.size(); ++i)
        out << quoted(l[i]);
    return out.join(u',');
}

// Looks the stored text up in the column's table: 角地 in column 67 gives "1". A null, a number or a
// text without an entry gives an empty string, which the line builder then writes as an empty
// quoted text.
QString TopologyCode(int column, const QVariant &stored) {
    if (stored.typeId() != QMetaType::QString)
        return QString();
    const CodeTable &table = codeTableOf(column);
    const auto it = table.constFind(stored.toString());
    return it == table.cend() ? QString() : QString::number(*it);
}

// Opens the tables once for many calls of Read. Without a memo database memo_ stays closed and
// Read leaves the memo row out. A null registerFields means the whole register row, while a list
// restricts it to the named fields to save reading the rest.
StandardLotReader::StandardLotReader(Database &registerDb, Database *memoDb, const QStringList *registerFields)
    : main_(registerDb.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table)),
      sub_(registerDb.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table)) {
    if (memoDb)
        memo_ = memoDb->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (registerFields) {
        // A field the table lacks stays out of the record and reads as null, as it would from the whole row.
        for (const QString &name : *registerFields)
            if (const int at = main_.FieldIndex(name); at >= 0)
                mainFields_.push_back(at);
        // An empty position list tells rowValues to read the whole row, so a list with no usable
        // name needs this placeholder. It is skipped there and the record comes out empty.
        if (mainFields_.empty())
            mainFields_.push_back(-1); // none of them: still not the whole row
    }
}

namespace {
QVariantMap rowValues(const Recordset &rs) {
    QVariantMap m;
    for (int i = 0; i < rs.FieldCount(); ++i)
        m.insert(rs.Field(i).name, rs.Value(i));
    return m;
}
QVariantMap rowValues(const Recordset &rs, const std::vector<int> &fields) {
    // Empty stands for no restriction, not for no fields.
    if (fields.empty())
        return rowValues(rs);
    QVariantMap m;
    for (const int i : fields)
        if (i >= 0)
            m.insert(rs.Field(i).name, rs.Value(i));
    return m;
}
} // namespace

// Moves to the lot and copies its rows. If the register has no such lot it returns false before
// touching rows, so the caller must not use them then. The sub-table and memo rows are optional
// and do not affect the result.
bool StandardLotReader::Read(const LotKey &key, StandardLotRows &rows) {
    if (!SeekLot(main_, key))
        return false;
    rows.reg = rowValues(main_, mainFields_);
    // The caller may pass the same rows for lot after lot; without the two resets a lot lacking
    // these records would show those of the lot before.
    rows.other.reset();
    rows.memo.reset();
    if (SeekLot(sub_, key))
        rows.other = rowValues(sub_);
    if (memo_.IsOpen() && SeekLot(memo_, key))
        rows.memo = rowValues(memo_);
    return true;
}

struct StandardLotTextWriter::Impl {
    ColumnTextFile file;
};

StandardLotTextWriter::StandardLotTextWriter() : d(std::make_unique<Impl>()) {}
// Defined after Impl because deleting through the unique_ptr needs the complete type.
StandardLotTextWriter::~StandardLotTextWriter() = default;

bool StandardLotTextWriter::Open(const QString &path) {
    return d->file.OpenWrite(path, true);
}

void StandardLotTextWriter::WriteLine(const QString &line) {
    d->file.Put(line, true, u',');
}

bool StandardLotTextWriter::Close() {
    return d->file.Close();
}

// Takes the number from the first record of the title table. With no record it returns an invalid
// QVariant, which TopologyLotLine writes as #NULL# in column 157.
QVariant ReadTitleAppraiserNo(Database &titleDb) {
    Recordset rs = titleDb.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Dynaset);
    if (rs.IsEOF())
        return QVariant();
    return rs.Value(QStringLiteral("氏名№"));
}

namespace {

// How a topology column is filled from the lot's records.
enum class TopoFrom : quint8 { Stored, Code, Other50, Memo };
// One output column and the field that fills it. For a Code entry the column number also picks the
// code table, so renumbering such an entry changes its translation too.
struct TopoColumn {
    int column;
    TopoFrom from;
    const char16_t *field;
};
// A field may feed two columns, as 指定建ぺい率 does for 53 and 56. The order of the entries does not
// matter, since no column appears twice and none of those set directly in TopologyLotLine is
// listed. Columns found in neither place stay empty quoted texts.
const TopoColumn kTopoColumns[] = {
    {1, TopoFrom::Stored, u"整理番号"},        {5, TopoFrom::Stored, u"市区町村№"},
    {9, TopoFrom::Stored, u"住居表示"},        {10, TopoFrom::Stored, u"所有者名"},
    {11, TopoFrom::Stored, u"路線名"},         {12, TopoFrom::Stored, u"地積"},
    {14, TopoFrom::Memo, u"前回標準価格B"},    {15, TopoFrom::Memo, u"今回標準価格A"},
    {19, TopoFrom::Code, u"道路系統"},         {20, TopoFrom::Code, u"道路種別"},
    {21, TopoFrom::Stored, u"道路幅員"},       {22, TopoFrom::Code, u"道路舗装"},
    {24, TopoFrom::Other50, u"街路その他"},    {26, TopoFrom::Stored, u"最寄駅"},
    {27, TopoFrom::Stored, u"最寄駅ｍ"},       {28, TopoFrom::Stored, u"最寄バス停"},
    {29, TopoFrom::Stored, u"最寄バス停ｍ"},   {30, TopoFrom::Stored, u"圏域中心"},
    {31, TopoFrom::Stored, u"圏域中心ｍ"},     {32, TopoFrom::Stored, u"商業中心"},
    {33, TopoFrom::Stored, u"商業中心ｍ"},     {34, TopoFrom::Stored, u"幹線道路"},
    {35, TopoFrom::Stored, u"幹線道路ｍ"},     {38, TopoFrom::Other50, u"交通その他"},
    {40, TopoFrom::Code, u"上水道"},           {41, TopoFrom::Code, u"下水道"},
    {42, TopoFrom::Code, u"都市ガス"},         {43, TopoFrom::Stored, u"施設名"},
    {44, TopoFrom::Code, u"公害嫌悪"},         {45, TopoFrom::Code, u"自然的状態"},
    {46, TopoFrom::Code, u"地域の種別"},       {47, TopoFrom::Code, u"土地区画"},
    {49, TopoFrom::Other50, u"環境その他"},    {51, TopoFrom::Code, u"区域"},
    {52, TopoFrom::Code, u"用途地域"},         {53, TopoFrom::Stored, u"指定建ぺい率"},
    {54, TopoFrom::Stored, u"指定容積率"},     {55, TopoFrom::Code, u"防火規制"},
    {56, TopoFrom::Stored, u"指定建ぺい率"},   {57, TopoFrom::Stored, u"指定容積率"},
    {58, TopoFrom::Other50, u"行政その他"},    {64, TopoFrom::Stored, u"対象間口"},
    {65, TopoFrom::Stored, u"対象奥行"},       {66, TopoFrom::Code, u"対象形状"},
    {67, TopoFrom::Code, u"対象接面関係"},     {69, TopoFrom::Code, u"対象高低差"},
    {70, TopoFrom::Stored, u"対象高低差１"},   {71, TopoFrom::Stored, u"対象高低差２"},
    {72, TopoFrom::Code, u"道路方位"},         {73, TopoFrom::Other50, u"対象その他"},
    {76, TopoFrom::Stored, u"対象利用現況"},   {77, TopoFrom::Stored, u"標準標準的使用"},
    {78, TopoFrom::Stored, u"対象最有効使用"}, {79, TopoFrom::Stored, u"標準規模"},
    {80, TopoFrom::Code, u"標準形状"},         {81, TopoFrom::Stored, u"標準間口"},
    {82, TopoFrom::Stored, u"標準奥行"},       {83, TopoFrom::Code, u"標準高低差"},
    {84, TopoFrom::Stored, u"標準高低差１"},   {85, TopoFrom::Stored, u"標準高低差２"},
    {86, TopoFrom::Code, u"標準接面関係"},     {87, TopoFrom::Other50, u"標準その他"},
    {154, TopoFrom::Memo, u"前回鑑定価格D"},   {155, TopoFrom::Memo, u"今回鑑定価格C"},
    {156, TopoFrom::Code, u"予備文字"},        {180, TopoFrom::Stored, u"商業中心"},
    {181, TopoFrom::Stored, u"商業中心ｍ"},
};

} // namespace

// Names the register fields a topology line reads, for use as the reader's registerFields. The
// first three are read directly by TopologyLotLine and must be kept in step with it; the others
// follow from kTopoColumns. PrefLotLine reads further fields, such as 経度 and 緯度, so rows read with
// this list do not suffice for it.
const QStringList &TopologyRegisterFields() {
    static const QStringList fields = [] {
        QStringList l{U(u"標準宅地番号２"), U(u"市区町村"), U(u"所在地番")};
        // Other50 and Memo fields are left out because they come from other tables. The contains
        // test drops repeats, as with 商業中心, which fills columns 32 and 180.
        for (const TopoColumn &c : kTopoColumns)
            if ((c.from == TopoFrom::Stored || c.from == TopoFrom::Code) && !l.contains(QString::fromUtf16(c.field)))
                l << QString::fromUtf16(c.field);
        return l;
    }();
    return fields;
}

namespace {

// How a prefectural column is filled: texts through Nz_Str, numbers through Nz_Num, codes by the converters.
enum class PrefFrom : quint8 { Text, Number, Code, Other, Memo };
struct PrefColumn {
    int column;
    PrefFrom from;
    const char16_t *field;
    // Required for Code entries, since PrefLotLine calls it without a null test; the other kinds
    // leave it null.
    int (*code)(const QString &) = nullptr;
};
// Column 156 is taken from 用途区分 here but from 予備文字 in the topology layout, so the two tables
// cannot simply be merged. Columns neither listed here nor set in PrefLotLine have nothing between
// their commas.
const PrefColumn kPrefColumns[] = {
    {1, PrefFrom::Number, u"整理番号"},
    {7, PrefFrom::Text, u"所在地番"},
    {9, PrefFrom::Text, u"住居表示"},
    {10, PrefFrom::Text, u"所有者名"},
    {12, PrefFrom::Number, u"地積"},
    {14, PrefFrom::Memo, u"前回標準価格B"},
    {15, PrefFrom::Memo, u"今回標準価格A"},
    {24, PrefFrom::Other, u"街路その他"},
    {38, PrefFrom::Other, u"交通その他"},
    {43, PrefFrom::Text, u"施設名"},
    {49, PrefFrom::Other, u"環境その他"},
    {56, PrefFrom::Number, u"指定建ぺい率"},
    {57, PrefFrom::Number, u"指定容積率"},
    {58, PrefFrom::Other, u"行政その他"},
    {64, PrefFrom::Number, u"対象間口"},
    {65, PrefFrom::Number, u"対象奥行"},
    {66, PrefFrom::Code, u"対象形状", cnvKeikyoCode},
    {67, PrefFrom::Code, u"対象接面関係", convSetsumenKankeiCode},
    {69, PrefFrom::Code, u"対象高低差", convKoteisaCode},
    {70, PrefFrom::Number, u"対象高低差１"},
    {71, PrefFrom::Number, u"対象高低差２"},
    {72, PrefFrom::Code, u"道路方位", cnvSetsumenHouiCode},
    {73, PrefFrom::Other, u"対象その他"},
    {76, PrefFrom::Text, u"対象利用現況"},
    {77, PrefFrom::Text, u"標準標準的使用"},
    {78, PrefFrom::Text, u"対象最有効使用"},
    {79, PrefFrom::Number, u"標準規模"},
    {80, PrefFrom::Code, u"標準形状", cnvKeikyoCode},
    {81, PrefFrom::Number, u"標準間口"},
    {82, PrefFrom::Number, u"標準奥行"},
    {83, PrefFrom::Code, u"標準高低差", convKoteisaCode},
    {84, PrefFrom::Number, u"標準高低差１"},
    {85, PrefFrom::Number, u"標準高低差２"},
    {86, PrefFrom::Code, u"標準接面関係", convSetsumenKankeiCode},
    {87, PrefFrom::Other, u"標準その他"},
    {154, PrefFrom::Memo, u"前回鑑定価格D"},
    {155, PrefFrom::Memo, u"今回鑑定価格C"},
    {156, PrefFrom::Code, u"用途区分", convYotoKubunCode},
    {157, PrefFrom::Number, u"担当鑑定士№"},
};

// Fields 1 to the last of a 1-based list, joined by the separator.
QString joinFields(const std::vector<QString> &f) {
    // Counts one comma per field, one more than needed, so that the text is built without growing
    // again.
    qsizetype length = 0;
    for (size_t i = 1; i < f.size(); ++i)
        length += f[i].size() + 1;
    QString out;
    out.reserve(length);
    // Element 0 is a filler that lets column numbers serve as indexes; it is not written.
    for (size_t i = 1; i < f.size(); ++i) {
        if (i > 1)
            out += u',';
        out += f[i];
    }
    return out;
}

// Blanks on the left up to 20 characters; a longer text stays whole.
QString rightAligned20(const QString &text) {
    // A text of two characters gets 18 blanks in front. The early test also keeps the blank count
    // from going negative.
    return text.size() >= 20 ? text : QString(20 - text.size(), u' ') + text;
}

} // namespace

namespace {
// The field names of kTopoColumns made once: a line looks up some seventy of them.
const std::vector<QString> &topoFieldNames() {
    // Has the same order and length as kTopoColumns, because TopologyLotLine walks both with one
    // index.
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const TopoColumn &c : kTopoColumns)
            n.push_back(QString::fromUtf16(c.field));
        return n;
    }();
    return names;
}
} // namespace

// Builds one topology line. The list starts out full of empty quoted texts, the fixed columns are
// set, and kTopoColumns fills the rest by kind. Texts taken from the records are reported to
// problems, if given, with where naming the lot.
QString TopologyLotLine(const StandardLotRows &rows, const QVariant &appraiserNo, UncarriedTexts *problems,
                        const QString &where) {
    const LineTexts texts{problems, where};
    // One element more than there are columns, for the unused element 0. The column numbers are
    // not range-checked, so the count must cover the highest one in use.
    std::vector<QString> f(kTopologyLotColumns + 1, emptyText());
    const QVariantMap &reg = rows.reg;
    f[2] = quoted(U(u"主要標準宅地"));
    // A null number part counts as 0 here, as the key reads it.
    f[3] = quoted(rightAligned20(number(Nz_Num(field(reg, u"標準宅地番号２")))));
    f[4] = quoted(QStringLiteral("910"));
    // The two parts are joined with no separator and checked as the one text that goes into the
    // file.
    f[7] = texts.quote(7, Nz_Str(field(reg, u"市区町村")) + Nz_Str(field(reg, u"所在地番")));
    const std::vector<QString> &names = topoFieldNames();
    for (size_t i = 0; i < std::size(kTopoColumns); ++i) {
        const TopoColumn &c = kTopoColumns[i];
        const QString &name = names[i];
        switch (c.from) {
        case TopoFrom::Stored:
            f[c.column] = writeForm(reg.value(name), texts, c.column);
            break;
        case TopoFrom::Code:
            // The code goes out in quotes although it is a number, and an unknown text leaves just
            // the quotes.
            f[c.column] = quoted(TopologyCode(c.column, reg.value(name)));
            break;
        case TopoFrom::Other50:
            // A lot without a sub-table record keeps the empty quoted text. The cut to 50
            // characters comes before the check, so that a character beyond it is not reported.
            if (rows.other)
                f[c.column] = texts.quote(c.column, firstChars(rows.other->value(name), 50));
            break;
        case TopoFrom::Memo:
            // A lot without a memo record keeps the empty quoted text, whereas a record whose
            // price is null gives #NULL#.
            if (rows.memo)
                f[c.column] = writeForm(rows.memo->value(name), texts, c.column);
            break;
        }
    }
    f[157] = writeForm(appraiserNo, texts, 157);
    return joinFields(f);
}

// Joins the parts of a lot number, with 0 meaning that a part is absent. The text A with 3 and 2
// gives "A 3 － 2", and an empty text with 0 and 2 gives "2", without a leading dash.
QString PrefLotNumberText(const QString &lotNo, double lotNo1, double lotNo2) {
    QString text = lotNo;
    if (lotNo1 != 0) {
        if (!text.isEmpty())
            text += u' ';
        text += number(lotNo1);
    }
    if (lotNo2 != 0)
        text = text.isEmpty() ? number(lotNo2) : text + U(u" － ") + number(lotNo2);
    return text;
}

QString PadRight(const QString &text, int length, const QString &fill) {
    QString s = text;
    // An empty fill would keep the loop running for ever, so the text is then merely cut to
    // length.
    if (!fill.isEmpty()) {
        // The loop runs one step past length and the cut below sets the exact size: AB with length
        // 5 and fill 0 grows to AB0000 and ends as AB000. This also handles a fill of several
        // characters.
        while (s.size() <= length)
            s += fill;
    }
    return s.left(length);
}

// Drops the decimal point and brings the digits to a fixed count: 139.5 with 10 digits becomes
// 1395000000, and 35.25 with 9 becomes 352500000. Surplus digits are cut, not rounded. The scale
// depends on the digits before the point; three for the longitude and two for the latitude leave
// seven decimals in both.
double PrefCoordinate(double stored, int digits) {
    QString digitsText = number(stored);
    digitsText.remove(u'.');
    return FieldNumberRead(PadRight(digitsText, digits, QStringLiteral("0")));
}

// Builds one prefectural line in the same column numbering. Unlike the topology line, its fields
// start out as nothing at all rather than as quotes, and its numbers and codes are written bare.
QString PrefLotLine(const StandardLotRows &rows, double municipalityNo, UncarriedTexts *problems,
                    const QString &where) {
    const LineTexts texts{problems, where};
    std::vector<QString> f(kPrefLotColumns + 1);
    const QVariantMap &reg = rows.reg;
    f[2] = quoted(U(u"主要標準宅地"));
    f[3] = texts.quote(3, PrefLotNumberText(Nz_Str(field(reg, u"標準宅地番号")), Nz_Num(field(reg, u"標準宅地番号１")),
                                    Nz_Num(field(reg, u"標準宅地番号２"))));
    f[5] = number(municipalityNo);
    // These three columns carry an empty quoted text, unlike the other unfilled ones.
    f[8] = f[11] = f[13] = emptyText();
    for (const PrefColumn &c : kPrefColumns) {
        switch (c.from) {
        case PrefFrom::Text:
            f[c.column] = prefText(reg, c.field, texts, c.column);
            break;
        case PrefFrom::Number:
            f[c.column] = number(prefNumber(reg, c.field));
            break;
        case PrefFrom::Code:
            // The converter gets the text form of the field, and its result is written as a bare
            // number.
            f[c.column] = number(c.code(Nz_Str(field(reg, c.field))));
            break;
        case PrefFrom::Other:
            // Without a sub-table record the column stays blank, with no quotes. The text is taken
            // whole here, not cut to 50 characters as in the topology line.
            if (rows.other)
                f[c.column] = prefText(*rows.other, c.field, texts, c.column);
            break;
        case PrefFrom::Memo:
            // A null price in an existing memo record is written as a number through Nz_Num, while
            // a missing record leaves the column blank.
            if (rows.memo)
                f[c.column] = number(prefNumber(*rows.memo, c.field));
            break;
        }
    }
    // The longitude goes to 座標X and the latitude to 座標Y. Both must be present in rows.reg, so the
    // reader has to have read the whole register row or a list that names them.
    f[206] = number(PrefCoordinate(prefNumber(reg, u"経度"), 10));
    f[207] = number(PrefCoordinate(prefNumber(reg, u"緯度"), 9));
    return joinFields(f);
}

} // namespace doza
