/*
 * Modal import screen that lists the points of one price year and loads them into the point
 * master. Disp runs the event loop, Preset fills the era and year fields, DISP_DATA lists the
 * points and Data_Get imports them. The listing has to come first, because it leaves the file stem
 * in a hidden label that the import reads back. The overwrite choice is kept in the INI between
 * openings.
 */
#include "cases/points/ui/SI_KOUKI_1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/points/import/YearlyImport.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_KOUKI_1");
const QString kIniKey = QStringLiteral("Option1");

} // namespace

SI_KOUKI_1::SI_KOUKI_1(QWidget *parent)
    : PointImportForm(kFormName, QStringLiteral("ｼｽﾃﾑﾃﾞｰﾀ読込"), QStringLiteral("読込"), true, parent),
      m_stem(new QLabel(this)) {
    m_stem->setObjectName(QStringLiteral("Label_File"));
    m_stem->hide();
    CSCmdBtn1(5)->hide();
    auto *frame = new QGroupBox(QStringLiteral("既存データ（番号と住所が同じ）が存在する場合"), this);
    auto *options = new QVBoxLayout(frame);
    const QString captions[] = {QStringLiteral("全て上書きする"),
                                QStringLiteral("価格・所在のみ上書きし、官報内容は上書きしない")};
    for (int i = 0; i < 2; ++i) {
        m_option[size_t(i)] = new QRadioButton(captions[i], frame);
        m_option[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options->addWidget(m_option[size_t(i)]);
    }
    body()->addWidget(frame);
    // Only a stored "1" selects the second option; an absent or different value falls back to
    // overwriting everything.
    m_option[ReadIni(kFormName, kIniKey) == QStringLiteral("1") ? 1 : 0]->setChecked(true);
}

void SI_KOUKI_1::Preset() {
    const int year = int(titleInfo().gdPriceYearAD) - 1;
    if (year <= 0)
        return;
    // A price year of 2024 gives "2023/01/01" for 公示地 and "2023/07/01" for the other kind; the
    // padding keeps the year at four digits.
    const QString date = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) +
                         (Kind() == QStringLiteral("公示地") ? QStringLiteral("/01/01") : QStringLiteral("/07/01"));
    const QString era = Format_Wareki(date, QStringLiteral("ggg"));
    const double code = double(Mst001_CodeByName(era));
    ImText1(1)->setText(era);
    ImNumber1(1)->setText(CStr(code));
    ImNumber1(2)->setText(Format_Wareki(date, QStringLiteral("e")));
}

void SI_KOUKI_1::Disp(const QString &kind) {
    Open(kind);
    setModal(true);
    exec();
}

void SI_KOUKI_1::DISP_DATA() {
    QString stem;
    Yearly_ListPoints(grid(), Conditions(), stem);
    m_stem->setText(stem);
}

void SI_KOUKI_1::Data_Get() {
    const QString stem = m_stem->text();
    // Read once before the import starts, so one choice holds for the whole run.
    const bool keepItems = m_option[1]->isChecked();
    runImport([&](PointCard &card, const PointImportProgress &progress) {
        return Yearly_Import(grid(), stem, Kind(), keepItems, card, progress);
    });
}

void SI_KOUKI_1::done(int result) {
    // QDialog ends accept, reject and the window's close button here, so returning early keeps the
    // form and its grid alive while an import is using them.
    if (running())
        return;
    WriteIni(kFormName, kIniKey, QString(), m_option[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    PointImportForm::done(result);
}

void RegisterSI_KOUKI_1() {
    RegisterFormFactory(kFormName, [] { return new SI_KOUKI_1; });
}

} // namespace doza
