/*
 * Prints the ticked rows of the rate list on the Kumamoto form, seven lots to a page.
 * DrawTimeListPagesKumamoto prepares the texts common to all pages, then fills each page's
 * numbered slots from the grid and from two lot databases read through KumamotoLookups. The kind
 * chooses the headings and how many of a lot's figures are filled in. One lookup object and one
 * block name live through the whole job, so a page can show a block found on an earlier page.
 */
#include "reports/lists/TimeListKumamoto.h"

#include <optional>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/Rounding.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/lists/ListJob.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::time_list {

using namespace time_rate_list;

namespace {

const QString kKumamotoForm = QStringLiteral("SI_OPT_06_kuma.crf");
// The number of slots filled on the form; slot numbers, and with them the field names, run from １
// to this value.
constexpr int kLotsPerPage = 7;

// Holds for a single digit only: 0xFF10 is the full-width zero, so 3 gives ３. The slots here go no
// higher than 7.
QString FullWidthDigit(int s) {
    return QString(QChar(0xFF10 + s));
}

// Zero prints as blank, so a missing price leaves its field empty; 1234567 prints as 1,234,567.
QString AmountText(double v) {
    return v == 0 ? QString() : VbFormat(v, QStringLiteral("###,###,##0"));
}

// Reads three neighbouring numbers as year, month and day: first = 6 takes imNumber 6, 7 and 8,
// with the era name from its own index.
QString PeriodText(const TimeRateListScreen &s, size_t era, size_t first) {
    return s.imText[era] + TimeListYearText(s.imNumber[first]) + QStringLiteral("年") + CStr(s.imNumber[first + 1]) +
           QStringLiteral("月") + CStr(s.imNumber[first + 2]) + QStringLiteral("日");
}

// Gives a as a percentage of c to one decimal: 50000 against 60000 prints 83.3. A c of 0 is caught
// before the division, and a result of 0 prints as blank.
QString RatioText(double a, double c) {
    if (c == 0)
        return QString();
    // The prices are taken to four decimals before the ratio.
    const double r = RoundValue(RoundValue(a, 2, -4, 0) / RoundValue(c, 2, -4, 0) * 100, 1, -1, 0);
    return r == 0 ? QString() : VbFormat(r, QStringLiteral("###,##0.0"));
}

// The register and memo-price rows of a lot, from databases opened once per print.
class KumamotoLookups {
public:
    explicit KumamotoLookups(double cityNo) {
        const long n = long(cityNo);
        open(m_register, RegisterDbPath(cityNo));
        open(m_memo, LotFilePath(MemoPriceDbFileName(n, MemoPriceDb::M)));
    }
    // 分科会 and 用途区分 of the register record, when found.
    bool registerRow(const LotKey &key, QString &block, QString &use) {
        // When the lot is not found, block and use are left untouched, so the caller must go by
        // the return value.
        Recordset *rs = seek(m_register, m_registerRs, key);
        if (!rs)
            return false;
        block = RTrimBlanks(Nz_Str(rs->Value(QStringLiteral("分科会"))));
        use = Nz_Str(rs->Value(QStringLiteral("用途区分")));
        return true;
    }
    bool opinion(const LotKey &key, QString &text) {
        Recordset *rs = seek(m_memo, m_memoRs, key);
        if (!rs)
            return false;
        text = Nz_Str(rs->Value(QStringLiteral("代表不動産鑑定士意見")));
        return true;
    }

private:
    // A missing file leaves the database closed, and seek then answers with null. The print goes
    // on without those fields.
    static void open(Database &db, const QString &path) {
        if (FileExists(path))
            DB_Open(db, path);
    }
    static Recordset *seek(Database &db, std::optional<Recordset> &rs, const LotKey &key) {
        if (!db.IsOpen())
            return nullptr;
        // The table is opened at the first lookup and reused for later lots. The index must be set
        // before SeekLot, because a table-type seek runs on the current index.
        if (!rs) {
            rs.emplace(db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table));
            rs->SetIndex(QStringLiteral("IDX1"));
        }
        // The pointer refers to the one shared recordset, which the next seek moves; values must
        // be taken out before then.
        return SeekLot(*rs, key) ? &*rs : nullptr;
    }
    // The databases are declared before the recordsets so that the recordsets are destroyed first,
    // while their databases still exist.
    Database m_register, m_memo;
    std::optional<Recordset> m_registerRs, m_memoRs;
};

} // namespace

// Joins the parts that are present: lot A with 5 and 2 gives "A 5－2", and a lone second number 3
// gives "3". The first belongs to side A through its lot name; the second has neither name nor
// dash and goes to side B.
KumamotoLotNumber KumamotoLotNumberText(const QString &lotNo, double no1, double no2) {
    QString text = lotNo;
    if (no1 != 0)
        text += QStringLiteral(" ") + CStr(no1);
    if (no2 != 0)
        text = text.isEmpty() ? CStr(no2) : text + QStringLiteral("－") + CStr(no2);
    return {text, text.contains(u'－') || !lotNo.isEmpty()};
}

bool DrawTimeListPagesKumamoto(const TimeListPrintState &state, int first, int last, const QString &appraiser, int kind,
                               int mode) {
    // Checked before the job starts, so a missing form returns false with nothing printed.
    if (!FileExists(ReportFormPath(kKumamotoForm)))
        return false;
    const TimeRateListScreen &s = *state.list;
    // These texts are the same on each page, so they are built once outside the job. The day of
    // the price date is fixed at 1.
    const TimeListTitle title = ReadTimeListTitle();
    const QString periodA1 = PeriodText(s, 3, 6), periodA2 = PeriodText(s, 4, 10);
    const QString periodB1 = PeriodText(s, 5, 14), periodB2 = PeriodText(s, 6, 18);
    const QString periodC1 = PeriodText(s, 7, 22), periodC2 = PeriodText(s, 8, 26);
    const QString priceYear = TimeListYearText(title.priceYear);
    const QString pricePoint = title.priceEra + priceYear + QStringLiteral("年") + CStr(title.priceMonth) +
                               QStringLiteral("月") + QStringLiteral("1") + QStringLiteral("日");
    const QString roadTitle = QStringLiteral("(") + title.priceEra + priceYear + QStringLiteral("年相当時価路線価)");
    // Only KumamotoFinal gets the final-price headings; another kind prints as the memo-price
    // form.
    const bool final = kind == KumamotoFinal;
    const QString kindText = final ? QStringLiteral("（２）") : QStringLiteral("（１）");
    const QString label = final ? QStringLiteral("最終価格用") : QStringLiteral("メモ価格用");

    return RunListJob(mode, [&] {
        const GridModel &g = *s.grid;
        const std::vector<int> ticked = TickedRows(g);
        // Rounds up: 15 ticked rows give (15 + 6) / 7 = 3 pages, and none ticked gives 0, so the
        // loop below does not run.
        const int pages = (int(ticked.size()) + kLotsPerPage - 1) / kLotsPerPage;
        KumamotoLookups lookups(title.cityNo);
        // Takes the first block name that is not empty and keeps it for the rest of the job; later
        // lots do not replace it.
        QString block;
        for (int p = std::max(1, first); p <= std::min(last, pages); ++p) {
            QString paper;
            int size = 0;
            PaperScaleFont(kScreenName, paper, size);
            OpenPageArgs args;
            args.formPath = ReportFormPath(kKumamotoForm);
            args.mode = mode;
            args.offsetX = args.offsetY = 500;
            args.paper = paper;
            args.formName = kScreenName;
            std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
            // Without a page the remaining ones are skipped, yet the job's function still returns
            // true.
            if (!page)
                return true;
            ReportPage &pg = *page;
            auto put = [&pg](const QString &field, const QString &text) { SetObjText(pg, field, text); };
            put(QStringLiteral("種類"), kindText);
            put(QStringLiteral("メモ・最終"), label);
            // Blanked first, then set again with each lot below, so the field ends with the block
            // known after the page's last lot.
            put(QStringLiteral("ブロック名"), QString());
            put(QStringLiteral("評価員名"), appraiser);
            put(QStringLiteral("期間Ａ"), periodA1);
            put(QStringLiteral("期間ａ開始"), periodA1);
            put(QStringLiteral("期間ａ終了"), periodA2);
            put(QStringLiteral("期間ｂ開始"), periodB1);
            put(QStringLiteral("期間ｂ終了"), periodB2);
            put(QStringLiteral("期間ｃ開始"), periodC1);
            put(QStringLiteral("期間ｃ終了"), periodC2);
            put(QStringLiteral("現在"), pricePoint);
            put(QStringLiteral("路線タイトル"), roadTitle);

            const size_t from = size_t(kLotsPerPage * (p - 1));
            // Page 2 covers ticked rows 7 to 13, counted from 0. Slots restart at 1 on each page,
            // so index 9 goes to slot 3.
            for (size_t i = from; i < std::min(ticked.size(), from + kLotsPerPage); ++i) {
                const int row = ticked[i];
                const QString slot = FullWidthDigit(int(i - from) + 1);
                const double no1 = Val(g.GetText(LotNo1, row)), no2 = Val(g.GetText(LotNo2, row));
                // The same key serves both the register and the memo-price lookup.
                const LotKey key{title.cityNo, title.cityCodeName, g.GetText(LotNo, row), no1, no2};
                QString lotBlock, use, opinion;
                const bool inRegister = lookups.registerRow(key, lotBlock, use);
                if (inRegister && block.isEmpty())
                    block = lotBlock;
                put(QStringLiteral("ブロック名"), block);
                const KumamotoLotNumber number = KumamotoLotNumberText(g.GetText(LotNo, row), no1, no2);
                // Each slot has a number field on either side, and only the one chosen by sideA is
                // filled.
                put((number.sideA ? QStringLiteral("標宅番号Ａ") : QStringLiteral("標宅番号Ｂ")) + slot, number.text);
                if (inRegister)
                    put(QStringLiteral("用途地区") + slot, use);
                const double a = Val(g.GetText(StandardPrice, row));
                // Prices sit two columns apart, so this is the third period's price. The form's
                // periods end there too: the loop below prints three rates, and the fourth period
                // is not read.
                const double b = Val(g.GetText(Price1 + 4, row));
                const double c = Val(g.GetText(AppraisedPrice, row));
                // For KumamotoFirstMemo only the lot's number, use and Ｃ価格 are filled; the other
                // prices, the rates, the ratios and the opinion are not put on the page.
                if (kind != KumamotoFirstMemo) {
                    put(QStringLiteral("Ａ価格") + slot, AmountText(a));
                    const QString rates[] = {QStringLiteral("ａ修正率"), QStringLiteral("ｂ修正率"),
                                             QStringLiteral("ｃ修正率")};
                    for (int r = 0; r < 3; ++r) {
                        const double v = Val(g.GetText(Rate1 + 2 * r, row));
                        put(rates[r] + slot, v == 0 ? QString() : VbFormat(v, QStringLiteral("##,##0.0")));
                    }
                    put(QStringLiteral("Ｂ価格") + slot, AmountText(b));
                }
                put(QStringLiteral("Ｃ価格") + slot, AmountText(c));
                if (kind != KumamotoFirstMemo) {
                    put(QStringLiteral("ＡＣ率") + slot, RatioText(a, c));
                    put(QStringLiteral("ＢＣ率") + slot, RatioText(b, c));
                    // The memo database is queried only for the kinds that print an opinion, and a
                    // lot without a record there leaves its field alone.
                    if (lookups.opinion(key, opinion))
                        put(QStringLiteral("意見") + slot, opinion);
                }
            }
            CloseReportPage(page, mode);
        }
        return true;
    });
}

} // namespace doza::time_list
