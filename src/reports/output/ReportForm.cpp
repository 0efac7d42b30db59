/*
 * Reads report forms from a line-based text, writes them back, and holds a form while its page is
 * drawn. LoadReportForm passes the file's text to ParseReportForm, where a FormReader splits each
 * line into words, applies the key=value pairs and calls itself for included parts, all filling
 * one ReportForm and one set of names. The first failure ends the whole read with one message and
 * no form. Whether the layers of the objects exist is checked only after the last line. A
 * ReportPage then owns its form and gives out pointers into it, through which texts and properties
 * are changed.
 */
#include "reports/output/ReportForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace doza {

namespace {

const QString kMagic = QStringLiteral("DOZA-REPORT-FORM");
const QString kEndLine = QStringLiteral("END");
// Version 2 added the end line; an older file cannot be told from one cut short, so it is not read.
constexpr int kOldestVersion = 2, kNewestVersion = 2;

// Links a kind with its word for both directions: the reader looks up the kind by the word,
// ReportFormText the word by the kind. A kind without an entry would be written as a line that
// cannot be read back.
struct KindName {
    ReportObjectKind kind;
    const char *word;
};
constexpr KindName kKinds[] = {
    {ReportObjectKind::Line, "line"},       {ReportObjectKind::Box, "box"},   {ReportObjectKind::Ellipse, "ellipse"},
    {ReportObjectKind::Picture, "picture"}, {ReportObjectKind::Text, "text"}, {ReportObjectKind::Field, "field"},
    {ReportObjectKind::List, "list"},
};

} // namespace

// Splits at blanks and tabs. A quote may open anywhere in a word, so name="a b" is the single word
// name=a b. The words are appended to those already in the list, and false means that a quote was
// left open.
bool SplitFormWords(const QString &line, QStringList &words) {
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // A backslash is special only inside quotes: \n is a line break, any other character
            // stands for itself. As the last character of the line it is taken literally, and the
            // line then fails because its quote is still open.
            if (c == u'\\' && i + 1 < line.size()) {
                const QChar n = line[++i];
                word += n == u'n' ? QChar(u'\n') : n;
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            // inWord is set too, so that "" counts as an empty word instead of vanishing.
            quoted = inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words << word;
    return true;
}

namespace {

// The reverse of SplitFormWords: a"b is written as "a\"b", and a line break as \n, because a form
// line cannot hold a real one.
QString Quoted(const QString &text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    return out + u'"';
}

// Text such as "12a" fails, and value is then 0 rather than what it was before.
bool ParseInt(const QString &text, int &value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// Reads "300x400" as 300 and 400; one number or three parts fail. The first number may already be
// stored when the second fails, so both count only on true.
bool ParsePair(const QString &text, int &a, int &b) {
    const QStringList parts = text.split(u'x');
    return parts.size() == 2 && ParseInt(parts[0], a) && ParseInt(parts[1], b);
}

bool ParseAlign(const QString &text, int &align) {
    if (text == u"left")
        align = kAlignLeft;
    else if (text == u"right")
        align = kAlignRight;
    else if (text == u"centre")
        align = kAlignCentre;
    else
        return false;
    return true;
}

// "#0000ff" is read as hexadecimal and "255" as decimal; both give 255.
bool ParseColour(const QString &text, unsigned &colour) {
    bool ok = false;
    colour = text.startsWith(u'#') ? text.mid(1).toUInt(&ok, 16) : text.toUInt(&ok);
    return ok;
}

// Applies one key=value to an object; false when the key or value is not understood.
bool ApplyObjectKey(ReportObject &o, const QString &key, const QString &value) {
    int a = 0, b = 0;
    if (key == u"name") {
        o.name = value;
        return true;
    }
    if (key == u"layer") {
        o.layer = value;
        return true;
    }
    if (key == u"text") {
        o.text = value;
        return true;
    }
    if (key == u"file") {
        o.pictureFile = value;
        return true;
    }
    if (key == u"zen") {
        o.font.zenName = value;
        return true;
    }
    if (key == u"han") {
        o.font.hanName = value;
        return true;
    }
    if (key == u"align")
        return ParseAlign(value, o.alignment);
    if (key == u"valign") {
        // Stored before it is checked; the false result for another word makes the reader give up
        // the whole form.
        o.verticalCentre = value != u"top";
        return value == u"top" || value == u"centre";
    }
    // A pair that cannot be read falls through to the single-number keys below, where size has no
    // branch, so the result is still false.
    if (key == u"size" && ParsePair(value, a, b)) {
        o.font.zenWidth = a;
        o.font.zenHeight = b;
        return true;
    }
    if (key == u"hansize" && ParsePair(value, a, b)) {
        o.font.hanWidth = a;
        o.font.hanHeight = b;
        return true;
    }
    if (key == u"color")
        return ParseColour(value, o.lineColor);
    if (key == u"back")
        return ParseColour(value, o.backColor);
    if (!ParseInt(value, a))
        return false;
    // The order of x and w does not matter: x=10 then w=50 gives 10 to 60, and w=50 first gives 0
    // to 50, after which x=10 moves the end to 60. The same holds for y and h. This relies on both
    // ends starting at 0. The keys x1, y1, x2 and y2 set one end and leave the other alone.
    if (key == u"x")
        o.startX = a, o.endX += a;
    else if (key == u"y")
        o.startY = a, o.endY += a;
    else if (key == u"w")
        o.endX = o.startX + a;
    else if (key == u"h")
        o.endY = o.startY + a;
    else if (key == u"x1")
        o.startX = a;
    else if (key == u"y1")
        o.startY = a;
    else if (key == u"x2")
        o.endX = a;
    else if (key == u"y2")
        o.endY = a;
    else if (key == u"bold")
        o.font.bold = a != 0;
    else if (key == u"italic")
        o.font.italic = a != 0;
    else if (key == u"visible")
        o.visible = a != 0;
    else if (key == u"pitch")
        o.defaultPitch = a != 0;
    else if (key == u"linepitch")
        o.linePitch = a;
    else if (key == u"zenpitch")
        o.zenPitch = a;
    else if (key == u"hanpitch")
        o.hanPitch = a;
    else if (key == u"width")
        o.lineWidth = a;
    else if (key == u"style")
        o.lineStyle = a;
    else if (key == u"fill")
        o.fillPattern = a;
    else if (key == u"rows")
        o.rows = std::max(1, a);
    else if (key == u"cols")
        o.columns = std::max(1, a);
    else
        return false;
    return true;
}

} // namespace

// Cells are stored row by row and both indexes count from 0: with 3 columns, column 1 of row 2 is
// cell 2 * 3 + 1 = 7.
QString ReportObject::listText(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return {};
    const size_t i = size_t(row) * size_t(columns) + size_t(column);
    // The cells get their size on the first write, so a position inside the list may have no cell
    // yet and reads as empty.
    return i < cells.size() ? cells[i] : QString();
}

bool ReportObject::setListText(int column, int row, const QString &value) {
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return false;
    // Changes nothing once the size fits. The index depends on columns, so rows and columns must
    // be final before the first text; other columns later would put the stored texts at other
    // positions.
    cells.resize(size_t(rows) * size_t(columns));
    cells[size_t(row) * size_t(columns) + size_t(column)] = value;
    return true;
}

// A code without a case is named A4, just as PaperSizeOfCode gives it the A4 size. A new paper
// needs an entry in all three paper functions.
QString PaperNameOfCode(int code) {
    switch (code) {
    case kPaperA3:
        return QStringLiteral("A3");
    case kPaperA5:
        return QStringLiteral("A5");
    case kPaperB4:
        return QStringLiteral("B4");
    case kPaperB5:
        return QStringLiteral("B5");
    default:
        return QStringLiteral("A4");
    }
}

// An unknown name also gives A4; a caller that must tell the two apart has to compare the name
// again, as pageKey does.
int PaperCodeOfName(const QString &name) {
    if (name == u"A3")
        return kPaperA3;
    if (name == u"A5")
        return kPaperA5;
    if (name == u"B4")
        return kPaperB4;
    if (name == u"B5")
        return kPaperB5;
    return kPaperA4;
}

// Upright sizes in hundredths of a millimetre: A4 is 210 x 297 mm, so 21000 x 29700. The B sizes
// are the Japanese ones, 257 x 364 mm for B4. Landscape is left to the caller, which swaps the
// two.
void PaperSizeOfCode(int code, int &width, int &height) {
    switch (code) {
    case kPaperA3:
        width = 29700, height = 42000;
        break;
    case kPaperA5:
        width = 14800, height = 21000;
        break;
    case kPaperB4:
        width = 25700, height = 36400;
        break;
    case kPaperB5:
        width = 18200, height = 25700;
        break;
    default:
        width = 21000, height = 29700;
        break;
    }
}

// Objects without a name are skipped, so an empty name finds nothing. The pointer holds only until
// objects is changed.
const ReportObject *ReportForm::find(const QString &name) const {
    for (const ReportObject &o : objects)
        if (!o.name.isEmpty() && o.name == name)
            return &o;
    return nullptr;
}

namespace {

const QString kPartMagic = QStringLiteral("DOZA-REPORT-PART");
constexpr int kMaxIncludeDepth = 8;

// Reads the lines of a form, or of a part that a form includes at (dx, dy). Parts hold objects, fonts and
// layers but no page line; a layer a part names is added to the form once. An include names a file beside
// the including one (no absolute path, no "..").
class FormReader {
public:
    // Keeps a reference to the form and the bare error pointer, so both must outlive the reader;
    // error may be null.
    FormReader(ReportForm &form, QString *error) : m_form(form), m_error(error) {}

    // Runs once for the form at depth 0 and again for each include. The argument where names the
    // part in messages and is empty for the form itself. What was read before a failure stays in
    // m_form, so the caller must drop the form on false.
    bool read(const QString &text, const QString &baseDir, bool isPart, int dx, int dy, int depth,
              const QString &where) {
        // Made anew for each call: a part does not inherit the font and layer of the including
        // file, and what it sets ends with it.
        ReportObject defaults; // the font and layer that the "font" and "layer" lines set for what follows
        defaults.layer = kFirstLayer;
        bool headerSeen = false;
        int endLine = 0; // line number of the end line once read
        const QStringList lines = text.split(u'\n');
        for (int n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            // Passed over before the end check, so blank lines and # lines may also follow the end
            // line.
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // endLine counts from 1, so 0 means not read yet. A second end line is refused here
            // too.
            if (endLine)
                return fail(where, n + 1, QStringLiteral("終わりの行 (%1) の後に行があります").arg(kEndLine));
            QStringList words;
            if (!SplitFormWords(line, words))
                return fail(where, n + 1, QStringLiteral("引用符が閉じていません"));
            // There is a word to take, since the trimmed line is not empty and even "" counts as
            // one.
            const QString head = words.takeFirst();
            if (!headerSeen) {
                int version = 0;
                // A form and a part have different first words, so a form cannot be included and a
                // part cannot be loaded by itself.
                if (head != (isPart ? kPartMagic : kMagic) || words.size() != 1 || !ParseInt(words[0], version))
                    return fail(where, n + 1, QStringLiteral("帳票定義ファイルではありません"));
                if (version < kOldestVersion || version > kNewestVersion)
                    return fail(where, n + 1, QStringLiteral("この版の帳票定義は読めません (%1)").arg(version));
                if (!isPart)
                    m_form.formatVersion = version;
                headerSeen = true;
                continue;
            }
            if (head == kEndLine) {
                if (!words.isEmpty())
                    return fail(where, n + 1, QStringLiteral("終わりの行に余分な指定があります"));
                endLine = n + 1;
                continue;
            }
            // Applies the words in order and stops at the first bad one. The split is at the first
            // =, so a value may contain more of them, while a word starting with = is refused.
            auto pairs = [&](const std::function<bool(const QString &, const QString &)> &apply) {
                for (const QString &w : words) {
                    const qsizetype eq = w.indexOf(u'=');
                    if (eq <= 0 || !apply(w.left(eq), w.mid(eq + 1)))
                        return false;
                }
                return true;
            };
            // In a part a page line matches no branch and is refused below as an unknown line.
            if (head == u"page" && !isPart) {
                if (!pairs([&](const QString &k, const QString &v) { return pageKey(k, v); }))
                    return fail(where, n + 1, QStringLiteral("page 行の指定が正しくありません"));
                continue;
            }
            if (head == u"layer") {
                ReportLayer layer;
                const bool ok = pairs([&](const QString &k, const QString &v) {
                    if (k == u"name")
                        layer.name = v;
                    else if (k == u"visible")
                        layer.visible = v != u"0";
                    else
                        return false;
                    return true;
                });
                if (!ok || layer.name.isEmpty())
                    return fail(where, n + 1, QStringLiteral("layer 行の指定が正しくありません"));
                bool known = false;
                for (const ReportLayer &l : m_form.layers)
                    known = known || l.name == layer.name;
                // A part that names a known layer only switches to it; the visibility the layer
                // already has is kept.
                if (!known || !isPart)
                    m_form.layers.push_back(layer);
                defaults.layer = layer.name;
                continue;
            }
            if (head == u"font") {
                if (!pairs([&](const QString &k, const QString &v) { return ApplyObjectKey(defaults, k, v); }))
                    return fail(where, n + 1, QStringLiteral("font 行の指定が正しくありません"));
                continue;
            }
            if (head == u"include") {
                QString file;
                int x = 0, y = 0;
                const bool ok = pairs([&](const QString &k, const QString &v) {
                    if (k == u"file")
                        file = v;
                    else if (k == u"x")
                        return ParseInt(v, x);
                    else if (k == u"y")
                        return ParseInt(v, y);
                    else
                        return false;
                    return true;
                });
                if (!ok || file.isEmpty() || QDir::isAbsolutePath(file) || file.split(u'/').contains(u".."))
                    return fail(where, n + 1, QStringLiteral("include 行の指定が正しくありません"));
                // The form is depth 0, so parts can be nested 8 deep; the limit also ends a part
                // that includes itself. A text parsed without a folder cannot include anything.
                if (depth >= kMaxIncludeDepth || baseDir.isEmpty())
                    return fail(where, n + 1, QStringLiteral("部品を読み込めません: %1").arg(file));
                const QString path = QDir(baseDir).filePath(file);
                QFile part(path);
                if (!part.open(QIODevice::ReadOnly))
                    return fail(where, n + 1, QStringLiteral("部品ファイルが開けません: %1").arg(file));
                m_parts << path;
                // Offsets add up: a part at x=100 that includes another at x=50 puts the inner
                // objects 150 to the right. The inner call has already written the message with
                // its own line number, so only false is passed on.
                if (!read(QString::fromUtf8(part.readAll()), QFileInfo(path).absolutePath(), true, dx + x, dy + y,
                          depth + 1, file))
                    return false;
                continue;
            }
            const KindName *kind = nullptr;
            for (const KindName &k : kKinds)
                if (head == QLatin1String(k.word))
                    kind = &k;
            if (!kind)
                return fail(where, n + 1, QStringLiteral("不明な行です: %1").arg(head));
            ReportObject o;
            o.kind = kind->kind;
            // Of the defaults only the layer and the font reach the object. They are copied before
            // the words are applied, so bold=1 or layer= on the line itself overrides them.
            o.layer = defaults.layer;
            o.font = defaults.font;
            for (const QString &w : words) {
                const qsizetype eq = w.indexOf(u'=');
                if (eq <= 0 || !ApplyObjectKey(o, w.left(eq), w.mid(eq + 1)))
                    return fail(where, n + 1, QStringLiteral("指定が正しくありません: %1").arg(w));
            }
            // Both ends move together, which keeps the size, and only after all words are applied,
            // so that x2 or y2 cannot overwrite the shift.
            o.startX += dx, o.endX += dx, o.startY += dy, o.endY += dy;
            // Names are unique over the form and all its parts, because lookups return the first
            // match. A part with named objects can therefore be included only once; unnamed
            // objects may repeat.
            if (!o.name.isEmpty()) {
                if (m_names.contains(o.name))
                    return fail(where, n + 1, QStringLiteral("名前が重複しています: %1").arg(o.name));
                m_names.insert(o.name, true);
            }
            m_form.objects.push_back(std::move(o));
        }
        // Reached when the text holds nothing but blank lines and # lines.
        if (!headerSeen)
            return fail(where, 1, QStringLiteral("帳票定義ファイルではありません"));
        // Tested in each call, so a part that was cut short is found as well as a form.
        if (!endLine)
            return fail(where, int(lines.size()),
                        QStringLiteral("終わりの行 (%1) がありません。ファイルが途中で切れています").arg(kEndLine));
        return true;
    }

    const QStringList &parts() const { return m_parts; }

private:
    bool pageKey(const QString &k, const QString &v) {
        if (k == u"paper") {
            m_form.paperCode = PaperCodeOfName(v);
            PaperSizeOfCode(m_form.paperCode, m_form.width, m_form.height);
            // The size table is upright, so an orientation read earlier has to be applied again.
            // Orientation 2 and then A4 gives 21000 x 29700 swapped to 29700 x 21000, the same as
            // A4 first and the swap in the branch below.
            if (m_form.orientation == 2)
                std::swap(m_form.width, m_form.height);
            // An unknown paper has become A4 by now, whose name differs from v, so "Letter" fails
            // here.
            return v == PaperNameOfCode(m_form.paperCode);
        }
        if (k == u"orientation") {
            const int was = m_form.orientation;
            if (!ParseInt(v, m_form.orientation) || (m_form.orientation != 1 && m_form.orientation != 2))
                return false;
            // Swaps only on a real change, so that a repeated orientation=2 does not turn the page
            // back.
            if (was != m_form.orientation)
                std::swap(m_form.width, m_form.height);
            return true;
        }
        return false;
    }

    // Returns false in every case, so that read can report and leave in one statement.
    bool fail(const QString &where, int line, const QString &why) {
        if (m_error)
            *m_error = (where.isEmpty() ? QString() : where + QStringLiteral(" ")) +
                       QStringLiteral("%1 行目: %2").arg(line).arg(why);
        return false;
    }

    ReportForm &m_form;
    QString *m_error;
    QHash<QString, bool> m_names;
    QStringList m_parts;
};

} // namespace

std::optional<ReportForm> ParseReportForm(const QString &text, QString *error, const QString &baseDir,
                                          QStringList *parts) {
    ReportForm form;
    FormReader reader(form, error);
    if (!reader.read(text, baseDir, false, 0, 0, 0, QString()))
        return std::nullopt;
    // Set once all lines are read, even if the layer check below then fails. A part included twice
    // is listed twice.
    if (parts)
        *parts = reader.parts();
    bool hasFirst = false;
    for (const ReportLayer &l : form.layers)
        hasFirst = hasFirst || l.name == kFirstLayer;
    // Objects that come before any layer line belong to the first layer, so it has to exist even
    // when no line names it.
    if (!hasFirst)
        form.layers.insert(form.layers.begin(), ReportLayer{kFirstLayer});
    // Checked after reading, because layer= on an object may name a layer declared further down.
    // The line number is no longer known by then, hence the 0 in the message.
    for (const ReportObject &o : form.objects) {
        bool known = false;
        for (const ReportLayer &l : form.layers)
            known = known || l.name == o.layer;
        if (!known) {
            if (error)
                *error = QStringLiteral("0 行目: レイヤがありません: %1").arg(o.layer);
            return std::nullopt;
        }
    }
    return form;
}

std::optional<ReportForm> LoadReportForm(const QString &path, QString *error, QStringList *parts) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("帳票定義ファイルが開けません: %1").arg(path);
        return std::nullopt;
    }
    // The folder of the file becomes the base in which its includes are looked up.
    return ParseReportForm(QString::fromUtf8(file.readAll()), error, QFileInfo(path).absolutePath(), parts);
}

// Writes text that ParseReportForm can read. Included parts come out as plain objects at their
// final places, and objects are grouped by layer, so their order across layers may change. Texts
// set in list cells are not written.
QString ReportFormText(const ReportForm &form) {
    QString out = kMagic + QStringLiteral(" %1\n").arg(kNewestVersion);
    out += QStringLiteral("page paper=%1 orientation=%2\n").arg(PaperNameOfCode(form.paperCode)).arg(form.orientation);
    const ReportObject plain;
    for (const ReportLayer &layer : form.layers) {
        out += QStringLiteral("layer name=%1%2\n").arg(Quoted(layer.name), layer.visible ? "" : " visible=0");
        for (const ReportObject &o : form.objects) {
            if (o.layer != layer.name)
                continue;
            QStringList w;
            for (const KindName &k : kKinds)
                if (k.kind == o.kind)
                    w << QLatin1String(k.word);
            if (!o.name.isEmpty())
                w << QStringLiteral("name=") + Quoted(o.name);
            if (o.kind == ReportObjectKind::Line)
                w << QStringLiteral("x1=%1 y1=%2 x2=%3 y2=%4").arg(o.startX).arg(o.startY).arg(o.endX).arg(o.endY);
            else
                w << QStringLiteral("x=%1 y=%2 w=%3 h=%4").arg(o.startX).arg(o.startY).arg(o.width()).arg(o.height());
            if (!o.text.isEmpty())
                w << QStringLiteral("text=") + Quoted(o.text);
            if (o.carriesText()) {
                w << QStringLiteral("size=%1x%2").arg(o.font.zenWidth).arg(o.font.zenHeight);
                w << QStringLiteral("hansize=%1x%2").arg(o.font.hanWidth).arg(o.font.hanHeight);
                if (o.font.zenName != plain.font.zenName)
                    w << QStringLiteral("zen=") + Quoted(o.font.zenName);
                if (o.font.hanName != plain.font.hanName)
                    w << QStringLiteral("han=") + Quoted(o.font.hanName);
                if (o.alignment != kAlignLeft)
                    w << (o.alignment == kAlignRight ? QStringLiteral("align=right") : QStringLiteral("align=centre"));
            }
            // A value equal to none is left out. Each none has to match what a new ReportObject
            // starts with, otherwise the reader would end up with a different value.
            auto num = [&](const char *key, int value, int none) {
                if (value != none)
                    w << QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(value);
            };
            num("bold", o.font.bold, 0);
            num("italic", o.font.italic, 0);
            num("visible", o.visible, 1);
            num("pitch", o.defaultPitch, 1);
            num("linepitch", o.linePitch, 0);
            num("zenpitch", o.zenPitch, 0);
            num("hanpitch", o.hanPitch, 0);
            num("width", o.lineWidth, 0);
            num("style", o.lineStyle, 1);
            num("fill", o.fillPattern, 0);
            num("rows", o.rows, 1);
            num("cols", o.columns, 1);
            if (!o.verticalCentre)
                w << QStringLiteral("valign=top");
            // Six hexadecimal digits filled up with 0, so 255 becomes #0000ff.
            if (o.lineColor != 0)
                w << QStringLiteral("color=#%1").arg(o.lineColor, 6, 16, QChar(u'0'));
            if (o.backColor != 0)
                w << QStringLiteral("back=#%1").arg(o.backColor, 6, 16, QChar(u'0'));
            if (!o.pictureFile.isEmpty())
                w << QStringLiteral("file=") + Quoted(o.pictureFile);
            out += w.join(u' ') + u'\n';
        }
    }
    return out + kEndLine + u'\n';
}

// The body reads m_form because form has already been moved from.
ReportPage::ReportPage(ReportForm form, QString path)
    : m_form(std::move(form)), m_path(std::move(path)), m_activeLayer(kFirstLayer) {
    output.paperCode = m_form.paperCode;
    output.paperName = PaperNameOfCode(m_form.paperCode);
    output.orientation = m_form.orientation;
}

// Finds the object through the const overload, which records nothing, and notes each missing name
// once. Without as_const the call would choose this overload again and never end.
ReportObject *ReportPage::object(const QString &name) {
    const ReportObject *found = std::as_const(*this).object(name);
    if (!found && !name.isEmpty() && !m_unknownNames.contains(name))
        m_unknownNames << name; // a drawer and its form disagree; tests look for this
    return const_cast<ReportObject *>(found);
}

const ReportObject *ReportPage::object(const QString &name) const {
    if (name.isEmpty())
        return nullptr;
    for (const ReportObject &o : m_form.objects)
        if (o.name == name)
            return &o;
    return nullptr;
}

ReportLayer *ReportPage::layer(const QString &name) {
    for (ReportLayer &l : m_form.layers)
        if (l.name == name)
            return &l;
    return nullptr;
}

// An unknown name is refused and the active layer stays as it was.
bool ReportPage::setActiveLayer(const QString &name) {
    if (!layer(name))
        return false;
    m_activeLayer = name;
    return true;
}

// Keeps the layer's name and its shift as they are now; a later change of the layer's shift does
// not move this drawing. Without such a layer the shift is 0.
void ReportPage::draw(PageDrawing d) {
    const ReportLayer *l = layer(m_activeLayer);
    m_drawings.push_back({std::move(d), m_activeLayer, l ? l->shiftX : 0, l ? l->shiftY : 0});
}

// Adds to the stored shifts of what has been drawn on the layer so far, so moves of 100 and 50
// make 150. The shift of the layer itself, and with it later drawings, is not changed.
void ReportPage::moveDrawings(const QString &layer, int dx, int dy) {
    for (Placed &p : m_drawings)
        if (p.layer == layer) {
            p.shiftX += dx;
            p.shiftY += dy;
        }
}

} // namespace doza
