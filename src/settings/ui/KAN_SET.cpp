#include "settings/ui/KAN_SET.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

namespace {

const char16_t *const kCodeLabels[3] = {u"県コード", u"評価員コード", u"公示分科会コード"};
// Headings of the lists' two columns: code and name.
const char16_t *const kNameHeadings[3] = {u"県名", u"評価員名", u"公示分科会名"};
// The editors the two buttons open, each on its appraisers.
const char16_t *const kEditorForms[2] = {u"KAN_MST1", u"SI_code1"};

} // namespace

KAN_SET::KAN_SET(QWidget *parent) : QDialog(parent), m_code(3), m_list(3), m_editor(2) {
    setObjectName(QStringLiteral("KAN_SET"));
    setWindowTitle(QStringLiteral("規定情報設定"));

    m_back = new QAction(QStringLiteral("戻る"), this);
    m_back->setObjectName(QStringLiteral("ID_戻る"));
    auto *menuBar = new QMenuBar(this);
    menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ"))->addAction(m_back);
    auto *toolBar = new QToolBar(this);
    toolBar->addAction(m_back);
    connect(m_back, &QAction::triggered, this, [this] { close(); });

    auto *lists = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        lists->addWidget(new QLabel(QString::fromUtf16(kCodeLabels[i]), this), 0, i);
        m_code[i] = new QLineEdit(QStringLiteral("0"), this);
        m_code[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        m_code[i]->setValidator(new QIntValidator(0, 99999, m_code[i]));
        lists->addWidget(m_code[i], 1, i);
        m_list[i] = new SpreadWidget(this);
        m_list[i]->setObjectName(QStringLiteral("vaSpread2_%1").arg(i));
        GridModel *g = m_list[i]->grid();
        g->SetMaxCols(2);
        g->SetMaxRows(0);
        g->SetText(1, 0, QStringLiteral("コード"));
        g->SetText(2, 0, QString::fromUtf16(kNameHeadings[i]));
        // Rows are chosen by double-click, never edited: whole columns, so rows filled later are locked too.
        g->SetLock(GridBlock(1, -1), true);
        g->SetLock(GridBlock(2, -1), true);
        lists->addWidget(m_list[i], 2, i);
        connect(m_list[i], &SpreadWidget::DblClick, this, [this, i](int, int row) {
            if (row < 1)
                return;
            m_info.PickRow(i, row);
            m_code[i]->setText(QString::number(m_info.Code(i)));
        });
        connect(m_code[i], &QLineEdit::textChanged, this, [this, i] { codeEdited(i); });
    }
    for (int i = 0; i < 2; ++i) {
        m_editor[i] =
            new QPushButton(i == 0 ? QStringLiteral("事例 鑑定評価員") : QStringLiteral("評価 鑑定評価員"), this);
        m_editor[i]->setObjectName(QStringLiteral("cmdKAN_MST1_%1").arg(i));
        m_editor[i]->setAutoDefault(false);
        m_editor[i]->setEnabled(HasFormFactory(QString::fromUtf16(kEditorForms[i])));
        connect(m_editor[i], &QPushButton::clicked, this, [this, i] { openMasterEditor(i); });
    }
    auto *note = new QHBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("※自分の名前が、評価員名のリストに存在しない場合は、"), this));
    note->addWidget(m_editor[0]);
    note->addWidget(new QLabel(QStringLiteral("と"), this));
    note->addWidget(m_editor[1]);
    note->addWidget(new QLabel(QStringLiteral("をクリックし、手動で追加登録してください。"), this));
    note->addStretch();

    auto *top = new QVBoxLayout(this);
    top->setMenuBar(menuBar);
    top->addWidget(toolBar);
    top->addWidget(new QLabel(QStringLiteral("※ 設定したい行をダブルクリックして下さい！"), this));
    top->addLayout(lists, 1);
    top->addLayout(note);
}

void KAN_SET::Disp(int prefCode) {
    {
        HourglassCursor wait;
        m_info.Open(prefCode);
        setWindowTitle(QStringLiteral("規定情報設定 [") + folders().gszCaseMasterPath + QStringLiteral("]"));
        LOAD_MST_002();
        showValues();
    }
    CenterFormOnScreen(this);
    setModal(true);
    QMetaObject::invokeMethod(
        this, [this] { m_list[0]->setFocus(); }, Qt::QueuedConnection);
    exec();
}

void KAN_SET::LOAD_MST_002() {
    m_info.LoadMst002();
    showList(DefaultInfoEditor::Prefecture);
}

void KAN_SET::showList(int list) {
    GridModel *g = m_list[list]->grid();
    const QVector<CodeNameRow> &rows = m_info.Rows(list);
    g->SetMaxRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        g->SetText(1, r + 1, rows[r].code);
        g->SetText(2, r + 1, rows[r].name);
    }
    const int active = m_info.ActiveRow(list);
    if (active > 0) {
        g->SetActiveCell(1, active);
        if (list != DefaultInfoEditor::Subcommittee)
            g->ShowCell(1, active);
    }
}

void KAN_SET::showValues() {
    m_showing = true;
    for (int i = 0; i < 3; ++i) {
        m_code[i]->setText(QString::number(m_info.Code(i)));
        if (i > 0)
            showList(i);
    }
    if (m_info.ActiveRow(0) > 0)
        showList(0);
    m_showing = false;
}

void KAN_SET::codeEdited(int list) {
    if (m_showing)
        return;
    m_info.SetCode(list, m_code[list]->text().toDouble());
    if (list == DefaultInfoEditor::Prefecture) {
        m_showing = true;
        for (int i = 1; i < 3; ++i) {
            m_code[i]->setText(QString::number(m_info.Code(i)));
            showList(i);
        }
        m_showing = false;
    }
}

void KAN_SET::openMasterEditor(int which) {
    m_info.Save();
    // The editor may be gone once its modal run is over: only the guard is asked afterwards.
    QPointer<QWidget> form = NewFormInstance(QString::fromUtf16(kEditorForms[which]));
    if (!form)
        return;
    QMetaObject::invokeMethod(form, "Disp", Q_ARG(int, 4));
    if (form)
        UnloadFormSafe(form);
    m_info.LoadValues();
    showValues();
}

void KAN_SET::closeEvent(QCloseEvent *event) {
    m_info.Save();
    event->accept();
    done(QDialog::Accepted);
}

void KAN_SET::reject() {
    close();
}

} // namespace doza
