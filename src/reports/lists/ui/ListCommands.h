#pragma once
// The toolbar commands every list screen of the work folder answers alike.
#include <QString>

class QWidget;

namespace doza {

// The output tools: "ID_印刷" 0, "ID_プレビュー" 1, "ID_PDF出力" 2 once a PDF file is chosen (it is kept in
// gszPdfPath); -1 for another tool or a cancelled file choice.
int ListOutputMode(QWidget *owner, const QString &toolId);
// "ID_印刷設定" (the screen's print settings, keyed by its name in "QvPrinter.ini") and "ID_プリンターの設定";
// true when the tool was one of them.
bool ListPrinterTool(QWidget *owner, const QString &toolId, const QString &formName);

} // namespace doza
