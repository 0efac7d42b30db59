#include "backup/transfer/ui/KAN_CRD_REST.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const CardTransferWizard::Texts kTexts{
    "KAN_CRD_REST",
    "鑑定評価システムのデータを読込ウィザード",
    "鑑定評価システムのデータを読込",
    "STEP 1 【読込元】　鑑定評価システムの場所を指定します",
    "RoDezava.exe",
    "読込元フォルダが存在しません。",
    "読込元ファイルが選択されていません。",
};

} // namespace

void RegisterKAN_CRD_REST() {
    RegisterFormFactory(QStringLiteral("KAN_CRD_REST"), [] { return new KAN_CRD_REST; });
}

KAN_CRD_REST::KAN_CRD_REST(QWidget *parent) : CardTransferWizard(kTexts, parent) {}

void KAN_CRD_REST::DISP_DATA() {
    hideList();
    if (!kind())
        return;
    const QString source = SiblingCaseDb(sibling(), store(), dataSet(), U(kind()->code));
    Label1_0->setText(source);
    m_sourceDb = source;
    m_sourceMap = SiblingMapDb(sibling(), store(), dataSet());
    if (FileExists(source)) {
        emptyList();
        bool staged = false;
        if (!Retrying([&] { staged = StageSiblingSource(*kind(), m_sourceDb, m_sourceMap, stagingFolder()); }))
            return;
        if (!staged) {
            MsgBox(U("ファイルを読み込めませんでした。\n[") + source + U("]"), vbExclamation);
            return;
        }
        if (!LoadList(m_sourceDb))
            return;
    } else {
        emptyList();
        MsgBox(U(kind()->missingText) + U("\n参照先を確認してください。"), vbExclamation);
    }
    mbListLoaded = true;
}

void KAN_CRD_REST::REST_START() {
    if (!StartRun())
        return;
    const RowRun run = MoveTickedCards(U("読込"), m_sourceDb, OwnCaseDb(*kind()), true);
    if (run.targetGone) {
        // The work file's own database is gone: nothing can be stored.
        MsgBox(U(kind()->missingText), vbExclamation);
        requestStop();
    }
    MsgBox(U(stopRequested() ? "処理を中止しました。" : "終了しました！") + MissingDrawingsText(run, U("読込")),
           vbInformation);
    ImText2_1->clear();
}

QStringList KAN_CRD_REST::MAP_SAVE(const QString &kanri1, double kanri2) {
    return TransferDrawings(*kind(), {kanri1, kanri2}, m_sourceMap, SiblingStoreFolder(sibling(), store(), dataSet()),
                     OwnMapDb(), WorkFolderPath(), true);
}

} // namespace doza
