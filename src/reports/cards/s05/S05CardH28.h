#pragma once
// The rental case card of the H28 style without ○ marks (the dialog's PRN_01_1): its own A4 form, or the
// one-sheet page of the dialog's run that the position map shares. Also the steps the rental cards share.
#include <QString>
#include <functional>
#include <memory>

#include "common/IgnoringErrors.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardCall.h"
#include "reports/output/PageDrawing.h"

namespace doza {

inline constexpr const char *kS05H28CardForm = "QvCrd_S5_1_A4T_H30CO.crf";
inline constexpr const char *kS05H28SheetForm = "QvCRD_S5_1_A3T_H30CO.CRF";

void S05_PRN_01_1(const S05DrawCall &call);

// The page a rental card draws on: the caller's, or its own page of the form (opened with the job requested).
using S05CardPage = DrawerPage;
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

struct S05CardOptions;
// A plain rental card under its step scope: nothing without a card and options; else the page of the form, the
// default font, the ○ label and the 事例区分 mark, then `fill`, then the page closed when the card opened it.
void DrawRentalCard(const S05DrawCall &call, const char *scope, const char *form, int offsetX, int offsetY,
                    const std::function<void(ReportPage &, const CardBuffer &, const S05CardOptions &)> &fill);

// The fields the H28 card and the ○ card print alike, under the same names, by group.
namespace s05 {
inline constexpr CardField kSurveyFields[] = {
    {"T_調査年月日_平成", "ImT_S05_1", 5, CardRule::Text},
    {"N_調査年月日_年", "ImN_S05_1", 5, CardRule::Format, "#"},
    {"N_調査年月日_月", "ImN_S05_1", 6, CardRule::Format, "#"},
    {"N_調査年月日_日", "ImN_S05_1", 7, CardRule::Format, "#"},
};
inline constexpr CardField kAddressFields[] = {
    {"T_住居表示", "ImT_S05_1", 9, CardRule::Text},
    {"T_ビル・アパート名", "ImT_S05_1", 10, CardRule::Text},
};
inline constexpr CardField kRentFields[] = {
    {"N_月額支払賃料", "ImN_S05_1", 17, CardRule::Format, "#,###"},
    {"N_月額支払賃料_単価", "ImN_S05_1", 18, CardRule::Format, "#,###"},
    {"N_保証金等", "ImN_S05_1", 21, CardRule::Format, "#,###"},
    {"N_保証金等_単価", "ImN_S05_1", 22, CardRule::Format, "#,###"},
    {"N_月額実質賃料", "ImN_S05_1", 19, CardRule::Format, "#,###"},
    {"N_月額実質賃料_単価", "ImN_S05_1", 20, CardRule::Format, "#,###"},
    {"N_権利金等", "ImN_S05_1", 23, CardRule::Format, "#,###"},
    {"N_権利金等_単価", "ImN_S05_1", 24, CardRule::Format, "#,###"},
};
inline constexpr CardField kChargeFields[] = {
    {"N_共益費", "ImN_S05_1", 29, CardRule::Format, "#,###"},
    {"N_共益費_単価", "ImN_S05_1", 28, CardRule::Format, "#,###"},
    {"N_月額駐車場料金", "ImN_S05_1", 30, CardRule::Format, "#,###"},
};
inline constexpr CardField kLettingFields[] = {
    {"T_賃貸時点_平成", "ImT_S05_1", 17, CardRule::Text},
    {"N_賃貸時点_年", "ImN_S05_1", 11, CardRule::Format, "#"},
    {"N_賃貸時点_月", "ImN_S05_1", 12, CardRule::Format, "#"},
    {"N_賃貸時点_日", "ImN_S05_1", 13, CardRule::Format, "#"},
    {"N_契約期間", "ImN_S05_1", 14, CardRule::Format, "#"},
};
inline constexpr CardField kFloorAreaFields[] = {
    {"N_階層_1", "ImN_S05_1", 8, CardRule::Format, "#"},
    {"N_階層_2", "ImN_S05_1", 9, CardRule::Format, "#"},
    {"N_契約面積", "ImN_S05_1", 10, CardRule::Format, "#,##0.00"},
    {"T_方位", "ImT_S05_1", 15, CardRule::Text},
    {"T_間取り", "ImT_S05_1", 16, CardRule::Text},
};
inline constexpr CardField kBuildingFields[] = {
    {"N_階層_3", "ImN_S05_2", 0, CardRule::Format, "#"},
    {"N_階層_4", "ImN_S05_2", 1, CardRule::Format, "#"},
    {"N_述床面積", "ImN_S05_2", 2, CardRule::Format, "#,##0.00"},
    {"T_建築時期_年号", "ImT_S05_2", 4, CardRule::Text},
};
inline constexpr CardField kAccessFields[] = {
    {"T_最寄り駅", "ImT_S05_2", 8, CardRule::Text},
    {"T_最寄り駅_駅名", "ImT_S05_2", 9, CardRule::Text},
    {"T_最寄り駅_方位", "ImT_S05_2", 10, CardRule::Text},
    {"N_最寄駅_道路距離", "ImN_S05_2", 9, CardRule::Distance},
    {"T_最寄りバス停", "ImT_S05_2", 11, CardRule::Text},
    {"T_最寄りバス停_方位", "ImT_S05_2", 12, CardRule::Text},
    {"N_最寄バス停_道路距離", "ImN_S05_2", 10, CardRule::Distance},
    {"自然環境", "ImT_S05_2", 13, CardRule::Text},
    {"周辺利用状況", "ImT_S05_2", 14, CardRule::Text},
};
inline constexpr CardField kRatioFields[] = {
    {"N_建蔽率_指定", "ImN_S05_2", 11, CardRule::Format, "#,###"},
    {"N_容積率_指定", "ImN_S05_2", 13, CardRule::Format, "#,###"},
    {"その他特記", "ImT_S05_2", 19, CardRule::Text},
};
} // namespace s05

} // namespace doza
