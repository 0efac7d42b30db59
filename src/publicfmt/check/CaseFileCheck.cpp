#include "publicfmt/check/CaseFileCheck.h"

#include <QFile>
#include <QHash>
#include <map>

#include "cases/renumber/PublicCaseFile.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "publicfmt/PubRun.h"
#include "publicfmt/check/CaseCheckRules.h"
#include "publicfmt/import/ImportList.h"
#include "publicfmt/write/AttributeFile.h"
#include "settings/DefaultInfo.h"
#include "storage/CodeTableCache.h"

namespace doza {

namespace {

// The sub-committee codes of the appraisers of each prefecture's appraiser master, read at the first case of
// the prefecture.
class AppraiserSubcommittees {
public:
    double of(double prefecture, double appraiser) {
        const int pref = int(prefecture);
        auto it = m_byPrefecture.find(pref);
        if (it == m_byPrefecture.end())
            it = m_byPrefecture.emplace(pref, read(pref)).first;
        return it->second.value(appraiser, 0);
    }

private:
    static QHash<double, double> read(int prefecture) {
        QHash<double, double> codes;
        const QString path = AddBackslash(folders().gszCaseMasterPath) + U("MST_004_") +
                             QStringLiteral("%1").arg(prefecture, 2, 10, QLatin1Char('0')) + U(".MDB");
        if (prefecture <= 0 || !FileExists(path))
            return codes;
        Database db;
        if (!DB_OpenReadOnly(db, path))
            return codes;
        try {
            Recordset rs = db.OpenRecordset(U("SELECT コード, 分科会コード FROM マスタ"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                codes.insert(Nz_Num(rs.Value(0)), Nz_Num(rs.Value(1)));
        } catch (const DbError &) {
            // A master without the field or the table knows no sub-committee.
            codes.clear();
        }
        DB_Close(db);
        return codes;
    }

    std::map<int, QHash<double, double>> m_byPrefecture;
};

} // namespace

int JIREI_Count(const QString &path) {
    // Counted as the record reader splits them, so the meter ends at the last record read.
    return ClsPubFmt2027::CountLines(path);
}

bool JIREI_PTF_Check(const QString &workFolder, const PubRunHooks &hooks, const CaseCheckList &list,
                     std::unique_ptr<PublicCaseRecords> records) {
    const QString archiveName = QString::fromUtf16(kAttributeArchiveName);
    const QString archive = AddBackslash(workFolder) + archiveName;
    if (!FileExists(archive)) {
        MsgBox(U("取引事例（宅地）で作成された事例は存在しませんでした。"), vbOKOnly);
        return true;
    }
    // The archive's one entry is the attribute text; the staging folder is the one the import reads from.
    const QString staging = PubStagingFolder();
    if (!UnpackPublicArchive(archive, staging))
        return false;
    const QString text = FirstUnpackedFile(staging);
    if (text.isEmpty()) {
        MsgBox(U("取引事例（宅地）のファイル[") + archiveName + U("]に事例のデータが存在しません。"), vbExclamation);
        return false;
    }
    const QString textPath = AddBackslash(staging) + text;

    CaseCheckContext context;
    context.priceYear = GetKakakuJiten(U("価格年"));
    context.priceMonth = GetKakakuJiten(U("価格月"));
    context.storeMode = folders().giJireiStoreMode;
    context.subcommittee = defaultInfo().gdSetteiBunkakaiCode;
    context.unifiedCodeFolder = folders().gszUnifiedCodePath;
    AppraiserSubcommittees appraisers;
    context.subcommitteeOf = [&appraisers](double pref, double appraiser) { return appraisers.of(pref, appraiser); };
    // The zoning names are looked up once per run.
    CodeTableCacheScope codeTables;

    const int count = JIREI_Count(textPath);
    if (hooks.progress)
        hooks.progress(0, count);
    if (!records)
        records = NewPublicCaseRecords();
    if (!records->Open(textPath)) {
        MsgBox(U("取引事例（宅地）のファイル[") + archiveName + U("]を読み込めません。"), vbExclamation);
        return false;
    }
    const CaseColumnReader column = [&records](const QString &path) { return records->Column(path); };

    bool noError = true;
    int findings = 0;
    for (int i = 1; i <= count; ++i) {
        if (hooks.aborted())
            return noError;
        const int read = records->Read();
        if (read == -2)
            break; // the reader found fewer lines than were counted
        const QString no1 = column(CheckItemColumn(CheckItem::CaseNo1)).toString();
        const QString no2 = VbFormat(Val(column(CheckItemColumn(CheckItem::CaseNo2)).toString()), U("######"));
        if (hooks.status)
            hooks.status(U("ただいま、取引事例（宅地）") + no1 + U("－") + no2 + U("作成中・・"));
        if (read == -1) {
            if (MsgBox(U("『") + no1 + U("-") + no2 + U("』") + U("\r\n\r\n") + U("は取り込めません。") + U("\r\n") +
                           U("このまま処理を継続しますか？") + U("\r\n"),
                       vbYesNo | vbCritical) == vbNo)
                return noError;
        } else {
            // A record with fewer or more fields than the layout is examined as it was read.
            for (const CaseFinding &f : CheckCaseRecord(column, context)) {
                list.add(f.text);
                ++findings;
                if (f.error) {
                    list.markError();
                    noError = false;
                }
            }
        }
        if (hooks.progress)
            hooks.progress(i, count);
    }
    if (findings == 0)
        list.add(U("チェックは終了しました。"));
    return noError;
}

} // namespace doza
