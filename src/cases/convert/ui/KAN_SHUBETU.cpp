#include "cases/convert/ui/KAN_SHUBETU.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertTexts.h"
#include "cases/datalist/DataListState.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/unifiedcodes/UniCodeLists.h"

namespace doza {

KAN_SHUBETU::KAN_SHUBETU(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_SHUBETU"), QStringLiteral("土地の種別－置換"), parent) {
    m_spread.StartObject(&Spd);
    auto *root = new QVBoxLayout(this);
    auto *notes = new QHBoxLayout;
    notes->addWidget(new QLabel(QStringLiteral("新コードを選択してください。"), this));
    notes->addStretch(1);
    notes->addWidget(new QLabel(QStringLiteral("※変更後の列が空白の場合はクリアします。"), this));
    root->addLayout(notes);
    m_view = new SpreadWidget(this, &Spd);
    m_view->setObjectName(QStringLiteral("Spd"));
    root->addWidget(m_view, 1);
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this, &KAN_SHUBETU::ok);
    Spd.SetMaxCols(3);
    Spd.SetMaxRows(0);
    const char16_t *headers[] = {u"", u"旧コード", u"新コード"};
    for (int c = 1; c <= 3; ++c)
        m_spread.CellText(c, 0, QString::fromUtf16(headers[c - 1]));
    m_spread.ColWidth(2, 20);
    m_spread.ColWidth(3, 20);
}

KAN_SHUBETU::~KAN_SHUBETU() {
    m_spread.EndObject();
}

const ClsUniCode2011 &KAN_SHUBETU::codes() const {
    if (!m_codes) {
        gszUniCodePath() = AddBackslash(folders().gszUnifiedCodePath);
        m_codes = std::make_unique<ClsUniCode2011>();
    }
    return *m_codes;
}

bool KAN_SHUBETU::Disp(const QString &JireiFileName, const QString &JireiKubun) {
    {
        HourglassCursor wait;
        startDisp();
        m_codes.reset();
        try {
            codes();
            fillTable(JireiFileName, JireiKubun);
        } catch (const DbError &e) {
            ShowErrorBox(e);
        }
    }
    return runModal();
}

void KAN_SHUBETU::fillTable(const QString &file, const QString &kind) {
    Spd.SetMaxRows(0);
    const std::vector<LandTypeRow> table = BuildLandTypeRows(file, kind, dataList().list());
    if (table.empty())
        return;
    const QString items = LandTypeComboItems(codes());
    Spd.SetMaxRows(int(table.size()));
    for (int r = 1; r <= int(table.size()); ++r) {
        const LandTypeRow &row = table[size_t(r - 1)];
        m_spread.SetupCellTypeEdit(1, r, 0, 0, 0, 1, false);
        m_spread.SetupCellTypeEdit(2, r, 0, 0, 0, 1, false);
        m_spread.CellLock(1, r, true);
        m_spread.CellLock(2, r, true);
        m_spread.SetupCellTypeComboBox(3, r, false);
        m_spread.CellCboData(3, r, items);
        Spd.SetText(1, r, row.oldCode);
        Spd.SetText(2, r, row.oldName);
        Spd.SetText(3, r, row.newName);
    }
}

std::vector<LandTypeRow> KAN_SHUBETU::rows() const {
    std::vector<LandTypeRow> out;
    for (int r = 1; r <= Spd.MaxRows(); ++r)
        out.push_back({Spd.GetText(1, r), Spd.GetText(2, r), Spd.GetText(3, r)});
    return out;
}

QString KAN_SHUBETU::GetRow(const QString &szOldCode) const {
    return QString::number(LandTypeRowOf(rows(), szOldCode));
}

QString KAN_SHUBETU::NewShubetu(const QString &szOldCode) const {
    const int row = LandTypeRowOf(rows(), szOldCode);
    return row == 0 ? QString() : Spd.GetText(3, row);
}

QString KAN_SHUBETU::NewShubetuCode(const QString &szOldCode) const {
    return LandTypeCodeOf(codes(), NewShubetu(szOldCode));
}

std::map<QString, LandTypeReplacement> KAN_SHUBETU::choice() const {
    return LandTypeReplacements(rows(), codes());
}

void KAN_SHUBETU::ok() {
    const std::vector<LandTypeRow> table = rows();
    if (LandTypeRowsClear(table) && MsgBox(LandTypeClearQuestion(), vbOKCancel | vbQuestion) != vbOK)
        return;
    if (MsgBox(LandTypeQuestion(), vbYesNo | vbQuestion) != vbYes)
        return;
    RememberLandTypeChoices(table);
    acceptChoice();
}

} // namespace doza
