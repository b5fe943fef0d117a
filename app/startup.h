#pragma once

namespace brelvane {

// Qt aborts on a fatal error, such as no display to connect to; this handler prints the message
// and exits with a failure instead, so a user sees no crash dump. Call before the application.
void InstallMessageHandler();

// The application-wide settings of the program: names and font substitutes. (Each window sets
// the icon itself; setting it application-wide too would paint it twice at the start.) Call once
// the application object exists.
void PrepareApplication();

} // namespace brelvane
