#pragma once
// What the price pages and the record pages of one run share: the layout, the open register and memo-price
// tables, the lot in hand and the page helpers.
#include <QVariant>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "reports/output/ReportForm.h"
#include "reports/pricelists/AppraisedPriceList.h"

namespace doza {

struct PriceListPageDrawer {
    AppraisedPriceListRun &run;
    const PriceListLayout &layout;
    const PriceListRunArgs &args;
    int lots = 0;
    QString office;            // 名称 of the title record (layouts 14, 15)
    double prefectureCode = 0; // 県コード№ (layouts 21, 22)
    QString submission;        // the submission-date text (layouts 16, 17)
    QString paper;             // from the printer settings
    Recordset reg, memo;
    bool haveReg = false, haveMemo = false;
    bool drawnAny = false;

    const AppraisedPriceListOptions &options() const { return run.m_options; }
    // False when the form file is missing: the run ends.
    bool pricePage(int p);
    bool recordPage(int p);

    // Opens the form as a page of the job; none when the file is missing.
    std::unique_ptr<ReportPage> openPage(const char *form);
    void header(ReportPage &page, int p, const char *title, const QString &inputTitle, bool city);
    // Puts the lot of list position k into the shared key; false past the list.
    bool takeLot(int k);
    bool seek(Recordset &rs, bool open);
    QString numberText(int k);
    void advance();
    void closePage(std::unique_ptr<ReportPage> &page);
    int rowTop(int i) const { return (i - 1) * layout.pitch + layout.firstRow; }
};

// Page helpers shared by the two kinds of page.
namespace price_page {
void Text(ReportPage &page, const QString &field, const QVariant &value);
void Prop(ReportPage &page, const QString &field, int property, const QVariant &value);
void Font(ReportPage &page, int width, int height, const QString &face = QString());
// Right-aligned so that the text ends at x.
void Right(ReportPage &page, int x, int y, const QString &text);
void Left(ReportPage &page, int x, int y, int width, const QString &text);
// A field of the register or memo record read null-safe; a field the table lacks reads as empty.
QString Str(const Recordset &rs, const char *field);
double Num(const Recordset &rs, const char *field);
QString Row(const char *base, int row);
} // namespace price_page

} // namespace doza
