#include "appraisal/tables/ui/SI_HJN_G.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableGraph.h"
#include "controls/FocusOrder.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {
// 22000 x 12000 units shown at 11:6.
constexpr int kPicWidth = 660;
constexpr int kPicHeight = 360;
constexpr int kNumericCategory = 2; // Option2(2) "数値(未満)"
} // namespace

SI_HJN_G::SI_HJN_G(HijunTable &table, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_table(table),
      m_picture(kPicWidth, kPicHeight, QImage::Format_RGB32) {
    setWindowTitle(QStringLiteral("グラフ"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(table.ImText1[2], this); // the item name
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    m_pic1 = new QLabel(this);
    m_pic1->setObjectName(QStringLiteral("Pic1"));
    m_pic1->setFixedSize(kPicWidth, kPicHeight);
    layout->addWidget(m_pic1);
    m_chk1 = new QCheckBox(QStringLiteral("最終ランクをグラフ化する。"), this);
    m_chk1->setObjectName(QStringLiteral("Chk1"));
    layout->addWidget(m_chk1);
    connect(m_chk1, &QCheckBox::clicked, this, [this] { Graph_Disply(); });
    m_picture.fill(QColor(55, 55, 55));
    ShowPicture();
    DisableSpinButtons(this);
}

void SI_HJN_G::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_drawn)
        return;
    m_drawn = true;
    // After the window is up, so that closing from the category check works.
    QTimer::singleShot(0, this, [this] { Graph_Disply(); });
}

void SI_HJN_G::Graph_Disply() {
    m_picture.fill(QColor(55, 55, 55));
    if (m_table.Option(HijunTable::Option2) != kNumericCategory) {
        MsgBox(QStringLiteral("カテゴリータイプが数値のものだけ表示します。"), vbOKOnly | vbInformation);
        ShowPicture();
        reject();
        return;
    }
    {
        QPainter painter(&m_picture);
        DrawHijunGraph(painter, QRectF(m_picture.rect()), HijunGraphPointsOfGrid(m_table.SS1(), m_chk1->isChecked()),
                       HijunGraphMedium::Screen);
    }
    ShowPicture();
}

void SI_HJN_G::ShowPicture() {
    m_pic1->setPixmap(QPixmap::fromImage(m_picture));
}

} // namespace doza
