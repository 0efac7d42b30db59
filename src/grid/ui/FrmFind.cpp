/*
 * Collects search options and leaves the searching to the caller: the search button passes the
 * dialog to SearchValue, and the getters expose the text and choices. Disp resets the controls,
 * refills both combo boxes, restores the saved choices and runs the dialog. The choices are
 * written in the destructor, not at each closing, to the folder given to the latest Disp. The
 * caller is borrowed and must stay valid while the dialog is in use.
 */
#include "grid/ui/FrmFind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kKey = QStringLiteral("FrmFind");

// A text that is not among the items gives index -1, so nothing is selected and the matching
// getter returns 0.
void selectText(QComboBox *cb, const QString &text) {
    cb->setCurrentIndex(cb->findText(text, Qt::MatchExactly));
}

} // namespace

FrmFind::FrmFind(QWidget *parent)
    : ResultDialog(parent), m_imTxt(new QLineEdit(this)), m_cboArea(new QComboBox(this)),
      m_cboDirect(new QComboBox(this)), m_chk(new QCheckBox(QStringLiteral("完全に一致するものを検索"), this)),
      m_ok(new QPushButton(QStringLiteral("次を検索(&O)"), this)),
      m_cancel(new QPushButton(QStringLiteral("閉じる(&Q)"), this)) {
    setObjectName(QStringLiteral("FrmFind"));
    setWindowTitle(QStringLiteral("検索"));
    auto *form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("検索する文字列"), this), 0, 0);
    form->addWidget(m_imTxt, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("探す場所"), this), 1, 0);
    form->addWidget(m_cboArea, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("検索方向"), this), 1, 2);
    form->addWidget(m_cboDirect, 1, 3);
    form->addWidget(m_chk, 2, 0, 1, 4);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *top = new QHBoxLayout(this);
    top->addLayout(form, 1);
    top->addLayout(buttons);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel->setAutoDefault(false);

    // The dialog is not hidden here, so the user can search again and again.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_caller)
            m_caller->SearchValue(*this);
        m_result = 1;
    });
    bindResultButtons(nullptr, m_cancel);
    keepWindowPosition();
}

FrmFind::~FrmFind() {
    // Before the first Disp there is no folder and the boxes are empty; saving then would write
    // blank options to "/QvSystem.ini".
    if (m_shown)
        saveOptions();
    m_caller = nullptr;
}

// Both "data" and "data/" give "data/QvSystem.ini"; a closing backslash is kept as the separator.
QString FrmFind::optionsFile() const {
    QString folder = m_folder;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + QStringLiteral("QvSystem.ini");
}

void FrmFind::saveOptions() {
    const QString file = optionsFile();
    // The item's text is stored, not its index, so changing a label makes the saved choice
    // unknown. No choice is stored as empty, which Disp reads as the default.
    WriteIni(QStringLiteral("SearchDirect"), kKey, file,
             m_cboDirect->currentIndex() >= 0 ? m_cboDirect->currentText() : QString());
    WriteIni(QStringLiteral("SearchArea"), kKey, file,
             m_cboArea->currentIndex() >= 0 ? m_cboArea->currentText() : QString());
    WriteIni(QStringLiteral("Match"), kKey, file, m_chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

int FrmFind::Disp(FindCaller *obFrm, const QString &folder, const QString &title) {
    m_caller = obFrm;
    m_folder = folder;
    m_result = 2;
    // An empty title keeps the present caption, even one set by an earlier Disp.
    if (!title.isEmpty())
        setWindowTitle(title);

    m_imTxt->clear();
    m_cboArea->setCurrentIndex(-1);
    m_cboDirect->setCurrentIndex(-1);
    m_chk->setChecked(false);

    // Emptied first, or a second Disp would list the items twice. The number beside each label is
    // what SearchArea and SearchDirect return.
    m_cboArea->clear();
    m_cboArea->addItem(QStringLiteral("現在の列"), 0);
    m_cboArea->addItem(QStringLiteral("全体"), 1);
    m_cboDirect->clear();
    m_cboDirect->addItem(QStringLiteral("上へ"), 0);
    m_cboDirect->addItem(QStringLiteral("下へ"), 1);

    const QString file = optionsFile();
    const QString direct = ReadIni(QStringLiteral("SearchDirect"), kKey, file);
    selectText(m_cboDirect, direct.isEmpty() ? QStringLiteral("下へ") : direct);
    const QString area = ReadIni(QStringLiteral("SearchArea"), kKey, file);
    selectText(m_cboArea, area.isEmpty() ? QStringLiteral("現在の列") : area);
    // A missing entry counts as 0 and leaves the box unticked.
    m_chk->setChecked(Val(ReadIni(QStringLiteral("Match"), kKey, file)) == 1);

    m_shown = true;
    return runModal();
}

QString FrmFind::SearchString() const {
    return m_imTxt->text();
}

int FrmFind::SearchDirect() const {
    return m_cboDirect->currentIndex() >= 0 ? m_cboDirect->currentData().toInt() : 0;
}

int FrmFind::SearchArea() const {
    return m_cboArea->currentIndex() >= 0 ? m_cboArea->currentData().toInt() : 0;
}

int FrmFind::MatchJyoken() const {
    return m_chk->isChecked() ? 1 : 0;
}

void FrmFind::onFirstShown() {
    m_imTxt->setFocus();
    // Disp sets the caller before it runs the dialog, so the grid can be prepared here, before the
    // first search.
    if (m_caller)
        m_caller->DispHighlightBar();
    update();
}

} // namespace doza
