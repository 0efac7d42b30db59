/*
 * Modal dialog that binds a kind choice, an item combo, two buttons and a grid to a PointReplace
 * engine, which does the loading and replacing. Control changes are pushed into the engine as they
 * happen, and the engine reports back through its progress callback, which redraws the status text
 * and meter. The constructor connects the signals before it sets initial values, so the engine
 * starts in step with the controls.
 */
#include "cases/points/ui/SI_KOUKI_Conv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("SI_KOUKI_Conv");
} // namespace

SI_KOUKI_Conv::SI_KOUKI_Conv(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("文字列一括置換"));
    resize(TwipsToPixels(6570), TwipsToPixels(8085));
    auto *top = new QVBoxLayout(this);
    AddReplacementToolbar(this, top);

    auto *kindFrame = new QGroupBox(QStringLiteral("区分"), this);
    auto *kindRow = new QHBoxLayout(kindFrame);
    Option1[0] = new QRadioButton(QStringLiteral("公示地"), kindFrame);
    Option1[1] = new QRadioButton(QStringLiteral("基準地"), kindFrame);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        kindRow->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_replace.kindOption = i;
        });
    }
    // Must follow the connections above: the toggled handler is what writes kindOption.
    Option1[0]->setChecked(true);
    top->addWidget(kindFrame);

    m_controls = AddReplacementControls(this, top, &m_replace.grid(), QStringLiteral("表示"));
    Combo1 = m_controls.combo;
    Combo1->setEditable(true);
    CSCmdBtn1 = m_controls.buttons;
    vaSpread1 = m_controls.spread;
    ImText2_1 = m_controls.status;
    CSMeter1 = m_controls.meter;

    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &text) { m_replace.itemName = text; });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { m_replace.LOAD_DATA(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] {
        m_replace.cnv_main();
        // Shows the final status and meter values once the replacement has returned.
        showProgress();
    });
    m_replace.progress = [this] { showProgress(); };
    DisableSpinButtons(this);
    m_replace.grid().SetMaxRows(0);
    Set_Combo();
    RegisterLoadedForm(this, kFormName);
}

void SI_KOUKI_Conv::Set_Combo() {
    Combo1->clear();
    Combo1->addItems(PointReplaceItemNames());
    // Filling an empty combo makes Qt select its first entry; this undoes that, so the user has to
    // choose an item on purpose.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    // Cleared directly as well, so the engine's item name is empty whether or not the combo sent a
    // text change.
    m_replace.itemName.clear();
}

void SI_KOUKI_Conv::selectKind(const QString &kind) {
    // Any kind other than 基準地 selects 公示地. The engine learns of a change through the toggled
    // handler.
    Option1[kind == QStringLiteral("基準地") ? 1 : 0]->setChecked(true);
}

void SI_KOUKI_Conv::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The kind given to Disp selects the option once; the user may change it afterwards.
    if (!m_activated) {
        m_activated = true;
        selectKind(m_kind);
    }
}

void SI_KOUKI_Conv::Disp(const QString &kind) {
    m_kind = kind;
    // Lets the next showEvent apply the new kind even when the same dialog object is opened again.
    m_activated = false;
    CenterFormOnScreen(this);
    exec();
}

void SI_KOUKI_Conv::showProgress() {
    ShowReplacementProgress(m_controls, m_replace.statusText, m_replace.meterMax, m_replace.meterValue);
}

void RegisterSI_KOUKI_Conv() {
    RegisterFormFactory(kFormName, [] { return new SI_KOUKI_Conv; });
}

} // namespace doza
