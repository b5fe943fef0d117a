#pragma once

#include "accessible_mirror.h"

namespace brelvane {

// The accessible mirror joined to the page's side of it (web/accessible_mirror.js): each update
// goes to the page as JSON, and what the page's elements are asked to do comes back through the
// functions the program exports to the page (brelvaneMirror*), and the keys pressed in them, as
// the program's own keys.
class PageMirror final
{
  public:
    PageMirror();
    ~PageMirror();
    PageMirror(const PageMirror &) = delete;
    PageMirror &operator=(const PageMirror &) = delete;

    AccessibleMirror &mirror() { return mirror_; }

  private:
    AccessibleMirror mirror_;
};

} // namespace brelvane
