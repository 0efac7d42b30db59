#include "handover/citylists/CityFactoryList.h"

#include <QStringList>

#include "common/Paths.h"
#include "common/ShellOps.h"
#include "handover/citylists/CityReportList.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

QString S(const char *utf8) {
    return QString::fromUtf8(utf8);
}

QString field(const char *table, const char *name) {
    return QStringLiteral("%1.[%2]").arg(QString::fromLatin1(table), S(name));
}

constexpr int kQueriedShown = 20; // the mark column and the 19 list columns
constexpr int kMarkCol = 1;

// The rates (as "0.0") of the area-difference items named 環境条件, joined without separator; for a benchmark
// point a first item of another name stands as two spaces.
QString environmentText() {
    const auto over = [](const QString &p, bool benchmark) {
        QStringList parts;
        for (int k = 1; k <= 5; ++k)
            parts << QStringLiteral("IIf(si08m.[%1地域内訳%2] = '環境条件', Format(si08m.[%1地域格差%2], '0.0'), '%3')")
                         .arg(p)
                         .arg(k)
                         .arg(benchmark && k == 1 ? QStringLiteral("  ") : QString());
        return parts.join(QStringLiteral(" & "));
    };
    return CityByPoint(over(S("公"), false), over(S("基"), true), QStringLiteral("''"));
}

void addMarkColumn(CityListSession &s) {
    GridModel &g = s.grid;
    g.SetMaxCols(kQueriedShown);
    g.InsertCols(kMarkCol);
    const GridBlock column(kMarkCol, -1);
    g.SetCellType(column, kCellTypeCheckBox);
    g.SetColWidth(kMarkCol, 4);
    g.SetText(kMarkCol, 0, S("印"));
}

} // namespace

CityListDef DaikiboDef(const CityListSession &s) {
    CityListDef d;
    d.name = S("大規模工場地");
    d.required = {S("SI_00.mdb"), S("SI_04.mdb"), S("SI_08.mdb"), s.work.registerDb, s.work.memoDb};
    d.links = {CityLink::si00m, CityLink::si04m,    CityLink::si05m, CityLink::si06m, CityLink::si07m,
               CityLink::si08m, CityLink::si09m,    CityLink::si_hm, CityLink::si_mm, CityLink::mst003XX,
               CityLink::si12m, CityLink::si12s, CityLink::siyou2s};
    d.from = CityParentListFrom({"si05m", "si06m", "si07m", "si08m", "si09m", "si_hm", "si_mm", "si00m", "si12m"});
    d.where = QStringLiteral("si04m.[親] = 1");
    d.orderBy = CityFamilyOrder();

    std::vector<CityColumn> &c = d.columns;
    c.push_back(CityNumber(S("D00市区町村№"), field("si_hm", "市区町村№")));
    c.push_back(CityText(S("D00市区町村"), field("si_hm", "市区町村")));
    c.push_back(CityText(S("D00担当鑑定士"), field("si_hm", "担当鑑定士")));
    c.push_back(CityText(S("D00標準宅地番号"), CityLotNumber(QStringLiteral("si04m"))));
    c.push_back(CityText(S("D00総括表－所在及び地番"), CityLocation(s.options.withCityName)));
    c.push_back(CityText(S("D00所有者名"), field("si_hm", "所有者名")));
    c.push_back(CityNumber(S("D00標準価格　"), field("si00m", "標準価格")));
    c.push_back(CityNumber(S("D00前回標準価格"), field("si_mm", "前回標準価格B")));
    c.push_back(CityNumber(S("D02地積"), field("si_hm", "地積")));
    c.push_back(CityText(S("D00区域"), field("si_hm", "区域")));
    c.push_back(CityText(S("D00用途地域"), field("si_hm", "用途地域")));
    c.push_back(CityNumber(S("D02標準規模"), field("si_hm", "標準規模")));
    c.push_back(CityNumber(S("D02対象規模"), field("si_hm", "対象規模")));
    c.push_back(CityText(S("D00利用の現況"), field("si_hm", "対象利用現況")));
    // The prefecture mark is one of four fixed texts, never outside input.
    c.push_back(CityText(S("D00標（基）準地番号"),
                         CityByPoint(CityPointNumber(S("公")), CityPointNumber(S("基"), CityPrefMark(s.work.prefCode)),
                                 QStringLiteral("''"))));
    c.push_back(CityNumber(S("D00公示価格、基準価格"), CityPointValue("価格１")));
    c.push_back(CityText(S("D02環境条件"), environmentText()));
    c.push_back(CityNumber(S("D00規（比）準価格"), CityPointValue("価格２")));
    c.push_back(CityNumber(S("D02地域格差"), CityPointValue("地域格差")));
    AddCityWorkingColumns(c); // cut off before the list is shown

    d.fixedCols = 1;
    d.waitCursor = true;
    d.after = addMarkColumn;
    return d;
}

bool Daikibo(CityListSession &s) {
    return BuildCityList(s, DaikiboDef(s));
}

void FileOutCheck(CityListSession &s, const CsvSaveDialog &dialog, const QString &path) {
    const GridModel &g = s.grid;
    std::vector<int> marked;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (g.GetText(kMarkCol, r) == u"1")
            marked.push_back(r);
    if (marked.empty()) {
        MsgBox(S("出力したい、大規模工場地に「印」をつけてください。"), vbInformation);
        return;
    }
    const QString written = WriteCsvFile(dialog, path, [&] {
        QString text = s.lister.CsvLine(0, kMarkCol + 1) + QStringLiteral("\r\n");
        for (int r : marked)
            text += s.lister.CsvLine(r, kMarkCol + 1) + QStringLiteral("\r\n");
        return text;
    });
    if (written.isEmpty())
        return;
    const QString done = QString::number(marked.size()) + S("件　出力しました\nファイル名は ") + written +
                         S(" です\n\nフォルダを開きますか？");
    if (MsgBox(done, vbOKCancel | vbInformation, S("ファイル出力終了")) == vbOK)
        ExploreFolder(nullptr, PathParentPart(written));
}

} // namespace doza
