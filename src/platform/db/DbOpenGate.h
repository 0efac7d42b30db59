#pragma once
// A higher layer's last word before a file is opened: the gate sees the resolved path of every database the
// layer opens, creates or attaches, before anything reads it, and may finish preparing that file first (the case
// databases of the open work file lose their password only when the first of them is needed).
#include <QString>

namespace doza {

using DbOpenGate = void (*)(const QString &path);
// Null = none; gives the gate it replaces. The gate runs on the thread that opens; it may open databases itself.
DbOpenGate SetDbOpenGate(DbOpenGate gate);
// Inside the database layer.
void PassDbOpenGate(const QString &path);

} // namespace doza
