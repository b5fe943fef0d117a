#pragma once

namespace brelvane {

// Lets assistive technologies read and edit every TextBox as the editable text it is: its name,
// text, cursor and selection, and the changes made to them. Installed once, by the first box.
void installTextBoxAccessibility();

} // namespace brelvane
