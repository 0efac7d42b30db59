#pragma once
// "図面縮尺一括設定": the scales of the location map and the site map, each with its tick.
#include <array>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/ui/ConvertDialogBase.h"

class QCheckBox;

namespace doza {

class KAN_SYUKUSYAKUCNV : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_SYUKUSYAKUCNV(QWidget *parent = nullptr);

    // szKubun ("公示" / "調査") is not used; the title is the case kind.
    Q_INVOKABLE bool Disp(const QString &szKubun, const QString &szTitle);
    ScaleChoice choice() const;

    std::array<QCheckBox *, 2> Check1{};
    std::array<QDoubleSpinBox *, 2> ImNum{};

protected:
    QWidget *firstInput() const override;
    bool enterPressed(QWidget *input) override;
};

} // namespace doza
