#pragma once
// The memo-program dialog: mode "パス指定", "転送開始" or "取込開始"; its answer goes to Pnote().
#include <QString>

class QWidget;

namespace doza {

struct HandoverContext;

// Shows the dialog modally; the import mode runs the import through the context's screen.
void OpenPnoteDialog(QWidget *parent, const QString &mode, HandoverContext &ctx);

} // namespace doza
