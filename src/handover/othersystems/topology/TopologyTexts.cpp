#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "handover/othersystems/ImportRecord.h"
#include "handover/othersystems/TopologySet.h"
#include "handover/othersystems/topology/TopologyStepErrors.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterLookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
const char *const kSentencesFailed = "文書登録の取り込みに失敗しました。 ｴﾗｰ内容：";
const char *const kIncomeFailed = "収益価格の取り込みに失敗しました。 ｴﾗｰ内容：";

// The opener has told the user why it refused the file.
struct TopologyOpenRefused {};

template <void (*Create)(long, const QString &, Database &)> void createLotDb(const QString &path) {
    Database made;
    Create(workFile().glFileNo, path, made);
}

Database &openLotDb(LotTransaction &tx, const QString &path, const std::function<void(const QString &)> &create) {
    Database *db = tx.Open(path, create);
    if (!db)
        throw TopologyOpenRefused{};
    return *db;
}

Recordset seekOrAdd(Database &db, const LotKey &key) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    EditOrAddCleared(rs, key);
    return rs;
}

// An item the database converts to a number: an empty item reads as 0, anything else not a number is refused.
QVariant numberItem(const QString &item) {
    return Trim(item).isEmpty() ? QVariant(0.0) : QVariant(item);
}

// A matched record must hold every item that is read.
void requireFields(const QStringList &fields, int count, int recordNo) {
    if (fields.size() < count)
        throw TopologyStepError{U("%1件目のレコードの項目数が%2に足りません（%3）。").arg(recordNo).arg(count).arg(fields.size())};
}

// A municipality number of 0 is an empty title page: nothing is stored for such a lot.
bool storable(const LotKey &key) {
    return key.shikuNo != 0 && !key.IsEmpty();
}

// Runs the lot's writes in a scope that joins the run's; a failure is told and rolls the scope back.
bool inLotScope(const char *failurePrefix, const std::function<void(LotTransaction &)> &write) {
    try {
        LotTransaction tx;
        write(tx);
        if (!tx.Commit())
            return false;
    } catch (const TopologyOpenRefused &) {
        return false;
    } catch (const TopologyStepError &e) {
        MsgBox(U(failurePrefix) + e.description, vbExclamation);
        return false;
    } catch (const std::exception &e) {
        MsgBox(U(failurePrefix) + TopologyErrorText(e), vbExclamation);
        return false;
    }
    return true;
}

// A record of a file with its place in the file (for the messages).
struct NumberedRecord {
    int recordNo;
    QStringList fields;
    bool cut = false; // the file ended inside it: its items are not all there
};
using LotRecords = std::vector<NumberedRecord>;

TopologyTextsScope *g_textsScope = nullptr;

} // namespace

struct TopologyTextsScope::Records {
    std::map<QString, std::map<QString, LotRecords>> byFile; // path -> trimmed lot number -> records in order
};

TopologyTextsScope::TopologyTextsScope() : m_records(std::make_unique<Records>()), m_outer(g_textsScope) {
    g_textsScope = this;
}

TopologyTextsScope::~TopologyTextsScope() {
    // Scopes may end out of order (a run replaced by the next): unlink this one wherever it stands.
    for (TopologyTextsScope **at = &g_textsScope; *at; at = &(*at)->m_outer)
        if (*at == this) {
            *at = m_outer;
            break;
        }
}

namespace {

// The records of the file whose lot number is the lot's, in file order: from the running scope's copy, read
// once, or straight from the file.
LotRecords lotRecords(const QString &path, TopologyFile kind, const QString &lotNo,
                      std::map<QString, std::map<QString, LotRecords>> *cache) {
    const int lotField = kind == TopologyFile::Sentences ? topo_sentence::LotNo : topo_income::LotNo;
    if (cache) {
        if (const auto it = cache->find(path); it != cache->end()) {
            const auto lot = it->second.find(lotNo);
            return lot == it->second.end() ? LotRecords{} : lot->second;
        }
    }
    TopologyFileReader reader;
    if (!reader.Open(path, kind))
        throw TopologyStepError{reader.OpenFault().isEmpty() ? U("ファイルを開けません。") + path : reader.OpenFault()};
    std::map<QString, LotRecords> all;
    LotRecords mine;
    QStringList fields;
    while (reader.Next(fields)) {
        if (fields.size() <= lotField)
            continue;
        const QString no = Trim(fields.at(lotField));
        if (cache)
            all[no].push_back({reader.RecordNo(), fields});
        else if (no == lotNo)
            mine.push_back({reader.RecordNo(), fields});
    }
    // A record the file cut short still belongs to its lot, which must not take it as whole.
    if (const QStringList &cut = reader.CutRecord(); cut.size() > lotField) {
        const NumberedRecord r{reader.RecordNo() + 1, cut, true};
        const QString no = Trim(cut.at(lotField));
        if (cache)
            all[no].push_back(r);
        else if (no == lotNo)
            mine.push_back(r);
    }
    if (!cache)
        return mine;
    const auto lot = all.find(lotNo);
    LotRecords found = lot == all.end() ? LotRecords{} : lot->second;
    (*cache)[path] = std::move(all);
    return found;
}

std::map<QString, std::map<QString, LotRecords>> *runningCache() {
    return g_textsScope ? &g_textsScope->records().byFile : nullptr;
}

struct SentenceDbs {
    Database &sales;
    Database &cost;
    Database &decision;
};

void writeSentences(const SentenceDbs &dbs, const LotKey &key, const QStringList &f) {
    using namespace topo_sentence;
    {
        Recordset rs = seekOrAdd(dbs.sales, key);
        rs.SetValue(QStringLiteral("平均価格"), numberItem(f.at(AveragePrice)));
        rs.SetValue(QStringLiteral("比準価格"), numberItem(f.at(ComparisonPrice)));
        rs.SetValue(QStringLiteral("理由"), f.at(ComparisonReason));
        rs.Update();
    }
    {
        Recordset rs = seekOrAdd(dbs.cost, key);
        if (!Trim(f.at(CostReason)).isEmpty()) {
            rs.SetValue(QStringLiteral("理由"), f.at(CostReason));
            rs.SetValue(QStringLiteral("算定方法"), 3.0);
        }
        rs.Update();
    }
    Recordset rs = seekOrAdd(dbs.decision, key);
    rs.SetValue(QStringLiteral("市場の特性"), f.at(Market));
    rs.SetValue(QStringLiteral("標準価格文章"), f.at(StandardReason));
    rs.SetValue(QStringLiteral("鑑定価格文章"), f.at(AppraisedReason));
    rs.Update();
}

struct NumberItem {
    const char16_t *field;
    int item;
};

void setNumbers(Recordset &rs, const QStringList &f, std::initializer_list<NumberItem> items) {
    for (const NumberItem &n : items)
        rs.SetValue(QString::fromUtf16(n.field), Val(f.at(n.item)));
}

void writeIncome(Database &db, const LotKey &key, const QStringList &f) {
    using namespace topo_income;
    Recordset rs = seekOrAdd(db, key);
    const QString method = f.at(Method);
    if (method == QLatin1String("1")) {
        rs.SetValue(QStringLiteral("算定方法"), 1.0);
        setNumbers(rs, f,
                   {{u"直総収益", DirectGross},
                    {u"直総費用", DirectExpenses},
                    {u"直純収益", DirectNet},
                    {u"直建物純収益", DirectBuildingNet},
                    {u"直画地純収益", DirectStandardNet},
                    {u"直純収益総額", DirectCorrected},
                    {u"直純収益単価", DirectCorrectedM2},
                    {u"ｒ", DirectRate},
                    {u"還元利回り", DirectRate},
                    {u"直収益価格総額", DirectPrice},
                    {u"収益価格", DirectPriceM2}});
        // With no net income of the standard lot there is no rate to give.
        const double standardNet = Val(f.at(DirectStandardNet));
        rs.SetValue(QStringLiteral("直純収益率"),
                    standardNet == 0 ? 0.0 : RoundValue(Val(f.at(DirectCorrected)) / standardNet, 1, -4));
        rs.SetValue(QStringLiteral("ｇ"), 0.0);
    } else if (method == QLatin1String("2")) {
        rs.SetValue(QStringLiteral("算定方法"), 2.0);
        rs.SetValue(QStringLiteral("間所在"), f.at(Location));
        setNumbers(rs, f,
                   {{u"間純収益", IndirectNet},
                    {u"間修正後純収益単価", IndirectCorrectedNet},
                    {u"間事情補正", Circumstance},
                    {u"間時点修正", TimeCorrection},
                    {u"間標準化補正", Standardization},
                    {u"間地域格差", AreaDifference},
                    {u"間画地純収益", IndirectStandardNet},
                    {u"ｒ", IndirectRate},
                    {u"還元利回り", IndirectRate},
                    {u"収益価格", IndirectPrice}});
        if (Val(f.at(AreaDifference)) == 0)
            rs.SetValue(QStringLiteral("間地域印"), 1.0);
        rs.SetValue(QStringLiteral("ｇ"), 0.0);
    } else if (method == QLatin1String("3")) {
        rs.SetValue(QStringLiteral("算定方法"), 3.0);
        rs.SetValue(QStringLiteral("理由"), f.at(Reason));
    }
    rs.SetValue(QStringLiteral("地積"), GetLotScale(key, gtSettings().CalcAreaChoice));
    rs.Update();
}

} // namespace

bool DATA_SI_Bun(const LotKey &key, const QString &standardFile) {
    const QString path = FindTopologyFile(standardFile, TopologyFile::Sentences);
    if (path.isEmpty() || !storable(key))
        return true;
    return inLotScope(kSentencesFailed, [&](LotTransaction &tx) {
        const SentenceDbs dbs{openLotDb(tx, LotFilePath(QStringLiteral("SI_05.MDB")), createLotDb<CreateDb_SI_05>),
                              openLotDb(tx, LotFilePath(QStringLiteral("SI_07.MDB")), createLotDb<CreateDb_SI_07>),
                              openLotDb(tx, LotFilePath(QStringLiteral("SI_09.MDB")), createLotDb<CreateDb_SI_09>)};
        for (const NumberedRecord &r : lotRecords(path, TopologyFile::Sentences, key.lotNo, runningCache())) {
            if (r.cut)
                throw TopologyStepError{U("「") + path + U("」の%1件目のレコード（標準宅地「").arg(r.recordNo) +
                                        key.lotNo +
                                        U("」）はファイルの終わりで切れているため、取り込みませんでした。")};
            writeSentences(dbs, key, r.fields);
        }
    });
}

bool DATA_SI_06(const LotKey &key, const QString &standardFile) {
    const QString path = FindTopologyFile(standardFile, TopologyFile::IncomePrices);
    if (path.isEmpty() || !storable(key))
        return true;
    return inLotScope(kIncomeFailed, [&](LotTransaction &tx) {
        Database &income = openLotDb(tx, LotFilePath(QStringLiteral("SI_06.MDB")), createLotDb<CreateDb_SI_06>);
        // The direct-method case file is made ready for the income screen; no case is stored here, so it is
        // not held open in the lot's save.
        const QString casePath = JireiDB_Path(QStringLiteral("S01.MDB"));
        if (!casePath.isEmpty() && !FileExists(casePath)) {
            Database made;
            Create_ShuekiDB(QStringLiteral("SI_S01"), casePath, made);
        }
        for (const NumberedRecord &r : lotRecords(path, TopologyFile::IncomePrices, key.lotNo, runningCache())) {
            requireFields(r.fields, topo_income::Reason + 1, r.recordNo);
            writeIncome(income, key, r.fields);
        }
    });
}

} // namespace doza
