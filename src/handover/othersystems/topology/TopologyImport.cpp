/*
 * Imports standard lots from a set of text files into the databases of the open work folder.
 * TopologyRun::Begin must succeed first: it reads the listed lines, fills a temporary staging
 * database, brings the appraisers into the title page and keeps the title and the lookups for the
 * run. ImportLot then finds a lot's line by its number and has DATA_SI_02 write the register,
 * notes, prices, lot tree and decision, followed by the sentence and income steps and the summary.
 * Values come straight from a headed column, through a code conversion, or through LotSlots, where
 * the district decides which column holds a factor.
 */
#include "handover/othersystems/topology/TopologyImport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Rounding.h"
#include "common/TextFile.h"
#include "common/TitleInfo.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/othersystems/TopologySet.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "handover/prefecture/PrefLotTextImport.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "handover/report_text/ImportRows.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "lots/RegisterStore.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
const QString kSub = QStringLiteral("サブテーブル");

// One district class: the file's code, the short name and the number stored as 用途区分№. Codes may
// share a class, as 10 and 12 do; the full name is not kept here but comes from convYotoChiku.
struct DistrictRow {
    int code;
    const char16_t *shortName;
    double classNo;
};
constexpr DistrictRow kDistrictClasses[] = {
    {10, u"高商", 2}, {11, u"繁華", 1}, {12, u"高商", 2}, {13, u"普商", 3}, {21, u"大工", 9},
    {22, u"中工", 10}, {23, u"家内", 11}, {31, u"併住", 4}, {32, u"高住", 5}, {33, u"普住", 6},
    {41, u"集団", 7},  {42, u"村落", 8},  {51, u"観光", 13},
};

// Converting a double outside the range of int is undefined in C++, so such a value, or a NaN,
// becomes 0. Fractions are cut off: 13.7 gives 13. No row of kDistrictClasses has code 0, so
// TopologyDistrict answers it with 他.
int wholeCode(double v) {
    return (v > -2147483648.0 && v < 2147483648.0) ? int(v) : 0;
}

// The lot's condition slots: which column of its line holds a factor, and what its code stands for.
class LotSlots {
public:
    // Line and lookups are held by reference and must outlive this object. The district is read
    // once here because each slot question depends on it.
    LotSlots(const TopologyFileLine &line, const TopologyLookups &lookups)
        : m_line(line), m_lookups(lookups), m_district(line.Text(U("適用地区"))) {}
    // An empty lookup function or a factor without a slot in this district gives an empty text,
    // which the methods below pass on as an empty value.
    QString slot(const QString &factor) const {
        return m_lookups.factorSlot ? m_lookups.factorSlot(factor, m_district) : QString();
    }
    QString text(const QString &factor) const {
        const QString s = slot(factor);
        return s.isEmpty() ? QString() : m_line.Text(s);
    }
    QString label(const QString &factor) const {
        const QString s = slot(factor);
        if (s.isEmpty() || !m_lookups.gradeLabel)
            return QString();
        // Two steps: the slot names the column, the text of that column is the code, and the
        // lookup turns district, slot and code into the label.
        return m_lookups.gradeLabel(m_district, s, m_line.Text(s));
    }
    // The name in the slot and the distance in the column titled the slot's title and "距離"; the second
    // factor is asked only when the first has no slot.
    std::pair<QString, QString> distance(const QString &factor, const QString &orFactor = QString()) const {
        QString s = slot(factor);
        if (s.isEmpty() && !orFactor.isEmpty())
            s = slot(orFactor);
        if (s.isEmpty())
            return {};
        return {m_line.Text(s), m_line.Text(s + U("距離"))};
    }

private:
    const TopologyFileLine &m_line;
    const TopologyLookups &m_lookups;
    QString m_district;
};

// The level class, its №, and the 高/低 text of a 高低差区分 column.
void storeLevel(Recordset &rs, const QString &prefix, double code) {
    // Code 1 is level. Any other code, also the 0 read from an empty field, is stored as class 2,
    // and just 2 and 3 get the text 高 or 低.
    const bool level = code == 1;
    Field_Set(rs, prefix + U("高低差区分№"), level ? 1.0 : 2.0);
    Field_Set(rs, prefix + U("高低差区分"), level ? U("等　高") : U("高低差"));
    Field_Set(rs, prefix + U("高低差"), code == 2 ? U("高") : code == 3 ? U("低") : QString());
}

// Fills the lot's register row. Fixed items are read by heading through the line; items whose
// column changes with the district go through LotSlots, as a label for coded factors and as plain
// text for widths, ratios and distances. Fields set here reach the table with the Update at the
// end.
void storeRegister(Recordset &rs, const LotKey &key, const TopologyFileLine &l, const TopologyTitle &title,
                   const TopologyLookups &lookups) {
    const LotSlots s(l, lookups);
    EditOrAddRow(rs, key);
    Field_Set(rs, U("略称"), key.lotNo);
    rs.SetValue(U("整理番号"), l.IdNumber());
    Field_Set(rs, U("予備数字"), 0.0);
    // Code 21, for example, stores 用途区分№ 9 and the short name 大工.
    const TopologyDistrictClass district = TopologyDistrict(wholeCode(l.Number(U("用途地区"))));
    Field_Set(rs, U("予備文字"), district.name);
    Field_Set(rs, U("用途区分№"), district.classNo);
    Field_Set(rs, U("用途区分"), district.shortName);
    Field_Set(rs, U("担当鑑定士№"), title.appraiserNo);
    Field_Set(rs, U("担当鑑定士"), title.appraiser);
    Field_Set(rs, U("所在地番"), l.Trimmed(U("町丁目字")) + l.Trimmed(U("地番")));
    Field_Set(rs, U("住居表示"), l.Trimmed(U("住居表示")));
    rs.SetValue(U("所有者名"), l.Trimmed(U("所有者")));
    rs.SetValue(U("地積"), l.Number(U("地積")));
    rs.SetValue(U("近隣地域"), l.Trimmed(U("近隣地域範囲")));
    Field_Set(rs, U("道路方位"), cnvSetsumenHoui(l.Number(U("接面方位"))));
    // The width is a figure and not a grade code, so the slot's text is used without a label. A
    // factor without a slot gives 0.
    Field_Set(rs, U("道路幅員"), Val(s.text(U("道路幅員"))));
    Field_Set(rs, U("道路舗装"), s.label(U("舗装の状態")));
    Field_Set(rs, U("道路種別"), s.label(U("道路の種類")));
    Field_Set(rs, U("路線名"), l.Text(U("地目")));
    Field_Set(rs, U("道路系統"), s.label(U("系統・連続性")));
    // Each entry gives two fields: the name goes to the field itself and the distance to the same
    // field name with "ｍ" added, such as 最寄駅 and 最寄駅ｍ. Where two factors are given, the wording
    // differs between districts and the second is a fallback.
    const struct {
        const char16_t *field;
        std::pair<QString, QString> value;
    } distances[] = {
        {u"最寄駅", s.distance(U("最寄り駅への距離"))},
        {u"最寄バス停", s.distance(U("最寄りバス停への接近"), U("最寄りバス停への距離"))},
        {u"圏域中心", s.distance(U("圏域の中心"))},
        {u"商業中心", s.distance(U("商業施設への接近性"), U("商業中心への接近性"))},
        {u"幹線道路", s.distance(U("幹線道路への距離"))},
        {u"交通その他１", s.distance(U("公共施設への接近性"))},
        {u"交通その他２", s.distance(U("その他施設への接近性"))},
    };
    for (const auto &d : distances) {
        Field_Set(rs, U(d.field), d.value.first);
        Field_Set(rs, U(d.field) + U("ｍ"), d.value.second);
    }
    for (const char16_t *f : {u"上水道", u"下水道", u"都市ガス"})
        Field_Set(rs, U(f), s.label(U(f)));
    // The name alone decides the flag: empty gives 2 and 無, anything else 1 and 有. The text is not
    // trimmed, so blanks count as a name.
    const QString nuisance = l.Text(U("公害施設名"));
    Field_Set(rs, U("施設名"), nuisance);
    Field_Set(rs, U("公害嫌悪№"), nuisance.isEmpty() ? 2.0 : 1.0);
    Field_Set(rs, U("公害嫌悪"), nuisance.isEmpty() ? U("無") : U("有"));
    Field_Set(rs, U("自然的状態"), s.label(U("自然的状態")));
    Field_Set(rs, U("土地区画"), s.label(U("区画整理・再開発等")));
    Field_Set(rs, U("営業種別"), s.label(U("営業の種別")));
    Field_Set(rs, U("区域"), s.label(U("区域区分")));
    Field_Set(rs, U("用途地域"), s.label(U("用途地域")));
    Field_Set(rs, U("指定建ぺい率"), l.Number(U("指定建ぺい率")));
    Field_Set(rs, U("指定容積率"), l.Number(U("指定容積率")));
    Field_Set(rs, U("基準容積率"), Val(s.text(U("基準容積率"))));
    Field_Set(rs, U("防火規制"), s.label(U("防火規制")));
    for (const char16_t *f : {u"標準規模", u"標準間口", u"標準奥行"})
        Field_Set(rs, U(f), l.Number(U(f)));
    Field_Set(rs, U("標準形状"), cnvKeikyo(l.Number(U("標準形状"))));
    storeLevel(rs, U("標準"), l.Number(U("標準高低差区分")));
    Field_Set(rs, U("標準高低差１"), l.Number(U("標準接面高低差１")));
    Field_Set(rs, U("標準高低差２"), l.Number(U("標準接面高低差２")));
    Field_Set(rs, U("標準接面関係"), convSetsumenKankei(l.Number(U("標準接面関係"))));
    Field_Set(rs, U("標準標準的使用"), l.Text(U("標準的使用")));
    Field_Set(rs, U("対象規模"), l.Number(U("地積")));
    Field_Set(rs, U("対象間口"), l.Number(U("間口")));
    Field_Set(rs, U("対象奥行"), l.Number(U("奥行")));
    storeLevel(rs, U("対象"), l.Number(U("高低差区分")));
    Field_Set(rs, U("対象高低差１"), l.Number(U("接面高低差１")));
    Field_Set(rs, U("対象高低差２"), l.Number(U("接面高低差２")));
    Field_Set(rs, U("対象形状"), cnvKeikyo(l.Number(U("画地の形状"))));
    Field_Set(rs, U("対象接面関係"), convSetsumenKankei(l.Number(U("接面関係"))));
    Field_Set(rs, U("対象利用現況"), l.Text(U("利用現況")));
    Field_Set(rs, U("対象最有効使用"), l.Text(U("最有効使用")));
    // The coordinates are whole numbers in units of a ten-millionth: 座標Y 356812345 becomes
    // latitude 35.6812345. Y is the latitude and X the longitude.
    Field_Set(rs, U("緯度"), l.Number(U("座標Y")) / 10000000.0);
    Field_Set(rs, U("経度"), l.Number(U("座標X")) / 10000000.0);
    rs.Update();
}

void storeSub(Recordset &rs, const LotKey &key, const TopologyFileLine &l) {
    EditOrAddRow(rs, key);
    // Pairs of register field and file heading. The names differ except for 標準その他, so the order
    // within a pair matters.
    const std::pair<const char16_t *, const char16_t *> others[] = {
        {u"街路その他", u"他街路条件名"}, {u"交通その他", u"他交通条件名"},   {u"環境その他", u"他環境条件名"},
        {u"行政その他", u"他行政的条件名"}, {u"標準その他", u"標準その他"}, {u"対象その他", u"他画地条件名"}};
    for (const auto &[field, heading] : others)
        Field_Set(rs, U(field), l.Text(U(heading)));
    rs.Update();
}

void storeMemoPrices(Recordset &rs, const LotKey &key, const TopologyFileLine &l) {
    EditOrAddRow(rs, key);
    const double a = l.Number(U("価格")), b = l.Number(U("前回価格"));
    const double c = l.Number(U("今回鑑定価格")), dd = l.Number(U("前回鑑定価格"));
    rs.SetValue(U("今回標準価格A"), a);
    rs.SetValue(U("前回標準価格B"), b);
    rs.SetValue(U("今回鑑定価格C"), c);
    rs.SetValue(U("前回鑑定価格D"), dd);
    // Both rates take the current price first and the previous one second; 率1 compares the
    // standard prices and 率2 the appraised ones.
    rs.SetValue(U("率1"), ChangeRate(a, b));
    rs.SetValue(U("率2"), ChangeRate(c, dd));
    rs.Update();
}

void storeDecision(Recordset &rs, const LotKey &key, const TopologyFileLine &l) {
    EditOrAddRow(rs, key);
    rs.SetValue(U("標準価格"), l.Number(U("価格")));
    // A 個性率 already in the row survives a repeated import; an empty or zero one starts at 100. The
    // file's own figure never goes into the number field, it is kept as text behind 旧個性率.
    if (Nz_Num(rs.Value(U("個性率"))) == 0)
        rs.SetValue(U("個性率"), 100.0);
    rs.SetValue(U("個性率文章"), U("旧個性率:") + CStr(l.Number(U("個性率標準化補正"))));
    const double appraised = l.Number(U("今回鑑定価格"));
    rs.SetValue(U("鑑定価格"), appraised);
    // The product is rounded, not the unit price: 100000 times 165.5 goes in as 16550000.
    rs.SetValue(U("総額"), RoundByMethodName(appraised * l.Number(U("地積")), 3));
    rs.Update();
}

// Turns a database that cannot be opened into an exception, so callers can use the reference
// without a test and leave before their Commit.
Database &openInSave(LotTransaction &tx, const QString &fileName,
                     const std::function<void(long, const QString &, Database &)> &create) {
    Database *db = OpenWorkDbInSave(tx, fileName, create);
    if (!db)
        throw std::runtime_error((fileName + U("を開けませんでした。")).toStdString());
    return *db;
}

} // namespace

QString TopologyFileLine::Text(const QString &heading) const {
    const int column = StandardLotColumnOf(heading);
    // Columns count from 1 and the cut fields from 0, so column 5 is read at index 4. Column 1 is
    // shut out here and is read through IdNumber; a result of 1 or less gives the empty text.
    return column > 1 ? FieldOr(m_fields, column - 1) : QString();
}

QString TopologyFileLine::Trimmed(const QString &heading) const {
    return Trim(Text(heading));
}

double TopologyFileLine::Number(const QString &heading) const {
    return Val(Text(heading));
}

double TopologyFileLine::IdNumber() const {
    return Val(FieldOr(m_fields, 0));
}

// Both functions keep a pointer to the staging database and query it when called, so it must stay
// open and in place as long as they are used. TopologyRun keeps it in its Impl, which does not
// move.
TopologyLookups StagingLookups(Database &staging) {
    Database *db = &staging;
    return {[db](const QString &factor, const QString &district) { return FindFactorSlot(*db, factor, district); },
            [db](const QString &district, const QString &slot, const QString &code) {
                return FindGradeLabel(*db, district, slot, code);
            }};
}

TopologyLotSteps DefaultTopologyLotSteps() {
    // ImportLot tests each step before calling it, so an empty step is skipped and not an error.
    return {&DATA_SI_Bun, &DATA_SI_06};
}

TopologyDistrictClass TopologyDistrict(int code) {
    for (const DistrictRow &r : kDistrictClasses)
        if (r.code == code)
            return {convYotoChiku(code), r.classNo, QString::fromUtf16(r.shortName)};
    // An unlisted code is no failure: it gets class 14, 他 and an empty full name.
    return {QString(), 14, U("他")};
}

QStringList MissingTopologyFiles(const QString &standardFile) {
    QStringList missing;
    for (TopologyFile f : kTopologyFiles)
        if (FindTopologyFile(standardFile, f).isEmpty())
            missing << TopologyFilePattern(f);
    return missing;
}

TopologyTitle ReadTopologyTitle() {
    TitleInfo info;
    TopologyTitle t;
    // When the title page cannot be read, the default-made title is returned without a message.
    if (ReadTitleInfo(LotWorkFolder(), info))
        t = {info.gdShikuNo, info.gszCityName, info.gdTantoShimeiNo, info.gszTantoShimei};
    return t;
}

// Writes one lot's line into its databases under a single save. A database that cannot be opened
// or a failed Commit throws, so the caller needs no result to test.
void DATA_SI_02(const LotKey &key, const TopologyFileLine &line, const TopologyTitle &title,
                const TopologyLookups &lookups) {
    const long shikuNo = long(key.shikuNo);
    LotTransaction tx;
    Database &reg = openInSave(tx, RegisterDbFileName(shikuNo), [shikuNo](long no, const QString &p, Database &db) {
        CreateDb_H(no, p, db, RegisterDbFileName(shikuNo), false);
    });
    // The register, tree and decision databases are opened before the first row is written, so a
    // failure to open one of them ends the import with nothing changed yet.
    Database &tree = openInSave(tx, QStringLiteral("SI_04.MDB"), &CreateDb_SI_04);
    Database &decision = openInSave(tx, QStringLiteral("SI_09.MDB"), &CreateDb_SI_09);
    storeRegister(tx.Table(&reg, kMain), key, line, title, lookups);
    storeSub(tx.Table(&reg, kSub), key, line);
    const QString memoName = MemoPriceDbFileName(shikuNo, MemoPriceDb::M);
    Database &memo = openInSave(tx, memoName, [memoName](long no, const QString &p, Database &db) {
        CreateDb_M(no, p, db, memoName, false);
    });
    storeMemoPrices(tx.Table(&memo, kMain), key, line);
    AppendParentLot(tree, key);
    storeDecision(tx.Table(&decision, kMain), key, line);
    if (!tx.Commit())
        throw std::runtime_error(U("宅地のデータを保存できませんでした。").toStdString());
}

struct TopologyRun::Impl {
    QString file;
    // Declared before the staging database, so it is destroyed after it: the folder is removed
    // when the database object inside is already gone.
    QTemporaryDir scratch;
    Database staging;
    // Makes closeStaging callable at any time, also before the first Begin and twice in a row.
    bool stagingOpen = false;
    TopologyLookups lookups;
    TopologyTitle title;
    std::unique_ptr<TopologyTextsScope> texts; // the sentence and income files, read once for the run
    // The first line of each lot number among the lines the listing read.
    std::map<QString, TopologyFileLine> lines;

    void closeStaging() {
        if (stagingOpen)
            DB_Close(staging);
        stagingOpen = false;
    }
};

TopologyRun::TopologyRun() : steps(DefaultTopologyLotSteps()), lookupsFor(&StagingLookups), d(std::make_unique<Impl>()) {}

TopologyRun::~TopologyRun() {
    d->closeStaging();
}

// Prepares a run and may be called again for another file. False means that the file could not be
// read, that its column count is wrong or that the user declined to go on; other failures are
// thrown. ImportLot depends on the lines, lookups and title set here.
bool TopologyRun::Begin(const QString &standardFile, int listedRows) {
    d->file = standardFile;
    d->lines.clear();
    // The old scope is released before the new one is made; a plain assignment would build the new
    // one while the old one still exists.
    d->texts.reset();
    d->texts = std::make_unique<TopologyTextsScope>();
    ClsTextFile text;
    QString fault;
    if (!text.ReadOpenTextChecked(standardFile, fault)) {
        MsgBox(fault.isEmpty() ? U("標準宅地ファイルを開けません。") + U("\n") + standardFile
                               : fault + U("\n取り込みを中止しました。"),
               vbExclamation);
        return false;
    }
    // This check uses up the first line, so the lots start with the second.
    if (CutTopologyLine(text.FileReadGetLine()).size() != kStandardLotFullColumns) {
        text.CloseText();
        MsgBox(U("標準宅地ファイルの形式(項目数)が間違っています"), vbExclamation);
        return false;
    }
    // The file is read once for the run: each lot's line is the first one with its number.
    for (int n = 0; n < listedRows && !text.EOFText(); ++n) {
        TopologyFileLine line(CutTopologyLine(text.FileReadGetLine()));
        // try_emplace leaves an existing entry alone, so of two lines with the same number the
        // earlier one stays. The key is a separate text built before the line is moved into the
        // map.
        d->lines.try_emplace(line.Trimmed(U("画地番号")), std::move(line));
    }
    text.CloseText();

    if (const QStringList missing = MissingTopologyFiles(standardFile); !missing.isEmpty()) {
        const QString prompt =
            missing.join(u'\n') + U("\n") + U("が存在しません。") + U("\n\n") + U("このまま実行しますか？");
        // Cancel is the default button, and any answer but OK ends here, before the staging
        // database and the title page are touched.
        if (MsgBox(prompt, vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
            return false;
    }

    // A second Begin uses the same staging path, so the old database is closed first, then its
    // file removed and a new one created.
    d->closeStaging();
    if (!d->scratch.isValid())
        throw std::runtime_error(U("作業用の一時フォルダを作れませんでした。").toStdString());
    const QString stagingPath = d->scratch.filePath(QStringLiteral("topology_staging.mdb"));
    QFile::remove(stagingPath);
    d->staging = Database::CreateDatabase(stagingPath);
    d->stagingOpen = true;
    ImportTopologyHijun(d->staging, standardFile);
    {
        // The appraisers reach the title page as one unit: a failure leaves it as it was.
        LotTransaction tx;
        Database &title = openInSave(tx, QStringLiteral("SI_01.MDB"), &CreateDb_SI_01);
        // The title is reloaded only when the appraisers were imported and the save was committed;
        // otherwise the transaction ends uncommitted with this block.
        if (ImportTopologyAppraisers(title, standardFile) && tx.Commit())
            LoadTitleInfo(); // the screens show the new appraisers without reopening the work file
    }
    // The staging database is filled by now. Without a lookup maker the lookups are empty, and the
    // district-dependent fields get empty texts or 0.
    d->lookups = lookupsFor ? lookupsFor(d->staging) : TopologyLookups{};
    // Read once the appraisers are in: nothing else changes the title page during the run.
    d->title = ReadTopologyTitle();
    return true;
}

TopologyRun::LotResult TopologyRun::ImportLot(const LotKey &key, const std::function<void()> &found) {
    if (key.shikuNo == 0)
        return LotResult::NoMunicipality;
    const QString lotNo = Trim(key.lotNo);
    // The map's keys were trimmed in Begin, so the number is trimmed too. A blank number is turned
    // away here, because a line without a lot number would be stored under the empty key.
    const auto it = lotNo.isEmpty() ? d->lines.end() : d->lines.find(lotNo);
    // A lot the file no longer holds gets nothing, not even a summary row.
    if (it == d->lines.end())
        return LotResult::NotInFile;
    // Opened before the first write and committed after RebuildSummary, so it spans the lot's
    // data, the sentences, the income and the summary. A step that returns false throws past the
    // Commit.
    LotTransaction tx;
    if (found)
        found();
    DATA_SI_02(key, it->second, d->title, d->lookups);
    if (steps.sentences && !steps.sentences(key, d->file))
        throw std::runtime_error(U("文書登録の取り込みに失敗しました。").toStdString());
    if (steps.income && !steps.income(key, d->file))
        throw std::runtime_error(U("収益価格の取り込みに失敗しました。").toStdString());
    RebuildSummary(key);
    if (!tx.Commit())
        throw std::runtime_error(U("宅地のデータを保存できませんでした。").toStdString());
    // Set after the Commit, so a lot that failed does not become the current register key.
    registerEntry().registerKey = key;
    return LotResult::Imported;
}

} // namespace doza
