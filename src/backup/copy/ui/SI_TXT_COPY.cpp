#include "backup/copy/ui/SI_TXT_COPY.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "appraisal/tables/BulkFileExchange.h"
#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/calc/JitenPeriod.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "platform/text/TextLiterals.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "cases/DevelopmentCard.h"
#include "cases/RentalCard.h"
#include "reports/cards/s05/ui/Qv_SI_S05_P01.h"
#include "reports/cards/t01/ui/Qv_SI_T01_P01.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "shell/MasterCopySource.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kTitle0 = U(" ファイル複写(ﾍﾞｽﾄﾙ形式)");
const QString kTitle1 = U("「Qv固定Zip」ﾌｧｲﾙ作成(ﾍﾞｽﾄﾙ形式+画像+PDF)");
const QString kDrawingSection = U("位置図もバックアップする");
const QString kAllocationSection = U("配分法もバックアップする");

bool hasDrawingOption(const QString &caller) {
    return caller == u"SI_T01" || caller == u"SI_S02" || caller == u"SI_S05" || caller == u"SI_Z01";
}

} // namespace

SI_TXT_COPY::SI_TXT_COPY(QWidget *parent) : FolderBoxScreen(QStringLiteral("SI_TXT_COPY"), U("ファイル複写"), parent) {
    auto *layout = new QVBoxLayout(this);
    Label3 = new QLabel(kTitle0, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(Label3);

    addFolderRow(layout, U("複写先"))->addWidget(makeButton(CSCmdBtn1, 5, U("参照")));

    const char *const options[] = {"位置図もバックアップする", "配分法もバックアップする"};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(U(options[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        layout->addWidget(Check1[i]);
    }
    // Volumes of the size entered (MB), one medium after another. The screen keeps them hidden and unticked, so
    // the archive goes onto the target whole.
    auto *volumes = new QHBoxLayout;
    Check2_0 = new QCheckBox(U("分割する"), this);
    Check2_0->setObjectName(QStringLiteral("Check2_0"));
    volumes->addWidget(Check2_0);
    ImNumber1_2 = new QSpinBox(this);
    ImNumber1_2->setObjectName(QStringLiteral("ImNumber1_2"));
    ImNumber1_2->setRange(1, 99999);
    ImNumber1_2->setValue(1);
    ImNumber1_2->setSuffix(QStringLiteral(" MB"));
    ImNumber1_2->setEnabled(false);
    volumes->addWidget(ImNumber1_2);
    volumes->addStretch();
    layout->addLayout(volumes);
    connect(Check2_0, &QCheckBox::toggled, ImNumber1_2, &QWidget::setEnabled);
    Check2_0->hide();
    ImNumber1_2->hide();

    lblFileName = new QLabel(this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    layout->addWidget(lblFileName);
    auto *pdf = new QHBoxLayout;
    lblYoshi4 = new QLabel(this);
    lblYoshi4->setObjectName(QStringLiteral("lblYoshi_4"));
    pdf->addWidget(lblYoshi4, 1);
    cmdPrnSetting = new QPushButton(U("PDF出力設定"), this);
    cmdPrnSetting->setObjectName(QStringLiteral("cmdPrnSetting"));
    pdf->addWidget(cmdPrnSetting);
    layout->addLayout(pdf);
    PanelErr2 = new QLabel(U("注意！"), this);
    PanelErr2->setObjectName(QStringLiteral("PanelErr2"));
    lblYoshi5 = new QLabel(U("地番・住居表示・仮換地番号・その他特記事項４を印刷する"), this);
    lblYoshi5->setObjectName(QStringLiteral("lblYoshi_5"));
    layout->addWidget(PanelErr2);
    layout->addWidget(lblYoshi5);
    PanelErr2->hide();
    lblYoshi5->hide();

    Text1 = addStatusLine(layout, QStringLiteral("Text1"));
    CSMeter1 = addMeter(layout);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeButton(CSCmdBtn1, 0, U("開始(&G)")));
    buttons->addWidget(makeButton(CSCmdBtn1, 1, U("キャンセル")));
    layout->addLayout(buttons);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { COPY_START(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { browse(); });
    connect(cmdPrnSetting, &QPushButton::clicked, this, [this] { printSettings(); });

    // Loading fixes the options by the caller; the stores take their keys from the key globals.
    m_run.caller = gszCallerName();
    workFile().gvBatchMode = 1;
    Check1[0]->setVisible(hasDrawingOption(m_run.caller));
    Check1[1]->setVisible(m_run.caller == u"SI_T01");

    const DrawingProgress p = ScreenDrawingProgress(this, Text1, CSMeter1, nullptr);
    m_run.progress.status = p.status;
    m_run.progress.meter = p.meter;
    DisableSpinButtons(this);
    resize(560, sizeHint().height());
}

SI_TXT_COPY::~SI_TXT_COPY() {
    finishOnce();
}

QString SI_TXT_COPY::iniKey() const {
    return m_run.mode == 1 ? QStringLiteral("1") : QString();
}

void SI_TXT_COPY::Disp(const QVariantList &args) {
    Disp(args.isEmpty() ? 0 : args.first().toInt());
}

void SI_TXT_COPY::Disp(int mode) {
    Prepare(mode);
    showCentred();
}

void SI_TXT_COPY::Prepare(int mode) {
    m_run.mode = mode == 1 ? 1 : 0;
    if (m_run.mode == 1)
        LoadCardPrintForm();
    workFile().gvBatchMode = 1;
    FD_Path->setText(ReadIni(QStringLiteral("FD"), m_run.mode == 1 ? QStringLiteral("Path1") : QStringLiteral("Path")));
    const QString drawing = ReadIni(kDrawingSection, iniKey());
    if (!drawing.isEmpty())
        Check1[0]->setChecked(Val(drawing) != 0);
    const QString allocation = ReadIni(kAllocationSection, iniKey());
    if (!allocation.isEmpty())
        Check1[1]->setChecked(Val(allocation) != 0);
    Label3->setText(m_run.mode == 1 ? kTitle1 : kTitle0);
    lblYoshi4->setVisible(m_run.mode == 1);
    cmdPrnSetting->setVisible(m_run.mode == 1);
    if (m_run.mode == 1)
        ShowPdfPaperSize();
    ShowArchiveName();
}

void SI_TXT_COPY::ShowArchiveName() {
    std::array<bool, 5> ticks{};
    if (BulkFileExchange *bulk = ActiveBulkFileExchange())
        for (int i = 0; i < 5; ++i)
            ticks[size_t(i)] = bulk->Check1[size_t(i)];
    lblFileName->setText(MasterArchiveCaption(m_run.caller, m_run.mode, CurrentMasterCopySource().setName, ticks));
}

void SI_TXT_COPY::ShowPdfPaperSize() {
    const QString caller = m_run.caller;
    QString text = QStringLiteral("A4");
    if (caller == u"SI_T01" || caller == u"SI_S05") {
        const bool t01 = caller == u"SI_T01";
        const QString sep = t01 ? QStringLiteral(" ") : QString();
        const int size = int(Val(ReadIni(t01 ? QStringLiteral("Qv_SI_T01_P01") : QStringLiteral("Qv_SI_S05_P01"),
                                         QStringLiteral("SSOptPaperSize"))));
        const QString onePage = U("(ｶｰﾄﾞ・位置図を1頁)");
        if (size == 3)
            text = QStringLiteral("A4") + sep + onePage;
        else if (size == 1)
            text = QStringLiteral("B4") + sep + onePage;
        else if (size == 2)
            text = QStringLiteral("A3") + sep + onePage;
    }
    lblYoshi4->setText(text);
    bool caution = false;
    if (auto *t01 = qobject_cast<Qv_SI_T01_P01 *>(m_print.data()))
        caution = !t01->printer().options.SSCheck22;
    PanelErr2->setVisible(caution);
    lblYoshi5->setVisible(caution);
}

void SI_TXT_COPY::LoadCardPrintForm() {
    if (m_print)
        return;
    // The PDF cards print the case the kind's card holds.
    const auto use = [this]<class Dialog>(Dialog *dialog, CaseCardSession &session) {
        m_print = dialog;
        m_run.makePdf = [this, &session](const QString &path, const CardBuffer &card, const CaseKey &) {
            auto *form = qobject_cast<Dialog *>(m_print.data());
            if (!form)
                return false;
            session.card = card;
            return form->CreatePDF(path);
        };
    };
    if (m_run.caller == u"SI_T01") {
        auto *dialog = new Qv_SI_T01_P01(this);
        dialog->printer().LoadOptions();
        use(dialog, transactionCardSession());
    } else if (m_run.caller == u"SI_S05") {
        use(new Qv_SI_S05_P01(this), rentalCardSession());
    } else if (m_run.caller == u"SI_Z01") {
        use(new Qv_SI_Z01_P01(this), developmentCardSession());
    }
}

void SI_TXT_COPY::UnloadCardPrintForm() {
    m_run.makePdf = nullptr;
    delete m_print.data();
}

void SI_TXT_COPY::printSettings() {
    if (auto *card = qobject_cast<CardPrintDialog *>(m_print.data()))
        card->Disp(1, 1);
    else if (auto *z01 = qobject_cast<Qv_SI_Z01_P01 *>(m_print.data()))
        z01->Disp(1, 0); // kept loaded for the PDFs of the copy
    else
        return;
    ShowPdfPaperSize();
}

void SI_TXT_COPY::COPY_START() {
    m_run.targetFolder = FD_Path->text();
    if (!confirmFolder(U("に複写しても良いですか？")))
        return;
    m_run.drawings = Check1[0]->isChecked();
    m_run.allocation = Check1[1]->isChecked();
    m_run.split = Check2_0->isChecked();
    m_run.volumeMegabytes = ImNumber1_2->value();
    ResetMeter(CSMeter1);
    CSMeter1->show();
    if (!m_run.Run())
        return;
    QString done = U("複写しました。");
    if (m_run.drawingsLeft > 0)
        done +=
            U("\n\n") + QString::number(m_run.drawingsLeft) + U("件は位置図を複写できなかったため、印を残しています。");
    if (MsgBox(done + U("\n\nフォルダを開きますか？"),
               m_run.drawingsLeft > 0 ? vbOKCancel | vbExclamation : vbOKCancel | vbInformation) == vbOK)
        ExploreFolder(this, m_run.targetFolder);
    Text1->clear();
}

void SI_TXT_COPY::finish() {
    WriteIni(QStringLiteral("FD"), m_run.mode == 1 ? QStringLiteral("Path1") : QStringLiteral("Path"), QString(),
             FD_Path->text());
    WriteIni(kDrawingSection, iniKey(), QString(), Check1[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteIni(kAllocationSection, iniKey(), QString(),
             Check1[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_run.mode == 1)
        UnloadCardPrintForm();
    workFile().gvBatchMode = 0;
    CleanWorkFolder(QString(), true);
    ClearMasterCopySource();
}

void RegisterSI_TXT_COPY() {
    RegisterFormFactory(QStringLiteral("SI_TXT_COPY"), [] { return new SI_TXT_COPY; });
}

} // namespace doza
