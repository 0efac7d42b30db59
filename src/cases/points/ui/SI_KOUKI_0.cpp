#include "cases/points/ui/SI_KOUKI_0.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/points/import/KoukiImport.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_KOUKI_0");
const QString kIniSection = QStringLiteral("Dorvan_V1");
const QString kIniKey = QStringLiteral("Path");

} // namespace

SI_KOUKI_0::SI_KOUKI_0(QWidget *parent)
    : PointImportForm(kFormName, QStringLiteral("公基準地システムデータ一覧"), QStringLiteral("取込"), false, parent),
      m_file(new QLabel(KoukiFileHint(), this)), m_dialogFolder(QStringLiteral("\\Vestrel\\Dorvan_v1\\dat")) {
    m_file->setObjectName(QStringLiteral("Label_File"));
    m_file->setStyleSheet(QStringLiteral("color: #FF0000;"));
    m_file->setFrameShape(QFrame::Panel);
    m_file->setFrameShadow(QFrame::Sunken);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("ファイル名"), this));
    row->addWidget(m_file, 1);
    row->addWidget(CSCmdBtn1(5));
    body()->addLayout(row);
}

void SI_KOUKI_0::Preset() {
    // The path of the last closing, unless it was empty.
    const QString last = ReadIni(kIniSection, kIniKey);
    if (!last.isEmpty())
        m_file->setText(last);
}

void SI_KOUKI_0::Disp(const QString &kind) {
    Open(kind);
    setModal(true);
    exec();
}

void SI_KOUKI_0::DISP_DATA() {
    Kouki_ListPoints(grid(), m_file->text(), Conditions());
}

void SI_KOUKI_0::Data_Get() {
    const QString source = m_file->text();
    runImport([&](PointCard &card, const PointImportProgress &progress) {
        return Kouki_ImportTicked(grid(), source, Kind(), card, progress);
    });
}

void SI_KOUKI_0::disp_file() {
    QString title = QStringLiteral("ﾌｧｲﾙの参照");
    QString filter = QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ(*.MDB)|*.MDB|すべてのﾌｧｲﾙ (*.*)|*.*");
    filter.replace(QLatin1Char('|'), QChar(0));
    QString folder = NativeSeparators(m_dialogFolder);
    const QString chosen = OpenFileDialog(this, filter, folder, title, false);
    if (!chosen.isEmpty() && FileExists(ResolvePath(chosen))) {
        m_file->setText(chosen);
        m_dialogFolder = QFileInfo(chosen).absolutePath(); // the dialog starts there next time
    } else {
        m_file->setText(QStringLiteral("ファイル名を指定して下さい！"));
    }
}

void SI_KOUKI_0::done(int result) {
    if (running())
        return;
    WriteIni(kIniSection, kIniKey, QString(), m_file->text());
    PointImportForm::done(result);
}

void RegisterSI_KOUKI_0() {
    RegisterFormFactory(kFormName, [] { return new SI_KOUKI_0; });
}

} // namespace doza
