// The program's map page. The program calls the global functions below one line at a time and reads the
// answers from the fields of the form "Form"; marker clicks and drags are reported there before the document's
// click or mouse-up event reaches the program.

var dz = {
    map: null,
    tiles: null,
    tileUrl: '',
    mapKind: '',
    layers: {},
    screen: '',
    dragOn: false,
    labelStyle: { font: '', size: 9, bold: 0, italic: 0, strike: 0, underline: 0, color: '#000000' },
    lineStyle: { font: '', size: 9, bold: 0, italic: 0, strike: 0, underline: 0, color: '#000000', line: '#FF0000' },
    measure: null,
    drawing: null,
    drawn: null
};

var DZ_LAYERS = ['対象地', '公示地', '基準地', '取引事例', '賃貸事例', '対象地までの距離'];
var DZ_ICON_W = 24, DZ_ICON_H = 24;
var DZ_MOVE_STEP = 40;

function dzStatus(text) {
    var s = document.getElementById('status');
    s.textContent = text;
    s.style.display = text ? 'block' : 'none';
}

function dzEscape(text) {
    return String(text).replace(/[&<>"']/g, function (c) {
        return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
}

function dzFlag(v) {
    return Number(v) !== 0;
}

// Distance in metres on the earth's sphere, the same way the program computes it.
function dzDistance(a, b) {
    var pi = 3.1415926535898, r = 6378.137;
    var rad = function (d) { return d * pi / 180; };
    var lat1 = rad(a.lat), lat2 = rad(b.lat), lon1 = rad(a.lng), lon2 = rad(b.lng);
    var s1 = Math.sin((lat1 - lat2) / 2), s2 = Math.sin((lon1 - lon2) / 2);
    var s = Math.sqrt(s1 * s1 + Math.cos(lat1) * Math.cos(lat2) * s2 * s2);
    if (s >= 1) return Math.PI * r * 1000;
    return 2 * Math.atan(s / Math.sqrt(1 - s * s)) * r * 1000;
}

function dzDistanceText(m) {
    if (m >= 1000) return (m / 1000).toFixed(2) + 'km';
    return Math.round(m).toLocaleString('ja-JP') + 'm';
}

function dzFontCss(st) {
    var css = 'font-size:' + Number(st.size || 9) + 'pt;color:' + st.color + ';';
    // The name sits inside a quoted style value: nothing in it may end the string, the rule or the element.
    var font = String(st.font || '').replace(/["'\\{};<>\u0000-\u001f\u007f]/g, '');
    if (font) css += 'font-family:"' + font + '",sans-serif;';
    css += 'font-weight:' + (dzFlag(st.bold) ? 'bold' : 'normal') + ';';
    css += 'font-style:' + (dzFlag(st.italic) ? 'italic' : 'normal') + ';';
    var deco = [];
    if (dzFlag(st.underline)) deco.push('underline');
    if (dzFlag(st.strike)) deco.push('line-through');
    css += 'text-decoration:' + (deco.length ? deco.join(' ') : 'none') + ';';
    return css;
}

function dzStyleRule(id, rule) {
    var el = document.getElementById(id);
    if (!el) {
        el = document.createElement('style');
        el.id = id;
        document.head.appendChild(el);
    }
    el.textContent = rule;
}

function dzLayer(name) {
    name = String(name);
    var l = dz.layers[name];
    if (!l) {
        l = { name: name, group: L.layerGroup(), shown: true, entries: [], byId: {}, labels: {}, lines: [] };
        l.group.addTo(dz.map);
        dz.layers[name] = l;
    }
    return l;
}

function dzEntries(layer, id) {
    var l = dz.layers[String(layer)];
    if (!l) return [];
    return l.byId[String(id).trim()] || [];
}

function dzLabelLines(l, e) {
    var lines = [];
    for (var i = 0; i < e.items.length; i++) {
        var it = e.items[i];
        var on = Object.prototype.hasOwnProperty.call(l.labels, it.key) ? l.labels[it.key] : it.display;
        if (on && it.value !== '') lines.push(dzEscape(it.value));
    }
    return lines;
}

function dzIcon(l, e) {
    var lines = dzLabelLines(l, e);
    var html = '<img src="' + dzEscape(e.icon) + '" width="' + DZ_ICON_W + '" height="' + DZ_ICON_H + '" alt="">';
    if (lines.length) html += '<div class="dz-label">' + lines.join('<br>') + '</div>';
    return L.divIcon({
        className: 'dz-marker' + (e.active ? ' dz-active' : ''),
        html: html,
        iconSize: [DZ_ICON_W, DZ_ICON_H],
        iconAnchor: e.anchor
    });
}

function dzRedrawEntry(l, e) {
    e.marker.setIcon(dzIcon(l, e));
    e.marker.setZIndexOffset(e.active ? 1000 : 0);
    if (e.marker.dragging) {
        if (dz.dragOn) e.marker.dragging.enable(); else e.marker.dragging.disable();
    }
}

function dzReport(id, eventValue, latlng) {
    var f = document.forms.Form;
    f.boxID.value = id;
    if (latlng) {
        f.boxLat.value = String(latlng.lat);
        f.boxLon.value = String(latlng.lng);
    }
    var items = f.elements.select_evt;
    for (var i = 0; i < items.length; i++) {
        if (items[i].value === eventValue) items[i].checked = true;
    }
}

function dzAddMarker(l, pm) {
    var e = { id: pm.id, desc: pm.desc, items: pm.items, icon: pm.icon, anchor: pm.anchor, visible: true, active: false };
    e.marker = L.marker(pm.latlng, { icon: dzIcon(l, e), draggable: dz.dragOn, keyboard: false, title: pm.desc });
    e.marker.on('click', function () {
        if (dz.screen !== '' && !dz.measure) dzReport(e.id, 'SELECT_MARKER', null);
    });
    e.marker.on('dragend', function () {
        if (dz.screen !== '') dzReport(e.id, 'MOVE_MARKER', e.marker.getLatLng());
    });
    l.entries.push(e);
    (l.byId[e.id] = l.byId[e.id] || []).push(e);
    l.group.addLayer(e.marker);
}

function dzChildren(el, name) {
    var out = [];
    for (var n = el ? el.firstChild : null; n; n = n.nextSibling) {
        if (n.nodeType === 1 && (n.localName === name)) out.push(n);
    }
    return out;
}

function dzChild(el, name) {
    return dzChildren(el, name)[0] || null;
}

function dzText(el, name) {
    var c = dzChild(el, name);
    return c ? c.textContent : '';
}

function dzDescendants(el, name) {
    var list = el.getElementsByTagNameNS('*', name);
    return Array.prototype.slice.call(list);
}

// A Data item's value "display:1;value:TEXT" is a label item; any other value is kept but not shown.
function dzDataItem(data) {
    var raw = dzText(data, 'value');
    var item = { key: data.getAttribute('name') || '', label: dzText(data, 'displayName'), value: raw, display: false };
    var m = /^display:(\d+);value:([\s\S]*)$/.exec(raw);
    if (m) {
        item.display = m[1] !== '0';
        item.value = m[2].replace(/^\u3000/, '');
    }
    return item;
}

// The program hands the address percent-encoded; messages show the file name as it is.
function dzShownPath(path) {
    try {
        return decodeURIComponent(path);
    } catch (ex) {
        return path;
    }
}

function dzReadKml(path) {
    var shown = dzShownPath(path);
    var req = new XMLHttpRequest();
    req.open('GET', path, false);
    try {
        req.send(null);
    } catch (ex) {
        throw new Error('レイヤーファイルを読めません: ' + shown);
    }
    if (req.status !== 0 && req.status !== 200) throw new Error('レイヤーファイルを読めません: ' + shown);
    var text = req.responseText;
    if (!text) throw new Error('レイヤーファイルが空です: ' + shown);
    var doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.getElementsByTagName('parsererror').length || !doc.documentElement || doc.documentElement.localName !== 'kml')
        throw new Error('レイヤーファイルの形式が正しくありません: ' + shown);
    return doc;
}

function dzStyles(doc) {
    var styles = {};
    dzDescendants(doc, 'Style').forEach(function (st) {
        var iconStyle = dzChild(st, 'IconStyle');
        var icon = dzChild(iconStyle, 'Icon');
        var href = (icon ? dzText(icon, 'href') : '') || dzText(iconStyle, 'href');
        var hot = dzChild(iconStyle, 'hotSpot') || dzChild(icon, 'hotSpot');
        var anchor = [DZ_ICON_W / 2, DZ_ICON_H];
        if (hot && hot.getAttribute('xunits') === 'fraction' && hot.getAttribute('yunits') === 'fraction') {
            var x = parseFloat(hot.getAttribute('x')), y = parseFloat(hot.getAttribute('y'));
            if (isFinite(x) && isFinite(y)) anchor = [DZ_ICON_W * x, DZ_ICON_H * (1 - y)];
        }
        styles['#' + (st.getAttribute('id') || '')] = { icon: href.trim(), anchor: anchor };
    });
    return styles;
}

function dzPlacemark(pm, styles) {
    var point = dzChild(pm, 'Point');
    var c = (point ? dzText(point, 'coordinates') : '').trim().split(',');
    var lon = parseFloat(c[0]), lat = parseFloat(c[1]);
    if (!isFinite(lat) || !isFinite(lon)) return null;
    var style = styles[dzText(pm, 'styleUrl').trim()] || { icon: '', anchor: [DZ_ICON_W / 2, DZ_ICON_H] };
    var items = [];
    var ext = dzChild(pm, 'ExtendedData');
    dzChildren(ext, 'Data').forEach(function (d) { items.push(dzDataItem(d)); });
    return {
        id: (pm.getAttribute('id') || '').trim(),
        desc: dzText(pm, 'description'),
        items: items,
        icon: style.icon,
        anchor: style.anchor,
        latlng: L.latLng(lat, lon)
    };
}

function dzRemoveEntries(l) {
    l.group.clearLayers();
    l.entries = [];
    l.byId = {};
    l.lines = [];
}

function dzAllMarkers() {
    var out = [];
    DZ_LAYERS.forEach(function (name) {
        var l = dz.layers[name];
        if (!l || !l.shown) return;
        l.entries.forEach(function (e) { if (e.visible) out.push(e); });
    });
    return out;
}

// ---- page functions ----

function initLayer() {
    for (var name in dz.layers) {
        dz.map.removeLayer(dz.layers[name].group);
    }
    dz.layers = {};
    DZ_LAYERS.forEach(function (n) { dzLayer(n); });
}

function clearLayer(layer) {
    dzRemoveEntries(dzLayer(layer));
}

// A layer file holds the whole layer: it replaces what the layer showed.
function loadLayer(path, layer, kind) {
    var doc = dzReadKml(String(path));
    var styles = dzStyles(doc);
    var l = dzLayer(layer);
    dzRemoveEntries(l);
    dzDescendants(doc, 'Placemark').forEach(function (pm) {
        var p = dzPlacemark(pm, styles);
        if (p) dzAddMarker(l, p);
    });
}

function attachEventLayer(screen) {
    dz.screen = String(screen);
}

function LayerRedraw(layer) {
    var l = dzLayer(layer);
    l.entries.forEach(function (e) { dzRedrawEntry(l, e); });
}

function displayLayer(layer, show) {
    var l = dzLayer(layer);
    l.shown = dzFlag(show);
    if (l.shown) l.group.addTo(dz.map); else dz.map.removeLayer(l.group);
}

function displayFeature(layer, id, show) {
    var l = dzLayer(layer);
    dzEntries(layer, id).forEach(function (e) {
        e.visible = dzFlag(show);
        if (e.visible) l.group.addLayer(e.marker); else l.group.removeLayer(e.marker);
    });
}

function deleteFeature(layer, id) {
    var l = dzLayer(layer);
    var key = String(id).trim();
    (l.byId[key] || []).forEach(function (e) { l.group.removeLayer(e.marker); });
    l.entries = l.entries.filter(function (e) { return e.id !== key; });
    delete l.byId[key];
}

function ActiveMarker(layer, id, on) {
    var l = dzLayer(layer);
    dzEntries(layer, id).forEach(function (e) {
        e.active = dzFlag(on);
        dzRedrawEntry(l, e);
    });
}

function setLabel(layer, item, on) {
    var l = dzLayer(layer);
    l.labels[String(item)] = dzFlag(on);
    l.entries.forEach(function (e) { e.marker.setIcon(dzIcon(l, e)); });
}

function setLabelProperty(font, size, bold, italic, strike, underline, color) {
    dz.labelStyle = { font: font, size: size, bold: bold, italic: italic, strike: strike, underline: underline,
        color: color };
}

function setLineProperty(font, size, bold, italic, strike, underline, color, lineColor) {
    dz.lineStyle = { font: font, size: size, bold: bold, italic: italic, strike: strike, underline: underline,
        color: color, line: lineColor };
    dzStyleRule('dz-line-style', '.dz-line-label{' + dzFontCss(dz.lineStyle) + '}');
    for (var name in dz.layers) {
        dz.layers[name].lines.forEach(function (p) { p.setStyle({ color: dz.lineStyle.line }); });
    }
}

function refreshProperty() {
    dzStyleRule('dz-label-style', '.dz-label{' + dzFontCss(dz.labelStyle) + '}');
}

function dzApplyTiles() {
    var c = dz.map.getContainer();
    c.classList.remove('dz-tiles-grey', 'dz-tiles-colour', 'dz-tiles-blank');
    if (dz.mapKind === 'Grey') c.classList.add('dz-tiles-grey');
    else if (dz.mapKind === '250002') c.classList.add('dz-tiles-colour');
    else if (dz.mapKind === 'Blank') c.classList.add('dz-tiles-blank');
}

function chgMap(kind) {
    kind = String(kind);
    if (['', '250002', 'Grey', 'Blank'].indexOf(kind) < 0) throw new Error('地図の種類が正しくありません: ' + kind);
    dz.mapKind = kind;
    dzApplyTiles();
}

// The tile address comes from the program's settings after the page loaded; without one the layers are drawn
// on an empty background. `admitted` false: the program cannot let the template's host through.
function setTileUrl(template, admitted) {
    template = String(template || '').trim();
    if (dz.tiles) {
        dz.map.removeLayer(dz.tiles);
        dz.tiles = null;
    }
    dz.tileUrl = '';
    if (template === '') {
        dzStatus('背景地図のタイルアドレスが設定されていません（Vovov.ini の [WebServers] MapTiles）。レイヤーだけを表示します。');
        return;
    }
    if (admitted === false || !/^https?:\/\/[^\/]+\//i.test(template) || template.indexOf('{z}') < 0 ||
        template.indexOf('{x}') < 0 || template.indexOf('{y}') < 0) {
        dzStatus('背景地図のタイルアドレスが正しくありません（Vovov.ini の [WebServers] MapTiles）。レイヤーだけを表示します。');
        return;
    }
    dz.tileUrl = template;
    dz.tiles = L.tileLayer(template, { maxZoom: 18, attribution: '&copy; OpenStreetMap contributors' });
    dz.tiles.addTo(dz.map);
    dzStatus('');
}

function setZoom(level) {
    var z = Number(level);
    if (!isFinite(z)) throw new Error('ズームが正しくありません: ' + level);
    dz.map.setZoom(Math.round(z), { animate: false });
}

function zoomToScale(level) {
    setZoom(level);
}

function getMapScale() {
    document.forms.Form.boxZoom.value = String(Math.round(dz.map.getZoom()));
}

// A row without a position carries 0 or nothing: the view stays where it is.
function setMapCenter(lat, lon) {
    var a = parseFloat(lat), b = parseFloat(lon);
    if (!isFinite(a) || !isFinite(b) || (a === 0 && b === 0)) return;
    dz.map.setView([a, b], dz.map.getZoom(), { animate: false });
}

function AllMaerkerZoom(mode) {
    var list = dzAllMarkers();
    if (!list.length) return;
    var bounds = L.latLngBounds(list.map(function (e) { return e.marker.getLatLng(); }));
    dz.map.fitBounds(bounds, { padding: [40, 40], maxZoom: 17, animate: false });
}

function ChgLatlon(on) {
    dz.dragOn = dzFlag(on);
    for (var name in dz.layers) {
        dz.layers[name].entries.forEach(function (e) {
            e.marker.options.draggable = dz.dragOn; // for markers put on the map later
            if (!e.marker.dragging) return;
            if (dz.dragOn) e.marker.dragging.enable(); else e.marker.dragging.disable();
        });
    }
}

// A text on the map that takes no clicks.
function dzTextMarker(latlng, cls, text) {
    return L.marker(latlng, { interactive: false, keyboard: false,
        icon: L.divIcon({ className: 'dz-text', iconSize: null, html: '<span class="' + cls + '">' + dzEscape(text) + '</span>' }) });
}

function dzMeasureClick(ev) {
    var m = dz.measure;
    if (!m) return;
    m.points.push(ev.latlng);
    m.line.setLatLngs(m.points);
    var total = 0;
    for (var i = 1; i < m.points.length; i++) total += dzDistance(m.points[i - 1], m.points[i]);
    L.circleMarker(ev.latlng, { radius: 3, color: '#0044cc' }).addTo(m.group);
    if (m.label) m.group.removeLayer(m.label);
    m.label = dzTextMarker(ev.latlng, 'dz-measure-label', m.points.length > 1 ? '計 ' + dzDistanceText(total) : '始点');
    m.group.addLayer(m.label);
}

function openMeasure() {
    closeMeasure();
    var g = L.layerGroup().addTo(dz.map);
    dz.measure = { group: g, points: [], line: L.polyline([], { color: '#0044cc', weight: 3 }).addTo(g), label: null };
    dz.map.getContainer().style.cursor = 'crosshair';
}

function closeMeasure(sender) {
    if (dz.measure) dz.map.removeLayer(dz.measure.group);
    dz.measure = null;
    dz.map.getContainer().style.cursor = '';
}

function setSakuzuBlock(show) {
    document.getElementById('sakuzuBlock').style.display = dzFlag(show) ? 'block' : 'none';
    if (!dzFlag(show)) dz.drawing = null;
}

function setSearchBlock(show) {
    document.getElementById('searchBlock').style.display = dzFlag(show) ? 'block' : 'none';
}

// A marker that is not on the page (a row without a position) gets no line.
function DrawLine(lineLayer, fromLayer, fromId, toLayer, toId) {
    var a = dzEntries(fromLayer, fromId)[0], b = dzEntries(toLayer, toId)[0];
    if (!a || !b) return;
    var p = a.marker.getLatLng(), q = b.marker.getLatLng();
    var l = dzLayer(lineLayer);
    var line = L.polyline([p, q], { color: dz.lineStyle.line, weight: 2 });
    var mid = L.latLng((p.lat + q.lat) / 2, (p.lng + q.lng) / 2);
    var label = dzTextMarker(mid, 'dz-line-label', dzDistanceText(dzDistance(p, q)));
    l.group.addLayer(line);
    l.group.addLayer(label);
    l.lines.push(line);
}

function setMove(direction) {
    var s = DZ_MOVE_STEP;
    var steps = { '上': [0, -s], '下': [0, s], '左': [-s, 0], '右': [s, 0], '左上': [-s, -s], '右上': [s, -s],
        '左下': [-s, s], '右下': [s, s] };
    var d = steps[String(direction)];
    if (!d) throw new Error('移動の向きが正しくありません: ' + direction);
    dz.map.panBy(d, { animate: false });
}

function DispResize(width, height) {
    var el = document.getElementById('map');
    el.style.width = Number(width) + 'px';
    el.style.height = Number(height) + 'px';
    dz.map.invalidateSize(false);
}

// ---- the page's own blocks ----

function dzSearch() {
    var text = document.getElementById('searchText').value.trim();
    var out = document.getElementById('searchResult');
    out.textContent = '';
    if (!text) return;
    var hit = null;
    DZ_LAYERS.some(function (name) {
        var l = dz.layers[name];
        if (!l) return false;
        hit = l.entries.filter(function (e) {
            return e.visible && (e.desc.indexOf(text) >= 0 || e.id === text);
        })[0] || null;
        return !!hit;
    });
    if (!hit) {
        out.textContent = '見つかりません。';
        return;
    }
    dz.map.setView(hit.marker.getLatLng(), Math.max(dz.map.getZoom(), 16), { animate: false });
}

function dzDrawClick(ev) {
    if (!dz.drawing) return;
    dz.drawing.points.push(ev.latlng);
    dz.drawing.line.setLatLngs(dz.drawing.points);
}

function dzStartBlocks() {
    document.getElementById('searchGo').addEventListener('click', dzSearch);
    document.getElementById('searchText').addEventListener('keydown', function (ev) {
        if (ev.key === 'Enter') dzSearch();
    });
    dz.drawn = L.layerGroup().addTo(dz.map);
    document.getElementById('sakuzuLine').addEventListener('click', function () {
        dz.drawing = { points: [], line: L.polyline([], { color: '#008800', weight: 3 }).addTo(dz.drawn) };
    });
    document.getElementById('sakuzuEnd').addEventListener('click', function () { dz.drawing = null; });
    document.getElementById('sakuzuClear').addEventListener('click', function () {
        dz.drawing = null;
        dz.drawn.clearLayers();
    });
}

function dzStart(options) {
    options = options || {};
    if (options.capture) document.body.classList.add('dz-capture');
    dz.map = L.map('map', { zoomControl: true, attributionControl: true, maxZoom: 18, minZoom: 4,
        fadeAnimation: false, zoomAnimation: false, markerZoomAnimation: false });
    dz.map.attributionControl.setPrefix(false);
    dz.map.setView([36.0, 138.0], 6);
    dz.map.on('click', function (ev) {
        dzMeasureClick(ev);
        dzDrawClick(ev);
    });
    initLayer();
    refreshProperty();
    setLineProperty('', 9, 0, 0, 0, 0, '#000000', '#FF0000');
    dzStartBlocks();
}
