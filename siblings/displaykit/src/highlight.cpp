/*
 * Two process-wide flags: the chosen highlight setting and the state the views draw with. Applying
 * copies the setting into the shown state, and un-applying clears it.
 */
#include "displaykit/highlight.h"

namespace {

int overrideSetting = 0;
int shown = 0;

}  // namespace

extern "C" {

DISPLAYKIT_API int DisplayKit_GetOverrideHighlightLinePattern(void) { return overrideSetting; }

DISPLAYKIT_API void DisplayKit_SetOverrideHighlightLinePattern(int override) { overrideSetting = override != 0; }

DISPLAYKIT_API void DisplayKit_OverrideHighlightLinePattern(int apply) { shown = apply ? overrideSetting : 0; }

DISPLAYKIT_API int DisplayKit_HighlightLinePatternShown(void) { return shown; }

}
