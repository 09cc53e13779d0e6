#pragma once
// The windows ask for "Segoe UI" and the documents for "Helvetica"; on systems
// without them these substitutes are used. Call once after the application object exists.
void register_font_substitutes();
