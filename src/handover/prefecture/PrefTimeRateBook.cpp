/*
 * Fills one workbook row per lot from the rate, register and price tables. ExportTimeRateList
 * describes the book to RunPrefBook and gives it a callback that opens the tables and returns the
 * row writer. The column numbers in write count from 0 in the order of TimeRateBookHeaders, so the
 * two must change together.
 */
#include <memory>

#include "handover/lottext/StandardLotText.h"
#include "handover/prefecture/PrefBooks.h"
#include "handover/prefecture/PrefExport.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "platform/workbook/XlsWriter.h"

namespace doza {

namespace {

// The lot's recordsets, opened once for the run.
struct TimeRateRows {
    Recordset rate, reg, memo;
    explicit TimeRateRows(PrefBookDbs &dbs)
        : rate(dbs.rate.OpenRecordset(U(u"サブテーブル"), RecordsetType::Table)),
          reg(dbs.reg.OpenRecordset(U(u"主テーブル"), RecordsetType::Table)),
          memo(dbs.memo.OpenRecordset(U(u"主テーブル"), RecordsetType::Table)) {}

    void write(XlsSheet &sheet, int row, const LotKey &lot) {
        if (!SeekLot(rate, lot))
            return; // a lot gone from the rate list leaves its row empty
        // Taken from the lot key, not from a table.
        PutText(sheet, row, 1, PrefLotNumberText(lot.lotNo, lot.lotNo1, lot.lotNo2));
        PutNumber(sheet, row, 5, rate, U(u"時点修正率1"));
        PutNumber(sheet, row, 6, rate, U(u"時点修正率2"));
        PutNumber(sheet, row, 7, rate, U(u"時点修正率3"));
        PutText(sheet, row, 8, rate, U(u"備考"));
        // The register and price rows are optional: a lot missing from one leaves only that
        // table's columns blank.
        if (SeekLot(reg, lot)) {
            PutText(sheet, row, 0, reg, U(u"整理番号"));
            PutText(sheet, row, 2, reg, U(u"所在地番"));
            PutText(sheet, row, 9, reg, U(u"担当鑑定士"));
            PutNumber(sheet, row, 10, reg, U(u"緯度"));
            PutNumber(sheet, row, 11, reg, U(u"経度"));
        }
        if (SeekLot(memo, lot)) {
            PutNumber(sheet, row, 3, memo, U(u"今回標準価格A"));
            PutNumber(sheet, row, 4, memo, U(u"今回鑑定価格C"));
        }
    }
};

} // namespace

const QStringList &TimeRateBookHeaders() {
    // Built on the first call and kept, so the reference returned stays valid.
    static const QStringList headers = {
        U(u"整理番号"),    U(u"標準宅地番号"), U(u"所在及び地番"), U(u"標準価格"), U(u"鑑定価格"), U(u"時点修正率1"),
        U(u"時点修正率2"), U(u"時点修正率3"),  U(u"備考"),         U(u"鑑定士"),   U(u"緯度"),     U(u"経度"),
    };
    return headers;
}

void ExportTimeRateList(const PrefExportRequest &request) {
    PrefBookKind kind;
    kind.title = U(kTimeRateBookTitle);
    kind.headers = TimeRateBookHeaders();
    kind.withRateList = true;
    kind.open = [](PrefBookDbs &dbs) -> PrefBookRowWriter {
        // Shared so that copies of the returned writer use the same recordsets, which stay open
        // until the last copy is gone.
        auto rows = std::make_shared<TimeRateRows>(dbs);
        return [rows](XlsSheet &sheet, int row, const LotKey &lot) { rows->write(sheet, row, lot); };
    };
    RunPrefBook(request, kind);
}

} // namespace doza
