// The register screen's floor-area-ratio tool: the calculator opened by name on the register's road width,
// zoning and designated ratio hands back the ratio and the zoning.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "cases/charges/ui/KAN_TOKU.h"
#include "controls/FormHelpers.h"
#include "lots/ui/SI_02.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ScreenSwitcher.h"
#include "support/LotTestEnv.h"
#include "support/WhenShown.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

class RegisterRatioCallTest : public test::LotTestEnv {
protected:
    void TearDown() override {
        SetScreenCheck({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        LotTestEnv::TearDown();
    }
};

TEST_F(RegisterRatioCallTest, TheRegisterTakesTheRatioAndTheZoning) {
    RegisterFormFactory(QStringLiteral("KAN_TOKU"), [] { return new KAN_TOKU; });
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    auto *form = new SI_02;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QVariant::fromValue<QObject *>(nullptr), QString(), 0, 0, 0, 0});
    test::TypeInto(form->ImNumber1[11], QStringLiteral("6"));
    test::TypeInto(qobject_cast<QLineEdit *>(form->ImText1[37]), QString::fromUtf8("２住居"));
    test::TypeInto(form->ImNumber1[43], QStringLiteral("200"));
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    test::whenShown<KAN_TOKU>([](KAN_TOKU *d) {
        EXPECT_EQ(d->ImNumber1[1]->text(), "6.0");
        EXPECT_EQ(d->ImNumber1[0]->text(), "200"); // 240 capped by the designated 200
        d->Command1[0]->click();
    });
    form->FloorAreaCalculator(0);
    EXPECT_EQ(form->ImNumber1[44]->text().remove(QLatin1Char(',')), "200");
    EXPECT_EQ(qobject_cast<QLineEdit *>(form->ImText1[37])->text(), QString::fromUtf8("２住居"));
    // A register without a lot number is not saved when it closes.
    boxes.answer(vbOK, QString::fromUtf8("保存されていません"));
    form->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
