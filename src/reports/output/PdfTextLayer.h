#pragma once
// The text layer of the PDF files. A font maps some ideographs and their radical forms (長 and ⻑, 目 and ⽬)
// to one glyph; the writer's glyph-to-character table then names the radical, so the PDF shows 長 but a search
// or a copy finds ⻑. The device below passes the document through to its file and names the ideograph there.
#include <QByteArray>
#include <QIODevice>

namespace doza {

// The ideograph a radical form stands for, or the character itself when it is none.
char16_t EquivalentIdeograph(char16_t c);

// A glyph-to-character table (a ToUnicode CMap) with its radical forms replaced by their ideographs; every
// value keeps its length, so the document's offsets stay right.
QByteArray RepairToUnicodeMap(QByteArray cmap);

// A write-only device in front of `out` that repairs each ToUnicode CMap passing through; the rest of the
// document passes unchanged. close() writes what is still held back.
class PdfTextLayerDevice : public QIODevice {
public:
    explicit PdfTextLayerDevice(QIODevice *out);
    ~PdfTextLayerDevice() override;
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool pass(qsizetype n);
    QIODevice *m_out;
    QByteArray m_pending;
    bool m_inMap = false;
    bool m_failed = false;
};

} // namespace doza
