#include "cases/cardtext/IncomeCardTextRows.h"

#include "cases/CaseCardSession.h"
#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"

namespace doza {

CardTextLoading::CardTextLoading(CaseCardSession &session) : session_(session) {
    session_.loading = 1;
}

CardTextLoading::~CardTextLoading() {
    session_.loading = 0;
}

std::vector<CaseCardListRow> ListCardTextRecords(const QString &path, CardTextHeader *header,
                                                 const std::function<CaseCardListRow(ClsTextFile &, const QString &tag)> &readRow) {
    ClsTextFile f;
    if (!f.ReadOpenText(path))
        throw CardTextError(path + QStringLiteral(" が開けません。"));
    const CardTextHeader h = ReadCardTextHeader(f);
    if (header)
        *header = h;
    std::vector<CaseCardListRow> rows;
    for (int i = 0; i < h.count; ++i)
        rows.push_back(readRow(f, h.tag));
    return rows;
}

QString CardListNumber(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace doza
