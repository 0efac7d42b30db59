#pragma once
// The current transaction case card: one filling of the case's items for two forms, the ○-mark form that circles
// the preprinted choice words and the plain form that writes the case's words into text fields.
#include <QStringList>

namespace doza {

class CardBuffer;
class ReportPage;

inline constexpr const char *kT01Card2027MarksForm = "QvCrd_T1_1_A4M_2021.crf";
inline constexpr const char *kT01Card2027PlainForm = "QvCrd_T1_1_A4T_H30CO.crf";

// The choice groups of the ○-mark form, each circling one preprinted word.
enum class T01MarkGroup {
    LandKind, // 土地の種別 (older kinds are written into 土地の種別TXT and ringed)
    Type,     // 類型
    Structure,
    Circumstance,     // 事情の有無
    CircumstanceKind, // 事情の内容
    Contractor,       // 契約当事者
    SelfHandled,      // 自己取扱
    Seller,
    Buyer,
    Sidewalk,
    Paving,
    Continuity,
    Proximity, // 近接区分
    Sunlight,
    Soil,
    Water,
    Gas,
    Sewer,
    HeightDiff,
    Slope,
    Shape,
    Setback,
    Frontage,
    Paving1,
    Paving2,
    Paving3,
    AreaDivision, // 区域区分
    Zoning,       // 用途地域
    FireZone,
};

// Hides every ○ mark of the page, so that only the case's words show.
// (PRN_01_5_Cla of the dialog; the development card already has a function of that name.)
void HideT01Card2027Marks(ReportPage &page);
// The ○ mark objects PRN_01_5_Cla hides.
QStringList T01Card2027MarkObjects();
// Circles the group's word equal to the text (compared as the group compares); false when no word matched.
bool ShowT01Mark(ReportPage &page, T01MarkGroup group, const QString &text);

} // namespace doza
