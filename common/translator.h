#pragma once
// The toolkit's own texts (the buttons of prompts and standard dialogs, the
// context menus of text fields) are English unless its Catalan catalogue is
// loaded. Both programs call this once, right after the application object exists.
class QCoreApplication;

// Loads the toolkit's Catalan catalogue from the toolkit's translations folder
// and installs it; false when the catalogue is missing (the texts stay English).
bool install_catalan_translator(QCoreApplication& application);
