/*
 * Prints page 1 of the card in the circle style. PRN_01_4 hides the circles, lets
 * FillDevPage1Shared write what both styles have in common, then has FillChoices show the circles
 * matching the stored words, and finally writes the free texts. The hiding must come before
 * FillChoices, or it would wipe out the choices just shown.
 */
#include "reports/development/DevCardPage1Maru.h"

#include "cases/CardBuffer.h"
#include "platform/text/VbText.h"
#include "reports/development/DevCardPage1.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_Z01_1");

using Choice = MarkChoice;

constexpr Choice kRawParties[] = {
    {"売主", "素地_契約当事者_売主"},
    {"買主", "素地_契約当事者_買主"},
    {"仲介者", "素地_契約当事者_仲介者"},
    {"立会人", "素地_契約当事者_立会人"},
};
constexpr Choice kDevParties[] = {
    {"売主", "造成_契約当事者_売主"},         {"買主", "造成_契約当事者_買主"},
    {"仲介業者", "造成_契約当事者_仲介業者"}, {"造成業者", "造成_契約当事者_造成業者"},
    {"公共団体", "造成_契約当事者_公共団体"}, {"その他", "造成_契約当事者_その他"},
};

// Written whatever choice is circled, whereas the plain page prints slot 15 only beside a party
// containing その他.
constexpr DevField kMaruOnly[] = {
    {"T_事例収集源その他", "ImT_Z01_1", 15, DevRule::Text},
    {"T_造成工事等その他", "ImT_Z01_1", 17, DevRule::Text},
    {"T_事情の内容_その他の入力", "ImT_Z01_1", 24, DevRule::Text},
};

void AddCircles(QStringList &out, std::span<const Choice> choices) {
    for (const Choice &c : choices)
        out << QString::fromUtf8(c.object);
}

void FillChoices(ReportPage &page, const CardBuffer &card) {
    // The land type alone is compared without its leading blanks as well.
    const QString land = Trim(card.text(kT1, 8));
    MarkLandClass(page, land);
    const QString rawParty = RTrimBlanks(card.text(kT1, 14));
    // A party that matches no circle is printed as text in place of the label, so the entry still
    // appears. An empty one leaves the label as it is.
    if (!ShowMarkChoice(page, rawParty, kRawParties) && !rawParty.isEmpty()) {
        SetObjVisible(page, QStringLiteral("Label_契約当事者"), false);
        SetObjText(page, QStringLiteral("T_契約当事者"), card.text(kT1, 14));
    }
    ShowMarkChoice(page, RTrimBlanks(card.text(kT1, 16)), kDevParties);
    ShowMarkChoice(page, RTrimBlanks(card.text(kT1, 21)), marks::kPresence);
    const Choice *kind = ShowMarkChoice(page, RTrimBlanks(card.text(kT1, 22)), marks::kCircumstanceKinds);
    // This compares addresses, not words: index 2 ties the free text to the third entry, so
    // reordering kCircumstanceKinds would attach it to another choice.
    if (kind && kind == &marks::kCircumstanceKinds[2])
        SetObjText(page, QStringLiteral("T_限定価格その他"), card.text(kT1, 23));
}

} // namespace

// Feeds both the hiding and the name list. A choice table missing here would keep its circles as
// the form has them.
QStringList DevCardPage1MaruCircles() {
    QStringList circles;
    circles << LandClassMarkNames();
    AddCircles(circles, kRawParties);
    AddCircles(circles, kDevParties);
    AddCircles(circles, marks::kPresence);
    AddCircles(circles, marks::kCircumstanceKinds);
    return circles;
}

void PRN_01_4_Cla(ReportPage &page) {
    for (const QString &name : DevCardPage1MaruCircles())
        SetObjVisible(page, name, false);
}

QStringList DevCardPage1MaruNames() {
    return DevPage1SharedNames() + DevFieldNames(kMaruOnly) + DevCardPage1MaruCircles() +
           QStringList{QStringLiteral("土地の種別TXT"), QStringLiteral("Label_契約当事者"),
                       QStringLiteral("T_契約当事者"), QStringLiteral("T_限定価格その他")};
}

void PRN_01_4(const DevCardPageCall &call) {
    std::unique_ptr<ReportPage> page = OpenDevCardPage(QString::fromLatin1(kDevPage1MaruForm), call);
    if (!page)
        return;
    PRN_01_4_Cla(*page);
    FillDevPage1Shared(*page, call);
    FillChoices(*page, *call.card);
    FillDevFields(*page, *call.card, kMaruOnly);
    CloseDevCardPage(page, call);
}

} // namespace doza
