/*
 * Builds a small modal dialog in which the user picks two case slots to exchange, and hands the
 * choice back to the caller. Disp runs it and returns a button code; after BUTTON_OK the caller
 * reads the two picks through JireiFrom and JireiTo, which take them straight from the combo
 * boxes. OK first puts the pair through a check, while cancel ends the dialog at once.
 */
#include "approach/ui/SI_05_JireiSaiyo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "approach/CaseSlotSwap.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

SI_05_JireiSaiyo::SI_05_JireiSaiyo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SI_05_JireiSaiyo"));
    // A fixed frame without a close box: the dialog is left by OK or ｷｬﾝｾﾙ.
    setFixedSize(TwipsToPixels(5385), TwipsToPixels(1800));
    setWindowTitle(QStringLiteral("事例入替ダイアログ"));
    setModal(true);
    cboFrom = new QComboBox(this);
    cboTo = new QComboBox(this);
    cboFrom->setObjectName(QStringLiteral("JireiFrom"));
    cboTo->setObjectName(QStringLiteral("JireiTo"));
    cboFrom->addItems(CaseSlotChoices());
    cboTo->addItems(CaseSlotChoices());

    auto *choice = new QHBoxLayout;
    choice->addWidget(cboFrom);
    choice->addWidget(new QLabel(QStringLiteral("を"), this));
    choice->addWidget(cboTo);
    choice->addWidget(new QLabel(QStringLiteral("に入替えします。"), this));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &SI_05_JireiSaiyo::OkClicked);
    connect(cancel, &QPushButton::clicked, this, [this] { done(BUTTON_CANCEL); });
    CenterFormOnScreen(this);
}

int SI_05_JireiSaiyo::Disp() {
    const int result = exec();
    // Escape ends a QDialog with Rejected, which is 0 and neither of the two button codes; it is
    // folded into BUTTON_CANCEL so that callers have two outcomes to handle.
    return result == BUTTON_OK ? BUTTON_OK : BUTTON_CANCEL;
}

QString SI_05_JireiSaiyo::JireiFrom() const {
    return cboFrom->currentText();
}

QString SI_05_JireiSaiyo::JireiTo() const {
    return cboTo->currentText();
}

void SI_05_JireiSaiyo::OkClicked() {
    const QString message = CaseSlotChoiceMessage(JireiFrom(), JireiTo());
    // An empty message means the pair is accepted. Otherwise the early return leaves exec running,
    // with both combo boxes as the user set them.
    if (!message.isEmpty()) {
        MsgBox(message, vbInformation | vbOKOnly);
        return;
    }
    done(BUTTON_OK);
}

} // namespace doza
