#include "cases/convert/ui/KAN_JITENCNV.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ConvertTexts.h"
#include "controls/FocusOrder.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

KAN_JITENCNV::KAN_JITENCNV(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_JITENCNV"), QStringLiteral("時点修正率一括変換"), parent) {
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("時点修正率一括変換"), this);
    auto *grid = new QGridLayout(frame);
    ImText1 = textField(QStringLiteral("ImText1_0"));
    ImNumber1[0] = numberField(QStringLiteral("ImNumber1_0"), 0, 99);
    ImNumber1[1] = numberField(QStringLiteral("ImNumber1_1"), 0, 99);
    ImNumber1[2] = numberField(QStringLiteral("ImNumber1_2"), 2, 99.99);
    grid->addWidget(new QLabel(QStringLiteral("価格時点"), frame), 0, 0);
    grid->addWidget(ImText1, 0, 1);
    grid->addWidget(ImNumber1[0], 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("年"), frame), 0, 3);
    grid->addWidget(ImNumber1[1], 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("月　１日"), frame), 0, 5);
    Option1[0] = new QRadioButton(QStringLiteral("既存のままで再計算する"), frame);
    Option1[1] = new QRadioButton(QStringLiteral("月率変動率を"), frame);
    auto *rateFrame = new QGroupBox(QStringLiteral("月率変動率"), frame);
    auto *rateRow = new QHBoxLayout(rateFrame);
    rateRow->addWidget(Option1[1]);
    rateRow->addWidget(ImNumber1[2]);
    rateRow->addWidget(new QLabel(QStringLiteral("で計算する"), rateFrame));
    grid->addWidget(Option1[0], 1, 0, 1, 6);
    grid->addWidget(rateFrame, 2, 0, 1, 6);
    Check1 = new QCheckBox(QStringLiteral("価格水準の月率変動率も変換する"), frame);
    Check1->setObjectName(QStringLiteral("Check1_0"));
    grid->addWidget(Check1, 3, 0, 1, 6);
    // The two options sit in different frames: one group keeps them exclusive.
    auto *options = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        options->addButton(Option1[size_t(i)], i);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[size_t(i)]->installEventFilter(this); // an option's focus hides the list
        connect(Option1[size_t(i)], &QRadioButton::toggled, this,
                [this] { ImNumber1[2]->setEnabled(Option1[1]->isChecked()); });
    }
    root->addWidget(frame);
    root->addWidget(new QLabel(QStringLiteral("印をﾁｪｯｸしたﾎﾟｲﾝﾄを全て変換します。"), this));
    root->addWidget(new QLabel(QStringLiteral("『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押下すると何もせずに当画面を閉じます。"), this));
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this, &KAN_JITENCNV::ok);
    setEraBox(ImText1, ImNumber1[0]);
    Check1->setChecked(LoadPriceLevelOption());
    Option1[0]->setChecked(true);
}

KAN_JITENCNV::~KAN_JITENCNV() {
    SavePriceLevelOption(Check1->isChecked());
}

bool KAN_JITENCNV::Disp(const QString &szKubun, const QString &szTitle) {
    {
        HourglassCursor wait;
        startDisp();
        ResetEra(ImText1);
        for (QDoubleSpinBox *field : ImNumber1)
            field->setValue(0);
        setWindowTitle(szTitle + QStringLiteral("時点修正率一括変換"));
    }
    Option1[0]->setChecked(true);
    Check1->setEnabled(szTitle == u"取引宅地" || szTitle == u"取引林地");
    Load_Kakakujiten(szKubun);
    return runModal();
}

void KAN_JITENCNV::Load_Kakakujiten(const QString &szKubun) {
    if (szKubun != u"固定")
        return;
    PricePointChoice point;
    if (!LoadWorkPricePoint(point))
        return;
    ShowPricePoint(point, ImText1, ImNumber1[0], ImNumber1[1]);
}

TimeRateChoice KAN_JITENCNV::choice() const {
    const PricePointChoice point = PricePointOf(ImText1, ImNumber1[0], ImNumber1[1]);
    TimeRateChoice c;
    c.era = point.era;
    c.eraCode = point.eraCode;
    c.year = point.year;
    c.month = point.month;
    c.monthlyRate = ImNumber1[2]->value();
    c.keepRates = !Option1[1]->isChecked();
    c.convertPriceLevel = Check1->isChecked();
    return c;
}

bool KAN_JITENCNV::enterPressed(QWidget *input) {
    if (input == ImText1)
        SetFocusSafe(ImNumber1[0]);
    else if (input == ImNumber1[0])
        SetFocusSafe(ImNumber1[1]);
    else
        return false;
    return true;
}

void KAN_JITENCNV::ok() {
    confirm(QString(), TimeRateQuestion(choice()));
}

} // namespace doza
