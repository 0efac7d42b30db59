#include "cases/convert/ui/KAN_DLG_KANA.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/KanaMaster.h"
#include "common/ErrorBox.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kMaintenanceForm = QStringLiteral("KAN_MST2");
constexpr int kKanaMasterRow = 97; // master 104 in the case text master maintenance

} // namespace

KAN_DLG_KANA::KAN_DLG_KANA(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_DLG_KANA"), QStringLiteral("マスタメンテナンス"), parent) {
    m_spread.StartObject(&Spd);
    auto *root = new QVBoxLayout(this);
    for (const char16_t *line :
         {u"選択した事例の所在地に、フリガナを自動的に振ります。",
          u"置換前のフリガナが存在した場合は、置換後のフリガナに置き換えします。（中央町：チュウオウマチ　→　チュウオウ"
          u"チョウ）",
          u"「カナ置換」マスタにてパターンを登録してください。", u"※置換したいカナに印をつけてください。"})
        root->addWidget(new QLabel(QString::fromUtf16(line), this));
    auto *tools = new QHBoxLayout;
    SSCommand1 = new QPushButton(QStringLiteral("カナ置換"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    tools->addWidget(SSCommand1);
    tools->addStretch(1);
    const char16_t *ticks[] = {u"全Ｏｎ", u"全Ｏｆｆ"};
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[size_t(i)] = new QPushButton(QString::fromUtf16(ticks[i]), this);
        CSCmdBtn1[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[size_t(i)]->setAutoDefault(false);
        tools->addWidget(CSCmdBtn1[size_t(i)]);
    }
    root->addLayout(tools);
    m_view = new SpreadWidget(this, &Spd);
    m_view->setObjectName(QStringLiteral("Spd"));
    root->addWidget(m_view, 1);
    addButtons(root, QStringLiteral("変換開始"));
    Spd.SetMaxCols(3);
    Spd.SetMaxRows(0);
    const char16_t *headers[] = {u"印", u"置換前", u"置換後"};
    for (int c = 1; c <= 3; ++c)
        m_spread.CellText(c, 0, QString::fromUtf16(headers[c - 1]));
    m_spread.ColWidth(2, 24);
    m_spread.ColWidth(3, 24);
    // The maintenance screen belongs to another part of the program; without it the button stays off.
    SSCommand1->setEnabled(HasFormFactory(kMaintenanceForm));
    connect(SSCommand1, &QPushButton::clicked, this, &KAN_DLG_KANA::editMaster);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(Spd, 1, 1); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(Spd, 2, 1); });
    connect(Command1[0], &QPushButton::clicked, this, &KAN_DLG_KANA::acceptChoice);
}

KAN_DLG_KANA::~KAN_DLG_KANA() {
    m_spread.EndObject();
}

bool KAN_DLG_KANA::Disp() {
    {
        HourglassCursor wait;
        startDisp();
        fillTable();
    }
    return runModal();
}

void KAN_DLG_KANA::fillTable() {
    Spd.SetMaxRows(0);
    setWindowTitle(QStringLiteral("マスタメンテナンス") + QStringLiteral(" [") + KanaMasterPath() +
                   QStringLiteral("]"));
    std::vector<KanaPattern> rows;
    try {
        rows = ReadKanaPatterns();
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    Spd.SetMaxRows(int(rows.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        m_spread.SetupCellTypeCheck(1, r, true, QString());
        m_spread.SetupCellTypeEdit(2, r, 0, 0, 0, 1, false);
        m_spread.SetupCellTypeEdit(3, r, 0, 0, 0, 1, false);
        m_spread.CellLock(2, r, true);
        m_spread.CellLock(3, r, true);
        Spd.SetText(2, r, rows[size_t(r - 1)].before);
        Spd.SetText(3, r, rows[size_t(r - 1)].after);
    }
    Grid_CheckColumn(Spd, 1, 1);
}

void KAN_DLG_KANA::editMaster() {
    DispFormByName(kMaintenanceForm, {kKanaMasterRow});
    fillTable();
}

std::vector<KanaPattern> KAN_DLG_KANA::patterns() const {
    std::vector<KanaPattern> out;
    for (int r = 1; r <= Spd.MaxRows(); ++r)
        out.push_back({Val(Spd.GetText(1, r)) != 0, Spd.GetText(2, r), Spd.GetText(3, r)});
    return out;
}

QString KAN_DLG_KANA::KanaReplace(const QString &szKana) const {
    return doza::KanaReplace(patterns(), szKana);
}

} // namespace doza
