#include "tagfiles.h"

// Weak stand-ins, so that the output phase links before the input side that
// defines the real ones is merged; the real definitions take their place.

// not built yet: copies HTML_STYLESHEET and HTML_EXTRA_STYLESHEET into the HTML output
[[gnu::weak]] void copyStyleSheet() {}
// not built yet: copies PROJECT_LOGO into the HTML output
[[gnu::weak]] void copyLogo() {}
// not built yet: copies the files of a list option into the output directory another option names
[[gnu::weak]] void copyExtraFiles(const QCString &filesOption, const QCString &outputOption)
{
  (void)filesOption;
  (void)outputOption;
}
