// The register screen's checks, map buttons and drawings.
#include "platform/image/PictureRead.h"
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "shell/ScreenSwitcher.h"
#include "factors/FactorLookups.h"
#include "lots/SentencePickRequest.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterChecks.h"
#include "lots/RegisterEntryRules.h"
#include "lots/RegisterStore.h"
#include "lots/ui/SI_02.h"
#include "lots/ui/SI_02_Internal.h"
#include "maps/OutsidePages.h"
#include "maps/ui/PointSearch.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

using si02::record;

// --- checks, maps and drawings ---

void SI_02::Kuma_Soutei() {
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // record, before it finds the free function.
    doza::Kuma_Soutei(record());
}

// The tax use caption is refreshed on each call, but the depth check runs only while the table is
// not hidden; with the table hidden, the warning panel keeps its last state. isHidden() reads the
// table's own flag, so a shown table on a page that is itself out of view is still checked.
void SI_02::ZpfOkuyukiCheck(double dData) {
    KazeiYouto->setText(TaxUseCaption(record().Text(60)));
    if (fpSpread1->isHidden())
        return;
    const DepthCheckResult result = CheckDepth(*m_depthGrid, record().Text(60), dData);
    OkuyukiPanel->setVisible(result.warning);
}

void SI_02::ZpfOkuyukiCheck_Cla_BackColor() {
    PaintDepthTableBase(*m_depthGrid);
}

// The comparison table learns what to show from pickList().hjnKey, not from the request, whose
// strings are empty. The key must therefore be filled before OpenScreen, and it stays changed even
// when the screen is not available.
void SI_02::Dsp_Hjn(int index) {
    const ComparisonItem item = ComparisonItemOf(index);
    HijunTableKey &key = pickList().hjnKey;
    key.gszHjnYoutoKuiki = record().Text(3);
    key.gszHjnHijunName = gtSettings().AdoptedTableName;
    key.gszHjnJoken = item.groupName;
    key.gszHjnKomokuName = Get_YouinKomokuName(record().Text(3), item.label);
    key.gdHjnYoutoKuikiNo = record().Number(5);
    key.gdHjnYoutoNo = item.group;
    ScreenOpenRequest request{QStringLiteral("SI_HJN_1"),
                              {QVariant::fromValue<QObject *>(this), QString(), QString(), QString(), QString()}};
    request.modal = true;
    if (ScreenAvailable(request.screen))
        OpenScreen(request);
}

// RouteSearch runs twice for an ordinary search. The first call, with empty names, shows whether
// the record leads to a message or to the web map at the lot; otherwise the second call builds the
// address with the names and replaces the first result.
void SI_02::RouteSearchButton(int index) {
    // The masters are read only for a search that will open.
    RouteSearchRequest request = RouteSearch(index, record(), QString(), QString(), RouteMapAddress());
    if (request.message.isEmpty() && !request.webMapAtLot) {
        const double pref = titleInfo().prefectureNo;
        QString prefName, cityName;
        // Both names start empty, and a lookup that throws leaves the block at once: if the
        // prefecture fails, the city is not read either and the search is built with two empty
        // names.
        ignoringErrors([&] {
            prefName = Ken_NameByCode(pref);
            cityName = Mst003_Text(pref, record().Number(0), QStringLiteral("印刷内容"));
        });
        request = RouteSearch(index, record(), prefName, cityName, RouteMapAddress());
    }
    // Tested after the second call, so a message from either call ends here.
    if (!request.message.isEmpty()) {
        MsgBox(request.message, vbInformation);
        return;
    }
    if (request.webMapAtLot)
        PointMap_OpenWebMap(CStr(record().Number(87)), CStr(record().Number(88)), QString(), QString(), QString());
    else if (!request.address.isEmpty())
        ShellOpen(request.address);
}

// The slot for the button says which inputs take the name and the distances. An index without a
// slot does nothing, a refusal is shown before the search opens, and leaving the search without a
// choice keeps the record as it was.
void SI_02::NearestPointButton(int index) {
    const NearestPointSlot *slot = NearestPointSlotOf(index);
    if (!slot)
        return;
    const double pref = titleInfo().prefectureNo;
    const QString refusal = NearestPointRefusal(record(), pref);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbExclamation);
        return;
    }
    RegisterRecord &r = record();
    const std::optional<PointSearchChoice> choice = ShowPointSearch(
        {QString::fromUtf8(slot->kind), pref, r.Number(0), r.Text(6), r.Number(87), r.Number(88), slot->slot});
    if (choice) {
        // Button 0 combines the line with the station name; the other buttons take the chosen name
        // alone.
        r.SetText(slot->nameInput, index == 0 ? NearestStationName(choice->line, choice->name) : choice->name);
        r.SetNumber(slot->roadInput, choice->roadDistance);
        // A negative straightInput marks a slot that has no input for the straight distance.
        if (slot->straightInput >= 0)
            r.SetNumber(slot->straightInput, choice->straightDistance);
    }
}

// The request must be set before the screen opens, because the screen is opened without arguments.
// It carries this form, the target input's index, limit and present text, and the box's size
// converted from pixels to twips.
void SI_02::SentenceButton(int index) {
    // doza:: picks the type; the bare name would mean this method.
    const doza::SentenceButton *button = SentenceButtonOf(index);
    if (!button)
        return;
    QWidget *target = ImText1[button->target];
    SetSentencePickRequest(QString::fromUtf8(button->master), this, button->target, button->limit,
                           record().Text(button->target), PixelsToTwips(target->width()),
                           PixelsToTwips(target->height()));
    ScreenOpenRequest request{QStringLiteral("SI_BUN2")};
    request.modal = true;
    if (ScreenAvailable(request.screen))
        OpenScreen(request);
}

// Writes to the record rather than to the input box. An index outside ImText1 is ignored, where
// ImText1Box answers nullptr.
void SI_02::SetImText1(int index, const QString &text) {
    if (index >= 0 && index < int(ImText1.size()))
        record().SetText(index, text);
}

QWidget *SI_02::ImText1Box(int index) const {
    return index >= 0 && index < int(ImText1.size()) ? ImText1[size_t(index)] : nullptr;
}

void SI_02::FloorAreaCalculator(int index) {
    if (index != 0)
        return;
    // Held so that its results can be read after its modal Disp.
    FormHold calc(NewFormInstance(QStringLiteral("KAN_TOKU")));
    if (!calc)
        return;
    RegisterRecord &r = record();
    int result = 0;
    // The direct connection runs Disp before invokeMethod returns, so result is already filled
    // below. If Disp cannot be called, result stays 0 and the record is left alone.
    QMetaObject::invokeMethod(calc.get(), "Disp", Qt::DirectConnection, Q_RETURN_ARG(int, result),
                              Q_ARG(double, r.Number(44)), Q_ARG(double, r.Number(11)), Q_ARG(double, 0.0),
                              Q_ARG(QString, r.Text(37)), Q_ARG(double, 0.0), Q_ARG(double, r.Number(43)));
    // Only -1 takes the values over: the ratio goes back to number 44 and the use to text 37, the
    // inputs they were passed from. calc is tested again because it was held across a modal call.
    if (result == -1 && calc) {
        r.SetNumber(44, calc->property("YousekiRatio").toDouble());
        r.SetText(37, calc->property("Youto").toString());
    }
}

void SI_02::clearDrawings() {
    for (QString &name : m_drawingFiles)
        name.clear();
    for (QLabel *label : ImagePic)
        label->clear();
    for (QLabel *label : FNameLabel)
        label->clear();
}

// Clears all four slots before filling them, so nothing of the lot shown before remains. If the
// name lookup throws, the names stay empty and the slots end up blank.
void SI_02::LoadGenkyoData() {
    const RegisterRecord &r = record();
    std::array<QString, 4> names;
    ignoringErrors([&] {
        names = LotDrawingNames(m_workFolder,
                                LotKey::FromInputs(r.Number(0), r.Text(0), r.Text(1), r.Number(2), r.Number(3)));
    });
    clearDrawings();
    for (int i = 0; i < 4; ++i) {
        m_drawingFiles[i] = names[i];
        FNameLabel[i]->setText(names[i]);
        const QString path = m_workFolder + QLatin1Char('/') + names[i];
        // An empty name would make the path the folder itself. The name is stored and shown before
        // this test, so a drawing whose file is absent or unreadable still has its caption,
        // without a picture.
        if (names[i].isEmpty() || !IsFilePath(path))
            continue;
        const QImage picture = ReadPictureFile(path);
        if (!picture.isNull())
            ImagePic[i]->setPixmap(QPixmap::fromImage(picture));
    }
}

} // namespace doza
