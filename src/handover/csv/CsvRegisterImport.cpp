/*
 * Copies each CSV record into the lot's rows of three databases, creating or editing them by lot
 * key. The kItems table drives the work: it gives each item a target, a field and a conversion,
 * and writeRegister and writeGroup walk it for the mapped items of their own target.
 * RunCsvRegisterImport first fills RunContext with the title, the source columns and the
 * municipality, which the writers depend on. It then runs both writers for each record under one
 * LotTransaction, over databases opened at first use and shared by the whole run. Errors leave as
 * exceptions for the caller, and lots committed before them stay.
 */
#include "handover/csv/CsvRegisterImport.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <optional>

#include "common/Context.h"
#include "common/CsvReader.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "handover/csv/CsvImportReport.h"
#include "handover/report_text/ImportRows.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

using T = CsvImpTarget;
using C = CsvImpConv;

// item() indexes this table by number - 1 without checking, so the rows must run from 1 without a
// gap. Order also settles shared fields: 90 and 99 both write 率1, and when both are mapped 99 wins
// because it comes later. Key rows only feed the LotKey, and rows with target None are not
// written.
const std::vector<CsvImportItem> kItems = {
    {1, u"市区町村番号", T::None, u"", C::None},
    {2, u"市区町村名", T::None, u"", C::None},
    {3, u"標準宅地番号(文字20ﾊﾞｲﾄ)", T::Key, u"標準宅地番号", C::Text},
    {4, u"標準宅地番号1(数値4ﾊﾞｲﾄ)", T::Key, u"標準宅地番号１", C::Number},
    {5, u"標準宅地番号2(数値6ﾊﾞｲﾄ)", T::Key, u"標準宅地番号２", C::Number},
    {6, u"略称", T::H, u"略称", C::Text},
    {7, u"整理番号", T::H, u"整理番号", C::SeiriNo},
    {8, u"用途区分", T::H, u"用途区分", C::Text},
    {9, u"分科会名", T::H, u"分科会", C::Text},
    {10, u"評価員番号", T::H, u"担当鑑定士№", C::Appraiser},
    {11, u"評価員名", T::H, u"担当鑑定士", C::Appraiser},
    {12, u"所在地番", T::H, u"所在地番", C::Text},
    {13, u"住居表示", T::H, u"住居表示", C::Text},
    {14, u"所有者", T::H, u"所有者名", C::Text},
    {15, u"地積", T::H, u"地積", C::Number},
    {16, u"近隣地域の範囲", T::H, u"近隣地域", C::Text},
    {17, u"道路方位", T::H, u"道路方位", C::Text},
    {18, u"道路幅員", T::H, u"道路幅員", C::Number},
    {19, u"道路舗装", T::H, u"道路舗装", C::Text},
    {20, u"路線の種別", T::H, u"道路種別", C::Text},
    {21, u"路線名", T::H, u"路線名", C::Text},
    {22, u"道路の系統性", T::H, u"道路系統", C::Text},
    {23, u"側道方位", T::H, u"側道方位", C::Text},
    {24, u"側道状況", T::H, u"側道状況", C::Text},
    {25, u"街路条件その他", T::Hs, u"街路その他", C::Text},
    {26, u"最寄駅", T::H, u"最寄駅", C::Text},
    {27, u"最寄駅道路距離", T::H, u"最寄駅ｍ", C::Number},
    {28, u"最寄バス停", T::H, u"最寄バス停", C::Text},
    {29, u"最寄バス停道路距離", T::H, u"最寄バス停ｍ", C::Number},
    {30, u"中心駅名", T::H, u"圏域中心", C::Text},
    {31, u"中心駅距離", T::H, u"圏域中心ｍ", C::Number},
    {32, u"商業中心名", T::H, u"商業中心", C::Text},
    {33, u"商業中心距離", T::H, u"商業中心ｍ", C::Number},
    {34, u"幹線道路名", T::H, u"幹線道路", C::Text},
    {35, u"幹線道路距離", T::H, u"幹線道路ｍ", C::Number},
    {36, u"交通その他", T::Hs, u"交通その他", C::Text},
    {37, u"交通その他距離", T::None, u"", C::None},
    {38, u"上水道", T::H, u"上水道", C::Text},
    {39, u"下水道", T::H, u"下水道", C::Text},
    {40, u"ガス", T::H, u"都市ガス", C::Text},
    {41, u"公害嫌悪施設", T::H, u"公害嫌悪", C::Text},
    {42, u"公害嫌悪施設名", T::H, u"施設名", C::Text},
    {43, u"自然的状態", T::H, u"自然的状態", C::Text},
    {44, u"地域の種別", T::H, u"地域の種別", C::Text},
    {45, u"区画整理事業等", T::H, u"土地区画", C::Text},
    {46, u"環境その他", T::Hs, u"環境その他", C::Text},
    {47, u"区域", T::H, u"区域", C::Text},
    {48, u"用途地域", T::H, u"用途地域", C::Text},
    {49, u"指定建ぺい率", T::H, u"指定建ぺい率", C::Number},
    {50, u"指定容積率", T::H, u"指定容積率", C::Number},
    {51, u"基準容積率", T::H, u"基準容積率", C::Number},
    {52, u"防火規制", T::H, u"防火規制", C::Text},
    {53, u"行政その他", T::Hs, u"行政その他", C::Text},
    {54, u"標準_規模", T::H, u"標準規模", C::Number},
    {55, u"標準_形状", T::H, u"標準形状", C::Text},
    {56, u"標準_間口", T::H, u"標準間口", C::Number},
    {57, u"標準_奥行", T::H, u"標準奥行", C::Number},
    {58, u"標準_高低差区分", T::H, u"標準高低差区分", C::Height},
    {59, u"標準_高低差_最小", T::H, u"標準高低差１", C::Height},
    {60, u"標準_高低差_最大", T::H, u"標準高低差２", C::Height},
    {61, u"標準_高低差", T::H, u"標準高低差", C::Height},
    {62, u"標準_接面関係", T::H, u"標準接面関係", C::Text},
    {63, u"標準その他", T::Hs, u"標準その他", C::Text},
    {64, u"標準的使用", T::H, u"標準標準的使用", C::Text},
    {65, u"対象_規模", T::H, u"対象規模", C::Number},
    {66, u"対象_間口", T::H, u"対象間口", C::Number},
    {67, u"対象_奥行", T::H, u"対象奥行", C::Number},
    {68, u"対象_高低差区分", T::H, u"対象高低差区分", C::Height},
    {69, u"対象_高低差_最小", T::H, u"対象高低差１", C::Height},
    {70, u"対象_高低差_最大", T::H, u"対象高低差２", C::Height},
    {71, u"対象_高低差", T::H, u"対象高低差", C::Height},
    {72, u"対象_形状", T::H, u"対象形状", C::Text},
    {73, u"対象_形状比1", T::H, u"対象形状比１", C::Number},
    {74, u"対象_形状比2", T::H, u"対象形状比２", C::Number},
    {75, u"対象_接面関係", T::H, u"対象接面関係", C::Text},
    {76, u"対象その他", T::Hs, u"対象その他", C::Text},
    {77, u"利用の現況", T::H, u"対象利用現況", C::Text},
    {78, u"対象_構造", T::H, u"対象構造", C::Text},
    {79, u"対象_階層F", T::H, u"対象階層Ｆ", C::Number},
    {80, u"対象_階層B", T::H, u"対象階層Ｂ", C::Number},
    {81, u"最有効使用", T::H, u"対象最有効使用", C::Text},
    {82, u"標準_比準高低差", T::H, u"標準比準高低差", C::Text},
    {83, u"対象_比準高低差", T::H, u"対象比準高低差", C::Text},
    {84, u"緯度", T::H, u"緯度", C::Number},
    {85, u"経度", T::H, u"経度", C::Number},
    {86, u"標準価格_今回(Ａ)", T::M, u"今回標準価格A", C::Number},
    {87, u"標準価格_前回(Ｂ)", T::M, u"前回標準価格B", C::Number},
    {88, u"鑑定評価価格_今回(Ｃ)", T::M, u"今回鑑定価格C", C::Number},
    {89, u"鑑定評価価格_前回(Ｄ)", T::M, u"前回鑑定価格D", C::Number},
    {90, u"Ａ／Ｂ(%)", T::M, u"率1", C::Number},
    {91, u"Ｃ／Ｄ(%)", T::M, u"率2", C::Number},
    {92, u"代表不動産鑑定士意見", T::M, u"代表不動産鑑定士意見", C::Text},
    {93, u"時点修正1_変動率(%)", T::T, u"時点修正率1", C::Number},
    {94, u"時点修正1_価格", T::T, u"価格1", C::Number},
    {95, u"時点修正2_変動率(%)", T::T, u"時点修正率2", C::Number},
    {96, u"時点修正2_価格", T::T, u"価格2", C::Number},
    {97, u"時点修正3_変動率(%)", T::T, u"時点修正率3", C::Number},
    {98, u"時点修正3_価格", T::T, u"価格3", C::Number},
    {99, u"Ａ／Ｂ(±)", T::M, u"率1", C::Plus100},
    {100, u"Ｃ／Ｄ(±)", T::M, u"率2", C::Plus100},
    {101, u"時点修正1_変動率(±)", T::T, u"時点修正率1", C::Plus100},
    {102, u"時点修正2_変動率(±)", T::T, u"時点修正率2", C::Plus100},
    {103, u"時点修正3_変動率(±)", T::T, u"時点修正率3", C::Plus100},
    {104, u"交通その他1", T::H, u"交通その他１", C::Raw},
    {105, u"交通その他距離1", T::H, u"交通その他１ｍ", C::Number},
    {106, u"交通その他2", T::H, u"交通その他２", C::Raw},
    {107, u"交通その他距離2", T::H, u"交通その他２ｍ", C::Number},
    {108, u"交通その他3", T::H, u"交通その他３", C::Raw},
    {109, u"交通その他距離3", T::H, u"交通その他３ｍ", C::Number},
    {110, u"交通その他4", T::H, u"交通その他４", C::Raw},
    {111, u"交通その他距離4", T::H, u"交通その他４ｍ", C::Number},
    {112, u"交通その他5", T::H, u"交通その他５", C::Raw},
    {113, u"交通その他距離5", T::H, u"交通その他５ｍ", C::Number},
};

// One record with the source columns of the run.
class RecordView {
public:
    // Both are held by reference and must outlive the view. source needs an entry for each item,
    // with -1 for an unmapped one.
    RecordView(const QStringList &fields, const std::vector<int> &source) : m_fields(fields), m_source(source) {}
    bool mapped(int no) const { return m_source[size_t(no - 1)] >= 0; }
    // The raw text of a mapped item; a column beyond the record ends the run, as indexing past it would.
    QString raw(int no) const {
        // Callers ask mapped() first: for an unmapped item k is -1, which the upper-bound test
        // below does not catch.
        const int k = m_source[size_t(no - 1)];
        if (k >= m_fields.size())
            throw CsvReaderError(csverr::IndexOutOfRange, U("RunCsvImport"), U("インデックスが有効範囲にありません。"));
        return m_fields[k];
    }
    QString text(int no) const { return Trim(raw(no)); }
    double number(int no) const { return Nz_Num(raw(no)); }
    QVariant value(const CsvImportItem &item) const {
        // Raw keeps the surrounding blanks that the text path trims. Plus100 turns a signed change
        // into a ratio, so -1.5 is stored as 98.5. SeiriNo, Appraiser and Height do not come
        // through here, as writeRegister handles them itself.
        switch (item.conv) {
        case C::Raw:
            return raw(item.no);
        case C::Number:
            return number(item.no);
        case C::Plus100:
            return number(item.no) + 100;
        default:
            return text(item.no);
        }
    }

private:
    const QStringList &m_fields;
    const std::vector<int> &m_source;
};

QString F(const CsvImportItem &item) {
    return QString::fromUtf16(item.field);
}

const CsvImportItem &item(int no) {
    return kItems[size_t(no - 1)];
}

// The height rule of one side: items kubun, min, max and text (58..61 or 68..71).
void writeHeight(Recordset &rs, const RecordView &r, int kubun) {
    // The followers are found by offset, so the four items of a side must stay consecutive in
    // kItems.
    const int lo = kubun + 1, hi = kubun + 2, txt = kubun + 3;
    const QString fKubun = F(item(kubun)), fLo = F(item(lo)), fHi = F(item(hi)), fTxt = F(item(txt));
    if (r.mapped(lo) || r.mapped(hi)) {
        if (r.mapped(lo))
            rs.SetValue(fLo, r.number(lo));
        if (r.mapped(hi))
            rs.SetValue(fHi, r.number(hi));
        // Read back from the row after the writes above, so a bound without a CSV column counts
        // with its stored value. A lower bound of 0 from the CSV beside a stored upper bound of 2
        // still gives 高低差.
        const bool differs = Nz_Num(rs.Value(fLo)) != 0 || Nz_Num(rs.Value(fHi)) != 0;
        rs.SetValue(fKubun, differs ? U("高低差") : U("等高"));
        // The kubun field now holds the derived word, so a CSV kubun of 高 or 低 goes to the text
        // field and takes precedence over the text item. Bounds 1 and 2 with 低 give 高低差 and 低.
        const QString k = r.mapped(kubun) ? r.text(kubun) : QString();
        if (k == u"高" || k == u"低")
            rs.SetValue(fTxt, k);
        else if (r.mapped(txt))
            rs.SetValue(fTxt, r.text(txt));
    } else {
        // With neither bound mapped nothing is derived, and the two texts are copied trimmed from
        // the CSV.
        if (r.mapped(kubun))
            rs.SetValue(fKubun, r.text(kubun));
        if (r.mapped(txt))
            rs.SetValue(fTxt, r.text(txt));
    }
}

// Everything the run reads once rather than per record.
struct RunContext {
    // RunCsvRegisterImport initialises this struct by position, so a member added or moved here
    // needs the same change there. The request is held by reference and must outlive the run.
    const CsvImportRequest &req;
    std::vector<int> source;
    double shikuNo = 0;
    QString shikuName;
    bool haveTitle = false;
    TitleInfo title;
    QHash<qint64, QString> appraiserNames;
    // Opened at their first use and kept for the run; each lot's writes are one unit over them.
    std::optional<Database> h, m, t;

    QString appraiserName(double code) {
        // A code is looked up once per run. An empty result is kept as well, so a code without a
        // name is not searched again. The cache key drops any fraction of the code.
        const qint64 key = qint64(code);
        auto it = appraiserNames.find(key);
        if (it == appraiserNames.end())
            it = appraiserNames.insert(key, Trim(LotCode_Lookup(LotCodePath(LotCodeAppraiser, req.prefCode), code,
                                                                QStringLiteral("IDX2"))));
        return *it;
    }
};

Database &openOnce(std::optional<Database> &slot, const QString &fileName,
                   const std::function<void(const QString &, Database &)> &create) {
    if (slot)
        return *slot;
    const QString path = LotFilePath(fileName);
    // A missing file is created through a handle of its own and then opened the same way as an
    // existing one.
    if (!FileExists(path)) {
        Database made;
        create(path, made);
    }
    Database db;
    if (!DB_Open(db, path))
        throw std::runtime_error("refused"); // the opener has shown its box
    // Filled only after a successful open, so a refused database leaves the slot empty and Closer
    // passes over it.
    slot = db;
    return *slot;
}

void writeRegister(RunContext &c, LotTransaction &save, const RecordView &r, const LotKey &key) {
    const long fileNo = workFile().glFileNo;
    // Adopt brings a database that stays open for the run into this lot's transaction; closing it
    // is left to Closer and not to the lot.
    Database *db = save.Adopt(openOnce(c.h, RegisterDbFileName(long(c.shikuNo)), [&](const QString &p, Database &d) {
        CreateDb_H(fileNo, p, d, RegisterDbFileName(long(c.shikuNo)), false);
    }));
    Recordset &main = save.Table(db, QStringLiteral("主テーブル"));
    EditOrAddRow(main, key);
    main.SetValue(U("標準宅地番号№"), 0.0);
    for (const CsvImportItem &it : kItems) {
        // The appraiser depends on the request's option and the height items on one another, so
        // both are written apart from the plain copy.
        if (it.target != T::H || it.conv == C::Appraiser || it.conv == C::Height)
            continue;
        // 整理番号 is reset to 0 when unmapped, whereas the other unmapped items keep what an existing
        // row holds.
        if (it.conv == C::SeiriNo)
            main.SetValue(F(it), r.mapped(it.no) ? r.number(it.no) : 0.0);
        else if (r.mapped(it.no))
            main.SetValue(F(it), r.value(it));
        // The heights hang on the items just before each group and are handled whether or not 57
        // and 67 are mapped. Those two rows must keep target H and a conversion that passes the
        // filter above, or the heights would no longer be written.
        if (it.no == 57)
            writeHeight(main, r, 58);
        else if (it.no == 67)
            writeHeight(main, r, 68);
    }
    // Option 2 writes the title's appraiser into each lot, 1 pairs the CSV code with the master's
    // name, and the default copies code and name independently. Under option 1 without item 10 the
    // row keeps its appraiser.
    switch (c.req.appraiserOption) {
    case 2:
        main.SetValue(U("担当鑑定士№"), c.title.gdTantoShimeiNo);
        main.SetValue(U("担当鑑定士"), RTrimBlanks(c.title.gszTantoShimei));
        break;
    case 1:
        if (r.mapped(10)) {
            const double code = r.number(10);
            main.SetValue(U("担当鑑定士№"), code);
            main.SetValue(U("担当鑑定士"), c.appraiserName(code));
        }
        break;
    default:
        if (r.mapped(10))
            main.SetValue(U("担当鑑定士№"), r.number(10));
        if (r.mapped(11))
            main.SetValue(U("担当鑑定士"), r.text(11));
        break;
    }
    // Cleared for edited rows as well as new ones, so an import removes an earlier confirmation.
    main.SetValue(U("確定フラグ"), 0);
    main.Update();

    // The sub table gets its row under the same key even when no Hs item is mapped, so both tables
    // have a row for the lot.
    Recordset &sub = save.Table(db, QStringLiteral("サブテーブル"));
    EditOrAddRow(sub, key);
    for (const CsvImportItem &it : kItems)
        if (it.target == T::Hs && r.mapped(it.no))
            sub.SetValue(F(it), r.value(it));
    sub.Update();
}

void writeGroup(Database &opened, LotTransaction &save, CsvImpTarget target, const QString &table,
                const RecordView &r, const LotKey &key) {
    // As with the sub table, the row is made even when the record maps nothing for this target.
    Recordset &rs = save.Table(save.Adopt(opened), table);
    EditOrAddRow(rs, key);
    for (const CsvImportItem &it : kItems)
        if (it.target == target && r.mapped(it.no))
            rs.SetValue(F(it), r.value(it));
    rs.Update();
}

} // namespace

const std::vector<CsvImportItem> &CsvImportItems() {
    return kItems;
}

bool CsvImportItemDisabled(int no) {
    // Their target is None: the municipality comes from the request's codes and not from the
    // record.
    return no == 1 || no == 2;
}

double CsvImportMunicipalityNo(double code) {
    // 5 becomes 105, while 203 stays 203.
    return code > 99 ? code : code + 100;
}

int CsvImportSourceIndex(const QString &columnText) {
    // "3" gives index 2. An empty text reads as 0 and ends as -1, the mark for unmapped. "2.5"
    // gives 1.5, which rounds to 2.
    const double v = Val(Trim(columnText));
    const double k = std::nearbyint(v - 1); // the default rounding mode sends a half to the even neighbour
    return k < 0 ? -1 : int(k);
}

QString CsvImportMunicipalityName(int prefCode, double cityCode) {
    return LotCode_Lookup(LotCodePath(LotCodeCity, prefCode), CsvImportMunicipalityNo(cityCode), QStringLiteral("IDX2"));
}

std::optional<int> RunCsvRegisterImport(const CsvImportRequest &req, CsvImportTally *tallyOut) {
    RunContext c{req, {}, 0, {}, false, {}, {}, {}, {}, {}};
    // Without the title page no register row can be written: the run stops before anything is.
    c.haveTitle = ReadTitleInfo(LotWorkFolder(), c.title);
    if (!c.haveTitle) {
        MsgBox(U("初期設定を先に行ってください！"), vbExclamation);
        return std::nullopt;
    }
    // Read whole first: a malformed record anywhere ends the run before anything is written.
    CsvImportTally own;
    CsvImportTally &tally = tallyOut ? *tallyOut : own;
    // Clears what the caller's tally held from an earlier run. When the title page is missing the
    // function returns before this, and the tally stays as passed.
    tally = CsvImportTally{};
    tally.fieldCount = req.fieldCount;
    tally.headerLine = req.skipHeader;
    const std::vector<CsvRecord> records = ReadCsvFileWhole(req.csvPath, tally);

    // Gives every item an entry, as RecordView indexes without a check; items beyond the end of
    // the request's list become unmapped.
    for (int no = 1; no <= kCsvImportItemCount; ++no)
        c.source.push_back(no <= req.sourceColumns.size() ? CsvImportSourceIndex(req.sourceColumns[no - 1]) : -1);
    // Must be set before the loop, because the lot keys and the register and memo file names are
    // built from it.
    c.shikuNo = CsvImportMunicipalityNo(req.cityCode);
    c.shikuName = CsvImportMunicipalityName(req.prefCode, req.cityCode);

    const long fileNo = workFile().glFileNo;
    const QString memoFile = MemoPriceDbFileName(long(c.shikuNo), MemoPriceDb::M);
    int count = 0;
    // Closes the opened databases on each way out, exceptions included. Being declared after c it
    // is destroyed before it, while the slots still exist, and a lot's transaction has by then
    // ended with its loop pass.
    struct Closer {
        RunContext &c;
        ~Closer() {
            for (auto *slot : {&c.h, &c.m, &c.t})
                if (*slot)
                    DB_Close(**slot);
        }
    } closer{c};
    for (size_t i = 0; i < records.size(); ++i) {
        if (i == 0 && req.skipHeader)
            continue;
        const QStringList fields = records[i].Fields();
        if (!CsvRecordFits(fields, tally))
            continue;
        const RecordView r(fields, c.source);
        // A key part without a column enters as blank or 0 and does not stop the record.
        const LotKey key = LotKey::FromInputs(c.shikuNo, c.shikuName, r.mapped(3) ? r.text(3) : QString(),
                                              r.mapped(4) ? r.number(4) : 0, r.mapped(5) ? r.number(5) : 0);
        // The place in the file counted from 1, header included. It is set before the writes, so
        // after a throw the caller's tally still names the failing record.
        tally.writing = int(i) + 1;
        // A fresh transaction for each lot covers four tables in three databases. A throw before
        // Commit abandons this lot only.
        LotTransaction save;
        writeRegister(c, save, r, key);
        writeGroup(openOnce(c.m, memoFile,
                            [&](const QString &p, Database &d) { CreateDb_M(fileNo, p, d, memoFile, false); }),
                   save, T::M, QStringLiteral("主テーブル"), r, key);
        writeGroup(openOnce(c.t, QStringLiteral("SI_OPT_006.MDB"),
                            [&](const QString &p, Database &d) { CreateDb_SI_OPT_006(fileNo, p, d); }),
                   save, T::T, QStringLiteral("サブテーブル"), r, key);
        if (!save.Commit())
            throw std::runtime_error("the lot could not be saved");
        ++count;
    }
    // Cleared once the loop has ended, so a nonzero value means that the run stopped on a record.
    tally.writing = 0;
    return count;
}

} // namespace doza
