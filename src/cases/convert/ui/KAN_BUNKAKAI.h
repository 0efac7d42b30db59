#pragma once
// "分科会・評価員一括変換": a prefecture, a subcommittee and an appraiser, each picked from its master, that the
// list writes into the ticked cases of that prefecture.
#include <array>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

namespace doza {

class KAN_BUNKAKAI : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_BUNKAKAI(QWidget *parent = nullptr);

    Q_INVOKABLE bool Disp();

    int KenCode() const;
    void KenCode(int code);
    QString BUNKAKAI() const;
    double BunkakaiCode() const;
    QString HYOKAIN() const;
    double HyokainCode() const;
    CommitteeChoice choice() const;

    // The focus step of each input: the prefecture box (100), the subcommittee (0) or appraiser box (1).
    void openList(int owner);

    QDoubleSpinBox *ImNumber1 = nullptr;  // 県ｺｰﾄﾞ
    std::array<QLineEdit *, 2> ImText1{}; // 分科会, 評価員 (tags: their codes)

    static constexpr int kPrefectureList = 100;

protected:
    QWidget *firstInput() const override;
    void inputFocused(QWidget *input) override;
    void inputReset(QWidget *input) override;
    void listLineChosen(int owner, const QString &line) override;
};

} // namespace doza
