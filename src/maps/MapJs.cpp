/*
 * Turns each map action into one line of script text and runs it in the map page through
 * MapPageLink. Texts pass through MapJs_Quote and switches become 1 or 0, and MapJs_Call then runs
 * the line and reports a failure in the error box; only MapJs_DispResize goes to the page
 * directly. The page's function names are plain text here, so the compiler does not notice a
 * misspelt one.
 */
#include "maps/MapJs.h"

#include "common/ErrorBox.h"
#include "maps/MapPageLink.h"

namespace doza {

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The seven arguments both style calls share, in fixed order: font, size, bold, italic,
// strikethrough, underline, text colour. QString::number writes a decimal point whatever the
// locale, so 10.5 cannot turn into two arguments through a comma.
QString styleArgs(const MapTextStyle &s) {
    return MapJs_Quote(s.fontName) + u',' + QString::number(s.size, 'g', 15) + u',' + flag(s.bold) + u',' +
           flag(s.italic) + u',' + flag(s.strike) + u',' + flag(s.underline) + u',' +
           MapJs_Quote(Map_ColorToHtml(s.textColor));
}

} // namespace

// Gives a script literal in single quotes. A quote or backslash gets a backslash in front, so C:\a
// becomes 'C:\\a' and it's becomes 'it\'s'; empty text gives ''.
QString MapJs_Quote(const QString &text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'\'';
    for (const QChar c : text) {
        // This only adds the backslash; the character itself follows in the last branch below.
        // Line breaks are not in this test, since their replacement already brings its own
        // backslash.
        if (c == u'\'' || c == u'\\')
            out += u'\\';
        // A line break would end the one-line call.
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    out += u'\'';
    return out;
}

QString Map_ColorToHtml(long color) {
    // Masking keeps the low 24 bits, and padding to six digits keeps the three cuts below at their
    // places even for small values such as 0x11.
    const QString hex = QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    // The number holds red in its lowest byte, while HTML wants red first, so the pairs are
    // reversed: 0x8000FF gives "8000FF" and then "#FF0080".
    return u'#' + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

// False means that the user has already seen an error box, so callers need only stop.
bool MapJs_Call(MapPageLink *page, const QString &call) {
    QString error;
    if (!page) {
        ShowErrorBox(91, QStringLiteral("地図ページがありません。"));
        return false;
    }
    if (page->Run(call, error))
        return true;
    // When the page gives no error text, the box shows the call itself, so that it still names the
    // step that failed.
    ShowErrorBox(5, error.isEmpty() ? call : error);
    return false;
}

bool MapJs_InitLayer(MapPageLink *page) {
    return MapJs_Call(page, QStringLiteral("initLayer()"));
}
bool MapJs_ClearLayer(MapPageLink *page, const QString &layer) {
    return MapJs_Call(page, QStringLiteral("clearLayer(%1)").arg(MapJs_Quote(layer)));
}
bool MapJs_LoadLayer(MapPageLink *page, const QString &path, const QString &layer) {
    // Filling both places in a single arg call matters: a path that itself contains "%2" is not
    // replaced a second time, as it would be with chained calls. The other calls with several
    // texts rely on the same.
    return MapJs_Call(page, QStringLiteral("loadLayer(%1,%2,1)").arg(MapJs_Quote(path), MapJs_Quote(layer)));
}
bool MapJs_AttachEventLayer(MapPageLink *page, const QString &screen) {
    return MapJs_Call(page, QStringLiteral("attachEventLayer(%1)").arg(MapJs_Quote(screen)));
}
bool MapJs_LayerRedraw(MapPageLink *page, const QString &layer) {
    return MapJs_Call(page, QStringLiteral("LayerRedraw(%1)").arg(MapJs_Quote(layer)));
}
bool MapJs_DisplayLayer(MapPageLink *page, const QString &layer, bool show) {
    return MapJs_Call(page, QStringLiteral("displayLayer(%1,%2)").arg(MapJs_Quote(layer), flag(show)));
}
bool MapJs_DisplayFeature(MapPageLink *page, const QString &layer, const QString &id, bool show) {
    return MapJs_Call(page, QStringLiteral("displayFeature(%1,%2,%3)")
                                .arg(MapJs_Quote(layer), MapJs_Quote(id), flag(show)));
}
bool MapJs_DeleteFeature(MapPageLink *page, const QString &layer, const QString &id) {
    return MapJs_Call(page, QStringLiteral("deleteFeature(%1,%2)").arg(MapJs_Quote(layer), MapJs_Quote(id)));
}
bool MapJs_ActiveMarkerOn(MapPageLink *page, const QString &layer, const QString &id) {
    // On and off are the same page function; only the last argument, 1 or 0, differs.
    return MapJs_Call(page, QStringLiteral("ActiveMarker(%1,%2,1)").arg(MapJs_Quote(layer), MapJs_Quote(id)));
}
bool MapJs_ActiveMarkerOff(MapPageLink *page, const QString &layer, const QString &id) {
    return MapJs_Call(page, QStringLiteral("ActiveMarker(%1,%2,0)").arg(MapJs_Quote(layer), MapJs_Quote(id)));
}
bool MapJs_SetLabel(MapPageLink *page, const QString &layer, const QString &itemKey, bool show) {
    // The prefix is added here, so callers pass the bare key: NO is sent as 'ID_NO'.
    return MapJs_Call(page, QStringLiteral("setLabel(%1,%2,%3)")
                                .arg(MapJs_Quote(layer), MapJs_Quote(QStringLiteral("ID_") + itemKey), flag(show)));
}
bool MapJs_SetLabelProperty(MapPageLink *page, const MapTextStyle &style) {
    return MapJs_Call(page, QStringLiteral("setLabelProperty(%1)").arg(styleArgs(style)));
}
bool MapJs_SetLineProperty(MapPageLink *page, const MapTextStyle &style) {
    // The line colour follows the seven shared arguments as the eighth.
    return MapJs_Call(page, QStringLiteral("setLineProperty(%1,%2)")
                                .arg(styleArgs(style), MapJs_Quote(Map_ColorToHtml(style.lineColor))));
}
bool MapJs_RefreshProperty(MapPageLink *page) {
    return MapJs_Call(page, QStringLiteral("refreshProperty()"));
}
bool MapJs_ChgMap(MapPageLink *page, int kind) {
    static const char *const kinds[] = {"", "250002", "Grey", "Blank"};
    // Kind 0 and any number outside the table send an empty text, and 2 sends 'Grey'. The upper
    // limit must follow the table's length when an entry is added.
    const QString k = kind >= 0 && kind <= 3 ? QString::fromLatin1(kinds[kind]) : QString();
    return MapJs_Call(page, QStringLiteral("chgMap(%1)").arg(MapJs_Quote(k)));
}
bool MapJs_SetZoom(MapPageLink *page, int level) {
    return MapJs_Call(page, QStringLiteral("setZoom(%1)").arg(level));
}
bool MapJs_GetMapScale(MapPageLink *page) {
    return MapJs_Call(page, QStringLiteral("getMapScale()"));
}
bool MapJs_SetMapCenter(MapPageLink *page, const QString &latitude, const QString &longitude) {
    // The coordinates are passed on as quoted text, without conversion or a range check here.
    return MapJs_Call(page,
                      QStringLiteral("setMapCenter(%1,%2)").arg(MapJs_Quote(latitude), MapJs_Quote(longitude)));
}
bool MapJs_AllMaerkerZoom(MapPageLink *page) {
    return MapJs_Call(page, QStringLiteral("AllMaerkerZoom(0)"));
}
bool MapJs_ChgLatlon(MapPageLink *page, bool on) {
    return MapJs_Call(page, QStringLiteral("ChgLatlon(%1)").arg(flag(on)));
}
bool MapJs_OpenMeasure(MapPageLink *page) {
    return MapJs_Call(page, QStringLiteral("openMeasure()"));
}
bool MapJs_CloseMeasure(MapPageLink *page) {
    // The word this is part of the script text and is resolved in the page, not in this code.
    return MapJs_Call(page, QStringLiteral("closeMeasure(this)"));
}
bool MapJs_SetSakuzuBlock(MapPageLink *page, bool show) {
    return MapJs_Call(page, QStringLiteral("setSakuzuBlock(%1)").arg(flag(show)));
}
bool MapJs_SetSearchBlock(MapPageLink *page, bool show) {
    return MapJs_Call(page, QStringLiteral("setSearchBlock(%1)").arg(flag(show)));
}
bool MapJs_DrawLine(MapPageLink *page, const QString &lineLayer, const QString &fromLayer, const QString &fromId,
                    const QString &toLayer, const QString &toId) {
    // A marker is named by its layer and its id together, so each end of the line takes two
    // arguments.
    return MapJs_Call(page, QStringLiteral("DrawLine(%1,%2,%3,%4,%5)")
                                .arg(MapJs_Quote(lineLayer), MapJs_Quote(fromLayer), MapJs_Quote(fromId),
                                     MapJs_Quote(toLayer), MapJs_Quote(toId)));
}
bool MapJs_SetMove(MapPageLink *page, const QString &direction) {
    return MapJs_Call(page, QStringLiteral("setMove(%1)").arg(MapJs_Quote(direction)));
}
bool MapJs_DispResize(MapPageLink *page, double width, double height) {
    QString error;
    // Skips MapJs_Call, so neither a missing page nor a failed resize shows an error box, and the
    // result is true in either case. Chained arg calls do no harm here because formatted numbers
    // contain no percent sign.
    if (page)
        page->Run(QStringLiteral("DispResize(%1,%2)").arg(width, 0, 'g', 15).arg(height, 0, 'g', 15), error);
    return true;
}
bool MapJs_ZoomToScale(MapPageLink *page, int level) {
    return MapJs_Call(page, QStringLiteral("zoomToScale(%1)").arg(level));
}

} // namespace doza
