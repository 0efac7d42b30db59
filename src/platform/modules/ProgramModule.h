#pragma once
// The program's optional parts (the browser, the PDF drawing) live in modules beside the program and are loaded
// by the first screen that needs one: a start that shows only the work-file list loads none of their libraries.
#include <QFunctionPointer>
#include <QString>

namespace doza {

// The function `symbol` of module `name` ("lib<name>.so" in the program's own folder), the module loaded on
// first use and kept; null when the module or the function is missing.
QFunctionPointer ProgramModuleFunction(const char *name, const char *symbol);

// The folder the modules are looked for in: the folder of the running executable.
QString ProgramModuleFolder();

} // namespace doza
