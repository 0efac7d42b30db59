// The decision reasons of HYOUTAKU_30 (how the standard and the appraised price were determined) and the
// breakdown of the lot's individual factors, at most seven rated lines of item name, condition and rate.
#include <array>
#include <optional>

#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "handover/report_text/ExportReads.h"
#include "lots/SentenceMacros.h"
#include "platform/db/DbError.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const char16_t *const kMain = u"主テーブル";

// Rows 5 to 14 of the individuality grid are the lot factors 1 to 10 of the factor-item set.
constexpr int kFirstFactorRow = 5;
constexpr int kFactorItems = 10;
constexpr int kBreakdownLines = 7;

QString FilePath(const AssocLot &lot, const QString &file) {
    return lot.workFolder + u'/' + file;
}

QString RegisterPath(const AssocLot &lot) {
    return FilePath(lot, RegisterDbFileName(long(lot.key.shikuNo)));
}

QString ReasonText(const QString &stored, const LotKey &key) {
    QString sentence = RTrimBlanks(stored);
    try {
        Bun_ReplaceLotMacros(sentence, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
    } catch (const DbError &) {
        // A figure database that cannot be read leaves its macros; the reason itself is still written.
    }
    return sentence;
}

// The lot's 用途区分 from its register; nullopt when the work folder has no register.
std::optional<QString> LotUseDistrict(const AssocLot &lot) {
    const QString path = RegisterPath(lot);
    if (!FileExists(path))
        return std::nullopt;
    ExportSources sources;
    ExportRow row(sources.Open(path), U(kMain), lot.key);
    return row.Found() ? row.Text(U("用途区分")) : QString();
}

// The names of the lot-factor items 1 to 10 (index 0 unused); empty where the set has no row, and all empty
// when the set cannot be read, so that the breakdown still carries the lot's conditions.
std::array<QString, kFactorItems + 1> FactorItemNames(const AssocLot &lot, const QString &useDistrict) {
    std::array<QString, kFactorItems + 1> names;
    try {
        ExportSources sources;
        Database *db = sources.Open(FilePath(lot, U("SI_YOU_2.MDB")));
        if (!db)
            return names;
        Recordset rs = db->OpenRecordset(U("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        const QString table = gtSettings().AdoptedTableName;
        for (int n = 1; n <= kFactorItems; ++n) {
            rs.Seek(QStringLiteral("="), QVariantList{useDistrict, table, double(n)});
            if (!rs.NoMatch())
                names[size_t(n)] = Nz_Str(rs.Value(QStringLiteral("要因項目")));
        }
    } catch (const DbError &) {
        return {};
    }
    return names;
}

// True when the lot register is there and opens; one that cannot be opened counts as missing.
bool RegisterReadable(const AssocLot &lot) {
    const QString path = RegisterPath(lot);
    if (!FileExists(path))
        return false;
    try {
        ExportSources sources;
        Database *db = sources.Open(path);
        return db && db->OpenRecordset(U(kMain), RecordsetType::Table).IsOpen();
    } catch (const DbError &) {
        return false;
    }
}

} // namespace

void PRN_SI_09(ClsKyokaiFmt &rec, const AssocLot &lot) {
    try {
        ExportSources sources;
        ExportRow row(sources.Open(FilePath(lot, U("SI_09.MDB"))), U(kMain), lot.key);
        if (!row.Found())
            return;
        rec.SetCOLDATA(U("標準価格決定理由"), ReasonText(row.Text(U("標準価格文章")), lot.key));
        // The rur summary style gives the appraised price's reason elsewhere.
        const bool rur = StyleVariantName(gtSettings().SummaryStyleNo) == U("H21rur様式") && RegisterReadable(lot);
        rec.SetCOLDATA(U("鑑定価格決定理由"), rur ? QString() : ReasonText(row.Text(U("鑑定価格文章")), lot.key));
    } catch (const DbError &) {
        // A damaged file counts as missing: the columns set so far stay, the writer goes on.
    }
}

void PRN_SI_12(ClsKyokaiFmt &rec, const AssocLot &lot) {
    try {
        const std::optional<QString> use = LotUseDistrict(lot);
        if (!use)
            return;
        const auto names = FactorItemNames(lot, *use);
        ExportSources sources;
        Database *db = sources.Open(FilePath(lot, U("SI_12.MDB")));
        if (!db)
            return;
        Recordset rs = db->OpenRecordset(U("サブテーブル１"), RecordsetType::Table);
        int line = 0;
        for (int r = kFirstFactorRow; r < kFirstFactorRow + kFactorItems; ++r) {
            if (!SeekLot(rs, lot.key, QVariantList{double(r)}))
                continue;
            const double rate = Nz_Num(rs.Value(QStringLiteral("対象格差率１")));
            if (rate == 0)
                continue;
            if (line == kBreakdownLines)
                break;
            ++line;
            const QString k = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
            const QString item = names[size_t(r - kFirstFactorRow + 1)];
            rec.SetCOLDATA(U("個別・内訳") + k + U("文言"),
                           Trim(item + u' ' + Nz_Str(rs.Value(QStringLiteral("対象データ１")))));
            rec.SetCOLDATA(U("個別・内訳") + k + U("率"), rate);
        }
    } catch (const DbError &) {
        // As in PRN_SI_09.
    }
}

} // namespace doza
