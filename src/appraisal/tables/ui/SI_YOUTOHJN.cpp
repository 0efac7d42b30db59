#include "appraisal/tables/ui/SI_YOUTOHJN.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/ComparisonTableDbs.h"
#include "controls/InputLimit.h"
#include "controls/FloatingListGuard.h"
#include "controls/ListPlacement.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "platform/cursor/Hourglass.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

constexpr int kListMargin = 20;

} // namespace

SI_YOUTOHJN::SI_YOUTOHJN(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_YOUTOHJN"));
    setWindowTitle(QStringLiteral("比準表名"));
    auto *root = new QVBoxLayout(this);
    const auto label = [&](int index, const char *caption) {
        Label1[index] = new QLabel(QString::fromUtf8(caption), this);
        Label1[index]->setObjectName(QStringLiteral("Label1_%1").arg(index));
        return Label1[index];
    };
    root->addWidget(label(0, "変更したい比準表名を入力してください。"));
    auto *row = new QHBoxLayout;
    row->addWidget(label(9, "比準表名"));
    ImText1 = new QLineEdit(this);
    ImText1->setObjectName(QStringLiteral("ImText1_1"));
    // A table's name: what the comparison tables keep as one.
    LimitTextInput(ImText1, {ComparisonTableTextSize(QStringLiteral("比準表名")), 0});
    ImText1->setMinimumWidth(240);
    row->addWidget(ImText1, 1);
    root->addLayout(row);
    root->addWidget(label(1, "※比準表名を空欄にすると、システム設定の［採用比準表名］が採用されます。"));
    auto *buttons = new QHBoxLayout;
    const char *const kButtons[] = {"OK", "キャンセル", "システム設定に戻す"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
    }
    root->addLayout(buttons);

    // The list floats over the labels below the input rather than taking a place in the layout.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    // Esc closes the list, not the dialog; a click or the focus elsewhere closes it too.
    m_listGuard = new FloatingListGuard(List1, [this] {
        m_choice.listOpen = false;
        showRecord();
    });
    m_listGuard->setOwner(ImText1);

    ImText1->installEventFilter(this);
    connect(ImText1, &QLineEdit::textChanged, this, [this](const QString &text) { m_choice.name = text; });
    connect(ImText1, &QLineEdit::returnPressed, this, [this] { Command1[0]->setFocus(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_choice.Pick(item->text());
        showRecord();
        Command1[0]->setFocus();
    });
    connect(Command1[0], &QPushButton::clicked, this, &SI_YOUTOHJN::ok);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1[2], &QPushButton::clicked, this, &SI_YOUTOHJN::backToSettings);

    DisableSpinButtons(this);
    adjustSize();
    CenterFormOnScreen(this);
}

void SI_YOUTOHJN::Prepare(const QString &szHijun) {
    HourglassCursor hourglass;
    m_firstActivation = true;
    m_choice.Begin(szHijun);
    showRecord();
}

bool SI_YOUTOHJN::Disp(const QString &szHijun) {
    Prepare(szHijun);
    return ExecAndRead(this, [this] { return m_choice.result; });
}

QString SI_YOUTOHJN::HijunName() const {
    return m_choice.name;
}

void SI_YOUTOHJN::setHijunName(const QString &name) {
    m_choice.name = name;
    showRecord();
}

bool SI_YOUTOHJN::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ImText1) {
        // Coming back to the window (after a message box) is no new visit of the input.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            openList(false);
        else if (event->type() == QEvent::MouseButtonDblClick)
            openList(true); // the gesture that starts the name afresh
    }
    return QDialog::eventFilter(watched, event);
}

void SI_YOUTOHJN::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        ImText1->setFocus();
    }
}

void SI_YOUTOHJN::done(int result) {
    if (result == QDialog::Rejected)
        m_choice.Cancel();
    showRecord();
    QDialog::done(result);
}

void SI_YOUTOHJN::openList(bool clearName) {
    m_choice.OpenList(clearName);
    showRecord();
}

// Puts the record on the controls: the name, and the list below the input while it is open.
void SI_YOUTOHJN::showRecord() {
    if (ImText1->text() != m_choice.name)
        ImText1->setText(m_choice.name);
    if (!m_choice.listOpen) {
        List1->hide();
        return;
    }
    List1->clear();
    List1->addItems(m_choice.names);
    ShowListEmptyHint(List1, EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption)));
    // Below the name input, eight of its heights tall: floating beside the small dialog where that has no room.
    PlaceOwnList(List1, ImText1,
                 QRect(ImText1->mapToGlobal(QPoint(0, ImText1->height())),
                       QSize(ImText1->width() + kListMargin, 8 * ImText1->height())));
    List1->raise();
    List1->show();
}

void SI_YOUTOHJN::ok() {
    const bool confirmed = m_choice.Confirm();
    showRecord();
    if (confirmed)
        accept();
}

void SI_YOUTOHJN::backToSettings() {
    const bool confirmed = m_choice.BackToSettings();
    showRecord();
    if (confirmed)
        accept();
}

} // namespace doza
