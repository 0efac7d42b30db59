#include "cases/drawingbackup/DrawingBackupText.h"

#include <QFile>

#include "common/SequentialText.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

const std::vector<DrawingTextField> &LotDrawingFields() {
    static const std::vector<DrawingTextField> fields{
        {"F_SIKUNO", true},      {"F_SIKU", false},       {"F_NUMBER1", false},    {"F_NUMBER2", true},
        {"F_NUMBER3", true},     {"F_YOTO", false},       {"F_TISEKI", true},      {"F_SYOZAI", false},
        {"F_JUKYO", false},      {"F_NAME", false},       {"F_PIC_PATH01", false}, {"F_PIC_PATH02", false},
        {"F_PIC_PATH03", false}, {"F_PIC_PATH04", false}, {"F_SCALE", true},       {"F_JYUPAGE", true},
    };
    return fields;
}

const std::vector<DrawingTextField> &CaseDrawingFields() {
    static const std::vector<DrawingTextField> fields{
        {"事例区分", false}, {"管理番号", false}, {"管理番号１", true},
        {"管理番号２", true}, {"位置図", false},   {"地形図", false},
    };
    return fields;
}

QString DrawingTextHeader(int recordCount) {
    return SequentialQuoted(QStringLiteral("H18固定")) + QLatin1Char(',') + QString::number(recordCount) +
           QStringLiteral("\r\n");
}

QString DrawingTextLine(const Recordset &rs, const std::vector<DrawingTextField> &fields) {
    QString line;
    for (const DrawingTextField &f : fields) {
        const QVariant v = rs.Value(QString::fromUtf8(f.name));
        line += f.number ? SequentialNumber(Nz_Num(v)) : SequentialQuoted(Nz_Str(v));
        line += QLatin1Char(',');
    }
    return line + QStringLiteral("\r\n");
}

bool ReadDrawingText(const QString &path, int valuesPerRecord, DrawingText &text, bool keepBlanks) {
    text = DrawingText();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SequentialItemReader items(FromCp932(file.readAll()));
    items.text(); // the tag is not examined
    text.declared = int(std::max(0.0, items.number().value_or(0)));
    for (int r = 0; r < text.declared; ++r) {
        QStringList values;
        for (int v = 0; v < valuesPerRecord; ++v) {
            const auto value = items.text();
            if (!value) {
                text.complete = false;
                return true;
            }
            values << (keepBlanks ? *value : RTrimBlanks(*value));
        }
        text.records.push_back(std::move(values));
    }
    return true;
}

} // namespace doza
