/*
 * Draws page 4 of the card, the map page, partly at fixed positions and partly through named
 * objects of the form. Case number, area code, appraiser and scales are placed by coordinates,
 * while the remarks, the map credit and the pictures go into objects the form already holds.
 * Pictures come through a callback that Print_CaseMapPictures is given. As on page 3, the page
 * ends with CloseS02Page34 and then clears the flag for the first page.
 */
#include "cases/CardBuffer.h"
#include "cases/CaseMapPictures.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/PrintFormat.h"
#include "common/SettingsRecord.h"
#include "common/StepLog.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

// The credit of the licensed map data: the work file's setting, else the configured one; never a built-in text.
QString MapCreditText() {
    // A setting of blanks counts as unset and falls through to the ini value. If that is blank
    // too, the result is empty and the credit object gets an empty text.
    const QString own = gtSettings().MapPermitNo;
    if (!own.trimmed().isEmpty())
        return own;
    return ReadIni(QStringLiteral("Maker"), QStringLiteral("MapPermission")).trimmed();
}

// A scale denominator by "#,###"; four digits and more end further right.
void drawScale(ReportPage &page, const CardBuffer &card, int index, int y) {
    ignoringErrors(QStringLiteral("ImN_S02_3(%1)").arg(index), [&] {
        const double scale = card.number(QStringLiteral("ImN_S02_3"), index);
        // 999 ends at 18100, and 1,000 with its comma at 18300.
        S02Right(page, scale < 1000 ? 18100 : 18300, y, FormatPrintNum(scale, QStringLiteral("#,###")));
    });
}

} // namespace

void S02_PRN_01_4(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_4"));
    if (!call.card || !call.options)
        return;
    const CardBuffer &card = *call.card;
    const S02CardOptions &o = *call.options;
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page4Form, 800);
    if (!page)
        return;
    DrawS02SecretMark(*page, o);
    if (o.SSCheck11)
        DrawS02Key(*page, card, 100);
    const QString t1 = QStringLiteral("ImT_S02_1");
    const QString n1 = QStringLiteral("ImN_S02_1");
    ignoringErrors(QStringLiteral("事例番号"), [&] {
        S02Left(*page, 2900, 1400, card.text(t1, 2));
        S02Right(*page, 7200, 1400, FormatPrintNum(card.number(n1, 4), QStringLiteral("#")));
    });
    ignoringErrors(QStringLiteral("市区町村コード"), [&] {
        const double pref = card.number(n1, 2);
        const double city = card.number(n1, 3);
        // Both parts are padded to a fixed width to form one five-digit code: 1 and 5 print as
        // "01005". When both are 0 nothing is drawn, which avoids a code of "00000".
        if (pref + city > 0)
            S02Left(*page, 10000, 1400, VbFormat(pref, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000")));
    });
    ignoringErrors(QStringLiteral("評価員"), [&] { S02Left(*page, 15300, 1400, card.text(t1, 3)); });
    drawScale(*page, card, 22, 2900);
    drawScale(*page, card, 23, 14900);
    // SetObjText fills the form's own object, so the place of the remarks is set in the form and
    // not here.
    ignoringErrors(QStringLiteral("備考"),
                   [&] { SetObjText(*page, QStringLiteral("備考"), card.text(QStringLiteral("ImT_S02_3"), 25)); });
    if (o.SSCheck12)
        ignoringErrors(QStringLiteral("許諾番号"),
                       [&] { SetObjText(*page, QStringLiteral("許諾番号"), MapCreditText()); });
    ignoringErrors(QStringLiteral("Print_CaseMapPictures"), [&] {
        ReportPage &target = *page;
        // The callback keeps a reference to the page, so it may be used only until CloseS02Page34
        // below.
        Print_CaseMapPictures(
            [&target](const QString &object, const QString &file) {
                // An object name the form does not have is passed over, and the other pictures are
                // still set.
                if (ReportObject *pic = target.object(object))
                    pic->pictureFile = file;
            },
            o.SSCheck3 ? 1 : 0, QStringLiteral("収益(間接)"), JireiDB_Folder(-1), card.text(t1, 0), card.number(n1, 0),
            0, 0);
    });
    CloseS02Page34(page, call);
    if (call.bStartDoc)
        *call.bStartDoc = false;
}

} // namespace doza
