#include "approach/ui/MethodScreen.h"

#include <QPushButton>

#include "approach/CorrectionGrid.h"
#include "approach/ui/ApproachFrame.h"
#include "cases/CardBuffer.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::method {

void DispFromArgs(ApproachFrame &frame, const QVariantList &args, const QVariantMap &lastKeys) {
    if (args.isEmpty()) {
        const QVariantMap &keys = lastKeys;
        frame.Disp(keys.value(QStringLiteral("標準宅地番号")).toString(),
                   keys.value(QStringLiteral("標準宅地番号１")).toDouble(),
                   keys.value(QStringLiteral("標準宅地番号２")).toDouble(), 0, 0);
        return;
    }
    frame.Disp(args.value(0).toString(), args.value(1).toDouble(), args.value(2).toDouble(), args.value(3).toInt(),
               args.value(4).toInt());
}

void ConnectMenuTabs(ApproachFrame &frame, const std::function<void(int)> &click) {
    for (int i = 0; i < int(frame.MenuTab.size()); ++i) {
        QObject::disconnect(frame.MenuTab[size_t(i)], &QPushButton::clicked, &frame, nullptr);
        QObject::connect(frame.MenuTab[size_t(i)], &QPushButton::clicked, &frame, [click, i] { click(i); });
    }
}

void ColourOption(CardBuffer &c, const CardAddress &option, bool on) {
    c.setColour(option, on ? QColor(255, 255, 255) : QColor(0, 0, 0), CardBuffer::ColourRole::Value);
    c.setColour(option, on ? QColor(192, 0, 0) : QColor(243, 243, 243), CardBuffer::ColourRole::Back);
}

bool AskClearReason(ApproachScreen &s, int reasonIndex) {
    if (MsgBox(QStringLiteral("文章をクリアしても良いですか？"), vbQuestion | vbOKCancel) != vbOK)
        return false;
    s.setText(reasonIndex, QString());
    return true;
}

void OpenAreaDifference(ApproachFrame &frame, const QString &formName, int firstCol, bool noPrice, bool areaMark,
                        int kind) {
    CorrectionScreen &h = CurrentCorrection();
    if (noPrice)
        h.factor.ClearText(GridBlock(firstCol, 2, firstCol + 2, CorrectionScreen::kRows));
    h.factor.SetText(firstCol, kAreaMarkRow, areaMark ? QStringLiteral("1") : QStringLiteral("0"));
    h.caller = formName;
    frame.setEnabled(false);
    frame.openScreen(QStringLiteral("SI_HOSEI"),
                     {QVariant::fromValue<QObject *>(&frame), kind, frame.ShownLotIsTopLevel()}, false);
}

bool ConfirmBulkNotApplicable(const ApproachFrame &frame, const QString &reason, const QString &question) {
    if (reason.isEmpty()) {
        MsgBox(QStringLiteral("不適用理由が入力されていません。"), vbExclamation | vbOKOnly);
        return false;
    }
    if (frame.markedRows() == 0) {
        MsgBox(QStringLiteral("不適用にしたい宅地にチェックをつけてください。"), vbExclamation | vbOKOnly);
        return false;
    }
    return MsgBox(question, vbQuestion | vbOKCancel) == vbOK;
}

QString KeptMarksLine(int failed) {
    if (failed <= 0)
        return QString();
    return QStringLiteral("\r\n\r\n") + QString::number(failed) +
           QStringLiteral("件は保存できなかったため、印を残しています。");
}

void ReportClearedLots(int count, int failed) {
    if (count > 0 || failed > 0)
        MsgBox(QString::number(count) + QStringLiteral("件のデータをクリアしました。") + KeptMarksLine(failed),
               (failed > 0 ? vbExclamation : vbInformation) | vbOKOnly);
    else
        MsgBox(QStringLiteral("対象のデータに印を付けてください。"), vbExclamation | vbOKOnly);
}

} // namespace doza::method
