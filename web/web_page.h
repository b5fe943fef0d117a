#pragma once

class QByteArray;
class QString;

// The page that hosts the program in a browser (web/page.js) does what a browser lets only a
// page do. Each call asks it, through the object it hands the program as Module.brelvane.
namespace brelvane::webpage {

// A short tone: the browser has no system bell.
void ring();
// Writes plain text to the system clipboard, an empty text for none.
void writeClipboard(const QString &text);
// Tells the page's screen-reader users a text, through its live region.
void announce(const QString &text);
// Gives the page's accessible mirror what changed in the windows (web/accessible_mirror.js),
// as the JSON of mirrorUpdateJson().
void updateMirror(const QByteArray &update);
// Tells the page the main window has been drawn: the program is ready.
void windowShown();
// Tells the page the program has ended, so it can offer to start it again.
void programEnded();
// Whether the user has asked their system for less motion on screen.
bool prefersReducedMotion();

} // namespace brelvane::webpage
