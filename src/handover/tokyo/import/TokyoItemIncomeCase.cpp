// The direct-method income case of an appraisal point: the lot's income record (SI_06.MDB) gets its row, and
// when that row links a case, the point's income calculation is written into the case in SI_S01.MDB.
#include <cmath>
#include <vector>

#include "handover/tokyo/import/TokyoItemImport.h"
#include "handover/tokyo/import/TokyoItemStepRows.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/text/VbVariant.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {

using namespace tokyo_item_steps;

namespace {

// Where a format column goes: a header field of 直接法１ (as text or number) or a value (page, number) of 直接法２.
struct CaseTarget {
    // Text and Number use field and leave page and no at 0; Value uses page and no and leaves
    // field null, so the kind must be checked before field is read.
    enum Kind { Text, Number, Value } kind;
    const char16_t *field = nullptr;
    int page = 0;
    int no = 0;
};

struct CaseColumn {
    int column;
    CaseTarget target;
};

// T, N and V keep the tables below short: a text header field, a numeric header field, and a value
// by page and number.
CaseColumn T(int column, const char16_t *field) {
    return {column, {CaseTarget::Text, field}};
}
CaseColumn N(int column, const char16_t *field) {
    return {column, {CaseTarget::Number, field}};
}
CaseColumn V(int column, int page, int no) {
    return {column, {CaseTarget::Value, nullptr, page, no}};
}

// Indexed by the rent block, 0 to 4, in CaseColumns; both arrays need an entry for each of its
// five blocks.
const char16_t *const kRentKind[] = {u"算出区分１", u"算出区分２", u"算出区分３", u"算出区分４", u"算出区分５"};
const char16_t *const kRentUse[] = {u"収益用途１", u"収益用途２", u"収益用途３", u"収益用途４", u"収益用途５"};

// The columns in the order they are read; a column listed twice is read again for its second target.
std::vector<CaseColumn> CaseColumns() {
    std::vector<CaseColumn> m = {
        T(347, u"用途２"),
        V(348, 1, 7),
        T(349, u"構造２"),
        V(350, 1, 10),
        V(351, 1, 11),
        V(352, 1, 13),
        N(353, u"rivuvi指定建ぺい率"),
        V(354, 1, 14),
        V(355, 1, 15),
        V(356, 1, 16),
        N(357, u"rivuvi特例容積率"),
        T(358, u"用途地域"),
        T(359, u"防火区分"),
        V(360, 1, 17),
        T(361, u"道路種類"),
        V(363, 1, 20),
        V(364, 1, 21),
        T(365, u"最有効使用の判定"),
        V(366, 1, 22),
        T(367, u"有効率の理由"),
    };
    // Five blocks of 14 columns, 368 to 437, each filling its own hundred of page 3. For i = 2, c
    // is 382 and b is 200, so column 382 goes to value 203 and column 395 to value 215. The value
    // numbers do not follow the columns one by one, hence the written-out list.
    for (int i = 1; i <= 5; ++i) {
        const int c = 368 + 14 * (i - 1), b = 100 * i;
        const char16_t *kind = kRentKind[i - 1];
        m.insert(m.end(),
                 {V(c, 3, b + 3), T(c + 1, kind), V(c + 2, 3, b + 4), T(c + 3, kind), T(c + 4, kRentUse[i - 1]),
                  V(c + 5, 3, b + 6), V(c + 6, 3, b + 7), V(c + 7, 3, b + 9), V(c + 8, 3, b + 10), V(c + 9, 3, b + 11),
                  V(c + 10, 3, b + 12), V(c + 11, 3, b + 14), V(c + 12, 3, b + 13), V(c + 13, 3, b + 15)});
    }
    // Continues at 438, right after the fifth block. 439 and 440 appear twice because each feeds
    // two values: 440 goes to 811 and to 0.
    m.insert(m.end(), {
                          V(438, 3, 806),
                          V(439, 3, 809),
                          V(440, 3, 811),
                          V(441, 3, 814),
                          V(442, 3, 815),
                          V(440, 3, 0),
                          V(443, 3, 1),
                          V(444, 3, 13),
                          V(439, 3, 14),
                          V(445, 3, 15),
                          T(446, u"共益費の算出根拠"),
                          V(447, 3, 16),
                          V(448, 3, 17),
                          V(449, 3, 29),
                          V(450, 3, 10),
                          T(451, u"貸倒損失の算出根拠"),
                          V(452, 3, 18),
                      });
    return m;
}

// After the sum (443 + 445) of page 3 value 19.
const CaseColumn kAfterRentSum[] = {
    V(453, 3, 20), V(450, 3, 30), V(454, 3, 31), V(455, 3, 21), V(456, 3, 22), V(441, 3, 2),  V(457, 3, 23),
    V(460, 3, 3),  V(458, 3, 4),  V(459, 3, 5),  V(460, 3, 6),  V(442, 3, 7),  V(457, 3, 24), V(461, 3, 8),
    V(462, 3, 9),  V(463, 3, 25), V(464, 3, 26), V(460, 3, 27), V(465, 3, 28), V(94, 3, 11),  V(466, 3, 12),
};

// After the floor of the standard lot (499 and 500) and before the sum (443 + 445 + 450) of page 5 value 3.
const CaseColumn kCosts[] = {
    V(521, 5, 2), V(522, 5, 0), V(523, 4, 8), V(524, 4, 10), V(525, 5, 1), V(526, 5, 5),
};
// Some columns feed several values: 522 goes to 5/0 in kCosts and here to 5/7, 5/11, 5/18 and
// 4/11. 523 and 524 repeat their kCosts targets 4/8 and 4/10, which writes the same number to the
// same place again.
const CaseColumn kAfterCostSum[] = {
    V(527, 5, 4),  V(528, 5, 6),  T(529, u"公租公課"), V(530, 5, 10), V(522, 5, 7),  V(531, 5, 8),  V(532, 5, 9),
    V(533, 5, 13), V(522, 5, 11), V(534, 5, 12),       V(535, 5, 20), V(522, 5, 18), V(536, 5, 19), V(537, 5, 21),
    V(95, 5, 22),  V(538, 5, 23), V(539, 5, 24),       V(101, 4, 0),  V(540, 4, 1),  V(541, 4, 19), V(542, 4, 2),
    V(543, 4, 3),  V(102, 4, 4),  V(544, 4, 5),        V(545, 4, 20), V(546, 4, 6),  V(99, 4, 7),   V(522, 4, 11),
    V(523, 4, 8),  V(438, 4, 9),  V(524, 4, 10),       V(547, 4, 16), V(548, 4, 12), V(540, 4, 13), V(549, 4, 21),
    V(541, 4, 22), V(550, 4, 14), V(542, 4, 15),       V(97, 4, 17),  V(551, 4, 18), V(94, 6, 0),   V(95, 6, 1),
    V(96, 6, 2),   V(97, 6, 3),   V(98, 6, 4),         V(100, 6, 5),  V(99, 6, 6),   V(103, 6, 8),  V(104, 6, 9),
    V(107, 6, 10),
};

// Page and number are unique only within a table: 1/1 is the era code in table 3 but the price
// year in table 2, and 1/3 is the appraiser number in table 3 but the municipality number in table
// 2.
struct ValueWrite {
    int table; // 2 or 3
    int page;
    int no;
    double value;
};

struct HeaderWrite {
    QString field;
    QVariant value;
};

// What the case receives from the row, in the order it is written.
struct CaseWrites {
    std::vector<HeaderWrite> header;
    std::vector<ValueWrite> values;
};

// Only reads the grid and the title. The whole case is gathered before its database is opened, and
// the vectors keep the writing order.
CaseWrites ReadCase(const TokyoItemImport &in, int row, const LotKey &key) {
    CaseWrites w;
    // An empty or non-numeric cell reads as 0 and is still written, so it replaces a value the
    // case already holds.
    const auto num = [&](int column) { return TokyoCellNumber(in, row, column); };
    const auto add = [&](const CaseColumn &c) {
        switch (c.target.kind) {
        case CaseTarget::Text:
            w.header.push_back({QString::fromUtf16(c.target.field), CellText(in, row, c.column)});
            break;
        case CaseTarget::Number:
            w.header.push_back({QString::fromUtf16(c.target.field), num(c.column)});
            break;
        case CaseTarget::Value:
            w.values.push_back({2, c.target.page, c.target.no, num(c.column)});
            break;
        }
    };
    const TokyoItemTitle &t = in.title;
    // Era, appraiser, price year and municipality come from the import screen, not from the row,
    // and are therefore the same for each point of a run. Only the 宅地番号 and the two lot numbers
    // identify the point.
    w.header.push_back({QStringLiteral("KEY和暦"), t.eraName});
    w.values.push_back({3, 1, 1, t.eraCode});
    w.header.push_back({QStringLiteral("宅地番号"), CellText(in, row, 1)});
    w.header.push_back({QStringLiteral("宅地区分"), 3.0});
    w.header.push_back({QStringLiteral("評価員"), t.appraiserName});
    w.values.push_back({3, 1, 3, t.appraiserNo});
    w.values.push_back({2, 1, 1, t.priceYear});
    w.values.push_back({2, 1, 2, 13.0});
    w.values.push_back({2, 1, 3, t.shikuNo});
    w.values.push_back({2, 1, 4, key.lotNo1});
    w.values.push_back({2, 1, 5, key.lotNo2});

    for (const CaseColumn &c : CaseColumns())
        add(c);
    // A computed value with no column of its own: 12,000,000 in column 443 and 500,000 in 445 give
    // 12500000. The commas are already dropped by num.
    w.values.push_back({2, 3, 19, num(443) + num(445)});
    for (const CaseColumn &c : kAfterRentSum)
        add(c);
    // Three blocks of ten columns, placed 14 values apart on page 2: 467 to 476 go to 4 to 13, 477
    // to 486 to 18 to 27, and 487 to 496 to 32 to 41. The numbers between the blocks are not
    // written here.
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < 10; ++n)
            add(V(467 + 10 * k + n, 2, 14 * k + 4 + n));
    add(V(497, 2, 42));
    // Column 500 must read exactly B for value 45; any other text, also an empty one, sends the
    // floor to 44. Only one of the two is written.
    add(V(498, 2, 43));
    // A basement floor of the standard lot goes to its own value.
    add(V(499, 2, TokyoFormatCellText(in.grid, row, 500) == u"B" ? 45 : 44));
    for (const CaseColumn &c : kCosts)
        add(c);
    // Unlike page 3 value 19 above, this sum also takes in column 450.
    w.values.push_back({2, 5, 3, num(443) + num(445) + num(450)});
    for (const CaseColumn &c : kAfterCostSum)
        add(c);
    return w;
}

// Gives 5 for 5.0 and 2.5 for 2.5. The limit of 1e15 keeps the cast within qint64 and within the
// whole numbers a double holds exactly; larger ones are written with 15 significant digits.
QString WholeNumberText(double v) {
    return std::floor(v) == v && std::fabs(v) < 1e15 ? QString::number(qint64(v)) : QString::number(v, 'g', 15);
}

// Updates the value row found by case, page and number, or adds it. The key fields are set in both
// cases: a new row needs them to be found again, and an existing one gets what it already has.
void PutDirectCaseValue(Recordset &rs, const QString &kanri1, double kanri2, const ValueWrite &v) {
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), kanri1, kanri2, double(v.page), double(v.no));
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("管理１"), kanri1);
    rs.SetValue(QStringLiteral("管理２"), kanri2);
    rs.SetValue(QStringLiteral("頁番号"), double(v.page));
    rs.SetValue(QStringLiteral("値番号"), double(v.no));
    rs.SetValue(QStringLiteral("値"), v.value);
    rs.Update();
}

// Writes the header fields and then the values of one case as part of the point's save. A text the
// header cannot take ends in a refusal; a database error from a value row is not caught here and
// leaves before the commit.
void Import_DirectCase(TokyoItemImport &in, int row, const LotKey &key, const QString &kanri1, double kanri2) {
    const CaseWrites w = ReadCase(in, row, key);
    LotTransaction tx;
    const QString path = in.workPath + QStringLiteral("SI_S01.MDB");
    Database *db = tx.Open(path, [](const QString &p) {
        Database made;
        Create_ShuekiDB(QStringLiteral("SI_S01"), p, made);
    });
    // Ends the step quietly: nothing is thrown, so the income record saved before it stays in the
    // point's save.
    if (!db)
        return;
    Recordset header = db->OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), kanri1, kanri2);
    if (header.NoMatch())
        header.AddNew();
    else
        header.Edit();
    // The header first: a text its field cannot take refuses the point before any value row is written.
    const auto set = [&](const QString &field, const QVariant &value) {
        // RefusePoint has to leave by an exception. The header is closed before it, so if it
        // returned, the loop below would set the next field on a closed recordset.
        try {
            header.SetValue(field, value);
        } catch (const DbError &e) {
            header.CancelUpdate();
            header.Close();
            RefusePoint(in, row,
                        QStringLiteral("直接法の収益事例（%1-%2）の「%3」に「%4」を書き込めません。\r\n%5")
                            .arg(kanri1, WholeNumberText(kanri2), field, value.toString(), e.description));
        }
    };
    set(QStringLiteral("管理１"), kanri1);
    set(QStringLiteral("管理２"), kanri2);
    // Runs after the key fields, in the order ReadCase gathered them: title fields first, then the
    // columns.
    for (const HeaderWrite &h : w.header)
        set(h.field, h.value);

    Recordset values2 = db->OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
    Recordset values3 = db->OpenRecordset(QStringLiteral("直接法３"), RecordsetType::Table);
    for (const ValueWrite &v : w.values)
        PutDirectCaseValue(v.table == 3 ? values3 : values2, kanri1, kanri2, v);
    // The header stays in edit until each value row is in; the commit comes last, so an exception
    // anywhere above leaves the transaction uncommitted.
    header.Update();
    header.Close();
    values2.Close();
    values3.Close();
    tx.Commit();
}

} // namespace

// Works in two stages: it makes sure the lot has an income record and reads its link, then writes
// the case if there is one. The inner block ends the first transaction object before
// Import_DirectCase starts its own.
void Import_DirectCaseLink(TokyoItemImport &in, int row, const LotKey &key) {
    QString link;
    double linkNo = 0;
    {
        LotTransaction tx;
        // Copied to a local so that the lambda captures the number by value and does not depend on
        // in.
        const long fileNo = in.fileNo;
        Database *db = tx.Open(in.workPath + QStringLiteral("SI_06.MDB"), [fileNo](const QString &path) {
            Database made;
            CreateDb_SI_06(fileNo, path, made);
        });
        // Without the income record there is no link to read, so the case is not written either.
        if (!db)
            return;
        Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // The row is added even for a lot without a linked case. Apart from that, this step only
        // reads its link fields.
        EditOrAdd(rs, key);
        link = Nz_Str(rs.Value(QStringLiteral("直管理")));
        linkNo = Nz_Num(rs.Value(QStringLiteral("直番号")));
        rs.Update();
        rs.Close();
        tx.Commit();
    }
    // Either half of the link is enough. It only decides whether the case is written; the case's
    // key comes from the lot, so lot 5-2 uses 管理１ "5" and 管理２ 2.
    if (linkNo != 0 || !link.isEmpty())
        Import_DirectCase(in, row, key, WholeNumberText(key.lotNo1), key.lotNo2);
}

} // namespace doza
