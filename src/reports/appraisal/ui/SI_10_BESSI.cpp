#include "reports/appraisal/ui/SI_10_BESSI.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/SeparateSheet.h"
#include "reports/output/PrintJob.h"
#include "controls/TextArea.h"

namespace doza {

namespace {

const QString kBack = QStringLiteral("ID_戻る");
const QString kPrint = QStringLiteral("ID_印刷開始");
const QString kPreview = QStringLiteral("ID_プレビュー");

} // namespace

SI_10_BESSI::SI_10_BESSI(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, QString::fromLatin1(kSeparateSheetFormName));
    setWindowTitle(QStringLiteral("評価条件別紙"));
    // No control box: the toolbar's "戻る" closes the sheet.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(TwipsToPixels(13965), TwipsToPixels(8535));

    SSActiveToolBars1 = new QToolBar(this);
    const std::pair<QString, QString> tools[] = {
        {kBack, QStringLiteral("戻る")}, {kPrint, QStringLiteral("印刷")}, {kPreview, QStringLiteral("プレビュー")}};
    for (const auto &[id, caption] : tools) {
        QAction *a = SSActiveToolBars1->addAction(caption);
        a->setObjectName(id);
        connect(a, &QAction::triggered, this, [this, id = id] { ToolClick(id); });
    }

    ImText1_1 = NewTextArea();
    ImText1_1->setObjectName(QStringLiteral("ImText1_1"));
    ImText1_1->setFixedSize(TwipsToPixels(13410), TwipsToPixels(18720));
    ImText1_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *panel = new QWidget;
    auto *pv = new QVBoxLayout(panel);
    // The sheet's box fills the scrolled panel: a margin around it would make the panel scroll sideways.
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(ImText1_1);
    SSScroll1 = new QScrollArea(this);
    SSScroll1->setWidget(panel);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, TwipsToPixels(100), TwipsToPixels(100));
    v->addWidget(SSActiveToolBars1);
    v->addWidget(SSScroll1, 1);

    DisableSpinButtons(this);
    DATA_LOAD();
}

void SI_10_BESSI::Disp() {
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    else
        CenterFormOnScreen(this);
    exec();
}

// The stored text keeps CR LF line ends, as every multi-line input of the work file does.
QString SI_10_BESSI::text() const {
    return ImText1_1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SI_10_BESSI::DATA_LOAD() {
    try {
        QString stored = LoadSeparateSheetText();
        ImText1_1->setPlainText(stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } catch (const DbError &e) {
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_10.MDB")));
    }
}

bool SI_10_BESSI::DATA_SAVE() {
    try {
        if (SaveSeparateSheetText(text()) == SeparateSheetSave::EmptyText)
            SetFocusSafe(ImText1_1);
        return true;
    } catch (const DbError &e) {
        // The text stays on the screen, so nothing typed is lost.
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_10.MDB")));
        return false;
    }
}

void SI_10_BESSI::PRN_MAIN(int mode) {
    PrintSeparateSheet(text(), mode);
}

void SI_10_BESSI::ToolClick(const QString &id) {
    // A failed save (the user has been told) prints nothing; 戻る still closes, so the sheet never traps the user.
    if (!DATA_SAVE() && id != kBack)
        return;
    if (id == kBack) {
        done(Accepted);
    } else if (id == kPrint) {
        if (MsgBox(QStringLiteral("印刷開始しても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            PRN_MAIN(kPrintPrinter);
    } else if (id == kPreview) {
        PRN_MAIN(kPrintPreview);
    }
}

void SI_10_BESSI::reject() {
    // Esc leaves as "戻る" does, so the text typed is kept.
    ToolClick(kBack);
}

} // namespace doza
