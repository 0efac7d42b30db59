#include "backup/transfer/ui/KAN_CRD_COPY.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "cases/CaseCardSession.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

namespace doza {

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

const CardTransferWizard::Texts kTexts{
    "KAN_CRD_COPY",
    "鑑定評価システムへデータを転送ウィザード",
    "鑑定評価システムへデータを転送",
    "STEP 1 【転送先】　鑑定評価システムの場所を指定します",
    "Pelv1_ma.exe",
    "転送先フォルダが存在しません。",
    "転送先ファイルが選択されていません。",
};

void targetMissing() {
    MsgBox(U("転送先のファイルが存在しません。\n鑑定評価システムに戻って、転送先の画面を開いてください！"), vbExclamation);
}

} // namespace

void RegisterKAN_CRD_COPY() {
    RegisterFormFactory(QStringLiteral("KAN_CRD_COPY"), [] { return new KAN_CRD_COPY; });
}

KAN_CRD_COPY::KAN_CRD_COPY(QWidget *parent) : CardTransferWizard(kTexts, parent) {}

void KAN_CRD_COPY::DISP_DATA() {
    hideList();
    if (!kind())
        return;
    if (store() != SiblingStore::Card && Combo1_1->currentIndex() <= 0) {
        MsgBox(U("ファイルが選択されていません。"), vbExclamation);
        return;
    }
    const QString target = SiblingCaseDb(sibling(), store(), dataSet(), U(kind()->code));
    Label1_0->setText(target);
    if (!FileExists(target)) {
        targetMissing();
        emptyList();
        return;
    }
    const QString source = OwnCaseDb(*kind());
    if (FileExists(source)) {
        if (!LoadList(source))
            return;
    } else {
        MsgBox(U(kind()->missingText), vbExclamation);
    }
    mbListLoaded = true;
}

void KAN_CRD_COPY::COPY_START() {
    appContext().gszMsg1Text.clear();
    appContext().giMsg1Answer = 0;
    CSMeter1->setValue(0);
    CSMeter1->show();
    const int ticked = tickedRows();
    if (ticked == 0)
        return;
    CSMeter1->setRange(0, ticked);
    const QString target = ResolvePath(Label1_0->text());
    if (!FileExists(target)) {
        targetMissing();
        requestStop();
        return;
    }
    // The sibling's Access files are only read here; a target must be in this system's format.
    if (IsAccessFile(target)) {
        MsgBox(U("鑑定評価システムのデータベースには書き込めません。\n（Access形式のファイルです）\n") + target, vbExclamation);
        requestStop();
        return;
    }
    CaseCardSession &s = TransferSession(*kind());
    s.overwriteAnswer = 0;
    s.askOverwrite = [](const QString &text) {
        appContext().gszMsg1Text = text;
        return AskOverwrite();
    };
    const QString source = OwnCaseDb(*kind());
    GridModel &g = list();
    int handled = 0;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (AskBreak())
            break;
        if (g.GetText(1, r) != u"1")
            continue;
        const CaseKey key{g.GetText(2, r), Val(g.GetText(3, r))};
        ImText2_1->setText(U("ただ今、「") + TransferKeyText(key) + U("」転送中・・・"));
        CardMove moved = CardMove::Kept;
        try {
            moved = TransferCard(*kind(), key, source, target, false);
            if (moved == CardMove::Written)
                MAP_SAVE(key.kanri1, key.kanri2);
        } catch (const DbError &e) {
            MsgBox(TransferKeyText(key) + U(" を転送できませんでした。\n") + e.description, vbCritical);
            requestStop();
            break;
        }
        if (moved == CardMove::NoTarget)
            break;
        g.SetText(1, r, QStringLiteral("0"));
        CSMeter1->setValue(++handled);
        repaint();
        if (s.overwriteAnswer == 3)
            requestStop();
    }
    if (stopRequested())
        MsgBox(U("処理を中止しました。"), vbInformation);
    else
        MsgBox(VbFormat(double(handled), QStringLiteral("###0")) + U("件データを転送しました。"), vbExclamation);
    ImText2_1->clear();
}

void KAN_CRD_COPY::MAP_SAVE(const QString &kanri1, double kanri2) {
    TransferDrawings(*kind(), {kanri1, kanri2}, OwnMapDb(), WorkFolderPath(), SiblingMapDb(sibling(), store(), dataSet()),
                     SiblingStoreFolder(sibling(), store(), dataSet()), false);
}

} // namespace doza
