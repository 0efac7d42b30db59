#pragma once
// "土地の種別－置換": the replacement table of the land types found among the ticked cases of the list that are
// not valid current codes for the kind; the user picks each new land type from the current list.
#include <map>
#include <memory>
#include <vector>

#include "cases/convert/ConvertDialogs.h"
#include "cases/convert/LandTypeTable.h"
#include "cases/convert/ui/ConvertDialogBase.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza {

class SpreadWidget;

class KAN_SHUBETU : public ConvertDialogBase {
    Q_OBJECT
public:
    explicit KAN_SHUBETU(QWidget *parent = nullptr);
    ~KAN_SHUBETU() override;

    // Builds the table from the ticked rows of the case data list and shows it.
    Q_INVOKABLE bool Disp(const QString &JireiFileName, const QString &JireiKubun);

    // The row (from 1) of the first table row with that old code, as text; "0" when none.
    QString GetRow(const QString &szOldCode) const;
    // The new name and its code (list 106) of that row. An old code no row carries gives the empty text for
    // both: the batch then leaves such a case as it is (see choice()).
    QString NewShubetu(const QString &szOldCode) const;
    QString NewShubetuCode(const QString &szOldCode) const;
    // Per old code of the table, the new name and code; old codes without a row are absent.
    std::map<QString, LandTypeReplacement> choice() const;

    GridModel Spd;
    // The rows as the grid holds them.
    std::vector<LandTypeRow> rows() const;

private:
    void fillTable(const QString &file, const QString &kind);
    void ok();
    // The unified code lists of the dialog: made when it loads, kept until it goes.
    const ClsUniCode2011 &codes() const;

    ClaSpread m_spread;
    SpreadWidget *m_view = nullptr;
    mutable std::unique_ptr<ClsUniCode2011> m_codes;
};

} // namespace doza
