#include "cases/convert/ui/KAN_YEAR.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ConvertTexts.h"
#include "controls/FocusOrder.h"
#include "platform/cursor/Hourglass.h"
#include "platform/text/VbText.h"

namespace doza {

KAN_YEAR::KAN_YEAR(QWidget *parent) : KAN_YEAR(QStringLiteral("KAN_YEAR"), parent) {
    m_root->insertWidget(1, new QLabel(QStringLiteral("年月日を入力後『OK』ﾎﾞﾀﾝを押下すると"), this));
    m_root->insertWidget(2, new QLabel(QStringLiteral("印をﾁｪｯｸした事例を全て変換します。"), this));
    m_root->insertWidget(3, new QLabel(QStringLiteral("『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押下すると何もせずに当画面を閉じます。"), this));
}

KAN_YEAR::KAN_YEAR(const QString &formName, QWidget *parent)
    : ConvertDialogBase(formName, QStringLiteral("一括変換"), parent) {
    build();
}

void KAN_YEAR::build() {
    m_root = new QVBoxLayout(this);
    m_frame = new QGroupBox(QStringLiteral("一括変換"), this);
    auto *frame = new QVBoxLayout(m_frame);
    frame->addWidget(new QLabel(QStringLiteral("変換年"), m_frame));
    auto *row = new QHBoxLayout;
    LblTitle = new QLabel(m_frame);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    ImText1 = textField(QStringLiteral("ImText1_0"));
    for (int i = 0; i < 3; ++i)
        ImNumber1[size_t(i)] = numberField(QStringLiteral("ImNumber1_%1").arg(i), 0, 99);
    dateLabels[0] = new QLabel(QStringLiteral("月"), m_frame);
    dateLabels[1] = new QLabel(QStringLiteral("日"), m_frame);
    row->addWidget(LblTitle);
    row->addWidget(ImText1);
    row->addWidget(ImNumber1[0]);
    row->addWidget(new QLabel(QStringLiteral("年"), m_frame));
    row->addWidget(ImNumber1[1]);
    row->addWidget(dateLabels[0]);
    row->addWidget(ImNumber1[2]);
    row->addWidget(dateLabels[1]);
    frame->addLayout(row);
    m_root->addWidget(m_frame);
    addButtons(m_root);
    setEraBox(ImText1, ImNumber1[0]);
    connect(Command1[0], &QPushButton::clicked, this,
            [this] { confirm(YearCheckMessage(m_title, m_mode, choice()), question()); });
}

bool KAN_YEAR::Disp(const QString &szTitle, int nMode) {
    {
        HourglassCursor wait;
        startDisp();
        m_title = szTitle;
        m_mode = nMode;
        ResetEra(ImText1);
        ImNumber1[0]->setValue(0);
        const bool full = IsFullDateMode(nMode);
        for (int i = 1; i < 3; ++i) {
            ImNumber1[size_t(i)]->setVisible(full);
            dateLabels[size_t(i - 1)]->setVisible(full);
        }
        prepare();
        const QString caption = szTitle + QStringLiteral("一括変換");
        setWindowTitle(caption);
        m_frame->setTitle(caption);
        LblTitle->setText(szTitle);
    }
    return runModal();
}

QString KAN_YEAR::Era() const {
    return ImText1->text();
}
int KAN_YEAR::EraCode() const {
    return int(Val(Tag(ImText1)));
}
int KAN_YEAR::Year() const {
    return int(ImNumber1[0]->value());
}
int KAN_YEAR::Month() const {
    return int(ImNumber1[1]->value());
}
int KAN_YEAR::Day() const {
    return int(ImNumber1[2]->value());
}

YearChoice KAN_YEAR::choice() const {
    YearChoice c;
    c.era = Era();
    c.eraCode = EraCode();
    c.year = Year();
    c.month = Month();
    c.day = Day();
    return c;
}

QString KAN_YEAR::question() const {
    return YearQuestion(m_title, m_mode, choice());
}

QRect KAN_YEAR::eraListPlace() const {
    return {rightOf(ImText1) + 40, topOf(ImText1) + 40, 600, 2000};
}

bool KAN_YEAR::enterPressed(QWidget *input) {
    // A move to a hidden box does nothing (the year alone keeps the focus where it is).
    QWidget *next = input == ImText1        ? ImNumber1[1]
                    : input == ImNumber1[0] ? ImNumber1[1]
                    : input == ImNumber1[1] ? ImNumber1[2]
                    : input == ImNumber1[2] ? static_cast<QWidget *>(ImText1)
                                            : nullptr;
    if (!next)
        return false;
    SetFocusSafe(next);
    return true;
}

void KAN_YEAR::inputReset(QWidget *input) {
    if (input != ImText1)
        return;
    ResetEra(ImText1);
    showEraList();
}

KAN_YEAR_KJN::KAN_YEAR_KJN(QWidget *parent) : KAN_YEAR(QStringLiteral("KAN_YEAR_KJN"), parent) {
    const char16_t *captions[] = {u"価格を前年価格へ複写", u"時点修正率を100にする"};
    for (int i = 0; i < 2; ++i) {
        Check1[size_t(i)] = new QCheckBox(QString::fromUtf16(captions[i]), this);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        m_root->insertWidget(1 + i, Check1[size_t(i)]);
    }
}

void KAN_YEAR_KJN::prepare() {
    for (QCheckBox *box : Check1)
        box->setChecked(true);
    SI_01_load();
}

void KAN_YEAR_KJN::SI_01_load() {
    PricePointChoice point;
    if (LoadWorkPricePoint(point))
        ShowPricePoint(point, ImText1, ImNumber1[0], nullptr);
}

int KAN_YEAR_KJN::ZenKakakuCheck() const {
    return Check1[0]->isChecked() ? 1 : 0;
}
int KAN_YEAR_KJN::JitenCheck() const {
    return Check1[1]->isChecked() ? 1 : 0;
}

YearChoice KAN_YEAR_KJN::choice() const {
    YearChoice c = KAN_YEAR::choice();
    c.copyPriceToPrevious = ZenKakakuCheck() == 1;
    c.timeRateTo100 = JitenCheck() == 1;
    return c;
}

QString KAN_YEAR_KJN::question() const {
    return PointYearQuestion();
}

QRect KAN_YEAR_KJN::eraListPlace() const {
    return {leftOf(ImText1) + 40, bottomOf(ImText1) + 40, 600, 2000};
}

} // namespace doza
