#include "appraisal/tables/ui/SI_HJN_3.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/ComparisonTableDbs.h"
#include "controls/InputLimit.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/FactorItemEditor.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PickList.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

// mst_name: the use-district choice master (input 0) or the current folder's SI_HJN.MDB (input 3).
QString MasterPath(int input) {
    pickList().gszMdbPath.clear();
    if (input == 0)
        pickList().gszMdbPath = LotMasterPath(2);
    else if (input == 3)
        pickList().gszMdbPath = BulkCopyDbPath(0);
    return pickList().gszMdbPath;
}

} // namespace

SI_HJN_3::SI_HJN_3(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_HJN_3"));
    setWindowTitle(U("一括コピー"));
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(U("変更先"), this);
    auto *inputs = new QGridLayout(frame);
    ImNumber1_0 = new QLineEdit(frame);
    ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
    ImNumber1_0->setAlignment(Qt::AlignRight);
    ImNumber1_0->setText(U("0"));
    ImText1[0] = new QLineEdit(frame);
    ImText1[0]->setObjectName(QStringLiteral("ImText1_0"));
    ImText1[0]->setToolTip(U("用途区域"));
    ImText1[3] = new QLineEdit(frame);
    ImText1[3]->setObjectName(QStringLiteral("ImText1_3"));
    // The target key takes what the table's fields hold.
    LimitTextInput(ImText1[0], {ComparisonTableTextSize(U("用途区域")), 0});
    LimitTextInput(ImText1[3], {ComparisonTableTextSize(U("比準表名")), 0});
    inputs->addWidget(new QLabel(U("用途区域"), frame), 0, 0);
    inputs->addWidget(ImNumber1_0, 0, 1);
    inputs->addWidget(ImText1[0], 0, 2);
    inputs->addWidget(new QLabel(U("比準表名"), frame), 1, 0);
    inputs->addWidget(ImText1[3], 1, 1, 1, 2);
    inputs->addWidget(new QLabel(U("※指定のない場合はそのまま保存されます。"), frame), 2, 0, 1, 3);
    root->addWidget(frame);
    for (QWidget *w :
         {static_cast<QWidget *>(ImNumber1_0), static_cast<QWidget *>(ImText1[0]), static_cast<QWidget *>(ImText1[3])})
        w->installEventFilter(this);

    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    root->addWidget(Text1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);
    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"コピー開始", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(captions[i]), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
        buttons->addWidget(CSCmdBtn1[i]);
    }
    root->addLayout(buttons);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_HJN_3::StartCopy);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);

    connect(ImNumber1_0, &QLineEdit::returnPressed, this, &SI_HJN_3::numberEntered);
    connect(ImText1[0], &QLineEdit::returnPressed, this, [this] { ImText1[3]->setFocus(); });
    connect(ImText1[3], &QLineEdit::returnPressed, this, [this] { CSCmdBtn1[0]->setFocus(); });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { listChosen(List1->row(item)); });
    // Esc closes the list, not the dialog; the list gives way to whatever the user turns to.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });

    DisableSpinButtons(this);
    CenterFormOnScreen(this);
}

SI_HJN_3::~SI_HJN_3() {
    lowerFlag();
}

// The editor of the list's kind is driven by the copy while the dialog is open.
int &SI_HJN_3::noAutoSave() const {
    return m_kind == 0 ? hjnStore().giHjnNoAutoSave : giYouNoAutoSave(m_kind);
}

void SI_HJN_3::lowerFlag() {
    if (m_flagRaised) {
        noAutoSave() = 0;
        m_flagRaised = false;
    }
}

void SI_HJN_3::Disp(const QVariantList &args) {
    auto *list = args.isEmpty() ? nullptr : dynamic_cast<BulkCopyList *>(args[0].value<QObject *>());
    if (!list) {
        close(); // not opened from a list: nothing to copy
        return;
    }
    Disp(*list);
}

void SI_HJN_3::Disp(BulkCopyList &list) {
    Prepare(list);
    exec();
}

void SI_HJN_3::Prepare(BulkCopyList &list) {
    m_list = &list;
    m_kind = list.BulkCopyKind();
    setWindowTitle(U("一括コピー") + U(" [") + AddBackslash(workFile().gszWorkPath) + U("]"));
    if (m_kind >= 0 && m_kind < kBulkKinds) {
        noAutoSave() = 1;
        m_flagRaised = true;
    }
    Text1->clear();
}

void SI_HJN_3::StartCopy() {
    if (m_list && m_kind >= 0) {
        CSMeter1->show();
        const BulkCopyTarget target{ImText1[0]->text(), Val(ImNumber1_0->text()), ImText1[3]->text()};
        BulkCopyProgress progress;
        progress.status = [this](const QString &text) {
            Text1->setText(text);
            Text1->repaint();
        };
        progress.meter = [this](int value, int maximum) {
            CSMeter1->setRange(0, std::max(maximum, 1));
            CSMeter1->setValue(value);
        };
        progress.repaint = [this] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        BulkCopyRun(m_kind, m_list->BulkCopyGrid(), target, progress);
    }
    accept();
}

void SI_HJN_3::done(int result) {
    lowerFlag();
    QDialog::done(result);
}

bool SI_HJN_3::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImNumber1_0 || watched == ImText1[0] || watched == ImText1[3])
            m_listGuard->setOwner(static_cast<QWidget *>(watched));
        if (watched == ImNumber1_0 || watched == ImText1[0]) {
            if (watched == ImNumber1_0)
                m_numberOnFocus = Val(ImNumber1_0->text());
            openMasterList();
        } else if (watched == ImText1[3]) {
            openNameList();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SI_HJN_3::openMasterList() {
    List1->hide();
    m_listOwner = -1;
    const QString path = MasterPath(0);
    m_listFailed = false;
    LotMaster_FillList(static_cast<ListBoxOwner &>(*this), path);
    m_listOwner = 0;
    if (!m_listFailed && FileExists(ResolvePath(path)))
        showList();
}

void SI_HJN_3::openNameList() {
    List1->hide();
    const QString path = MasterPath(3);
    if (!FileExists(path))
        return;
    List1->clear();
    try {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT DISTINCT 比準表名 FROM 主テーブル WHERE 比準表名 <> '' ORDER BY 比準表名"),
                                 RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                List1->addItem(rs.Value(0).toString());
        });
    } catch (const DbError &) {
        // The names that could be read are offered.
    }
    if (List1->count() == 0)
        ShowListEmptyHint(List1, EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption)));
    m_listOwner = 3;
    showList();
}

void SI_HJN_3::showList() {
    const QPoint below = ImText1[3]->mapTo(this, QPoint(0, ImText1[3]->height()));
    // The small form leaves less room below the box than the list's height: it is shortened to stay inside.
    List1->setGeometry(below.x(), below.y(), ImText1[3]->width(),
                       std::max(1, std::min(TwipsToPixels(2400), height() - below.y())));
    List1->show();
    List1->raise();
}

void SI_HJN_3::listChosen(int row) {
    if (row < 0)
        return;
    List1->hide();
    if (m_listOwner == 0) {
        // The entry carries its row number: a master with gaps must not shift the choice.
        const QString item = SplitListItem(List1->item(row)->text());
        ImNumber1_0->setText(item.isEmpty() ? U("0") : QString::number(mstLookup().gdMstCode));
        ImText1[0]->setText(item);
        m_numberOnFocus = Val(ImNumber1_0->text());
        numberEntered();
    } else if (m_listOwner == 3) {
        ImText1[3]->setText(List1->item(row)->text());
        CSCmdBtn1[0]->setFocus();
    }
}

void SI_HJN_3::numberEntered() {
    const double number = Val(ImNumber1_0->text());
    if (number != m_numberOnFocus)
        ImText1[0]->setText(LotMaster_Lookup(LotMasterPath(2), number));
    m_numberOnFocus = number;
    if (number == 0)
        ImText1[0]->setFocus();
    else
        ImText1[3]->setFocus();
}

void SI_HJN_3::ClearList() {
    List1->clear();
}

void SI_HJN_3::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(List1).addItem(text, rowNo);
}

void SI_HJN_3::ShowEmptyHint(const QString &hint) {
    ShowListEmptyHint(List1, hint);
}

void SI_HJN_3::HideList() {
    m_listFailed = true;
    List1->hide();
}

void SI_HJN_3::SetListBackColor(QRgb color) {
    List1->setStyleSheet(
        QStringLiteral("background-color: #%1; color: white;").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

void RegisterSI_HJN_3() {
    RegisterFormFactory(QStringLiteral("SI_HJN_3"), [] { return new SI_HJN_3; });
}

} // namespace doza
