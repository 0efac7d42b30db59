#pragma once
// The rental case card of the H28 style without ○ marks (the dialog's PRN_01_1): its own A4 form, or the
// one-sheet page of the dialog's run that the position map shares. Also the steps the rental cards share.
#include <QString>
#include <memory>

#include "common/IgnoringErrors.h"
#include "reports/cards/s05/S05CardCall.h"
#include "reports/output/PageDrawing.h"

namespace doza {

inline constexpr const char *kS05H28CardForm = "QvCrd_S5_1_A4T_H30CO.crf";
inline constexpr const char *kS05H28SheetForm = "QvCRD_S5_1_A3T_H30CO.CRF";

void S05_PRN_01_1(const S05DrawCall &call);

// The page a rental card draws on: the caller's, or its own page of the form (opened with the job requested).
struct S05CardPage {
    std::unique_ptr<ReportPage> own;
    ReportPage *page = nullptr;
};
S05CardPage OpenS05CardPage(const S05DrawCall &call, const char *form, int offsetX, int offsetY);
// Closes the page when the card opened it.
void CloseS05CardPage(S05CardPage &p, const S05DrawCall &call);

// The default font and the ○ label of the dialog's option.
void BeginRentalCard(ReportPage &page, const S05DrawCall &call);
// 事例区分: "0.協会公開" nothing, "1.ネット公開" "Ｑ", "9.非公開" "秘" with its circle "事例区分_秘"; none chosen
// leaves the form's.
void SetRentalCaseClassMark(ReportPage &page, const CardBuffer &card);

// One field as one step: the text is worked out inside it, so a failure skips this field alone.
template <class F> void PutCardText(ReportPage &page, const char *field, F &&text) {
    const QString name = QString::fromUtf8(field);
    ignoringErrors(name, [&] { SetObjText(page, name, text()); });
}

// Prefecture "00" and municipality "000"; the empty text when both are 0.
QString CityCodeText(double prefecture, double city);

} // namespace doza
