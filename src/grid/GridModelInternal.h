#pragma once
// Inside the grid model: the settings a cell, a row, a column or the sheet carries and the table that keeps
// each distinct set once. Only the grid model's sources include this.
#include <QHash>
#include <QString>
#include <algorithm>
#include <vector>

#include "grid/GridModel.h"

namespace doza {

// Settings of a cell, a row, a column or the sheet. Only the attributes in the mask are set; the others
// keep their defaults so that equal settings compare equal and share one entry of the table.

enum GridModel::Attr : int {
    A_CellType,
    A_HAlign,
    A_VAlign,
    A_MaxEditLen,
    A_CharSet,
    A_CharCase,
    A_MultiLine,
    A_Password,
    A_FloatMax,
    A_FloatMin,
    A_FloatPlaces,
    A_FloatMoney,
    A_FloatSeparator,
    A_FloatSepChar,
    A_FloatDecimalChar,
    A_FloatCurrencyChar,
    A_DateCentury,
    A_DateFormat,
    A_DateMax,
    A_DateMin,
    A_DateSeparator,
    A_TimeFormat,
    A_TimeSeparator,
    A_ButtonText,
    A_ButtonColor,
    A_ButtonTextColor,
    A_ComboList,
    A_ComboEditable,
    A_CheckCenter,
    A_CheckText,
    A_CheckPicOff,
    A_CheckPicOn,
    A_WordWrap,
    A_Shadow,
    A_Lock,
    A_ForeColor,
    A_BackColor,
    A_FontBold,
    A_BorderType,
    A_BorderStyle,
    A_BorderColor,
    A_Note,
    A_MaxEditInBytes,
    A_FontName,
    A_FontSize,
    A_FloatKeepsDigits,
    A_Count
};

struct GridModel::Style {
    quint64 mask = 0;
    int cellType = kCellTypeEdit;
    int hAlign = 0;
    int vAlign = 2;
    int maxEditLen = 60;
    bool maxEditInBytes = false;
    int charSet = 0;
    int charCase = 1;
    bool multiLine = false;
    bool password = false;
    double floatMax = 9999999999.99;
    double floatMin = -9999999999.99;
    int floatPlaces = 2;
    bool floatMoney = false;
    bool floatKeepsDigits = false;
    bool floatSeparator = false;
    QChar floatSepChar = u',';
    QChar floatDecimalChar = u'.';
    QChar floatCurrencyChar = u'\\';
    bool dateCentury = true;
    int dateFormat = 3;
    QString dateMax = QStringLiteral("20871231");
    QString dateMin = QStringLiteral("18120729");
    QChar dateSeparator = u'/';
    int timeFormat = 1;
    QChar timeSeparator = u':';
    QString buttonText;
    long buttonColor = kColorButtonFace;
    long buttonTextColor = kColorButtonText;
    QString comboList;
    bool comboEditable = false;
    bool checkCenter = false;
    QString checkText;
    int checkPicOff = -1;
    int checkPicOn = -1;
    bool wordWrap = false;
    bool shadow = false;
    bool lock = false;
    long foreColor = kColorWindowText;
    long backColor = kColorWindow;
    bool fontBold = false;
    QString fontName; // empty: the grid's own font
    double fontSize = 0; // points; 0: the grid's own size
    int borderType = 0;
    int borderStyle = 0;
    long borderColor = 0;
    QString note;

    bool has(Attr a) const { return mask & (quint64(1) << a); }
    bool operator==(const Style &o) const = default;
};

size_t qHash(const GridModel::Style &s, size_t seed = 0);

// Interned settings: id 0 is the empty set.
class GridModel::StyleTable {
public:
    StyleTable();

    const Style &at(quint32 id) const { return m_styles[id]; }
    quint32 intern(const Style &s);
    // The style without attribute a.
    quint32 without(quint32 id, Attr a);
    // The style with attribute a taken from src.
    quint32 withAttr(quint32 id, Attr a, const Style &src);

private:
    std::vector<Style> m_styles;
    QHash<Style, quint32> m_index;
};

} // namespace doza
