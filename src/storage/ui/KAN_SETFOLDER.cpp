#include "storage/ui/KAN_SETFOLDER.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/FolderFields.h"
#include "storage/FolderSettings.h"
#include "storage/StartupCheck.h"

namespace doza {

namespace {

struct Row {
    int field;
    const char16_t *label;
    const char16_t *note;
};

// Screen order, top to bottom.
const Row kRows[] = {
    {kFieldRoot, u"データの場所：", u"規定値（\\Vestrel\\QvVovov_2027)"},
    {kFieldData, u"固定資産データの場所：", u""},
    {kFieldLotMaster, u"固定マスタの場所：", u""},
    {kFieldCaseMaster, u"事例マスタの場所：", u""},
    {kFieldLotCode, u"固定コードの場所：", u""},
    {kFieldUnifiedCode, u"統一コードの場所：", u""},
    {kFieldLotSentence, u"固定文章マスタの場所：", u""},
    {kFieldCaseSentence, u"事例文章マスタの場所：", u""},
    {kFieldMemoProgram, u"起動するメモ価格集計システムの場所：", u"規定値（\\Vestrel\\QvPnote_2027)"},
};

} // namespace

KAN_SETFOLDER::KAN_SETFOLDER(QWidget *parent)
    : QDialog(parent), m_text(kFolderFieldCount), m_browse(kFolderFieldCount),
      m_reset(new QPushButton(QStringLiteral("規定値に戻す"), this)),
      m_close(new QPushButton(QStringLiteral("閉じる"), this)) {
    setObjectName(QStringLiteral("KAN_SETFOLDER"));
    setWindowTitle(QStringLiteral("データフォルダ設定"));
    auto *grid = new QGridLayout;
    int line = 0;
    for (const Row &r : kRows) {
        const int i = r.field;
        m_text[i] = new QLineEdit(this);
        m_text[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        m_browse[i] = new QPushButton(QStringLiteral("参照"), this);
        m_browse[i]->setObjectName(QStringLiteral("cmdPath_%1").arg(i));
        auto *label = new QLabel(QString::fromUtf16(r.label), this);
        grid->addWidget(label, line, 0);
        if (*r.note)
            grid->addWidget(new QLabel(QString::fromUtf16(r.note), this), line, 1);
        ++line;
        grid->addWidget(m_text[i], line, 0, 1, 2);
        grid->addWidget(m_browse[i], line, 2);
        ++line;
        if (i == kFieldRoot) {
            grid->addWidget(
                new QLabel(QStringLiteral("※データの管理はバックアップを取るなど、ユーザ様にて行って下さい。"), this),
                line, 0, 1, 3);
            ++line;
        }
        connect(m_browse[i], &QPushButton::clicked, this, [this, i] { browse(i); });
    }
    m_reset->setObjectName(QStringLiteral("Command2_0"));
    m_close->setObjectName(QStringLiteral("Command2_3"));
    m_close->setAutoDefault(false);
    m_reset->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    connect(m_text[kFieldRoot], &QLineEdit::textChanged, this, [this](const QString &root) {
        FolderFieldValues f;
        ApplyFolderRoot(f, root);
        for (int i = 0; i < kFieldRoot; ++i)
            m_text[i]->setText(f[i]);
    });
    connect(m_reset, &QPushButton::clicked, this, [this] { resetDefaults(); });
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });
    resetDefaults();
}

QPushButton *KAN_SETFOLDER::Command2(int i) const {
    return i == 0 ? m_reset : i == 3 ? m_close : nullptr;
}

void KAN_SETFOLDER::resetDefaults() {
    const FolderFieldValues f = DefaultFolderFields(AppPath());
    m_text[kFieldRoot]->setText(f[kFieldRoot]);
    for (int i = 0; i < kFolderFieldCount; ++i)
        m_text[i]->setText(f[i]);
}

void KAN_SETFOLDER::LoadFields() {
    const FolderFieldValues f = LoadFolderFields();
    m_text[kFieldRoot]->setText(f[kFieldRoot]);
    for (int i = 0; i < kFolderFieldCount; ++i)
        m_text[i]->setText(f[i]);
}

bool KAN_SETFOLDER::Disp() {
    LoadFields();
    setModal(true);
    exec();
    return true;
}

void KAN_SETFOLDER::browse(int field) {
    QString start = m_text[field]->text();
    if (start.isEmpty() || !FolderExists(start))
        start = AddBackslash(start) + FolderFieldSubFolder(field);
    const QString chosen = BrowseForFolder(this, QString(), start, true, false);
    if (!chosen.isEmpty())
        m_text[field]->setText(chosen);
}

bool KAN_SETFOLDER::saveAndApply() {
    FolderFieldValues f;
    for (int i = 0; i < kFolderFieldCount; ++i)
        f[i] = m_text[i]->text();
    if (const auto problem = CheckFolderFields(f)) {
        MsgBox(*problem, vbExclamation);
        return false;
    }
    SaveFolderFields(f);
    ReadFolderSettings();
    CheckStorageAtStartup();
    return true;
}

void KAN_SETFOLDER::closeEvent(QCloseEvent *event) {
    // Not the base handler: it would reject, which comes back here.
    if (!saveAndApply()) {
        event->ignore();
        return;
    }
    event->accept();
    done(QDialog::Accepted);
}

void KAN_SETFOLDER::reject() {
    // Escape goes the same way as the close box.
    close();
}

} // namespace doza
