#pragma once
// "文字列一括置換": replaces the stored values of one point item in all points of a kind, opened modally by the
// point master screen. The form binds its controls to PointReplace.
#include <QDialog>
#include <array>

#include "cases/points/PointReplace.h"
#include "lots/ui/SI_02_Conv.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;

class SI_KOUKI_Conv : public QDialog {
    Q_OBJECT
public:
    explicit SI_KOUKI_Conv(QWidget *parent = nullptr);

    // Shows the screen modally for "公示地" or "基準地".
    Q_INVOKABLE void Disp(const QString &kind);
    void Set_Combo();
    PointReplace &replace() { return m_replace; }

    std::array<QRadioButton *, 2> Option1{}; // 0 公示地, 1 基準地
    QComboBox *Combo1 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{}; // 0 表示, 1 変換開始
    SpreadWidget *vaSpread1 = nullptr;
    QLabel *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectKind(const QString &kind);
    void showProgress();
    PointReplace m_replace;
    ReplacementControls m_controls;
    QString m_kind;
    bool m_activated = false;
};

void RegisterSI_KOUKI_Conv();

} // namespace doza
