#include "backup/transfer/ui/KAN_CRD_COPY.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "platform/db/ForeignMdb.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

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
    if (!StartRun())
        return;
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
    const RowRun run = MoveTickedCards(U("転送"), OwnCaseDb(*kind()), target, false);
    const QString missing = MissingDrawingsText(run, U("転送"));
    if (stopRequested())
        MsgBox(U("処理を中止しました。") + missing, vbInformation);
    else
        MsgBox(VbFormat(double(run.handled), QStringLiteral("###0")) + U("件データを転送しました。") + missing,
               vbExclamation);
    ImText2_1->clear();
}

QStringList KAN_CRD_COPY::MAP_SAVE(const QString &kanri1, double kanri2) {
    return TransferDrawings(*kind(), {kanri1, kanri2}, OwnMapDb(), WorkFolderPath(), SiblingMapDb(sibling(), store(), dataSet()),
                     SiblingStoreFolder(sibling(), store(), dataSet()), false);
}

} // namespace doza
