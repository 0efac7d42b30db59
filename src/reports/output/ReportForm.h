#pragma once
// Report forms: the page layouts of every printed document, kept as text files in "Zav_U8" of the program
// folder. A form holds the paper, the layers and the objects of one page in 1/100 mm; the page drawers
// address the objects by name. A ReportPage is one opened copy of a form that a drawer fills and draws on.
//
// A form file starts with "DOZA-REPORT-FORM 2" and a part with "DOZA-REPORT-PART 2"; both end with the line
// "END", after which only blank and "#" comment lines may follow. A file without its end line was cut short
// (a copy or an upload broken off) and is refused rather than printed with objects missing; for the same
// reason files of version 1, which had no end line, are not read.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace doza {

// Kinds of objects. 8, 9 and 12 are the text-bearing kinds whose fonts the report font setting changes.
enum class ReportObjectKind { Line = 1, Box = 2, Ellipse = 3, Picture = 5, Text = 8, Field = 9, List = 12 };

// Text alignment as the pages store it: 0 left, 1 right, 2 centre.
enum ReportAlign { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

struct ReportFont {
    QString zenName = QStringLiteral("ＭＳ 明朝"); // full-width characters
    QString hanName = QStringLiteral("ＭＳ 明朝"); // half-width characters
    int zenWidth = 300, zenHeight = 300;           // 1/100 mm per character
    int hanWidth = 150, hanHeight = 300;
    bool bold = false;   // first style flag
    bool italic = false; // second style flag
};

struct ReportObject {
    ReportObjectKind kind = ReportObjectKind::Field;
    QString name;  // empty for the fixed lines and captions of the form
    QString layer; // "レイヤ1" unless the form says otherwise
    int startX = 0, startY = 0, endX = 0, endY = 0;
    bool visible = true;
    QString text; // the caption of a text object, the value of a field
    ReportFont font;
    int alignment = kAlignLeft;
    bool verticalCentre = true; // single-line texts sit in the middle of their box
    bool defaultPitch = true;   // false: a text wider than its box is squeezed to fit
    int linePitch = 0;          // 0: the line height is the font height
    int zenPitch = 0, hanPitch = 0;
    int lineWidth = 0; // pen of lines, boxes and ellipses (0: no frame on boxes)
    int lineStyle = 1; // pen style: 1 solid, 2 dash, 0 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    unsigned lineColor = 0;
    int fillPattern = 0;        // 0 none, 1 solid, 2-13 hatchings
    unsigned backColor = 0;     // fill colour (VB order 0x00BBGGRR)
    int rows = 1, columns = 1;  // list objects
    std::vector<QString> cells; // list texts, row by row
    QString pictureFile;        // picture objects: a path, or a name under the base folder

    int width() const { return endX - startX; }
    int height() const { return endY - startY; }
    bool carriesText() const {
        return kind == ReportObjectKind::Text || kind == ReportObjectKind::Field || kind == ReportObjectKind::List;
    }
    // List text at (column, row); out of range reads as empty and writes nothing.
    QString listText(int column, int row) const;
    bool setListText(int column, int row, const QString &text);
};

struct ReportLayer {
    QString name;
    int shiftX = 0, shiftY = 0;
    bool visible = true;
};

// Paper codes of the pages (the printer paper codes): A3 8, A4 9, A5 11, B4 12, B5 13.
inline constexpr int kPaperA3 = 8, kPaperA4 = 9, kPaperA5 = 11, kPaperB4 = 12, kPaperB5 = 13;
QString PaperNameOfCode(int code);        // an unknown code is "A4"
int PaperCodeOfName(const QString &name); // an unknown name is 9
// Width and height in 1/100 mm of the paper in portrait.
void PaperSizeOfCode(int code, int &width, int &height);

struct ReportForm {
    int formatVersion = 2; // as read; ReportFormText always writes the newest version
    int paperCode = kPaperA4;
    int orientation = 1; // 1 portrait, 2 landscape
    int width = 21000, height = 29700;
    std::vector<ReportLayer> layers;
    std::vector<ReportObject> objects;

    const ReportObject *find(const QString &name) const;
};

// Reads a form file. On failure gives nothing and puts the reason (with the line number) into *error.
// "include file=NAME x=DX y=DY" places a part ("DOZA-REPORT-PART 2": objects, fonts, layers, no page line)
// found beside the including file, shifted by (DX, DY); a block laid out once serves every page that shows
// it. *parts receives the part files read, so a cache can notice when one of them changes.
std::optional<ReportForm> ParseReportForm(const QString &text, QString *error = nullptr,
                                          const QString &baseDir = QString(), QStringList *parts = nullptr);
std::optional<ReportForm> LoadReportForm(const QString &path, QString *error = nullptr, QStringList *parts = nullptr);
// The form as text, in the form the parser reads (the authoring tools and the tests write forms with it).
QString ReportFormText(const ReportForm &form);

// Splits a line of a form or template file into words; a value in double quotes may hold blanks and the
// escapes \" \\ \n. False when a quote is not closed.
bool SplitFormWords(const QString &line, QStringList &words);

// One drawing made on a page by a drawer (texts in boxes, lines, ellipses), kept in drawing order.
struct PageDrawing {
    enum Kind { TextBox, Line, Ellipse } kind = TextBox;
    int x = 0, y = 0, width = 0, height = 0; // lines: from (x, y) to (x + width, y + height)
    QString text;
    int alignment = kAlignLeft;
    ReportFont font;
    int lineStyle = 1, lineWidth = 0;
    unsigned lineColor = 0;
    int fillPattern = 0;
};

// The printer settings a page is output with (set when the page is opened).
struct PageOutputSettings {
    QString paperName = QStringLiteral("A4");
    int paperCode = kPaperA4;
    int orientation = 1;
    int scale = 100;    // percent
    double originX = 0; // 1/100 mm, already divided by the scale
    double originY = 0;
    int duplex = 1; // 1 one side, 2 both sides
};

// An opened page: a copy of its form whose objects the drawer changes, plus what the drawer draws.
class ReportPage {
public:
    explicit ReportPage(ReportForm form, QString path = QString());

    const QString &path() const { return m_path; }
    const ReportForm &form() const { return m_form; }
    std::vector<ReportObject> &objects() { return m_form.objects; }
    const std::vector<ReportObject> &objects() const { return m_form.objects; }
    // The writable object of that name; a name the form lacks is remembered in unknownNames().
    ReportObject *object(const QString &name);
    const ReportObject *object(const QString &name) const;
    const QStringList &unknownNames() const { return m_unknownNames; }
    ReportLayer *layer(const QString &name);
    const std::vector<ReportLayer> &layers() const { return m_form.layers; }

    // The active layer takes the drawings; "レイヤ1" when the page opens.
    bool setActiveLayer(const QString &name);
    const QString &activeLayer() const { return m_activeLayer; }

    // Drawing state of the page.
    ReportFont font;
    int alignment = kAlignLeft;
    int lineStyle = 1, lineWidth = 0;
    unsigned lineColor = 0;
    int fillPattern = 0;

    void draw(PageDrawing d);
    // Drawings of the page with the layer each was drawn on and that layer's shift at the time.
    struct Placed {
        PageDrawing drawing;
        QString layer;
        int shiftX = 0, shiftY = 0;
    };
    const std::vector<Placed> &drawings() const { return m_drawings; }
    // Moves what has been drawn on the layer so far by (dx, dy).
    void moveDrawings(const QString &layer, int dx, int dy);

    PageOutputSettings output;
    QString baseFolder; // relative picture names are read from here (the work folder)

private:
    ReportForm m_form;
    QString m_path;
    QString m_activeLayer;
    std::vector<Placed> m_drawings;
    QStringList m_unknownNames;
};

inline const QString kFirstLayer = QStringLiteral("レイヤ1");

} // namespace doza
