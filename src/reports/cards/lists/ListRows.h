#pragma once
// The row drawers of the four case lists and the runs that pick their forms. A row reads the case from the card
// it is given (the kind's card after the row's load) and draws into the page the run opened: the A4 forms by
// positions, the B4 forms into fields whose names end in the slot number.
#include "reports/cards/lists/CaseListFrame.h"

namespace doza {

// Transaction cases, the styles 宅地 (7) and 宅地見込地 (8) on A4 and B4.
class T01ListRun : public CaseListRun {
public:
    T01ListRun() : CaseListRun(kT01ListFrame) {}
    // 7 for 宅地, 8 for 宅地見込地.
    int layoutCode() const { return options.style == 0 ? 7 : 8; }
    QString pageForm() const override;
    void drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) override;

    void PRN_01_7(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
    void PRN_01_7B(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
    void PRN_01_8(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
    void PRN_01_8B(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
};
// "MST_T1_7.crf", "MST_T1_7B.crf", "MST_T1_8.crf", "MST_T1_8B.crf".
QString T01ListForm(int layoutCode, bool b4);

// Direct-method cases, 16 to an A4 page.
class S01ListRun : public CaseListRun {
public:
    S01ListRun() : CaseListRun(kS01ListFrame) {}
    QString pageForm() const override { return QStringLiteral("MST_S1_1.crf"); }
    void drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) override;
    void PRN_01_1(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
};

// Indirect-method cases, 8 to an A4 page.
class S02ListRun : public CaseListRun {
public:
    S02ListRun() : CaseListRun(kS02ListFrame) {}
    QString pageForm() const override { return QStringLiteral("MST_S2_1.crf"); }
    void drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) override;
    void PRN_01_1(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
};

// Rental cases, 16 to an A4 page or 21 to a B4 page.
class S05ListRun : public CaseListRun {
public:
    S05ListRun() : CaseListRun(kS05ListFrame) {}
    QString pageForm() const override;
    void drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) override;
    void PRN_01_1(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
    void PRN_01_1B(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const;
};

// A named field's character widths (the B4 rows narrow long items).
void SetFieldCharWidth(ReportPage &page, const QString &name, int zenWidth, int hanWidth);

} // namespace doza
