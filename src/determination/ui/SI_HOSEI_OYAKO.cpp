/*
 * Shows how one case's difference against a child lot follows from two other differences, laid out
 * as a formula with read-only boxes. The correction screen opens it by name through the registered
 * factory and hands over a list of arguments; Disp turns them into a lot key and a grid position,
 * Fill has the derivation calculated and writes its results, and the dialog then runs modally.
 * Nothing is written back to the grid.
 */
#include "determination/ui/SI_HOSEI_OYAKO.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "approach/ApproachScreen.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QLineEdit *Output(QWidget *parent) {
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    return e;
}

} // namespace

SI_HOSEI_OYAKO::SI_HOSEI_OYAKO(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_HOSEI_OYAKO"));
    setWindowTitle(U(u"親子格差"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(U(u"要因項目名："), this), 0, 0);
    imText1 = new QLineEdit(this);
    imText1->setReadOnly(true);
    g->addWidget(imText1, 0, 1, 1, 8);
    for (int i = 0; i < 3; ++i)
        ImNumber1[size_t(i)] = Output(this);
    // "(1 / ((100 + " [親と子の格差] ") / (100 + " [事例地と親の格差] ")) - 1) * 100" "＝" [事例地と子の格差]
    g->addWidget(new QLabel(U(u"親と子の格差"), this), 1, 2);
    g->addWidget(new QLabel(U(u"事例地と親の格差"), this), 1, 4);
    g->addWidget(new QLabel(U(u"事例地と子の格差"), this), 1, 8);
    g->addWidget(new QLabel(QStringLiteral("(1 / ((100 + "), this), 2, 1);
    g->addWidget(ImNumber1[0], 2, 2);
    g->addWidget(new QLabel(QStringLiteral(") / (100 + "), this), 2, 3);
    g->addWidget(ImNumber1[1], 2, 4);
    g->addWidget(new QLabel(QStringLiteral(")) - 1) * 100"), this), 2, 5);
    g->addWidget(new QLabel(U(u"＝"), this), 2, 7);
    g->addWidget(ImNumber1[2], 2, 8);
    sourceCaption = new QLabel(this);
    g->addWidget(sourceCaption, 3, 2);
    g->addWidget(new QLabel(U(u"地域要因一覧"), this), 3, 4);
    OKButton = new QPushButton(U(u"閉じる"), this);
    // The button exists but is hidden and has no handler; the dialog is closed with OKButton.
    CancelButton = new QPushButton(U(u"ｷｬﾝｾﾙ"), this);
    CancelButton->hide();
    g->addWidget(OKButton, 4, 8);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The formula is not evaluated here: all three numbers come from the derivation. For 5 and -2 the
// captions read (1 / (105 / 98) - 1) * 100, about -6.67. When nothing could be derived the boxes
// stay blank, since a 0 would read as a real difference.
void SI_HOSEI_OYAKO::Fill(const GridModel &grid, const LotKey &key, int blockCol, int row) {
    sourceCaption->setText(ParentChildSourceCaption());
    const ParentChildDerivation d = DeriveCaseChildDifference(grid, key, blockCol, row);
    imText1->setText(d.filled ? d.itemName : QString());
    const double values[3] = {d.parentChild, d.caseParent, d.caseChild};
    for (int i = 0; i < 3; ++i)
        ImNumber1[size_t(i)]->setText(d.filled ? CStr(values[i]) : QString());
}

void SI_HOSEI_OYAKO::Disp(const QVariantList &args) {
    // The positions follow the request built in SI_HOSEI::DISP_OYAKO. QVariantList::value gives an
    // empty variant for a missing entry, so a short list yields zeros and empty texts.
    const LotKey key = LotKey::FromInputs(args.value(1).toDouble(), args.value(2).toString(), args.value(3).toString(),
                                          args.value(4).toDouble(), args.value(5).toDouble());
    Fill(CurrentCorrection().factor, key, args.value(6).toInt(), args.value(7).toInt());
    exec();
}

void RegisterSI_HOSEI_OYAKO() {
    RegisterFormFactory(QStringLiteral("SI_HOSEI_OYAKO"), [] { return new SI_HOSEI_OYAKO; });
}

} // namespace doza
