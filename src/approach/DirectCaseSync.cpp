#include "approach/DirectCaseSync.h"

#include <QStringList>
#include <initializer_list>
#include <map>
#include <optional>

#include "common/CaseDbLocation.h"
#include "common/Rounding.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotTransaction.h"
#include "platform/db/ForwardRows.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

struct WordRule {
    std::initializer_list<const char16_t *> texts;
    const char16_t *word;
    int code;
};

// Compared in place: a list over thousands of lots made a string of every rule's text for every lot.
CaseWord Translate(const QString &text, std::initializer_list<WordRule> rules) {
    for (const WordRule &rule : rules)
        for (const char16_t *t : rule.texts)
            if (text == QStringView(t))
                return {QString::fromUtf16(rule.word), rule.code};
    return {};
}

// The register fields the sync reads, looked up alone: a seek reads every one of the register's some 190
// columns, for every lot of a list.
enum RegisterField {
    kAreaClass,
    kZoning,
    kFireZone,
    kRoadKind,
    kLandArea,
    kSubjectScale,
    kStandardScale,
    kSubjectFrontage,
    kStandardFrontage,
    kSubjectDepth,
    kStandardDepth,
    kCoverage,
    kFloorRatio,
    kBaseRatio,
    kSpecialRatio,
    kRoadWidth
};

const QStringList &RegisterFields() {
    static const QStringList fields{
        QStringLiteral("区域"),       QStringLiteral("用途地域"),   QStringLiteral("防火規制"),
        QStringLiteral("道路種別"),   QStringLiteral("地積"),       QStringLiteral("対象規模"),
        QStringLiteral("標準規模"),   QStringLiteral("対象間口"),   QStringLiteral("標準間口"),
        QStringLiteral("対象奥行"),   QStringLiteral("標準奥行"),   QStringLiteral("指定建ぺい率"),
        QStringLiteral("指定容積率"), QStringLiteral("基準容積率"), QStringLiteral("特例的容積率"),
        QStringLiteral("道路幅員")};
    return fields;
}

double PerArea(double value, double area) {
    return area == 0 ? 0 : RoundValue(value / area, 1, 0);
}

// The value rows of one case read in one statement, so that the sync seeks only the rows it must write: a
// seek per row read or compared was most of an income list's fill. A row named twice is left to the seek, and
// so is every row when a row's numbers could not be read as such (a file whose 頁番号 is no number field).
class RegisterSyncRows {
public:
    // `rowsWanted`: a condition on 頁番号 and 値番号 naming at least the rows the sync uses (others are kept
    // but never asked for).
    RegisterSyncRows(const Database &db, const QString &table, const QString &kanri1, double kanri2,
                  const QString &rowsWanted) {
        ForwardRows rows(
            db,
            QStringLiteral("SELECT rowid, 頁番号, 値番号, 値 FROM [%1] WHERE 管理１ = ? AND 管理２ = ? AND %2")
                .arg(table, rowsWanted),
            {kanri1, kanri2});
        while (rows.Next()) {
            const std::optional<double> page = rows.Number(1), no = rows.Number(2);
            if (!page || !no) {
                m_whole = false;
                continue;
            }
            const auto [at, added] = m_rows.try_emplace({*page, *no}, Stored{rows.Value(3), rows.Integer(0)});
            if (!added)
                at->second.reset();
        }
    }
    // The stored 値, or null when the seek must find it.
    const QVariant *find(double page, double no) const {
        const auto at = m_rows.find({page, no});
        return at == m_rows.end() || !at->second ? nullptr : &at->second->value;
    }
    // The row id of a row read once: the row the seek would find.
    std::optional<qint64> rowId(double page, double no) const {
        const auto at = m_rows.find({page, no});
        return at == m_rows.end() || !at->second ? std::nullopt : std::optional(at->second->rowid);
    }
    // True when the case has no such row: the seek would find none either, the condition naming it.
    bool missing(double page, double no) const { return m_whole && !m_rows.contains({page, no}); }

    // True when the row holds `value` as a number already.
    bool holds(double page, double no, double value) const {
        const QVariant *v = find(page, no);
        return v && v->typeId() == QMetaType::Double && v->toDouble() == value;
    }

private:
    struct Stored {
        QVariant value;
        qint64 rowid;
    };
    std::map<std::pair<double, double>, std::optional<Stored>> m_rows;
    bool m_whole = true; // every row read was kept
};

} // namespace

CaseWord TranslateAreaClass(const QString &t) {
    return Translate(t, {{{u"市街化区域"}, u"市街化区域", 1},
                         {{u"非線引都市計画区域", u"(都)", u"未線引都市計画区域"}, u"(都)", 2},
                         {{u"市街化調整区域", u"「調区」"}, u"「調区」", 3},
                         {{u"準都市計画区域", u"準都計"}, u"準都計", 8},
                         {{u"都市計画区域外", u"都計外"}, u"都計外", 9}});
}

CaseWord TranslateZoning(const QString &t) {
    return Translate(t,
                     {{{u"近隣商業地域", u"近商"}, u"近商", 4},
                      {{u"商業地域", u"商業"}, u"商業", 5},
                      {{u"工業専用地域", u"工専"}, u"工専", 6},
                      {{u"工業地域", u"工業"}, u"工業", 7},
                      {{u"準工業地域", u"準工"}, u"準工", 8},
                      {{u"第１種低層住居専用地域", u"１低専", u"第一種低層住居専用地域", u"一低専"}, u"１低専", 11},
                      {{u"第２種低層住居専用地域", u"２低専", u"第二種低層住居専用地域", u"二低専"}, u"２低専", 12},
                      {{u"第１種中高層住居専用地域", u"１中専", u"第一種中高層住居専用地域", u"一中専"}, u"１中専", 13},
                      {{u"第２種中高層住居専用地域", u"２中専", u"第二種中高層住居専用地域", u"二中専"}, u"２中専", 14},
                      {{u"第１種住居地域", u"１住居", u"第一種住居地域", u"一住居"}, u"１住居", 15},
                      {{u"第２種住居地域", u"２住居", u"第二種住居地域", u"二住居"}, u"２住居", 16},
                      {{u"準住居地域", u"準住居"}, u"準住居", 17},
                      {{u"記載無し", u"無", u"指定無"}, u"無", 0}});
}

CaseWord TranslateFireZone(const QString &t) {
    return Translate(
        t,
        {{{u"防火地域", u"防火"}, u"防火", 1}, {{u"準防火地域", u"準防"}, u"準防", 2}, {{u"無指定", u"無"}, u"無", 0}});
}

CaseWord TranslateRoadKind(const QString &t) {
    static const struct {
        const char16_t *word;
        int code;
    } kinds[] = {{u"国道", 10}, {u"都道", 21}, {u"道道", 22},     {u"府道", 23}, {u"県道", 24},
                 {u"市道", 31}, {u"区道", 32}, {u"町道", 33},     {u"村道", 34}, {u"私道", 40},
                 {u"農道", 51}, {u"林道", 52}, {u"区画街路", 60}, {u"道路", 0}};
    for (const auto &k : kinds)
        if (t == QStringView(k.word))
            return {t, k.code};
    return {};
}

QString DirectSyncLabel(const LotKey &key) {
    return key.lotNo + FormatNo6(key.lotNo1) + QStringLiteral("－") + FormatNo6(key.lotNo2);
}

void Sync_S01_FromRegister(const CheckSink *, const QString &, const LotKey &key) {
    if (key.IsEmpty())
        return;
    LotTransaction scope;
    Recordset *reg = ChainTable(scope, ChainOpenFile(scope, RegisterDbFileName(static_cast<long>(key.shikuNo))));
    const std::optional<QVariantList> registered = reg ? SeekLotFields(*reg, key, RegisterFields()) : std::nullopt;
    if (!registered) {
        scope.Commit();
        return;
    }
    auto rtext = [&](RegisterField f) { return Nz_Str((*registered)[f]); };
    auto rnum = [&](RegisterField f) { return Nz_Num((*registered)[f]); };
    const CaseWord areaClass = TranslateAreaClass(rtext(kAreaClass));
    const CaseWord zoning = TranslateZoning(rtext(kZoning));
    const CaseWord fire = TranslateFireZone(rtext(kFireZone));
    const CaseWord road = TranslateRoadKind(rtext(kRoadKind));
    const int choice = gtSettings().CalcAreaChoice;
    const double area = rnum(choice == 0 ? kLandArea : choice == 2 ? kSubjectScale : kStandardScale);
    const double frontage = rnum(choice == 2 ? kSubjectFrontage : kStandardFrontage);
    const double depth = rnum(choice == 2 ? kSubjectDepth : kStandardDepth);
    const double coverage = rnum(kCoverage), floorRatio = rnum(kFloorRatio), baseRatio = rnum(kBaseRatio),
                 specialRatio = rnum(kSpecialRatio), roadWidth = rnum(kRoadWidth);

    Recordset *income = ChainTable(scope, ChainOpenFile(scope, QStringLiteral("SI_06.MDB")));
    if (!income) {
        scope.Commit();
        return;
    }
    static const QStringList kAdopted{QStringLiteral("直管理"), QStringLiteral("直番号")};
    QString kanri1;
    double kanri2 = 0;
    if (const std::optional<QVariantList> adopted = SeekLotFields(*income, key, kAdopted)) {
        kanri1 = Nz_Str((*adopted)[0]);
        kanri2 = Nz_Num((*adopted)[1]);
    }
    Database *caseDb = ChainOpen(scope, JireiDB_Path(QStringLiteral("S01.MDB")));
    if (!caseDb) {
        scope.Commit();
        return;
    }
    Recordset &head = scope.Table(caseDb, QStringLiteral("直接法１"));
    Recordset &values = scope.Table(caseDb, QStringLiteral("直接法２"));
    UseIndex1(head);
    head.Seek(QStringLiteral("="), kanri1, kanri2);
    if (head.NoMatch()) {
        scope.Commit();
        return;
    }
    // Ranges rather than lists of numbers: a list makes a table in memory every time the statement runs, which
    // for a list over thousands of lots cost more than the rows. Page 2 is left out on the index itself.
    const RegisterSyncRows stored(*caseDb, QStringLiteral("直接法２"), kanri1, kanri2,
                                  QStringLiteral("頁番号 >= 1 AND 頁番号 <= 6 AND 頁番号 <> 2 AND 値番号 <= 24"));
    auto get = [&](double page, double no) {
        if (const QVariant *v = stored.find(page, no))
            return Nz_Num(*v);
        return stored.missing(page, no) ? 0.0 : ReadValueRow(values, kanri1, kanri2, page, no);
    };
    if (TextField(head, QStringLiteral("宅地番号")) != key.lotNo || get(1, 4) != key.lotNo1 ||
        get(1, 5) != key.lotNo2) {
        scope.Commit();
        return;
    }
    const double revenue = PerArea(get(3, 11), area);
    const double building = PerArea(get(4, 17), area);
    const double expenses = PerArea(get(5, 22), area);
    const double ratio = expenses == 0 || revenue == 0 ? 0 : RoundValue(expenses / revenue * 100, 1, -1);
    const double landIncome = PerArea(get(6, 5), area);
    const double capitalised = area == 0 ? 0 : RoundValue(get(6, 9) / area, 3, 0);

    // The head is still on the case's row: only other tables were read since its seek.
    head.Edit();
    const struct {
        QString field;
        const CaseWord &word;
    } words[] = {{QStringLiteral("道路種類"), road},
                 {QStringLiteral("区域区分"), areaClass},
                 {QStringLiteral("用途地域"), zoning},
                 {QStringLiteral("防火区分"), fire}};
    for (const auto &w : words)
        if (w.word.code != -1)
            head.SetValue(w.field, w.word.word);
    head.SetValue(QStringLiteral("rivuvi指定建ぺい率"), coverage);
    head.SetValue(QStringLiteral("rivuvi特例容積率"), specialRatio);
    head.Update();

    auto put = [&](Recordset &rs, const RegisterSyncRows &rows, double page, double no, double v) {
        if (rows.holds(page, no, v))
            return;
        // A row read once is taken by its row id rather than sought again on the index.
        if (const std::optional<qint64> id = rows.rowId(page, no)) {
            rs.SeekRowId(*id);
            if (!rs.NoMatch()) {
                rs.Edit();
                rs.SetValue(QStringLiteral("値"), v);
                rs.Update();
                return;
            }
        }
        WriteValueRow(rs, kanri1, kanri2, page, no, v);
    };
    for (const auto &[no, v] : {std::pair{17.0, area},
                                {23.0, coverage},
                                {15.0, floorRatio},
                                {16.0, baseRatio},
                                {24.0, specialRatio},
                                {20.0, roadWidth},
                                {18.0, frontage},
                                {19.0, depth}})
        put(values, stored, 1, no, v);
    put(values, stored, 3, 12, revenue);
    put(values, stored, 4, 18, building);
    put(values, stored, 5, 23, expenses);
    put(values, stored, 5, 24, ratio);
    put(values, stored, 6, 7, landIncome);
    put(values, stored, 6, 10, capitalised);
    if (areaClass.code == -1 && zoning.code == -1 && fire.code == -1 && road.code == -1) {
        scope.Commit();
        return;
    }
    Recordset &codes = scope.Table(caseDb, QStringLiteral("直接法３"));
    const RegisterSyncRows storedCodes(*caseDb, QStringLiteral("直接法３"), kanri1, kanri2,
                                       QStringLiteral("頁番号 = 1 AND 値番号 >= 9 AND 値番号 <= 14"));
    for (const auto &[no, w] :
         {std::pair<double, const CaseWord *>{9, &areaClass}, {10, &zoning}, {13, &fire}, {14, &road}})
        if (w->code != -1)
            put(codes, storedCodes, 1, no, w->code);
    scope.Commit();
}

} // namespace doza
