/*
 * Fills and outputs page 3 of one case from the card record and the print options in the call.
 * PRN_01_3 opens the form, writes header, location, scales, remarks and credits into the form's
 * named objects, attaches the drawing files, and then hands the page to CloseDevCardPage. What
 * goes onto the page has to be set between the opening and that closing call. DevCardPage3Names
 * gives the object names of the form as a list.
 */
#include "reports/development/DevCardPage3.h"

#include "cases/CardBuffer.h"
#include "cases/CaseMapPictures.h"
#include "common/CaseDbLocation.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_Z01_1");
const QString kN1 = QStringLiteral("ImN_Z01_1");

// Several of these names appear again as literals in PRN_01_3, so renaming a form object means
// changing both places.
const char *const kNames[] = {
    "N2_事例区分",
    "事例区分_秘2",
    "T2_整理番号1",
    "N2_整理番号2",
    "T2_事例番号1",
    "N2_事例番号2",
    "Line斜線事例番号",
    "Labelハイフン事例番号",
    "N2_市区町村コード",
    "T2_作成者",
    "T2_所在及び地番",
    "N2_位置図_縮尺",
    "N2_地形図_縮尺",
    "備考",
    "許諾番号",
    "許諾番号2",
    "位置図",
    "地形図",
};

} // namespace

QStringList DevCardPage3Names() {
    QStringList names;
    for (const char *n : kNames)
        names << QString::fromUtf8(n);
    return names;
}

void PRN_01_3(const DevCardPageCall &call) {
    // A null page means the form did not open; this page is then skipped without reaching
    // CloseDevCardPage.
    std::unique_ptr<ReportPage> page = OpenDevCardPage(QString::fromLatin1(kDevPage3Form), call);
    if (!page)
        return;
    const CardBuffer &card = *call.card;
    const DevCardPrintOptions &o = *call.options;
    QString face;
    SetPrintFont(*page, 300, 300, face);
    FillDevCaseHeader(*page, card, o.SSCheck10, QStringLiteral("2"));
    const QString kanri1 = card.text(kT1, 0);
    const double kanri2 = card.number(kN1, 0);
    SetObjText(*page, QStringLiteral("T2_整理番号1"), kanri1);
    SetObjText(*page, QStringLiteral("N2_整理番号2"), FormatPrintNum(kanri2, QStringLiteral("#")));
    // The sense is inverted: a ticked SSCheck17 leaves the author out, as SSCheck4 below leaves
    // out both scales.
    if (!o.SSCheck17)
        SetObjText(*page, QStringLiteral("T2_作成者"), card.text(kT1, 3));
    SetObjText(*page, QStringLiteral("T2_所在及び地番"),
               CodePrintText(o.SSCheck1 ? 1 : 0, card.number(kN1, 2), card.number(kN1, 3), card.text(kT1, 6)));
    if (!o.SSCheck4) {
        const QString n3 = QStringLiteral("ImN_Z01_3");
        SetObjText(*page, QStringLiteral("N2_位置図_縮尺"),
                   FormatPrintNum(card.number(n3, 15), QStringLiteral("#,###")));
        SetObjText(*page, QStringLiteral("N2_地形図_縮尺"),
                   FormatPrintNum(card.number(n3, 16), QStringLiteral("#,###")));
    }
    SetObjText(*page, QStringLiteral("備考"), card.text(QStringLiteral("ImT_Z01_3"), 24));
    if (o.SSCheck11)
        SetObjText(*page, QStringLiteral("許諾番号"), o.Cbo0);
    if (o.SSCheck20)
        SetObjText(*page, QStringLiteral("許諾番号2"), o.Cbo1);
    // The callback gets an object name and a picture file; a name the form lacks is passed over.
    ReportPage &target = *page;
    Print_CaseMapPictures(
        [&target](const QString &object, const QString &file) {
            if (ReportObject *pic = target.object(object))
                pic->pictureFile = file;
        },
        o.SSCheck3 ? 1 : 0, QStringLiteral("造成事例"), JireiDB_Folder(), kanri1, kanri2, 0, 0);
    ShiftLayerPos(*page, kFirstLayer, 0, 0, 0);
    CloseDevCardPage(page, call);
}

} // namespace doza
