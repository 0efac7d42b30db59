#pragma once
// The era-date bulk conversions: KAN_YEAR (an era with a year, or with year, month and day, under the title of
// the converted item) and KAN_YEAR_KJN (the year update of official and benchmark points, preset with the work
// file's price point, with its two options).
#include <array>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

class QCheckBox;
class QLabel;
class QGroupBox;
class QVBoxLayout;

namespace doza {

class KAN_YEAR : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_YEAR(QWidget *parent = nullptr);

    // nMode 1: year, month and day; any other mode: the year alone.
    Q_INVOKABLE bool Disp(const QString &szTitle, int nMode);

    QString Era() const;
    int EraCode() const;
    int Year() const;
    int Month() const;
    int Day() const;
    virtual YearChoice choice() const;

    QLineEdit *ImText1 = nullptr;                // era (tag: era code)
    std::array<QDoubleSpinBox *, 3> ImNumber1{}; // year, month, day
    std::array<QLabel *, 2> dateLabels{};        // "月", "日"
    QLabel *LblTitle = nullptr;

protected:
    KAN_YEAR(const QString &formName, QWidget *parent);
    // Before the show: KAN_YEAR_KJN reads the price point.
    virtual void prepare() {}
    virtual QString question() const;

    QRect eraListPlace() const override;
    bool enterPressed(QWidget *input) override;
    void inputReset(QWidget *input) override;

    QVBoxLayout *m_root = nullptr;
    QGroupBox *m_frame = nullptr;
    QString m_title;
    int m_mode = 0;

private:
    void build();
};

class KAN_YEAR_KJN : public KAN_YEAR {
    Q_OBJECT
public:
    explicit KAN_YEAR_KJN(QWidget *parent = nullptr);

    // The era, its code and the year of the title record; nothing when its row is missing.
    void SI_01_load();
    int ZenKakakuCheck() const;
    int JitenCheck() const;
    YearChoice choice() const override;

    std::array<QCheckBox *, 2> Check1{}; // "価格を前年価格へ複写", "時点修正率を100にする"

protected:
    void prepare() override;
    QString question() const override;
    QRect eraListPlace() const override;
};

} // namespace doza
