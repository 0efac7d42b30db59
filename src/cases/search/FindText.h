#pragma once
// The management-number text of the find dialog, which the searches of the forest-land, indirect-method and
// yield cases consult: one text per running program, empty whenever the holder is created.
#include <QString>

namespace doza {

struct CaseSearchPlan;

// The current text; the holder is created (empty) when none exists.
QString JireiFindKanriText();
// The holder's box: sets the text, creating the holder when none exists.
void SetJireiFindKanriText(const QString &text);
// Drops the holder and with it the text; the next read starts empty again.
void ReleaseJireiFind();

// With a text held, the plan keeps only the cases whose 管理１ contains it (letter case ignored, as the
// database compares); without one the plan is left as it is.
void ApplyJireiFindText(CaseSearchPlan &plan);

} // namespace doza
