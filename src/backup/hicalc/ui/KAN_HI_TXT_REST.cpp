#include "backup/hicalc/ui/KAN_HI_TXT_REST.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/hicalc/HiCalcFiles.h"
#include "backup/restore/RestoreListings.h"
#include "cases/calc/JitenPeriod.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const char *const kZipSection = "KAN_HI_TXT_REST_Zip";

} // namespace

HiCalcRestoreForm::HiCalcRestoreForm(bool zip, const QString &formName, QWidget *parent)
    : RestoreFormBase(formName, parent), m_restore(zip) {
    setObjectName(formName);
    RegisterLoadedForm(this, formName);
    setWindowTitle(U("比準計算で作成したファイル復元"));
    resize(TwipsToPixels(11000), TwipsToPixels(7000));
    auto *root = new QVBoxLayout(this);

    auto *source = new QHBoxLayout;
    Label1 = named(new QLabel(U("読込元"), this), QStringLiteral("Label1"));
    ImText1[0] = named(new QLineEdit(this), QStringLiteral("ImText1_0"));
    cmdTool1[0] = named(new QPushButton(U("参照"), this), QStringLiteral("cmdTool1_0"));
    CSCmdBtn1[2] = named(new QPushButton(U("表示"), this), QStringLiteral("CSCmdBtn1_2"));
    source->addWidget(Label1);
    source->addWidget(ImText1[0], 1);
    source->addWidget(cmdTool1[0]);
    source->addWidget(CSCmdBtn1[2]);
    root->addLayout(source);

    auto *hints = new QVBoxLayout;
    lblFileName = named(new QLabel(this), QStringLiteral("lblFileName"));
    Label2 = named(new QLabel(this), QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    hints->addWidget(lblFileName);
    hints->addWidget(Label2);
    lblFileName->setVisible(zip);
    Label2->setVisible(zip);
    root->addLayout(hints);

    for (int i : {5, 6}) {
        GridModel &model = i == 5 ? m_restore.cases : m_restore.tables;
        vaSpread1[size_t(i)] = named(new SpreadWidget(this, &model), QStringLiteral("vaSpread1_%1").arg(i));
        root->addWidget(vaSpread1[size_t(i)], 1);
        vaSpread1[size_t(i)]->hide();
        watchList(vaSpread1[size_t(i)], model);
    }

    addCommandPanel(root, QStringLiteral("SSPanel1"), U("全印 On"), U("全印 Oｆｆ"), U("復元開始"), CSCmdBtn1, Text1,
                    CSMeter1);

    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { DISP_DATA(); });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] { REST_START(); });
    connect(cmdTool1[0], &QPushButton::clicked, this, [this] { Browse(); });

    answerRuns(m_restore, Text1, CSMeter1);
    m_restore.showRow = [this](int row) { list().ShowCell(1, row); };
    DisableSpinButtons(this);
}

HiCalcRestoreForm::~HiCalcRestoreForm() {
    finish();
}

void HiCalcRestoreForm::Disp(const QVariantList & /*args*/) {
    Prepare();
    CenterFormOnScreen(this);
    exec();
}

void HiCalcRestoreForm::Prepare() {
    m_prepared = true;
    m_closed = false;
    m_restore.Prepare(gszCallerName());
    const int shown = m_restore.setNumber == kHiCaseSet ? 5 : 6;
    vaSpread1[5]->setVisible(shown == 5);
    vaSpread1[6]->setVisible(shown == 6);
    if (m_restore.zip) {
        m_startFolder = ReadIni(U(kZipSection), U("復元先"));
        lblFileName->setText(m_restore.setName + U("*.zip"));
        Label2->setText(U("※") + m_restore.setName +
                        U(".000の復元はﾒﾆｭｰﾊﾞｰの［ﾃﾞｰﾀ］-［旧形式鑑定比準計算ﾌｧｲﾙ復元］にて行ってください。"));
    } else {
        ImText1[0]->setText(ReadIni(U("FD"), U("Path")));
    }
    CSMeter1->setValue(0);
    Text1->clear();
}

void HiCalcRestoreForm::Browse() {
    const QString current = ImText1[0]->text();
    if (!m_restore.zip) {
        QString chosen = BrowseFromTyped(this, current, U("フォルダを指定してください。"));
        while (chosen.size() > 1 && (chosen.endsWith(u'\\') || chosen.endsWith(u'/')))
            chosen.chop(1);
        if (!chosen.isEmpty())
            ImText1[0]->setText(chosen);
        return;
    }
    const QString pattern = m_restore.setName + U("*.zip");
    const QString filter = U("Zipﾌｧｲﾙ(") + pattern + U(")") + QChar(0) + pattern;
    const QString chosen = chooseArchive(current, filter);
    if (!chosen.isEmpty())
        ImText1[0]->setText(chosen);
}

void HiCalcRestoreForm::DISP_DATA() {
    m_restore.DISP_DATA(ImText1[0]->text());
}

int HiCalcRestoreForm::REST_START() {
    return m_restore.REST_START();
}

bool HiCalcRestoreForm::ListMouseUp(bool shift) {
    if (!shift || m_rowLeft < 1)
        return false;
    TickRowRange(list(), m_rowLeft, m_rowEntered);
    return true;
}

void HiCalcRestoreForm::finish() {
    if (m_closed || !m_prepared)
        return;
    m_closed = true;
    const QString source = ImText1[0]->text();
    if (!m_restore.zip)
        WriteIni(U("FD"), U("Path"), QString(), source);
    else if (!Trim(source).isEmpty())
        WriteIni(U(kZipSection), U("復元先"), QString(), PathParentPart(source));
    CleanWorkFolder(QString(), true);
}

void RegisterKAN_HI_TXT_REST() {
    RegisterRestoreScreens<KAN_HI_TXT_REST, KAN_HI_TXT_REST_Zip>(QStringLiteral("KAN_HI_TXT_REST"));
}

} // namespace doza
