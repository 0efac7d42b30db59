#include "cases/convert/ui/KAN_TUKIRITU.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ConvertTexts.h"
#include "common/EraMaster.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

KAN_TUKIRITU::KAN_TUKIRITU(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_TUKIRITU"), QStringLiteral("月率変動率一括再計算"), parent) {
    auto *root = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    ImText1 = textField(QStringLiteral("ImText1_0"));
    ImNumber1[0] = numberField(QStringLiteral("ImNumber1_0"), 0, 99);
    ImNumber1[1] = numberField(QStringLiteral("ImNumber1_1"), 0, 99);
    row->addWidget(new QLabel(QStringLiteral("表題入力価格時点"), this));
    row->addWidget(ImText1);
    row->addWidget(ImNumber1[0]);
    row->addWidget(new QLabel(QStringLiteral("年"), this));
    row->addWidget(ImNumber1[1]);
    row->addWidget(new QLabel(QStringLiteral("月　１日"), this));
    root->addLayout(row);
    root->addWidget(new QLabel(QStringLiteral("印をﾁｪｯｸしたﾎﾟｲﾝﾄを全て変換します。"), this));
    root->addWidget(new QLabel(QStringLiteral("『ｷｬﾝｾﾙ』ﾎﾞﾀﾝを押下すると何もせずに当画面を閉じます。"), this));
    addButtons(root);
    setEraBox(ImText1, ImNumber1[0]);
    connect(Command1[0], &QPushButton::clicked, this, [this] { confirm(QString(), PricePointQuestion(choice())); });
}

bool KAN_TUKIRITU::Disp() {
    {
        HourglassCursor wait;
        startDisp();
        ResetEra(ImText1);
        ImNumber1[0]->setValue(0);
        ImNumber1[1]->setValue(0);
        // The loaded price point first; its era code is looked up by name, so that era code plus year stays
        // the Gregorian year when the title record cannot be read.
        const TitleInfo &title = titleInfo();
        PricePointChoice loaded;
        loaded.era = title.gszPriceEra;
        loaded.eraCode = int(Mst001_CodeByName(title.gszPriceEra));
        loaded.year = int(title.gdPriceYear);
        loaded.month = int(title.gdPriceMonth);
        ShowPricePoint(loaded, ImText1, ImNumber1[0], ImNumber1[1]);
        Load_Kakakujiten();
    }
    return runModal();
}

void KAN_TUKIRITU::Load_Kakakujiten() {
    PricePointChoice point;
    if (LoadWorkPricePoint(point))
        ShowPricePoint(point, ImText1, ImNumber1[0], ImNumber1[1]);
}

PricePointChoice KAN_TUKIRITU::choice() const {
    return PricePointOf(ImText1, ImNumber1[0], ImNumber1[1]);
}

bool KAN_TUKIRITU::enterPressed(QWidget *input) {
    if (input == ImText1)
        SetFocusSafe(ImNumber1[0]);
    else if (input == ImNumber1[0])
        SetFocusSafe(ImNumber1[1]);
    else
        return false;
    return true;
}

} // namespace doza
