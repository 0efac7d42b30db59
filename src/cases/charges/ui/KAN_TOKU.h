#pragma once
// "容積率算出": the floor-area ratio a front road allows, with the specific-road addition and the designated
// ratio as its cap. The caller loads it, calls Disp and reads the four results when Disp gave -1.
#include <QDialog>
#include <array>

#include "common/ReportingErrors.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace doza {

class FloatingListGuard;

class KAN_TOKU : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int YousekiRatio READ YousekiRatio)
    Q_PROPERTY(QString Youto READ Youto)
    Q_PROPERTY(int YoutoCode READ YoutoCode)
    Q_PROPERTY(double TokuteiDouro READ TokuteiDouro)
public:
    explicit KAN_TOKU(QWidget *parent = nullptr);

    // Shows the dialog modally; -1 when the user confirmed OK, 0 on Cancel or the close box.
    Q_INVOKABLE int Disp(double nYouseki, double mFukuin, double mTokutei, const QString &szYouto,
                         double lnYoutoCode, double nShiteiYouseki);
    // The steps of Disp before the dialog shows.
    void Prepare(double nYouseki, double mFukuin, double mTokutei, const QString &szYouto, double lnYoutoCode,
                 double nShiteiYouseki);

    int YousekiRatio() const;
    QString Youto() const;
    int YoutoCode() const;
    double TokuteiDouro() const;
    QString youtoTag() const { return m_youtoTag; }

    // 0 result, 1 width, 2 distance, 3 base ratio, 4 α.
    std::array<QLineEdit *, 5> ImNumber1{};
    std::array<QLineEdit *, 1> ImText1{};
    QListWidget *List1 = nullptr;
    QLabel *LabelJousu = nullptr;  // the multiplier over "10"
    QLabel *LabelResult = nullptr; // the caption before the result
    QGroupBox *FrameResult = nullptr;
    QGroupBox *FrameInput = nullptr;
    QWidget *PanelFormula = nullptr;
    std::array<QPushButton *, 2> Command1{}; // "OK", "キャンセル"

    // The zoning box's clearing gesture (a double-click).
    void ClearZoning();
    // An item of the zoning list chosen.
    void TakeZoning(QListWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    ToldOnce m_listRead; // the box of a master that cannot be read, once per failing master
    double value(int i) const;
    void setValue(int i, double v);
    void zoningChanged();
    void recalc();
    void showZoningList();
    void fitZoningList();
    void confirm();

    std::array<double, 5> m_values{};
    QString m_youtoTag = QStringLiteral("0");
    double m_designated = 0;
    bool m_result = false;
    bool m_firstActivation = false;
    int m_filling = 0;
    FloatingListGuard *m_listGuard = nullptr;
    int m_zoningListWidth = 0; // as placed, before any widening for a scroll bar
};

} // namespace doza
