#pragma once
// The standard site's number as the report pages print it (name, 番号１ and 番号２ split over three fields or
// combined in one, on the site's own page or for the N-th site of a list page), and the city-name texts with
// the prefecture kind.
#include <QString>
#include <optional>

namespace doza {

class ReportPage;

// The kind of page being drawn, set by the page drawers: 1 to 3 are the report's 様式1 to 様式3.
struct PageDrawingContext {
    int giPageKind = 0;
};
PageDrawingContext &pageDrawing();
void ResetPageDrawing();

// Writes the site number fields "宅地1" to "宅地4" (position 0) or "宅地N-1" to "宅地N-4" (the N-th site of a
// list page) through Out_SetText, on the page or, in print mode 3, on the report workbook's current sheet.
// An override text replaces the number; nameOnly lets a list page print a lone name or number combined.
void PutLotNumberFields(ReportPage *page, const QString &name, double first, double second, int position,
                        const std::optional<QString> &override = std::nullopt, bool nameOnly = false);
// PutLotNumberFields reads the page kind and print mode from the engine's globals: for its lifetime they follow
// the page being drawn (`kind` is the drawer's giPageKind).
class LotNumberScope {
public:
    LotNumberScope(int kind, int mode);
    ~LotNumberScope();
    LotNumberScope(const LotNumberScope &) = delete;
    LotNumberScope &operator=(const LotNumberScope &) = delete;

private:
    int m_kind;
    int m_mode;
};

// "name 12 － 3" with the parts that are set (a second number 0 by the "ゼロ印字" setting).
QString LotNumberText(const QString &name, double first, double second);

// "(林)" for the use codes 13 and 20, else the code ("" for 0). The two are the same.
QString LotUseNoText(double useCode);
QString LotUseNoText2(double useCode);

// "(道)", "(都)", "(府)" or "(県)" for a prefecture code.
QString PrefectureKindText(double prefectureCode);
// The city name followed by the prefecture kind of the general settings, except for the use codes 13 and 20.
QString CityNameWithPrefKind(const QString &cityName, double useCode);
QString CityNameText(const QString &cityName, double useCode);
// A site number built from a city name: mode 0 appends the use code (or "(林)"), mode 1 also the prefecture
// kind unless the text already ends in one of 道, 都, 府 or 県; a branch other than 0 as "-branch". Another mode
// gives the empty text.
QString AppendPrefKindSuffix(int mode, const QString &text, double useCode, double branch, double prefectureCode);

} // namespace doza
