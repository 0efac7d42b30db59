/*
 * Turns the rows of the layer list into KML text, writes one file per layer and reads saved files
 * back to restore coordinates. fCreateXml gathers the styles and placemarks in a KmlText, and
 * saveWhole puts the finished text on disk. fSaveXml runs that for two layers into the save folder
 * of the open work file, and Map_RestoreSavedCoordinates later looks its rows up there by marker
 * id. Both sides build their paths with LayerFilePath, so a change to the naming rule cuts off
 * files saved before it. File errors travel as MapLayerFileError up to the caller that shows them.
 * Two value formatters at the end stand apart from the files.
 */
#include "maps/MapLayerFile.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>

#include "common/Context.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "maps/MapCoords.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/MapSession.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Layer-specific list columns the writer reads.
constexpr int kColDate = 13;
constexpr int kColPrice = 14;
constexpr int kColCleared = 15;
// One column can carry different labels by layer: 20 is written as 標準価格 for the target and as 推定価格
// for transactions.
constexpr int kColStandard = 20;
constexpr int kColAssessed = 22;
constexpr int kColMemoStandard = 32;
constexpr int kColAppraisal = 34;
constexpr int kColMemoAppraisal = 35;
constexpr int kColScale = 43;
constexpr int kColEffectiveRent = 48;
constexpr int kColPaidRent = 49;
constexpr int kColTargetRoad = 60;
constexpr int kColCaseRoad = 72;
constexpr int kColCaseType = 73;
constexpr int kColBuyer = 74;

const QString kCrLf = QStringLiteral("\r\n");
// The wide space U+3000, put in front of the data values in a placemark.
const QString kSpace = QStringLiteral("　");
// Serves both as the id of the shared style and as the stem of the per-slot ids, such as
// SYM01_Symbol_a.
const QString kDefaultStyle = QStringLiteral("SYM01_Symbol");

// Characters XML 1.0 does not admit (controls other than tab, LF and CR, lone surrogates, U+FFFE/FFFF) would
// make the page and the saved-file reader refuse the whole file; they are dropped.
bool xmlChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20)
        return u == 0x09 || u == 0x0A || u == 0x0D;
    return u != 0xFFFE && u != 0xFFFF;
}

// Filters first and escapes second, for element texts and attribute values alike. A surrogate pair
// is copied as one unit because its halves would each fail the test alone. A text of "a", U+0001,
// "<b" comes out as "a&lt;b".
QString escaped(const QString &text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else if (!c.isSurrogate() && xmlChar(c)) {
            clean += c;
        }
    }
    QString out = clean.toHtmlEscaped();
    // An XML parser turns a raw carriage return into a line feed, so it is written as a character
    // reference. This has to follow the escaping, or the reference's own ampersand would be
    // escaped too.
    out.replace(u'\r', QStringLiteral("&#13;"));
    return out;
}

// The document text as the XML object writes it: each element on a line of its own inside its parent, no
// indentation, a closing tag right after the last child.
class KmlText {
public:
    // The attributes go in as they are, so they must come from attr(), which escapes their values.
    // Nothing checks nesting; the caller pairs each open with a close of the same name.
    void open(const QString &name, const QString &attrs = QString()) { text += kCrLf + u'<' + name + attrs + u'>'; }
    void close(const QString &name) { text += QStringLiteral("</") + name + u'>'; }
    // Takes the raw value and escapes it here; a value escaped beforehand would be escaped twice.
    // An empty value gives a self-closing element.
    void leaf(const QString &name, const QString &value, const QString &attrs = QString()) {
        if (value.isEmpty())
            text += kCrLf + u'<' + name + attrs + QStringLiteral("/>");
        else
            text += kCrLf + u'<' + name + attrs + u'>' + escaped(value) + QStringLiteral("</") + name + u'>';
    }
    static QString attr(const QString &name, const QString &value) {
        return u' ' + name + QStringLiteral("=\"") + escaped(value).replace(u'"', QStringLiteral("&quot;")) + u'"';
    }
    // The declaration names UTF-8, which must stay in step with the encoding saveWhole uses.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
};

// The id is kept without "#", which writePlacemark adds for its styleUrl. The icon is the path the
// page loads, relative to the page.
struct StyleChoice {
    QString id;
    QString icon;
};

// Turns a row's slot mark into a style id and an icon. For a transaction, the full-width "ａ" gives
// SYM01_Symbol_a with ./Image/a.png. An unknown or empty mark falls back to the shared id and the
// layer's plain icon. fCreateXml calls this once for the style and once for the placemark's
// reference, so equal input must give equal ids.
StyleChoice slotStyle(const QString &layer, const QString &mark) {
    static const QHash<QString, QString> suffix = {{QStringLiteral("ａ"), QStringLiteral("a")},
                                                   {QStringLiteral("ｂ"), QStringLiteral("b")},
                                                   {QStringLiteral("ｃ"), QStringLiteral("c")},
                                                   {QStringLiteral("ｄ"), QStringLiteral("d")},
                                                   {QStringLiteral("予1"), QStringLiteral("1")},
                                                   {QStringLiteral("予2"), QStringLiteral("2")}};
    const QString s = suffix.value(mark);
    // Rentals have icons for the slots a, b and c; the other marks in the table, such as "ｄ" or
    // "予1", take the plain rental icon.
    if (layer == kLayerRental) {
        if (s == u"a" || s == u"b" || s == u"c")
            return {kDefaultStyle + u'_' + s, QStringLiteral("./Image/賃") + s + QStringLiteral(".png")};
        return {kDefaultStyle, QStringLiteral("./Image/賃.png")};
    }
    if (s.isEmpty())
        return {kDefaultStyle, QStringLiteral("./Image/取引.png")};
    // The reserve slots name their icon file after the mark itself, the others after the
    // half-width letter: "予1" gives id suffix "1" but file 予1.png.
    const QString file = (s == u"1" || s == u"2") ? mark : s;
    return {kDefaultStyle + u'_' + s, QStringLiteral("./Image/") + file + QStringLiteral(".png")};
}

bool isPublishedMark(const QString &mark) {
    return mark == u"対" || mark == u"公" || mark == u"基";
}

// Both the calling screen and the layer must match. Otherwise the file holds one style, with the
// icon handed to fCreateXml.
bool slotStylesFor(const MapSession &s, const QString &layer) {
    const bool caller = s.caller == u"SI_05" || s.caller == u"KAN_JireiSelect" || s.caller == u"SI_S01";
    return caller && (layer == kLayerTransaction || layer == kLayerRental);
}

void writeStyle(KmlText &x, const StyleChoice &style) {
    x.open(QStringLiteral("Style"), KmlText::attr(QStringLiteral("id"), style.id));
    x.leaf(QStringLiteral("scale"), QStringLiteral("1.0"));
    x.leaf(QStringLiteral("heading"), QStringLiteral("0.0"));
    x.open(QStringLiteral("IconStyle"));
    x.open(QStringLiteral("Icon"));
    x.leaf(QStringLiteral("href"), style.icon);
    x.close(QStringLiteral("Icon"));
    // KML counts fractions from the lower left corner, so 0.5 and 0 pin the middle of the icon's
    // bottom edge to the point.
    x.leaf(QStringLiteral("hotSpot"), QString(),
           KmlText::attr(QStringLiteral("x"), QStringLiteral("0.5")) + KmlText::attr(QStringLiteral("y"), QStringLiteral("0")) +
               KmlText::attr(QStringLiteral("xunits"), QStringLiteral("fraction")) +
               KmlText::attr(QStringLiteral("yunits"), QStringLiteral("fraction")));
    x.close(QStringLiteral("IconStyle"));
    x.close(QStringLiteral("Style"));
}

// Column 13 as an era date; a text that is no Gregorian date (the adopted rows hold an era text already) is
// shown as it stands.
QString eraDateText(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d;
    // The first pattern that gives a valid date wins. "2024/3/5" matches the first one and goes on
    // to the era conversion as "20240305".
    for (const char *f : {"yyyy/M/d", "yyyyMMdd", "yyyy-M-d"}) {
        d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            break;
    }
    if (!d.isValid())
        return t;
    ClsDate date;
    const QString era = date.GetWarekiEx(d.toString(QStringLiteral("yyyyMMdd")), false);
    // When the conversion yields nothing, the trimmed input is shown rather than an empty label.
    return era.isEmpty() ? t : era;
}

// False for text that is no number as well as for zero, so a road price of either kind gets no
// label.
bool nonZeroNumber(const QString &text) {
    const auto v = CDblText(text);
    return v && *v != 0;
}

// The value is the bare text; writePlacemark adds the display prefix and the wide space.
struct DataItem {
    QString key;
    QString label;
    QString value;
};

// Picks the label entries of one row from the settings of its layer; the order of the add calls is
// their order in the file. Key numbers have meaning within a layer alone: "010" is 更地補正後価格 for a
// transaction but 査定価格 for a published point. Apart from the road price, a chosen item is added
// even when its cell is empty.
std::vector<DataItem> labelItems(const GridModel &list, int row, const QString &layer, const QString &id,
                                 const MapLabelItems &set) {
    const auto col = [&](int c) { return GetGridText(list, row, c); };
    std::vector<DataItem> items;
    const auto add = [&](const char *key, const char *label, const QString &value) {
        items.push_back({QString::fromLatin1(key), QString::fromUtf8(label), value});
    };
    if (layer == kLayerTarget) {
        if (set.targetNo)
            add("002", "番号", id);
        // The price settings use separate numbers per layer: 1 to 4 here, 6 to 8 for transactions,
        // 10 and 11 for points, 13 and 14 for rentals. Another number adds no price.
        switch (set.targetPrice) {
        case 1: add("015", "メモ標準", col(kColMemoStandard)); break;
        case 2: add("018", "メモ鑑定", col(kColMemoAppraisal)); break;
        case 3: add("014", "標準価格", col(kColStandard)); break;
        case 4: add("017", "㎡鑑定価格", col(kColAppraisal)); break;
        default: break;
        }
        // The setting is a hide flag, so false means shown. A cell of 120000 is written as
        // "(路:120000)".
        if (!set.hideRoadPrice && nonZeroNumber(col(kColTargetRoad)))
            add("013", "相続路線価", QStringLiteral("(路:") + col(kColTargetRoad) + u')');
    } else if (layer == kLayerTransaction) {
        if (set.caseNo)
            add("002", "番号", id);
        switch (set.casePrice) {
        case 6: add("010", "更地補正後価格", col(kColCleared)); break;
        case 7: add("015", "推定価格", col(kColStandard)); break;
        case 8: add("017", "査定価格", col(kColAssessed)); break;
        default: break;
        }
        if (!set.hideRoadPrice && nonZeroNumber(col(kColCaseRoad)))
            add("018", "相続路線価", QStringLiteral("(路:") + col(kColCaseRoad) + u')');
        if (set.caseType)
            add("038", "類型", col(kColCaseType));
        if (set.caseScale)
            add("020", "規模", col(kColScale));
        if (set.caseDate)
            add("008", "取引時点", eraDateText(col(kColDate)));
        if (set.caseBuyer)
            add("039", "買主", col(kColBuyer));
    } else if (layer == kLayerRental) {
        if (set.rentalNo)
            add("002", "番号", id);
        if (set.rentalPrice == 13)
            add("011", "実質賃料", col(kColEffectiveRent));
        else if (set.rentalPrice == 14)
            add("012", "支払賃料", col(kColPaidRent));
    } else if (layer == kLayerOfficial || layer == kLayerBenchmark) {
        if (set.pointNo)
            add("002", "番号", id);
        if (set.pointPrice == 10)
            add("009", "取引価格", col(kColPrice));
        else if (set.pointPrice == 11)
            add("010", "査定価格", col(kColAssessed));
    }
    return items;
}

// The prefix makes key "002" the name ID_002 and key "Feature" the name ID_Feature.
void writeData(KmlText &x, const QString &key, const QString &label, const QString &value) {
    x.open(QStringLiteral("Data"), KmlText::attr(QStringLiteral("name"), QStringLiteral("ID_") + key));
    x.leaf(QStringLiteral("displayName"), label);
    x.leaf(QStringLiteral("value"), value);
    x.close(QStringLiteral("Data"));
}

// The capture windows show one point and choose its label on the page: their files carry the feature alone.
bool captureCaller(const MapSession &s) {
    return s.caller == u"KAN_MAP" || s.caller == u"frmPointMap1";
}

// Writes one row as a point. A null `set` leaves out the label entries, while the Feature entry
// with the marker id is still written. The caller must have checked the position, because the
// coordinates are copied as text without a test.
void writePlacemark(KmlText &x, const GridModel &list, int row, const QString &layer, const QString &styleId,
                    const MapLabelItems *set) {
    const QString id = RowMarkerId(list, row);
    x.open(QStringLiteral("Placemark"), KmlText::attr(QStringLiteral("id"), id));
    x.leaf(QStringLiteral("name"), layer);
    x.leaf(QStringLiteral("description"), GetGridText(list, row, MapCol::kLocation));
    x.open(QStringLiteral("ExtendedData"));
    writeData(x, QStringLiteral("Feature"), QStringLiteral("Feature"), kSpace + id);
    for (const DataItem &item : set ? labelItems(list, row, layer, id, *set) : std::vector<DataItem>())
        writeData(x, item.key, item.label, QStringLiteral("display:1;value:") + kSpace + item.value);
    x.close(QStringLiteral("ExtendedData"));
    x.leaf(QStringLiteral("styleUrl"), u'#' + styleId);
    x.open(QStringLiteral("Point"));
    // KML puts longitude before latitude, then the altitude. Latitude 35.68 and longitude 139.76
    // give "139.76,35.68,0", the order Map_RestoreSavedCoordinates relies on when it splits the
    // text.
    x.leaf(QStringLiteral("coordinates"), GetGridText(list, row, MapCol::kLon) + u',' +
                                              GetGridText(list, row, MapCol::kLat) + QStringLiteral(",0"));
    x.close(QStringLiteral("Point"));
    x.close(QStringLiteral("Placemark"));
}

// A latitude or longitude that is empty or reads 0 is no position (0 also stands for one outside Japan).
bool hasPosition(const GridModel &list, int row) {
    return Nz_Num(GetGridText(list, row, MapCol::kLat)) != 0 && Nz_Num(GetGridText(list, row, MapCol::kLon)) != 0;
}

// Ends with a slash, so callers append the folder name directly.
QString mapFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("Map/");
}

// Creates missing folders, then replaces the file in one step. Error 76 reports a folder that
// could not be made, 75 a failed open, write or commit.
void saveWhole(const QString &path, const QString &text) {
    const QString folder = PathParentPart(path);
    if (!FolderExists(folder) && !MakeFolderTree(folder))
        throw MapLayerFileError(76, QStringLiteral("パスが見つかりません。") + folder);
    // QSaveFile writes to a temporary file until commit, so a failure midway leaves an earlier
    // file of that name intact.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw MapLayerFileError(75, QStringLiteral("パス名が無効です。") + path);
}

// Both texts as read from the file: the location at the time of saving, and
// "longitude,latitude,altitude".
struct SavedPlacemark {
    QString description;
    QString coordinates;
};

// The first Placemark directly inside a Folder for each id; parsed whole, no external entities.
QHash<QString, SavedPlacemark> readPlacemarks(const QString &path, bool &ok) {
    QHash<QString, SavedPlacemark> found;
    // Stays false until the whole document has been read without an error, so a caller can tell a
    // bad file from one without placemarks.
    ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    // Names of the open elements, innermost last. It lets the checks below demand a direct parent
    // rather than some ancestor.
    QStringList stack;
    QString id;
    SavedPlacemark current;
    bool inPlacemark = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            if (name == u"Placemark" && !inPlacemark && !stack.isEmpty() && stack.last() == u"Folder") {
                inPlacemark = true;
                id = xml.attributes().value(QStringLiteral("id")).toString();
                current = {};
                stack << name;
                continue;
            }
            // readElementText also consumes the end tag, so the name must not be pushed; the end
            // branch would never see a tag to remove it. Looking at last() is fine here because
            // the Placemark itself is on the stack.
            if (inPlacemark && name == u"description" && stack.last() == u"Placemark")
                current.description = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (inPlacemark && name == u"coordinates" && stack.last() == u"Point")
                current.coordinates = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else
                stack << name;
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.isEmpty())
                stack.removeLast();
            if (inPlacemark && xml.name() == u"Placemark") {
                inPlacemark = false;
                // With duplicate ids the first placemark in the file is kept.
                if (!found.contains(id))
                    found.insert(id, current);
            }
        }
    }
    // A parse error discards the placemarks collected so far too, so a damaged file restores
    // nothing rather than a part.
    if (xml.hasError())
        return {};
    ok = true;
    return found;
}

} // namespace

// The base class gets the same description as UTF-8, so a handler for std::exception still finds
// the message in what().
MapLayerFileError::MapLayerFileError(long n, const QString &d)
    : std::runtime_error(d.toStdString()), number(n), description(d) {}

// The whole name is scanned after joining, so the layer part is covered as well: key "A/12" with
// layer 対象地 gives A_12_対象地.xml.
QString LayerFileName(const QString &mainKey, const QString &layer) {
    QString name = mainKey + u'_' + layer + QStringLiteral(".xml");
    for (QChar &c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    return name;
}

// The folder is used unchanged because it may hold a slash of its own, as SavedLayerFolder's
// result does.
QString LayerFilePath(const QString &folder, const QString &mainKey, const QString &layer) {
    return mapFolder() + folder + u'/' + LayerFileName(mainKey, layer);
}

// File number 12 gives SaveXml/0012. Four digits is a minimum width; a longer number is not cut.
QString SavedLayerFolder() {
    return QStringLiteral("SaveXml/") + QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
}

// Builds the complete text in memory and saves it last. It returns true with or without a file, so
// callers look at jsPath to tell the two apart, and failure arrives as an exception. It also
// changes the list, since rows it writes are ticked as shown.
bool fCreateXml(MapSession &s, const QString &folder, const QString &layer, const QString &icon, QString &jsPath,
                int firstRow) {
    GridModel &list = s.list;
    jsPath.clear();
    bool any = false;
    for (int r = 1; r <= list.MaxRows() && !any; ++r)
        any = GetGridText(list, r, MapCol::kLayer) == layer;
    // Without a row of the layer nothing is written, and a file from an earlier run stays as it
    // is.
    if (!any)
        return true;
    // The page needs the file name percent-encoded, while the path on disk uses the plain name.
    // The path is set before saving, so it is filled even if the save throws.
    jsPath = QStringLiteral("./") + folder + u'/' + EncodeUriComponent(LayerFileName(s.mainKey, layer));

    KmlText x;
    x.open(QStringLiteral("kml"), KmlText::attr(QStringLiteral("xmlns"), QStringLiteral("http://www.opengis.net/kml/2.2")) +
                                      KmlText::attr(QStringLiteral("xmlns:gx"), QStringLiteral("http://www.google.com/kml/ext/2.2")) +
                                      KmlText::attr(QStringLiteral("xmlns:kml"), QStringLiteral("http://www.opengis.net/kml/2.2")) +
                                      KmlText::attr(QStringLiteral("xmlns:atom"), QStringLiteral("http://www.w3.org/2005/Atom")));
    x.open(QStringLiteral("Document"));
    x.leaf(QStringLiteral("name"), layer);
    x.leaf(QStringLiteral("description"), QString());
    const bool perRow = slotStylesFor(s, layer);
    if (perRow) {
        for (int r = 1; r <= list.MaxRows(); ++r) {
            const QString mark = GetGridText(list, r, MapCol::kMark);
            if (!isPublishedMark(mark))
                writeStyle(x, slotStyle(GetGridText(list, r, MapCol::kLayer), mark));
        }
    } else {
        writeStyle(x, {kDefaultStyle, icon});
    }
    // Read once per file, so the placemarks of one file share the same label settings.
    const MapLabelItems set = ReadMapLabelItems();

    x.open(QStringLiteral("Folder"));
    x.leaf(QStringLiteral("name"), QStringLiteral("KMLレイヤー"));
    int unmarked = 0;
    // The limit counts visible rows with an empty mark, whatever their layer; marked rows and
    // hidden ones do not use it up. With a pageSize of 2 the loop ends after the third unmarked
    // row has been handled. A firstRow below 1 starts at the top.
    for (int r = firstRow < 1 ? 1 : firstRow; r <= list.MaxRows() && unmarked <= s.pageSize; ++r) {
        if (list.RowHidden(r))
            continue;
        const QString mark = GetGridText(list, r, MapCol::kMark);
        if (GetGridText(list, r, MapCol::kLayer) == layer && hasPosition(list, r)) {
            const QString styleId = perRow ? slotStyle(layer, mark).id : kDefaultStyle;
            writePlacemark(x, list, r, layer, styleId, captureCaller(s) ? nullptr : &set);
            // Ticks the row because its marker is now in the file; rows skipped for their layer or
            // position keep their tick state.
            SetGridText(list, r, MapCol::kShown, QStringLiteral("1"));
        }
        if (mark.isEmpty())
            ++unmarked;
    }
    x.close(QStringLiteral("Folder"));
    x.close(QStringLiteral("Document"));
    x.close(QStringLiteral("kml"));
    saveWhole(LayerFilePath(folder, s.mainKey, layer), x.text);
    return true;
}

// Saves the target and transaction layers from the first row on, reporting progress through the
// session's message. Errors end here in the error box. If the second layer fails, the first file
// has already been replaced.
bool fSaveXml(MapSession &s) {
    try {
        const QString folder = SavedLayerFolder();
        const QString full = mapFolder() + folder;
        // Made up front, so the folder exists even when neither layer has a row to write.
        if (!FolderExists(full) && !MakeFolderTree(full))
            throw MapLayerFileError(76, QStringLiteral("パスが見つかりません。") + full);
        QString js;
        s.SetMessage(kLayerTarget + QStringLiteral("を出力中・・・"));
        fCreateXml(s, folder, kLayerTarget, QStringLiteral("./Image/対象地.png"), js, 0);
        s.SetMessage(kLayerTransaction + QStringLiteral("を出力中・・・"));
        fCreateXml(s, folder, kLayerTransaction, QStringLiteral("./Image/取引.png"), js, 0);
        s.SetMessage(QStringLiteral("保存しました。"));
        return true;
    } catch (const MapLayerFileError &e) {
        // This handler must come before the general one, or the error number would be lost and
        // shown as 5.
        ShowErrorBox(e.number, e.description);
    } catch (const std::exception &e) {
        ShowErrorBox(5, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

// Parses the whole file on each call. The two outputs are left untouched when the result is false.
bool ReadSavedPlacemark(const QString &path, const QString &id, QString &description, QString &coordinates) {
    bool ok = false;
    const auto all = readPlacemarks(path, ok);
    const auto it = all.find(id);
    if (!ok || it == all.end())
        return false;
    description = it->description;
    coordinates = it->coordinates;
    return true;
}

// Puts saved coordinates back into rows that still match. A row without a usable match keeps its
// values and the loop moves on.
void Map_RestoreSavedCoordinates(MapSession &s) {
    GridModel &list = s.list;
    // Parsed files by path, so many rows of one layer cost one read. A missing or unreadable file
    // is remembered as empty and not tried again.
    QHash<QString, QHash<QString, SavedPlacemark>> files;
    for (int r = 1; r <= list.MaxRows(); ++r) {
        const QString path = LayerFilePath(SavedLayerFolder(), s.mainKey, GetGridText(list, r, MapCol::kLayer));
        if (!files.contains(path)) {
            bool ok = false;
            files.insert(path, FileExists(path) ? readPlacemarks(path, ok) : QHash<QString, SavedPlacemark>());
        }
        const auto &placemarks = files[path];
        const auto it = placemarks.find(RowMarkerId(list, r));
        // The saved description must equal the row's present location text. If the location was
        // edited after saving, the old coordinates no longer belong to it.
        if (it == placemarks.end() || it->description != GetGridText(list, r, MapCol::kLocation))
            continue;
        const QStringList parts = it->coordinates.split(u',');
        // Two numeric parts are enough; the altitude is ignored. "139.76,35.68,0" gives longitude
        // from part 0 and latitude from part 1.
        if (parts.size() < 2 || !IsNumeric(parts[0]) || !IsNumeric(parts[1]))
            continue;
        const QString lat = parts[1].trimmed();
        const QString lon = parts[0].trimmed();
        SetGridText(list, r, MapCol::kLat, lat);
        SetGridText(list, r, MapCol::kLon, lon);
        // The degree-minute-second columns are derived from the same texts, so both notations in
        // the row stay in agreement.
        SetGridText(list, r, MapCol::kLatDms, Map_DegToDms(lat));
        SetGridText(list, r, MapCol::kLonDms, Map_DegToDms(lon));
    }
}

namespace {

// The numeric part of a VB format pattern and the literal texts around it.
void splitPattern(const QString &pattern, QString &prefix, QString &number, QString &suffix) {
    // The numeric part runs from the first to the last of the characters 0, #, comma and full
    // stop, including whatever lies between. "約#,##0円" splits into "約", "#,##0" and "円".
    int first = -1;
    int last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Without a numeric character the whole pattern is the prefix, and the other two outputs stay
    // as the caller passed them.
    if (first < 0) {
        prefix = pattern;
        return;
    }
    prefix = pattern.left(first);
    number = pattern.mid(first, last - first + 1);
    suffix = pattern.mid(last + 1);
}

} // namespace

// Empty text and exactly "0" give an empty result; "0.0" does not count as such and is formatted.
// Text that is no number comes back unchanged, without the pattern's literals. "1234" with
// "#,##0円" gives "1,234円".
QString fStringNumberFormat(const QString &value, const QString &format) {
    if (value.isEmpty() || value == u"0")
        return {};
    const auto v = CDblText(value);
    if (!v)
        return value;
    QString prefix, number, suffix;
    splitPattern(format, prefix, number, suffix);
    return prefix + (number.isEmpty() ? QString() : VbFormat(*v, number)) + suffix;
}

// Unlike fStringNumberFormat, text that is no number still gets the unit. "1234567" without a unit
// gives "1,234,567円".
QString fStringCurrencyFormat(const QString &value, const QString &unit) {
    if (value.isEmpty() || value == u"0")
        return {};
    const auto v = CDblText(value);
    const QString text = v ? VbFormat(*v, QStringLiteral("###,###,###,##0")) : value;
    return text + (unit.isEmpty() ? QStringLiteral("円") : unit);
}

} // namespace doza
