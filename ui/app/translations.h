#pragma once
// Qt's own texts (the context menu of a text field, standard buttons) in
// Chinese, like the rest of the program.

class QCoreApplication;

namespace vantorel {

// Installs Qt's zh_CN translations from the Qt installation into `app`.
// Returns false when they are not installed (the texts stay English; the
// message boxes name their buttons themselves and stay Chinese).
bool installChineseQtTranslations(QCoreApplication &app);

} // namespace vantorel
