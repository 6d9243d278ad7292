// The toolkit's own texts (a text box's context menu, ...) in the user's language.
#pragma once

class QCoreApplication;

// Installs Qt's translations for the system locale into app, where they are installed; where
// they are not, the toolkit's texts stay in English.
void installQtTranslations(QCoreApplication &app);
