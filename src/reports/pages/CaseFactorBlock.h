#pragma once
// The case factors of one adopted case on 補足2 (its column in the transaction-case block), and the reader of a
// case card that this block and the case card page share.
#include "platform/db/Recordset.h"
#include "reports/pages/PageFrame.h"

#include <QString>

namespace doza {

// One case of the work folder's "SI_T01.MDB": 取引宅地１ for the texts, 取引宅地２ for the values by page and
// value number. The database stays in the report cache; the recordsets close with the reader.
class CaseCardReader {
public:
    CaseCardReader() = default;
    ~CaseCardReader();
    CaseCardReader(const CaseCardReader &) = delete;
    CaseCardReader &operator=(const CaseCardReader &) = delete;

    // False when the key is empty, the database does not exist or 取引宅地１ has no row for the key.
    bool Open(const QString &kanri1, double kanri2);
    // Nz_Str of the field, blanks trimmed on both sides; RawText keeps them.
    QString Text(const QString &field) const;
    QString RawText(const QString &field) const;
    double Number(const QString &field) const;
    // 値 of 取引宅地２ for the page and value number, 0 when there is none.
    double Value(double pageNo, double valueNo);

private:
    mutable Recordset m_card; // reading moves nothing
    Recordset m_values;
    QString m_kanri1;
    double m_kanri2 = 0;
};

// Draws the factors of the case in slot n (1 to 4) by the report style: 2027rivuvi様式 and 2027標準様式 have
// their own items; every style gets the circumstance, the monthly rate and the standardization corrections.
// Installed as the case factor block (SetCaseFactorBlock); draws nothing for an empty key or a missing card.
void DrawCaseFactorBlock(PageContext &ctx, const QString &kanri1, double kanri2, int slot);

// The texts the block puts together, exposed for their own tests.
QString CaseSlopeTextCompact(const QString &slope, double lower, double upper);
QString CaseZoningLine(const QString &district, const QString &otherDistrict, double classNo, const QString &height,
                       double heightValue, bool exactNone, const QString &metres);

} // namespace doza
