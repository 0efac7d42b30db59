#include "maps/ui/FrmDlgScanOpt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "maps/DrawingScan.h"
#include "maps/ScanSettings.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/scan/ScanDevice.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QLineEdit *textBox(const QString &name) {
    auto *box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

// The index of the chosen option, -1 for none.
int chosenIndex(QButtonGroup *group) {
    return group->checkedId();
}

// Chooses the option of the stored index; text that is no option index leaves the default.
void chooseStored(QButtonGroup *group, const QString &text, int fallback) {
    QString t = text.trimmed();
    bool number = false;
    const int index = t.toInt(&number);
    QAbstractButton *button = number ? group->button(index) : nullptr;
    if (!button)
        button = group->button(fallback);
    if (button)
        button->setChecked(true);
}

QString indexText(QButtonGroup *group) {
    const int index = chosenIndex(group);
    return index < 0 ? QString() : QString::number(index);
}

QString textOr(const QString &stored, const QString &fallback) {
    return stored.isEmpty() ? fallback : stored;
}

} // namespace

FrmDlgScanOpt::FrmDlgScanOpt(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDlgScanOpt"));
    setWindowTitle(QStringLiteral("設定"));
    auto *layout = new QVBoxLayout(this);

    auto *sourceBox = new QGroupBox(QStringLiteral("TWAIN ソース"));
    auto *sourceRow = new QHBoxLayout(sourceBox);
    cboSource = new QComboBox;
    cboSource->setObjectName(QStringLiteral("cboSource"));
    cboSource->setEditable(true);
    cmdGet = new QPushButton(QStringLiteral("取得"));
    cmdGet->setObjectName(QStringLiteral("cmdGet"));
    sourceRow->addWidget(cboSource, 1);
    sourceRow->addWidget(cmdGet);
    layout->addWidget(sourceBox);

    // The options stand in a grid of `columns` columns so that every caption is readable.
    auto addGroup = [&](QRadioButton **buttons, int count, const QString &name, const QString &caption,
                        const QStringList &captions, QButtonGroup *&out, bool shown, int columns) {
        auto *box = new QGroupBox(caption);
        box->setObjectName(QStringLiteral("fra") + name);
        auto *cells = new QGridLayout(box);
        out = group(buttons, count, name, captions);
        for (int i = 0; i < count; ++i)
            cells->addWidget(buttons[i], i / columns, i % columns);
        layout->addWidget(box);
        box->setVisible(shown);
        return box;
    };
    addGroup(optPaper, 4, QStringLiteral("optPaper"), QStringLiteral("用紙サイズ"),
             {QStringLiteral("A4"), QStringLiteral("B5"), QStringLiteral("A5"), QStringLiteral("A3")}, m_paper, true,
             4);
    auto *dpiRow = new QHBoxLayout;
    dpiRow->addWidget(new QLabel(QStringLiteral("解像度(DPI)")));
    txtDPI = textBox(QStringLiteral("txtDPI"));
    dpiRow->addWidget(txtDPI, 1);
    layout->addLayout(dpiRow);
    addGroup(optUI, 3, QStringLiteral("optUI"), QStringLiteral("UI表示"),
             {QStringLiteral("UI非表示"), QStringLiteral("UI表示(複合機)"), QStringLiteral("UI表示(閉じる)")}, m_ui,
             true, 1);
    QGroupBox *pixelBox = addGroup(optPixel, 4, QStringLiteral("optPixel"), QStringLiteral("ピクセルタイプ"),
                                   {QStringLiteral("白黒2値 bmp"), QStringLiteral("グレースケール jpg"),
                                    QStringLiteral("パレットカラー bmp"), QStringLiteral("ＲＧＢカラー jpg")},
                                   m_pixel, true, 1);
    auto *bitRow = new QHBoxLayout;
    bitRow->addWidget(new QLabel(QStringLiteral("BitPixel")));
    txtBitPixel = textBox(QStringLiteral("txtBitPixel"));
    bitRow->addWidget(txtBitPixel, 1);
    qobject_cast<QGridLayout *>(pixelBox->layout())->addLayout(bitRow, 4, 0);
    addGroup(optFeed, 3, QStringLiteral("optFeed"), QStringLiteral("給紙方法"),
             {QStringLiteral("原稿台"), QStringLiteral("ADF片面"), QStringLiteral("ADF両面")}, m_feed, false, 1);
    addGroup(optUnit, 3, QStringLiteral("optUnit"), QStringLiteral("取込単位"),
             {QStringLiteral("ｲﾝﾁ"), QStringLiteral("ｾﾝﾁﾒｰﾄﾙ"), QStringLiteral("ﾋﾟｸｾﾙ")}, m_unit, false, 1);
    addGroup(optIndicator, 2, QStringLiteral("optIndicator"), QStringLiteral("インジケータ"),
             {QStringLiteral("非表示"), QStringLiteral("表示")}, m_indicator, false, 1);

    auto *detail = new QGroupBox;
    detail->setObjectName(QStringLiteral("fraDetail"));
    auto *grid = new QGridLayout(detail);
    chkIK6 = new QCheckBox(QStringLiteral("IK6 Mode"));
    chkIK6->setObjectName(QStringLiteral("chkIK6"));
    grid->addWidget(chkIK6, 0, 0, 1, 2);
    const std::pair<QLineEdit **, const char *> details[] = {
        {&txtBright, "txtBright"},       {&txtContrast, "txtContrast"},   {&txtGamma, "txtGamma"},
        {&txtHighlight, "txtHighlight"}, {&txtThreshold, "txtThreshold"}, {&txtShadow, "txtShadow"}};
    const QStringList detailCaptions = {QStringLiteral("ブライトネス"), QStringLiteral("コントラスト"),
                                        QStringLiteral("ガンマ"),       QStringLiteral("ハイライト"),
                                        QStringLiteral("しきい値"),     QStringLiteral("シャドウ")};
    for (int i = 0; i < 6; ++i) {
        *details[i].first = textBox(QString::fromLatin1(details[i].second));
        grid->addWidget(new QLabel(detailCaptions.at(i)), i + 1, 0);
        grid->addWidget(*details[i].first, i + 1, 1);
    }
    layout->addWidget(detail);
    detail->setVisible(false);

    auto *qualityBox = new QGroupBox;
    auto *qualityCol = new QVBoxLayout(qualityBox);
    auto *qualityRow = new QHBoxLayout;
    qualityRow->addWidget(new QLabel(QStringLiteral("15％低画質～100％高画質")));
    spnQuality = new QSpinBox;
    spnQuality->setObjectName(QStringLiteral("spnQuality"));
    spnQuality->setRange(15, 100);
    spnQuality->setValue(100);
    spnQuality->setButtonSymbols(QAbstractSpinBox::NoButtons);
    qualityRow->addWidget(spnQuality, 1);
    qualityCol->addLayout(qualityRow);
    chkCompress = new QCheckBox(QStringLiteral("切り取り直後に画質を変更する"));
    chkCompress->setObjectName(QStringLiteral("chkCompress"));
    qualityCol->addWidget(chkCompress);
    chkGrey = new QCheckBox(QStringLiteral("グレースケールで保存する"));
    chkGrey->setObjectName(QStringLiteral("chkGrey"));
    qualityCol->addWidget(chkGrey);
    layout->addWidget(qualityBox);

    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("決定"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("ｽｷｬﾝ設定中止"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // Fixed border; the design size unless the fonts here need more room.
    setFixedSize(QSize(TwipsToPixels(4425), TwipsToPixels(7695)).expandedTo(sizeHint()));

    connect(cmdGet, &QPushButton::clicked, this, [this] {
        if (!GetSources())
            MsgBox(QStringLiteral("スキャナが見つかりません。"), vbInformation);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { SaveSettings(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_pixel, &QButtonGroup::idClicked, this, [this](int id) { PixelTypeChosen(id); });
}

FrmDlgScanOpt::~FrmDlgScanOpt() {
    if (m_device)
        m_device->close();
}

QButtonGroup *FrmDlgScanOpt::group(QRadioButton **buttons, int count, const QString &name,
                                   const QStringList &captions) {
    auto *g = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        buttons[i] = new QRadioButton(captions.value(i));
        buttons[i]->setObjectName(name + QString::number(i));
        g->addButton(buttons[i], i);
    }
    return g;
}

void FrmDlgScanOpt::Disp() {
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    ExecHeld(*this);
}

void FrmDlgScanOpt::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_loaded)
        LoadSettings();
}

void FrmDlgScanOpt::LoadSettings() {
    m_loaded = true;
    m_device = NewScanDevice();
    if (m_device && !m_device->open())
        m_device.reset();
    const ScanSettings s = ScanSettings_Read();
    chooseStored(m_ui, s.uiMode, 0);
    txtDPI->setText(textOr(s.dpi, QStringLiteral("180")));
    chooseStored(m_pixel, s.pixelType, 0);
    txtBitPixel->setText(textOr(s.bitPixel, QStringLiteral("1")));
    chooseStored(m_paper, s.paper, 0);
    chooseStored(m_feed, s.feeder, 0);
    chooseStored(m_unit, s.units, 0);
    chkIK6->setChecked(s.ik6Mode.trimmed() == QLatin1String("1"));
    txtBright->setText(textOr(s.brightness, QStringLiteral("0")));
    txtContrast->setText(textOr(s.contrast, QStringLiteral("0")));
    txtGamma->setText(textOr(s.gamma, QStringLiteral("2.2")));
    txtHighlight->setText(textOr(s.highlight, QStringLiteral("255")));
    txtThreshold->setText(textOr(s.threshold, QStringLiteral("128")));
    txtShadow->setText(textOr(s.shadow, QStringLiteral("0")));
    chooseStored(m_indicator, s.indicator, 0);
    const int quality = ScanSettings_Quality(s);
    spnQuality->setValue(quality > 0 ? quality : 100);
    chkCompress->setChecked(ScanSettings_Compress(s));
    chkGrey->setChecked(ScanSettings_Grey(s));
    // The details follow the stored pixel type; BitPixel keeps what was stored.
    const QString bitPixel = txtBitPixel->text();
    PixelTypeChosen(chosenIndex(m_pixel));
    txtBitPixel->setText(bitPixel);
    GetSources();
    const int stored = cboSource->findText(s.source);
    if (stored >= 0)
        cboSource->setCurrentIndex(stored);
}

bool FrmDlgScanOpt::GetSources() {
    if (!m_device)
        return false;
    QString text;
    {
        HourglassCursor hourglass;
        text = m_device->sourcesText();
    }
    if (text.isEmpty())
        return false;
    const ScanSourceList list = ParseScanSources(text);
    cboSource->clear();
    cboSource->addItems(list.sources);
    cboSource->setEditText(list.current);
    return true;
}

void FrmDlgScanOpt::PixelTypeChosen(int index) {
    const QString bits = ScanBitPixelFor(index);
    if (!bits.isEmpty())
        txtBitPixel->setText(bits);
    txtThreshold->setEnabled(index == 0);
    for (QLineEdit *box : {txtBright, txtGamma, txtHighlight, txtShadow})
        box->setEnabled(index >= 1 && index <= 3);
    txtContrast->setEnabled(index == 2 || index == 3);
}

void FrmDlgScanOpt::SaveSettings() {
    ScanSettings s;
    s.uiMode = indexText(m_ui);
    s.dpi = txtDPI->text();
    s.pixelType = indexText(m_pixel);
    s.bitPixel = txtBitPixel->text();
    s.paper = indexText(m_paper);
    s.feeder = indexText(m_feed);
    s.units = indexText(m_unit);
    s.ik6Mode = chkIK6->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    s.brightness = txtBright->text();
    s.contrast = txtContrast->text();
    s.gamma = txtGamma->text();
    s.highlight = txtHighlight->text();
    s.threshold = txtThreshold->text();
    s.shadow = txtShadow->text();
    s.indicator = indexText(m_indicator);
    s.quality = QString::number(spnQuality->value());
    s.compress = chkCompress->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    s.grey = chkGrey->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    s.source = cboSource->currentText();
    ScanSettings_Write(s);
    accept();
}

void FrmDlgScanOpt::done(int result) {
    if (m_device) {
        m_device->close();
        m_device.reset();
    }
    m_loaded = false;
    QDialog::done(result);
}

void RegisterFrmDlgScanOpt() {
    RegisterFormFactory(QStringLiteral("FrmDlgScanOpt"), [] { return new FrmDlgScanOpt; });
    SetDrawingScanBeep([] { QApplication::beep(); });
}

} // namespace doza
