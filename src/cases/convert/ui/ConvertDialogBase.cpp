#include "cases/convert/ui/ConvertDialogBase.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "cases/convert/ConvertSources.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListPlacement.h"
#include "controls/PickRowDelegate.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr long kListBack = 0x808000; // &H808000
constexpr long kListText = 0xFFFFFF;

} // namespace

ConvertDialogBase::ConvertDialogBase(const QString &formName, const QString &caption, QWidget *parent)
    : QDialog(parent) {
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; color: %2; }")
                             .arg(VbColor(kListBack).name(), VbColor(kListText).name()));
    List1->setItemDelegate(new PickRowDelegate(List1));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->hide();
    List1->viewport()->installEventFilter(this);
    // Over another input a single click only highlights: it may have been meant for that input.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item && !ListCoversInputs(List1, m_listInput))
            chooseListLine(List1->row(item));
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item && List1->isVisible())
            chooseListLine(List1->row(item));
    });
    m_listGuard = new FloatingListGuard(
        List1, [this] { hideList(); }, nullptr);
}

void ConvertDialogBase::chooseListLine(int row) {
    if (row < 0 || row >= List1->count())
        return;
    const QString line = List1->item(row)->text();
    const int owner = m_listOwner;
    hideList();
    listLineChosen(owner, line);
}

QString ConvertDialogBase::Tag(const QWidget *input) {
    return input ? input->property("Tag").toString() : QString();
}

void ConvertDialogBase::SetTag(QWidget *input, const QString &tag) {
    if (input)
        input->setProperty("Tag", tag);
}

void ConvertDialogBase::ResetEra(QLineEdit *era) {
    era->clear();
    SetTag(era, QStringLiteral("0"));
}

void ConvertDialogBase::PutEraLine(QLineEdit *era, const QString &line) {
    const PickedEntry entry = PickedLine(line, 4, false);
    era->setText(entry.name);
    SetTag(era, CStr(entry.code));
}

void ConvertDialogBase::ShowPricePoint(const PricePointChoice &point, QLineEdit *era, QDoubleSpinBox *year,
                                       QDoubleSpinBox *month) {
    era->setText(point.era);
    SetTag(era, CStr(point.eraCode));
    year->setValue(point.year);
    if (month)
        month->setValue(point.month);
}

PricePointChoice ConvertDialogBase::PricePointOf(const QLineEdit *era, const QDoubleSpinBox *year,
                                                 const QDoubleSpinBox *month) {
    PricePointChoice point;
    point.era = era->text();
    point.eraCode = int(Val(Tag(era)));
    point.year = int(year->value());
    point.month = month ? int(month->value()) : 0;
    return point;
}

bool ConvertDialogBase::runModal() {
    exec();
    return m_result;
}

void ConvertDialogBase::startDisp() {
    m_result = false;
    m_firstActivation = true;
    hideList();
}

void ConvertDialogBase::confirm(const QString &checkMessage, const QString &question) {
    if (!checkMessage.isEmpty()) {
        MsgBox(checkMessage, vbExclamation);
        return;
    }
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return;
    acceptChoice();
}

void ConvertDialogBase::acceptChoice() {
    m_result = true;
    hideList();
    done(Accepted);
}

void ConvertDialogBase::cancel() {
    m_result = false;
    hideList();
    done(Rejected);
}

void ConvertDialogBase::reject() {
    cancel();
}

void ConvertDialogBase::closeEvent(QCloseEvent *event) {
    m_result = false;
    QDialog::closeEvent(event);
}

void ConvertDialogBase::addButtons(QBoxLayout *layout, const QString &okCaption) {
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    const QString captions[] = {okCaption, QStringLiteral("キャンセル")};
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(captions[i], this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
        row->addWidget(Command1[size_t(i)]);
    }
    layout->addLayout(row);
    connect(Command1[1], &QPushButton::clicked, this, &ConvertDialogBase::cancel);
}

QDoubleSpinBox *ConvertDialogBase::numberField(const QString &name, int decimals, double limit, bool separator) {
    auto *field = new QDoubleSpinBox(this);
    field->setObjectName(name);
    field->setDecimals(decimals);
    field->setRange(-limit, limit);
    field->setGroupSeparatorShown(separator);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setAlignment(Qt::AlignRight);
    watch(field);
    return field;
}

QLineEdit *ConvertDialogBase::textField(const QString &name) {
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    SetTag(field, QStringLiteral("0"));
    watch(field);
    return field;
}

void ConvertDialogBase::watch(QWidget *input) {
    input->installEventFilter(this);
    if (auto *box = qobject_cast<QDoubleSpinBox *>(input))
        box->findChild<QLineEdit *>()->installEventFilter(this);
}

void ConvertDialogBase::showList(int owner, const QStringList &lines, int topTwips, int leftTwips, int widthTwips,
                                 int heightTwips) {
    hideList();
    List1->clear();
    List1->addItems(lines);
    // As wide as its rows when they need more than the given width, and kept inside the dialog, which is laid
    // out smaller than the original forms.
    const int w = std::min(std::max(TwipsToPixels(widthTwips), PickListWidthForRows(List1)), width());
    const int h = std::min(TwipsToPixels(heightTwips), height());
    const int left = std::max(0, std::min(TwipsToPixels(leftTwips), width() - w));
    const int top = std::max(0, std::min(TwipsToPixels(topTwips), height() - h));
    // The input whose focus opened it: the list keeps clear of the others, beside the dialog when need be.
    QWidget *input = owner == 0 && m_era ? m_era : focusWidget();
    if (input && qobject_cast<QDoubleSpinBox *>(input->parentWidget()))
        input = input->parentWidget();
    m_listInput = input;
    m_listGuard->setOwner(input);
    if (input && input != List1)
        PlaceOwnList(List1, input, QRect(mapToGlobal(QPoint(left, top)), QSize(w, h)));
    else
        List1->setGeometry(left, top, w, h);
    List1->raise();
    List1->show();
    m_listOwner = owner;
}

void ConvertDialogBase::setEraBox(QLineEdit *era, QWidget *afterChoice) {
    m_era = era;
    m_afterEra = afterChoice;
}

QRect ConvertDialogBase::eraListPlace() const {
    return {5000, topOf(m_era) + 40, 600, 2000};
}

void ConvertDialogBase::showEraList() {
    if (!m_era)
        return;
    const QRect place = eraListPlace();
    showList(0, EraPickLines(), place.y(), place.x(), place.width(), place.height());
}

QWidget *ConvertDialogBase::firstInput() const {
    return m_era;
}

void ConvertDialogBase::inputFocused(QWidget *input) {
    if (input && input == m_era)
        showEraList();
    else
        hideList();
}

void ConvertDialogBase::listLineChosen(int owner, const QString &line) {
    if (owner != 0 || !m_era)
        return;
    PutEraLine(m_era, line);
    SetFocusSafe(m_afterEra);
}

void ConvertDialogBase::hideList() {
    if (List1)
        List1->hide();
    m_listOwner = -1;
}

int ConvertDialogBase::topOf(const QWidget *input) const {
    return PixelsToTwips(input->mapTo(this, QPoint()).y());
}
int ConvertDialogBase::leftOf(const QWidget *input) const {
    return PixelsToTwips(input->mapTo(this, QPoint()).x());
}
int ConvertDialogBase::bottomOf(const QWidget *input) const {
    return topOf(input) + PixelsToTwips(input->height());
}
int ConvertDialogBase::rightOf(const QWidget *input) const {
    return leftOf(input) + PixelsToTwips(input->width());
}

bool ConvertDialogBase::eventFilter(QObject *watched, QEvent *event) {
    if (watched == List1->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            hideList();
        return QDialog::eventFilter(watched, event);
    }
    // The line edit inside a number field stands for the field.
    QWidget *input = qobject_cast<QWidget *>(watched);
    if (input && qobject_cast<QDoubleSpinBox *>(input->parentWidget()))
        input = input->parentWidget();
    switch (event->type()) {
    case QEvent::FocusIn:
        inputFocused(input);
        break;
    case QEvent::MouseButtonDblClick:
        inputReset(input);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterPressed(input))
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ConvertDialogBase::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (m_centred)
        CenterFormOnScreen(this);
    SetFocusSafe(firstInput());
}

} // namespace doza
