#include "cases/convert/ui/KAN_BUNKAKAI.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ConvertTexts.h"
#include "controls/FocusOrder.h"
#include "platform/cursor/Hourglass.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

KAN_BUNKAKAI::KAN_BUNKAKAI(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_BUNKAKAI"), CommitteeItemText() + QStringLiteral("一括変換"), parent) {
    auto *root = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    ImNumber1 = numberField(QStringLiteral("ImNumber1_0"), 0, 99);
    ImText1[0] = textField(QStringLiteral("ImText1_0"));
    ImText1[1] = textField(QStringLiteral("ImText1_1"));
    grid->addWidget(new QLabel(QStringLiteral("県ｺｰﾄﾞ"), this), 0, 0);
    grid->addWidget(ImNumber1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("分科会"), this), 1, 0);
    grid->addWidget(ImText1[0], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("評価員"), this), 2, 0);
    grid->addWidget(ImText1[1], 2, 1);
    root->addLayout(grid);
    for (const char16_t *note :
         {u"※県コードが違う事例は変換できません。", u"入力後『OK』ﾎﾞﾀﾝを押下すると",
          u"印をﾁｪｯｸした事例を全て変換します。", u"『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押下すると何もせずに当画面を閉じます。"})
        root->addWidget(new QLabel(QString::fromUtf16(note), this));
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this,
            [this] { confirm(CommitteeCheckMessage(choice()), CommitteeQuestion(choice())); });
}

bool KAN_BUNKAKAI::Disp() {
    {
        HourglassCursor wait;
        startDisp();
        KenCode(int(defaultInfo().gaSetteiPrefCode[0]));
        ImText1[0]->clear();
        SetTag(ImText1[0], QStringLiteral("0"));
        setWindowTitle(CommitteeItemText() + QStringLiteral("一括変換"));
    }
    return runModal();
}

int KAN_BUNKAKAI::KenCode() const {
    return int(ImNumber1->value());
}
void KAN_BUNKAKAI::KenCode(int code) {
    ImNumber1->setValue(code);
}
QString KAN_BUNKAKAI::BUNKAKAI() const {
    return ImText1[0]->text();
}
double KAN_BUNKAKAI::BunkakaiCode() const {
    return Val(Tag(ImText1[0]));
}
QString KAN_BUNKAKAI::HYOKAIN() const {
    return ImText1[1]->text();
}
double KAN_BUNKAKAI::HyokainCode() const {
    return Val(Tag(ImText1[1]));
}

CommitteeChoice KAN_BUNKAKAI::choice() const {
    return {double(KenCode()), BUNKAKAI(), HYOKAIN(), BunkakaiCode(), HyokainCode()};
}

QWidget *KAN_BUNKAKAI::firstInput() const {
    return ImNumber1;
}

void KAN_BUNKAKAI::openList(int owner) {
    const double prefecture = KenCode();
    if (owner == kPrefectureList) {
        showList(owner, PrefecturePickLines(), topOf(ImNumber1) + 40, 3200, 1200, 2000);
        const int settings = int(defaultInfo().gaSetteiPrefCode[0]);
        if (KenCode() == 0 && settings != 0 && settings <= List1->count())
            List1->setCurrentRow(settings - 1);
    } else if (owner == 0) {
        showList(owner, CommitteePickLines(prefecture), topOf(ImText1[0]) + 40, 3200, 1500, 2000);
    } else if (owner == 1) {
        showList(owner, AppraiserPickLines(prefecture), bottomOf(ImText1[1]) + 5, leftOf(ImText1[1]), 2000, 2940);
    }
}

void KAN_BUNKAKAI::inputFocused(QWidget *input) {
    if (input == ImNumber1)
        openList(kPrefectureList);
    else if (input == ImText1[0])
        openList(0);
    else if (input == ImText1[1])
        openList(1);
    else
        hideList();
}

void KAN_BUNKAKAI::inputReset(QWidget *input) {
    for (int i = 0; i < 2; ++i) {
        if (input != ImText1[size_t(i)])
            continue;
        ImText1[size_t(i)]->clear();
        SetTag(ImText1[size_t(i)], QStringLiteral("0"));
        openList(i);
    }
}

void KAN_BUNKAKAI::listLineChosen(int owner, const QString &line) {
    if (owner == kPrefectureList) {
        KenCode(int(Val(line.right(2))));
        SetFocusSafe(ImText1[0]);
    } else if (owner == 0 || owner == 1) {
        const PickedEntry entry = PickedLine(line, owner == 0 ? 16 : 20, true);
        ImText1[size_t(owner)]->setText(entry.name);
        SetTag(ImText1[size_t(owner)], CStr(entry.code));
    }
}

} // namespace doza
